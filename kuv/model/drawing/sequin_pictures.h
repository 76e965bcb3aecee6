// The pictures of sequin forms shown at the needle points of sequin stitches: the 15-form set, of which a stitch
// shows one picture per bit of its form mask, and the 8-form set, of which it shows the one its mask numbers. The
// design content keeps both sets; these routines draw them into the view or, at a resolution, into an export DC.
// The editing state's background colour is the transparent colour of every picture.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/drawing/scratch_image.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// One form picture with its placement in design units.
struct tagSequinFormPicture {
  INT Width = 0;  // the picture's size in design units
  INT Height = 0;
  double AnchorX = 0;  // the needle point's offset from the picture's top-left corner, design units
  double AnchorY = 0;
  tagScratchImage Base;                // the sequin
  tagScratchImage Overlay;             // drawn over it
  tagScratchImage HighlightedOverlay;  // drawn instead for selected sequins while sequins are edited
};

inline constexpr int kMaskedPictureCount = 15;
inline constexpr int kNumberedPictureCount = 8;

// The pictures of the 15-form set a form mask shows, as bit k for picture k: 0x1001, 0x1002, 0x1004 and 0x1008 show
// the single pictures 11 to 14, any other mask picture k for each bit k set (0 to 14).
WORD MaskedPictureBits(WORD mask);

// Draws the pictures of the stitch's form mask at its needle point on the stitch DC; pictures wholly left of or
// above the view, or right of it, are left out.
void DrawMaskedSequinImages(tagDocEditState& state, tagSTITCH_PT stitch);
// Draws the picture of the 8-form set whose number (1 to 8) the stitch's form mask holds.
void DrawNumberedSequinImage(tagDocEditState& state, tagSTITCH_PT stitch);
// The same picture for a sequin covered by later stitches: its normal overlay alone.
void DrawCoveredSequinImage(tagDocEditState& state, tagSTITCH_PT stitch);

// The same into the stitch DC of an export or print at `resolution` dots per inch, with (x, y) the needle point in
// output pixels and the form mask in the upper 16 bits of `word`; `withBase` draws the sequin under the overlay.
void PrintMaskedSequinImages(tagDocEditState& state, INT resolution, BYTE withBase, double x, double y, INT word);
void PrintNumberedSequinImage(tagDocEditState& state, INT resolution, BYTE withBase, double x, double y, INT word);

}  // namespace kuv
