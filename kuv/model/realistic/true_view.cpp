#include "kuv/model/realistic/true_view.h"

#include <algorithm>
#include <cmath>

#include "kuv/model/editstate.h"
#include "kuv/model/realistic/thread_shades.h"
#include "platform/gfx/surface.h"

namespace kuv {
namespace {

constexpr double kTablePi = 3.1415926535;  // the precision the angle tables were made with
constexpr float kDegreesPerRadian = float(180 / 3.141592653);
constexpr std::uint32_t kNoThread = 0;
constexpr std::uint32_t kDarkestThread = 0x010101;  // black thread kept apart from the transparent black

// Where a pixel lies against the thread strip, and its stripe index.
class ThreadStrip {
 public:
  ThreadStrip(INT width, INT height, INT thickness, INT angleIndex, double s, double c)
      : w_(width), h_(height), half_(thickness / 2.0), flat_(IsFlatAngle(angleIndex)), rising_(IsRisingAngle(angleIndex)),
        slope_(flat_ ? s / c : c / s) {}

  bool Contains(int x, int y) const {
    const double xc = x + 0.5, yc = y + 0.5;
    double offset;
    if (flat_) {
      const double line = rising_ ? h_ - half_ - xc * slope_ : half_ + xc * slope_;
      offset = yc - line;
    } else {
      const double line = rising_ ? half_ + (h_ - yc) * slope_ : half_ + yc * slope_;
      offset = xc - line;
    }
    return offset >= -half_ && offset < half_;
  }

  // What paints a pixel: none outside the strip; in it, by the stripe index (growing by one per pixel along the
  // thread and across it, never below 0) modulo 6: the thread colour (1, 4), shade A (2, 3) or shade B (0, 5).
  enum Paint { kNone, kThread, kShadeA, kShadeB };
  Paint PaintOf(int x, int y) const {
    if (!Contains(x, y)) return kNone;
    const int index = !rising_ ? x + y : flat_ ? (h_ - 1 - y) + x : y - x + (w_ - 1);
    switch (index % 6) {
      case 1:
      case 4: return kThread;
      case 2:
      case 3: return kShadeA;
      default: return kShadeB;
    }
  }

