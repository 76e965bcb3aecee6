// The thread tiles of the simulated display (style 0): each stitch is assembled from a repeating tile and an end
// image, rendered once per thread colour and stitch angle (to a tenth of a degree) for the current zoom class and
// kept in CTrueView2, the cache the design content owns.
#pragma once

#include <array>
#include <memory>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "platform/gfx/dc.h"

namespace kuv {

struct tagDocEditState;

// One rendered image of a thread at one angle.
struct tagThreadImage {
  INT angleIndex = -1;  // the angle index it was rendered for; -1 while empty
  COLORREF colour = 0;  // the thread colour
  CBitmap bitmap;       // 32-bit pixels, 0x00RRGGBB row by row; black (0) where there is no thread
  INT width = 0;
  INT height = 0;
};

class CTrueView2 {
 public:
  static constexpr int kAngleCount = 1801;  // angle indexes 0 to 1800: 0.0 to 180.0 degrees
  static constexpr int kSlotCount = 31;     // thread colours kept at once

  // One thread colour: its tile and end image per angle index.
  struct ColourSlot {
    std::unique_ptr<tagThreadImage[]> tiles;  // kAngleCount entries once the slot is taken
    std::unique_ptr<tagThreadImage[]> ends;
    unsigned lastUse = 0;  // the use clock when the slot last drew a stitch
  };

  CTrueView2();
  virtual ~CTrueView2();
  CTrueView2(const CTrueView2&) = delete;
  CTrueView2& operator=(const CTrueView2&) = delete;

  INT m_nZoomClass = -1;  // of the cached images; -1 while nothing is cached
  double m_Cos[kAngleCount];
  double m_Sin[kAngleCount];
  INT m_nSlotCount = 0;  // slots in use
  INT m_nSlotState = 0;  // 1 while the slot being drawn is new, 2 once it is rendered
  std::array<ColourSlot, kSlotCount> m_Slots;
  unsigned m_nUseClock = 0;
  CDC m_TileDc;  // memory DCs compatible with the stitch DC: the tile and the end image are selected here
  CDC m_EndDc;
};

// Fills the cos and sin tables (entry 10 i + j from the float angle i + j / 10 degrees, entry 1800 for 180) and
// clears the slot count and state.
void FillTrueViewAngleTables(CTrueView2& cache);

// The zoom class of a zoom: 1 below 0.25, 2 below 0.5, 3 below 0.8, 5 from 0.8 on.
INT TileZoomClassOf(double zoom);
// Takes the zoom class of the editing state's zoom; when it changed, every image is dropped.
void UpdateTileZoomClass(CDC* dc, CTrueView2& cache, const tagDocEditState& state);
// Drops every image (nothing while no class is cached); when destroying, the memory DCs go as well, otherwise the
// slot count and state return to 0.
void FreeThreadTiles(CTrueView2& cache, BYTE destroying);
// Empties every slot; with `createDCs` makes the memory DCs compatible with `dc`.
void ResetThreadTiles(CDC* dc, CTrueView2& cache, BYTE createDCs);

// The angle of the stitch from (x1, y1) to (x2, y2) in screen coordinates, 0 to below 180 degrees counter-clockwise
// from the right as seen on the screen; 90 for a vertical stitch.
float StitchAngleDegrees(INT x1, INT y1, INT x2, INT y2);
// The angle index of an angle: tenths of a degree, a fraction of one half or more rounding up.
INT AngleIndexOf(float degrees);

// Flat angles (up to 45 degrees and from 135.1 on) run the thread across the tile's width, steep ones along its
// height; up to 90 degrees the thread climbs from the tile's bottom-left corner, beyond it falls from its top-left.
inline bool IsFlatAngle(INT angleIndex) { return angleIndex <= 450 || angleIndex >= 1351; }
inline bool IsRisingAngle(INT angleIndex) { return angleIndex <= 900; }
// Image sizes in whole pixels: the integer part, plus one from a fraction of one half.
inline INT TileSizeOf(double pixels) {
  const INT whole = INT(pixels);
  return pixels - whole >= 0.5 ? whole + 1 : whole;
}

// The tile length t, thread thickness v and end length u of a zoom class, in pixels.
struct tagTileSizes {
  INT length;
  INT thickness;
  INT endLength;
};
tagTileSizes TileSizesOf(INT zoomClass);

// Renders the tile and end image of a thread colour at an angle index for a zoom class.
void RenderThreadTile(CTrueView2& cache, INT angleIndex, COLORREF colour, tagThreadImage& tile, tagThreadImage& end,
                      INT zoomClass);

// The part of the tile that draws `rest` pixels of thread: its size and its corner in the tile, at the corner where
// the thread starts (the tile's bottom rows below angle index 900, its top rows from 900 on).
RECT PartialTileRect(const tagThreadImage& tile, INT rest, INT thickness, INT angleIndex, double sin, double cos);

// Places the images along the stitch from p1 to p2 (screen coordinates of `dc`): whole tiles, the partial tile of
// the rest and the end image at both ends, each with black left out.
void StampThreadTiles(CTrueView2& cache, CDC& dc, tagThreadImage& tile, tagThreadImage& end, INT tileLength,
                      INT thickness, INT angleIndex, POINT p1, POINT p2, double sin, double cos);

// Draws one stitch of `colour` from tiles into `dc`, rendering what the cache lacks. A colour not cached takes a
// free slot, or the least recently used one when all 31 are taken.
void DrawThreadTiles(CTrueView2& cache, CDC& dc, COLORREF colour, POINT p1, POINT p2);

// The stitch of colour number `colourIndex` on the editing state's stitch DC; -100 (a stitch not yet sewn) is grey
// 192, other negative numbers count as 0.
void DrawTiledStitch(tagDocEditState& state, INT colourIndex, CTrueView2& cache, POINT p1, POINT p2);
// The same on a given DC, without the grey of unsewn stitches.
void DrawTiledStitchOnDc(INT colourIndex, CTrueView2& cache, tagDocEditState& state, CDC& dc, POINT p1, POINT p2);

}  // namespace kuv
