// Stitches of the thread-tile style: the images of CTrueView2 stamped along each stitch.
#include <algorithm>
#include <cmath>
#include <memory>

#include "kuv/model/colors.h"
#include "kuv/model/editstate.h"
#include "kuv/model/realistic/true_view.h"

namespace kuv {
namespace {

constexpr INT kVerticalIndex = 900;
constexpr INT kUnsewn = -100;
constexpr COLORREF kUnsewnGrey = RGB(192, 192, 192);
constexpr UINT kTransparentBlack = 0;

// Where the images of one stitch go: the top-left corner of tile k and of an image whose start corner lies on a
// point, with the strip centred on the stitch line.
class TileLayout {
 public:
  TileLayout(POINT start, INT width, INT height, INT thickness, INT angleIndex, bool vertical)
      : start_(start), w_(width), h_(height), v_(thickness), half_(thickness / 2),
        flat_(IsFlatAngle(angleIndex)), rising_(IsRisingAngle(angleIndex)),
        vertical_(vertical) {}

  POINT Tile(INT k) const {
    if (vertical_) return {start_.x - half_, start_.y + k * h_};  // from the upper end down
    if (flat_) return {start_.x + k * w_, rising_ ? start_.y - h_ + half_ - k * (h_ - v_) : start_.y - half_ + k * (h_ - v_)};
    return {start_.x - half_ + k * (w_ - v_), rising_ ? start_.y - h_ - k * h_ : start_.y + k * h_};
  }

  // An image of `height` whose start corner (bottom-left while rising, top-left otherwise) lies on `at`.
  POINT Anchored(POINT at, INT height) const {
    if (flat_) return {at.x, rising_ ? at.y - height + half_ : at.y - half_};
    return {at.x - half_, rising_ ? at.y - height : at.y};
  }

