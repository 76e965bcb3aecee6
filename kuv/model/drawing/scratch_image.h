// Off-screen pictures: a memory DC holding a bitmap, cleared to a colour, into which the sequin and form drawing
// composes its pictures before copying them with the background left out. The form pictures of the design are
// rendered into them from the sequin form tables.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/types.h"
#include "platform/gfx/dc.h"

namespace kuv {

struct tagDocEditState;

struct tagScratchImage {
  tagScratchImage() = default;
  tagScratchImage(const tagScratchImage&) = delete;
  tagScratchImage& operator=(const tagScratchImage&) = delete;
  ~tagScratchImage();  // the memory DC and the bitmap go

  CDC Dc;  // a memory DC holding Bitmap while the picture exists
  INT Width = 0;
  INT Height = 0;
  double AnchorX = 0;  // the picture point placed on the needle point
  double AnchorY = 0;
  COLORREF BackColor = 0;  // the background as the picture holds it
  CBitmap Bitmap;
};

// The centre of a sequin form's anchor group (group kind 1) among its drawn points, the picture point that is
// placed on the needle point; false when the form has none.
bool FindFormAnchor(const DesignPointList& points, const GroupIndexList& groups, double& x, double& y);

// Pictures larger than this on either side are not made (a form read from a file may be out of all proportion).
inline constexpr INT kMaxScratchSide = 8192;

// Sizes the picture for the screen (a new 32-bit bitmap and memory DC) and fills it with the editing state's
// background colour, which BackColor then reads back. Nothing without a current DC or for a size outside 0 to
// kMaxScratchSide.
void ClearScratchForView(tagScratchImage& image, tagDocEditState& state, INT width, INT height);

// The same with a bitmap and DC compatible with `dc`, filled with `colour`; BackColor is not read back.
void PrepareImageScratch(CDC* dc, tagScratchImage& image, INT width, INT height, COLORREF colour);

// Copies the editing state's first (or second) stored picture into the scratch, sized to it, leaving out its
// transparent colour. Nothing when that picture does not exist.
void CopyStateImageToScratch(tagScratchImage& image, tagDocEditState& state, BYTE second);

// Renders form `formIndex` (0 to 14) of the sequin form table: the picture is the form's box, the anchor the centre
// of its anchor sub-path (the box centre without one), the fill its first colour (its second while the editing
// state asks for it), moved off the background colour by one so that it never vanishes in a transparent copy.
void RenderSequinFormPicture(tagScratchImage& image, tagDocEditState& state, INT formIndex);

// The same for form `formIndex` (0 to 7) of the default table's form table (the partner state's when the editing
// state asks for it), always in the first colour.
void RenderFormTablePicture(tagScratchImage& image, tagDocEditState& state, INT formIndex);

}  // namespace kuv
