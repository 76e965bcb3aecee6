#include "kuv/model/drawing/scratch_image.h"

#include <cmath>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/drawing/outline_regions.h"
#include "kuv/model/editstate.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/list_copies.h"
#include "kuv/model/parm/sequin.h"
#include "platform/gfx/region.h"

namespace kuv {
namespace {

constexpr BYTE kAnchorGroupKind = 1;
constexpr COLORREF kWhite = RGB(255, 255, 255);

bool IsSizeAllowed(double width, double height) {
  return width >= 0 && height >= 0 && width <= kMaxScratchSide && height <= kMaxScratchSide;
}

// Drops the old picture and makes a new one of the size in `like`'s format (a 32-bit screen bitmap without one).
void RemakePicture(tagScratchImage& image, CDC* like, bool screenBitmap, INT width, INT height, COLORREF colour) {
  image.Dc.DeleteDC();
  image.Bitmap.DeleteObject();
  image.Width = width;
  image.Height = height;
  if (screenBitmap) {
    image.Bitmap.CreateBitmap(width, height, 1, 32, nullptr);
  } else {
    image.Bitmap.CreateCompatibleBitmap(like, width, height);
  }
  image.Dc.CreateCompatibleDC(like);
  image.Dc.SelectObject(&image.Bitmap);
  image.Dc.FillSolidRect(0, 0, width, height, colour);
}

// The form's fill, one step off the background so that the transparent copy keeps it.
COLORREF FillOffBackground(COLORREF fill, COLORREF background) {
  if (fill != background) return fill;
  return fill == kWhite ? fill - 1 : fill + 1;
}

void RenderForm(tagScratchImage& image, tagDocEditState& state, const tagSequinForm& form, bool secondColour) {
  tagsu_dBOX box;
  GetPathBoundingBox(box, form.m_Points, form.m_Groups);
  const double x0 = box.min.x, y0 = box.min.y;
  const double width = std::ceil(box.max.x - x0), height = std::ceil(box.max.y - y0);
  if (state.m_pCurDC == nullptr || !IsSizeAllowed(width, height)) return;
  ClearScratchForView(image, state, INT(width), INT(height));
  image.AnchorX = box.centre.x - x0;
  image.AnchorY = box.centre.y - y0;

  DesignPointList points;
  CopyPointList(points, form.m_Points);
  tagsu_dPOINT shift;
  shift.x = -x0;
  shift.y = -y0;
  OffsetPointList(points, shift);
  CRgn region;
  if (!RunsToRegion(&image.Dc, points, form.m_Groups, region)) return;

  FindFormAnchor(points, form.m_Groups, image.AnchorX, image.AnchorY);

  const COLORREF colour = COLORREF(secondColour ? form.m_nColor2 : form.m_nColor);
  CBrush brush(FillOffBackground(colour, state.m_clrBackground));
  image.Dc.FillRgn(&region, &brush);
}

}  // namespace

bool FindFormAnchor(const DesignPointList& points, const GroupIndexList& groups, double& x, double& y) {
  for (const tagGROUP_INDEX& group : groups) {
    if (GroupKindOf(group) != kAnchorGroupKind) continue;
    DesignPointList anchorPath;
    CopyPointListGroupClosed(anchorPath, points, group);
    tagsu_dBOX anchorBox;
    PathToPolylineWithBox(anchorPath, anchorBox, GroupLowByte(group));
    x = anchorBox.centre.x;
    y = anchorBox.centre.y;
    return true;
  }
  return false;
}

tagScratchImage::~tagScratchImage() {
  Dc.DeleteDC();
  Bitmap.DeleteObject();
}

void ClearScratchForView(tagScratchImage& image, tagDocEditState& state, INT width, INT height) {
  if (state.m_pCurDC == nullptr || !IsSizeAllowed(width, height)) return;
  RemakePicture(image, state.m_pCurDC, true, width, height, state.m_clrBackground);
  const COLORREF stored = image.Dc.GetPixel(1, 1);
  image.BackColor = stored != CLR_INVALID ? stored : state.m_clrBackground;
}

void PrepareImageScratch(CDC* dc, tagScratchImage& image, INT width, INT height, COLORREF colour) {
  if (dc == nullptr || !IsSizeAllowed(width, height)) return;
  RemakePicture(image, dc, false, width, height, colour);
}

void CopyStateImageToScratch(tagScratchImage& image, tagDocEditState& state, BYTE second) {
  const tagMarkerBitmap& stored = state.m_MarkerBitmaps[second ? 1 : 0];
  if (stored.Bitmap == nullptr || stored.Bitmap->GetSafeHandle() == nullptr || state.m_pCurDC == nullptr) return;
  BITMAP info{};
  if (!stored.Bitmap->GetBitmap(&info)) return;
  CDC source;
  source.CreateCompatibleDC(state.m_pCurDC);
  source.SelectObject(stored.Bitmap);
  ClearScratchForView(image, state, info.bmWidth, info.bmHeight);
  if (image.Width != info.bmWidth || image.Height != info.bmHeight) return;
  image.Dc.TransparentBlt(0, 0, info.bmWidth, info.bmHeight, &source, 0, 0, info.bmWidth, info.bmHeight,
                          stored.TransparentColor);
}

void RenderSequinFormPicture(tagScratchImage& image, tagDocEditState& state, INT formIndex) {
  if (formIndex < 0 || formIndex >= tagSequinFormTable::kFormCount) return;
  RenderForm(image, state, g_SequinForms[formIndex], state.m_bSequinBackColor != 0);
}

void RenderFormTablePicture(tagScratchImage& image, tagDocEditState& state, INT formIndex) {
  if (formIndex < 0 || formIndex >= tagSequinFormTable::kMoreFormCount) return;
  const tagDocEditState* owner =
      state.m_bFormsFromPartner && state.m_pAlternateState != nullptr ? state.m_pAlternateState : &state;
  if (owner->m_pDocDefaults == nullptr) return;
  RenderForm(image, state, owner->m_pDocDefaults->m_SequinForms.m_MoreForms[formIndex], false);
}

}  // namespace kuv