 private:
  POINT start_;
  INT w_;
  INT h_;
  INT v_;
  INT half_;
  bool flat_;
  bool rising_;
  bool vertical_;
};

void EnsureDc(CDC& memory, CDC& like) {
  if (memory.GetSafeHdc() == nullptr) memory.CreateCompatibleDC(&like);
}

CTrueView2::ColourSlot& TakeSlot(CTrueView2& cache, COLORREF colour, bool& isNew) {
  for (INT i = 0; i < cache.m_nSlotCount; ++i) {
    CTrueView2::ColourSlot& slot = cache.m_Slots[i];
    if (slot.tiles && slot.tiles[0].angleIndex == 0 && slot.tiles[0].colour == colour) {
      isNew = false;
      return slot;
    }
  }
  // A new colour: the next free slot, or the least recently used once all are taken.
  INT chosen = cache.m_nSlotCount;
  if (chosen < CTrueView2::kSlotCount) {
    ++cache.m_nSlotCount;
  } else {
    chosen = 0;
    for (INT i = 1; i < CTrueView2::kSlotCount; ++i) {
      if (cache.m_Slots[i].lastUse < cache.m_Slots[chosen].lastUse) chosen = i;
    }
  }
  CTrueView2::ColourSlot& slot = cache.m_Slots[chosen];
  slot.tiles = std::make_unique<tagThreadImage[]>(CTrueView2::kAngleCount);
  slot.ends = std::make_unique<tagThreadImage[]>(CTrueView2::kAngleCount);
  isNew = true;
  return slot;
}

COLORREF ObjectColour(const tagDocEditState& state, INT colourIndex) {
  COLORREF colour = 0;
  LookupColorByNumber(state, std::max(colourIndex, 0), colour);
  return colour;
}

}  // namespace

RECT PartialTileRect(const tagThreadImage& tile, INT rest, INT thickness, INT angleIndex, double sin, double cos) {
  const double s = std::fabs(sin), c = std::fabs(cos);
  const bool flat = IsFlatAngle(angleIndex);
  const INT width = std::min(tile.width, TileSizeOf(flat ? rest * c : rest * c + thickness));
  const INT height = std::min(tile.height, TileSizeOf(flat ? rest * s + thickness : rest * s));
  const INT top = angleIndex < kVerticalIndex ? tile.height - height : 0;
  return RECT{0, top, width, top + height};
}

void StampThreadTiles(CTrueView2& cache, CDC& dc, tagThreadImage& tile, tagThreadImage& end, INT tileLength,
                      INT thickness, INT angleIndex, POINT p1, POINT p2, double sin, double cos) {
  if (tileLength <= 0 || tile.bitmap.GetSafeHandle() == nullptr) return;
  const bool vertical = p1.x == p2.x;
  const bool fromP1 = vertical ? p1.y <= p2.y : p1.x < p2.x;
  const POINT start = fromP1 ? p1 : p2, finish = fromP1 ? p2 : p1;
  const INT length = INT(std::hypot(double(p2.x - p1.x), double(p2.y - p1.y)));
  const INT whole = length / tileLength, rest = length % tileLength;

  EnsureDc(cache.m_TileDc, dc);
  EnsureDc(cache.m_EndDc, dc);
  cache.m_TileDc.SelectObject(&tile.bitmap);
  const TileLayout layout(start, tile.width, tile.height, thickness, angleIndex, vertical);
  for (INT k = 0; k < whole; ++k) {
    const POINT at = layout.Tile(k);
    dc.TransparentBlt(at.x, at.y, tile.width, tile.height, &cache.m_TileDc, 0, 0, tile.width, tile.height,
                      kTransparentBlack);
  }
  const RECT part = PartialTileRect(tile, rest, thickness, angleIndex, sin, cos);
  const INT partWidth = part.right - part.left, partHeight = part.bottom - part.top;
  if (rest > 0 && partWidth > 0 && partHeight > 0) {
    const POINT at = layout.Tile(whole);
    dc.TransparentBlt(at.x, at.y + part.top, partWidth, partHeight, &cache.m_TileDc, part.left, part.top, partWidth,
                      partHeight, kTransparentBlack);
  }
  if (end.bitmap.GetSafeHandle() == nullptr) return;
  cache.m_EndDc.SelectObject(&end.bitmap);
  for (const POINT point : {start, finish}) {
    const POINT at = layout.Anchored(point, end.height);
    dc.TransparentBlt(at.x, at.y, end.width, end.height, &cache.m_EndDc, 0, 0, end.width, end.height,
                      kTransparentBlack);
  }
}

void DrawThreadTiles(CTrueView2& cache, CDC& dc, COLORREF colour, POINT p1, POINT p2) {
  if (cache.m_nZoomClass == -1 || (p1.x == p2.x && p1.y == p2.y)) return;
  const INT k = AngleIndexOf(StitchAngleDegrees(p1.x, p1.y, p2.x, p2.y));
  if (k < 0 || k >= CTrueView2::kAngleCount) return;
  bool isNew = false;
  CTrueView2::ColourSlot& slot = TakeSlot(cache, colour, isNew);
  if (isNew) {
    cache.m_nSlotState = 1;
    RenderThreadTile(cache, 0, colour, slot.tiles[0], slot.ends[0], cache.m_nZoomClass);
    if (k >= 1) RenderThreadTile(cache, k, colour, slot.tiles[k], slot.ends[k], cache.m_nZoomClass);
    cache.m_nSlotState = 2;
  } else if (slot.tiles[k].angleIndex != k) {
    RenderThreadTile(cache, k, colour, slot.tiles[k], slot.ends[k], cache.m_nZoomClass);
  }
  slot.lastUse = ++cache.m_nUseClock;
  const tagThreadImage& straight = slot.tiles[0];
  StampThreadTiles(cache, dc, slot.tiles[k], slot.ends[k], straight.width, straight.height, k, p1, p2,
                   cache.m_Sin[k], cache.m_Cos[k]);
}

void DrawTiledStitch(tagDocEditState& state, INT colourIndex, CTrueView2& cache, POINT p1, POINT p2) {
  if (state.m_pStitchDC == nullptr) return;
  const COLORREF colour = colourIndex == kUnsewn ? kUnsewnGrey : ObjectColour(state, colourIndex);
  DrawThreadTiles(cache, *state.m_pStitchDC, colour, p1, p2);
}

void DrawTiledStitchOnDc(INT colourIndex, CTrueView2& cache, tagDocEditState& state, CDC& dc, POINT p1, POINT p2) {
  DrawThreadTiles(cache, dc, ObjectColour(state, colourIndex), p1, p2);
}

}  // namespace kuv