 private:
  INT w_;
  INT h_;
  double half_;
  bool flat_;
  bool rising_;
  double slope_;
};

std::uint32_t ThreadPixel(COLORREF colour) {
  const std::uint32_t pixel = plat::ColorToPixel(colour);
  return pixel == kNoThread ? kDarkestThread : pixel;
}

void StoreImage(tagThreadImage& image, plat::Surface pixels, INT angleIndex, COLORREF colour) {
  image.angleIndex = angleIndex;
  image.colour = colour;
  image.width = pixels.Width();
  image.height = pixels.Height();
  image.bitmap.DeleteObject();
  image.bitmap.CreateFromSurface(std::move(pixels));
}

void ClearSlots(CTrueView2& cache) {
  for (CTrueView2::ColourSlot& slot : cache.m_Slots) {
    slot.tiles.reset();
    slot.ends.reset();
    slot.lastUse = 0;
  }
}

}  // namespace

CTrueView2::CTrueView2() { FillTrueViewAngleTables(*this); }

CTrueView2::~CTrueView2() { FreeThreadTiles(*this, 1); }

void FillTrueViewAngleTables(CTrueView2& cache) {
  for (int i = 0; i < 180; ++i) {
    for (int j = 0; j < 10; ++j) {
      const float degrees = float(i) + float(j) / 10.0f;
      const double radians = degrees * kTablePi / 180;
      cache.m_Cos[10 * i + j] = std::cos(radians);
      cache.m_Sin[10 * i + j] = std::sin(radians);
    }
  }
  cache.m_Cos[1800] = std::cos(kTablePi);
  cache.m_Sin[1800] = std::sin(kTablePi);
  cache.m_nSlotCount = 0;
  cache.m_nSlotState = 0;
}

INT TileZoomClassOf(double zoom) {
  if (zoom < 0.25) return 1;
  if (zoom < 0.5) return 2;
  if (zoom < 0.8) return 3;
  return 5;
}

void UpdateTileZoomClass(CDC* dc, CTrueView2& cache, const tagDocEditState& state) {
  const INT zoomClass = TileZoomClassOf(state.m_dZoom);
  if (zoomClass == cache.m_nZoomClass) return;
  FreeThreadTiles(cache, 0);
  ResetThreadTiles(dc, cache, 0);
  cache.m_nZoomClass = zoomClass;
}

void FreeThreadTiles(CTrueView2& cache, BYTE destroying) {
  if (cache.m_nZoomClass == -1) return;
  ClearSlots(cache);
  if (destroying) {
    cache.m_TileDc.DeleteDC();
    cache.m_EndDc.DeleteDC();
  } else {
    cache.m_nSlotCount = 0;
    cache.m_nSlotState = 0;
  }
}

void ResetThreadTiles(CDC* dc, CTrueView2& cache, BYTE createDCs) {
  ClearSlots(cache);
  if (!createDCs) return;
  cache.m_TileDc.CreateCompatibleDC(dc);
  cache.m_EndDc.CreateCompatibleDC(dc);
}

float StitchAngleDegrees(INT x1, INT y1, INT x2, INT y2) {
  if (x1 == x2) return 90.0f;
  const float r = float(y1 - y2) / float(x1 - x2);
  const float f = std::fabs(std::atan(r) * kDegreesPerRadian);
  return r <= 0 ? f : 180.0f - f;
}

INT AngleIndexOf(float degrees) {
  const float tenths = degrees * 10;
  const INT k = INT(tenths);
  return tenths - float(k) >= 0.5f ? k + 1 : k;
}

tagTileSizes TileSizesOf(INT zoomClass) {
  switch (zoomClass) {
    case 1: return {8, 1, 1};
    case 2: return {20, 2, 2};
    case 3: return {70, 4, 3};
    default: return {200, 5, 6};
  }
}

void RenderThreadTile(CTrueView2& cache, INT angleIndex, COLORREF colour, tagThreadImage& tile, tagThreadImage& end,
                      INT zoomClass) {
  const tagTileSizes sizes = TileSizesOf(zoomClass);
  const double t = sizes.length, v = sizes.thickness, u = sizes.endLength;
  const double s = std::fabs(cache.m_Sin[angleIndex]), c = std::fabs(cache.m_Cos[angleIndex]);
  const bool flat = IsFlatAngle(angleIndex);
  const INT width = TileSizeOf(flat ? c * t : v + c * t), height = TileSizeOf(flat ? v + s * t : s * t);
  const INT endWidth = TileSizeOf(flat ? c * u : c * u + v), endHeight = TileSizeOf(flat ? s * u + v : s * u);

  const tagThreadShades shades = MakeThreadShades(colour);
  const std::uint32_t thread = ThreadPixel(colour), shadeA = ThreadPixel(shades.a), shadeB = ThreadPixel(shades.b);
  const std::uint32_t endC = ThreadPixel(shades.c), endD = ThreadPixel(shades.d);
  const ThreadStrip strip(width, height, sizes.thickness, angleIndex, s, c);
  const std::uint32_t tilePaint[4] = {kNoThread, thread, shadeA, shadeB};
  plat::Surface pixels(width, height, kNoThread);
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = pixels.Row(y);
    for (int x = 0; x < width; ++x) row[x] = tilePaint[strip.PaintOf(x, y)];
  }

  // The end image: the tile's corner where the thread starts, shade A turned into C and all other thread into D.
  const std::uint32_t endPaint[4] = {kNoThread, endD, endC, endD};
  const INT ew = std::min(endWidth, width), eh = std::min(endHeight, height);
  const int top = IsRisingAngle(angleIndex) ? height - eh : 0;
  plat::Surface endPixels(ew, eh, kNoThread);
  for (int y = 0; y < eh; ++y) {
    std::uint32_t* to = endPixels.Row(y);
    for (int x = 0; x < ew; ++x) to[x] = endPaint[strip.PaintOf(x, top + y)];
  }
  StoreImage(tile, std::move(pixels), angleIndex, colour);
  StoreImage(end, std::move(endPixels), angleIndex, colour);
}

}  // namespace kuv
