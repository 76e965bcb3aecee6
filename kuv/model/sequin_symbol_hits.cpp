#include "kuv/model/sequin_symbol_hits.h"

#include <cmath>

#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/content.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/sewing_order.h"
#include "kuv/model/stitch_codes.h"

namespace kuv {

namespace {

constexpr int kSequinKindCode = 11;

// The four words that select one of the last four pictures; -1 for any other word.
INT DirectWordSurface(WORD word) {
  switch (word) {
    case 4097: return 11;
    case 4098: return 12;
    case 4100: return 13;
    case 4104: return 14;
    default: return -1;
  }
}

// A single bit of the first eight selects its picture too; -1 for any other word.
INT SingleSurface(WORD word) {
  for (INT i = 0; i < 8; ++i) {
    if (word == WORD(1u << i)) return i;
  }
  return DirectWordSurface(word);
}

// Whether the cursor falls on a pixel of the picture placed at the stitch that is not the background.
bool PixelHit(const tagScratchImage& surface, const tagDocEditState& state, const tagSTITCH_PT& stitch) {
  if (surface.Dc.GetSafeHdc() == nullptr) return false;
  const double px = std::floor(state.m_ptCursor.x - stitch.x + surface.AnchorX);
  const double py = std::floor(state.m_ptCursor.y - stitch.y + surface.AnchorY);
  if (!(px >= 0 && px < surface.Width && py >= 0 && py < surface.Height)) return false;
  return surface.Dc.GetPixel(INT(px), INT(py)) != state.m_clrBackground;
}

BYTE HitSetBits(const tagScratchImage* surfaces, const tagDocEditState& state, const tagSTITCH_PT& stitch) {
  for (INT i = 0; i < kSequinSymbolCount; ++i) {
    if ((stitch.formMask & (1u << i)) != 0 && PixelHit(surfaces[i], state, stitch)) return 1;
  }
  return 0;
}

void AddSurfaceBox(tagsu_dBOX& box, const tagScratchImage& surface, const tagSTITCH_PT& stitch) {
  tagsu_dBOX symbol;
  symbol.min.x = stitch.x - surface.AnchorX;
  symbol.min.y = stitch.y - surface.AnchorY;
  symbol.max.x = symbol.min.x + surface.Width;
  symbol.max.y = symbol.min.y + surface.Height;
  symbol.centre.x = (symbol.min.x + symbol.max.x) / 2;
  symbol.centre.y = (symbol.min.y + symbol.max.y) / 2;
  UnionDoubleBoxes(box, symbol, box);
}

tagsu_dBOX PointBox(double x, double y) {
  tagsu_dBOX box;
  box.min.x = box.max.x = box.centre.x = x;
  box.min.y = box.max.y = box.centre.y = y;
  return box;
}

}  // namespace

BYTE HitSequinSymbol(const tagScratchImage* surfaces, const tagDocEditState& state, const tagSTITCH_PT& stitch) {
  const INT single = SingleSurface(stitch.formMask);
  if (single >= 0) return PixelHit(surfaces[single], state, stitch) ? 1 : 0;
  return HitSetBits(surfaces, state, stitch);
}

BYTE HitSequinStitch(const tagDocEditState& state, const tagScratchImage* surfaces, const tagSTITCH_PT& stitch) {
  if (GetStitchKindCode(&stitch) != kSequinKindCode) return 0;
  const INT direct = DirectWordSurface(stitch.formMask);
  if (direct >= 0) return PixelHit(surfaces[direct], state, stitch) ? 1 : 0;
  return HitSetBits(surfaces, state, stitch);
}

void GetSequinBox(tagsu_dBOX& out, const CDesignContent& canvas, const tagSTITCH_PT& stitch) {
  out = PointBox(stitch.x, stitch.y);
  if (GetStitchKindCode(&stitch) != kSequinKindCode) return;
  const tagScratchImage* surfaces = canvas.m_aSequinImages[0];
  const INT direct = DirectWordSurface(stitch.formMask);
  if (direct >= 0) {
    AddSurfaceBox(out, surfaces[direct], stitch);
    return;
  }
  for (INT i = 0; i < kSequinSymbolCount; ++i) {
    if ((stitch.formMask & (1u << i)) != 0) AddSurfaceBox(out, surfaces[i], stitch);
  }
}

tagsu_dBOX GetStitchRepaintBox(CDesignContent& canvas, tagsu_dBOX& out, POSITION stitchNode, CDrawObject& object) {
  tagSTITCH_PT previous;
  tagSTITCH_PT next;
  if (!FindPreviousStitchInOrder(canvas.m_pHead, object, stitchNode, previous)) previous = tagSTITCH_PT{};
  if (!FindNextStitchInOrder(canvas.m_pHead, object, stitchNode, next)) next = tagSTITCH_PT{};
  tagsu_dBOX box = PointBox(std::fmin(previous.x, next.x), std::fmin(previous.y, next.y));
  box.max.x = std::fmax(previous.x, next.x);
  box.max.y = std::fmax(previous.y, next.y);
  box.centre.x = (box.min.x + box.max.x) / 2;
  box.centre.y = (box.min.y + box.max.y) / 2;

  StitchPointList* stitches = object.GetStitchList();
  if (stitches != nullptr && stitchNode != nullptr) {
    tagsu_dBOX sequin;
    GetSequinBox(sequin, canvas, stitches->GetAt(stitchNode));
    UnionDoubleBoxes(box, sequin, box);
  }
  out = box;
  return box;
}

}  // namespace kuv
