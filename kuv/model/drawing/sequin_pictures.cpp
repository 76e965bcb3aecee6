#include "kuv/model/drawing/sequin_pictures.h"

#include <cmath>
#include <initializer_list>

#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/content.h"
#include "kuv/model/editstate.h"

namespace kuv {
namespace {

constexpr INT kSubModeSequinEdit = 20;
constexpr WORD kSingleSlotFlag = 0x1000;
constexpr int kFirstSingleSlot = 11;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kUnitsPerMillimetre = 10.0;

bool IsHighlighted(const tagDocEditState& state, const tagSTITCH_PT& stitch) {
  return state.m_nSelectSubMode == kSubModeSequinEdit && stitch.mark == 1;
}

// A picture's place in the target DC.
struct Placement {
  int left;
  int top;
  int width;
  int height;
};

Placement ViewPlacement(const tagDocEditState& state, const tagSequinFormPicture& picture, const tagSTITCH_PT& at) {
  const double x = at.x - picture.AnchorX - state.m_ptScrollOrigin.x;
  const double y = at.y - picture.AnchorY - state.m_ptScrollOrigin.y;
  POINT topLeft, bottomRight;
  DesignToScreenPoint(topLeft, x, y, state);
  DesignToScreenPoint(bottomRight, x + picture.Width, y + picture.Height, state);
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

Placement PrintPlacement(const tagSequinFormPicture& picture, INT resolution, double x, double y) {
  const double g = resolution / kMillimetresPerInch / kUnitsPerMillimetre;
  auto rounded = [](double v) { return int(std::floor(v + 0.5)); };
  return {rounded(x - g * picture.AnchorX), rounded(y - g * picture.AnchorY), rounded(g * picture.Width),
          rounded(g * picture.Height)};
}

// Stretches each layer into a scratch of the placement's size on the background colour and copies it into the
// target with that colour left out.
class PictureComposer {
 public:
  PictureComposer(CDC& target, COLORREF background) : target_(target), background_(background) {}

  void Draw(const Placement& at, std::initializer_list<tagScratchImage*> layers) {
    if (at.width < 0 || at.height < 0) return;
    PrepareImageScratch(&target_, scratch_, at.width, at.height, background_);
    for (tagScratchImage* layer : layers) {
      if (layer == nullptr || layer->Dc.GetSafeHdc() == nullptr) continue;
      scratch_.Dc.StretchBlt(0, 0, at.width, at.height, &layer->Dc, 0, 0, layer->Width,
                             layer->Height, SRCCOPY);
      target_.TransparentBlt(at.left, at.top, at.width, at.height, &scratch_.Dc, 0, 0, at.width, at.height,
                             background_);
    }
  }

 private:
  CDC& target_;
  const COLORREF background_;
  tagScratchImage scratch_;
};

bool IsOnView(const tagDocEditState& state, const Placement& at) {
  const int clientWidth = state.m_rcClient.right - state.m_rcClient.left;
  return at.left + at.width >= 0 && at.left <= clientWidth && at.top + at.height >= 0;
}

WORD UpperMask(INT word) { return WORD(UINT(word) >> 16); }

tagScratchImage& OverlayOf(tagSequinFormPicture& picture, bool highlighted) {
  return highlighted ? picture.HighlightedOverlay : picture.Overlay;
}

}  // namespace

WORD MaskedPictureBits(WORD mask) {
  for (int k = 0; k < 4; ++k) {
    if (mask == (kSingleSlotFlag | (1 << k))) return WORD(1 << (kFirstSingleSlot + k));
  }
  return WORD(mask & 0x7FFF);
}

void DrawMaskedSequinImages(tagDocEditState& state, tagSTITCH_PT stitch) {
  if (state.m_pCanvas == nullptr || state.m_pStitchDC == nullptr) return;
  const bool highlighted = IsHighlighted(state, stitch);
  const WORD pictures = MaskedPictureBits(stitch.formMask);
  PictureComposer composer(*state.m_pStitchDC, state.m_clrBackground);
  for (int k = 0; k < kMaskedPictureCount; ++k) {
    if ((pictures & (1 << k)) == 0) continue;
    tagSequinFormPicture& picture = state.m_pCanvas->m_SequinPictures[k];
    const Placement at = ViewPlacement(state, picture, stitch);
    if (!IsOnView(state, at)) continue;
    composer.Draw(at, {&picture.Base, &OverlayOf(picture, highlighted)});
  }
}

void DrawNumberedSequinImage(tagDocEditState& state, tagSTITCH_PT stitch) {
  if (state.m_pCanvas == nullptr || state.m_pStitchDC == nullptr) return;
  if (stitch.formMask < 1 || stitch.formMask > kNumberedPictureCount) return;
  tagSequinFormPicture& picture = state.m_pCanvas->m_FormTablePictures[stitch.formMask - 1];
  PictureComposer composer(*state.m_pStitchDC, state.m_clrBackground);
  composer.Draw(ViewPlacement(state, picture, stitch), {&picture.Base, &OverlayOf(picture, IsHighlighted(state, stitch))});
}

void DrawCoveredSequinImage(tagDocEditState& state, tagSTITCH_PT stitch) {
  if (state.m_pCanvas == nullptr || state.m_pStitchDC == nullptr) return;
  if (stitch.formMask < 1 || stitch.formMask > kNumberedPictureCount) return;
  tagSequinFormPicture& picture = state.m_pCanvas->m_FormTablePictures[stitch.formMask - 1];
  PictureComposer composer(*state.m_pStitchDC, state.m_clrBackground);
  composer.Draw(ViewPlacement(state, picture, stitch), {&picture.Overlay});
}

void PrintMaskedSequinImages(tagDocEditState& state, INT resolution, BYTE withBase, double x, double y, INT word) {
  if (state.m_pCanvas == nullptr || state.m_pStitchDC == nullptr) return;
  const WORD pictures = MaskedPictureBits(UpperMask(word));
  PictureComposer composer(*state.m_pStitchDC, state.m_clrBackground);
  for (int k = 0; k < kMaskedPictureCount; ++k) {
    if ((pictures & (1 << k)) == 0) continue;
    tagSequinFormPicture& picture = state.m_pCanvas->m_SequinPictures[k];
    composer.Draw(PrintPlacement(picture, resolution, x, y), {withBase ? &picture.Base : nullptr, &picture.Overlay});
  }
}

void PrintNumberedSequinImage(tagDocEditState& state, INT resolution, BYTE withBase, double x, double y, INT word) {
  if (state.m_pCanvas == nullptr || state.m_pStitchDC == nullptr) return;
  const WORD number = UpperMask(word);
  if (number < 1 || number > kNumberedPictureCount) return;
  tagSequinFormPicture& picture = state.m_pCanvas->m_FormTablePictures[number - 1];
  PictureComposer composer(*state.m_pStitchDC, state.m_clrBackground);
  composer.Draw(PrintPlacement(picture, resolution, x, y), {withBase ? &picture.Base : nullptr, &picture.Overlay});
}

}  // namespace kuv
