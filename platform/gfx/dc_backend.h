// What a device context's backend receives: the DC itself keeps the state, maps coordinates, builds paths and
// lays out text; the backend gets device-space primitives with the state in force, and optionally a description
// of every public call (recording and metafile backends).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/gfx/dc_state.h"
#include "platform/gfx/surface.h"

namespace plat {

// The device a DC draws on, for GetDeviceCaps and the visible area.
struct DeviceInfo {
  int width = 0;
  int height = 0;
  int dpiX = 96;
  int dpiY = 96;
  int technology = DT_RASDISPLAY;
  // Printers: the paper and the printable area's offset on it, in device pixels (0 for displays).
  int physicalWidth = 0;
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
};

// One public call as the caller made it: its name, its points (and rectangle corners) in logical and in device
// coordinates, the sizes of its polygons or figures (PolyDraw: the PT_* type of each point), its other numbers,
// and its text. Blits give their
// destination corners as points and their ROP and source rectangle (in the source DC's logical units) as numbers.
struct DcCall {
  std::string_view op;
  std::vector<POINT> logical;
  std::vector<POINT> device;
  std::vector<int> counts;
  std::vector<std::int64_t> values;
  std::u16string text;
};

// Figures to stroke with the current pen: polylines (closed ones return to their first point).
struct StrokeFigures {
  std::vector<POINT> points;
  std::vector<int> counts;
  std::vector<bool> closed;
};

struct ShapeCall {
  enum Kind { kRectangle, kRoundRect, kEllipse, kArc, kChord, kPie };
  Kind kind = kRectangle;
  RECT box{};       // device, normalised
  SIZE corner{};    // RoundRect: width and height of the corner ellipse, device
  POINT start{};    // arcs: the radial through `start` begins the arc
  POINT end{};      // ... and the radial through `end` ends it
  // The arc's direction on the device: counter-clockwise unless the DC's direction (or a mirroring map) says
  // otherwise.
  bool clockwise = false;
};

struct BlitCall {
  // Destination and source rectangles in device pixels; negative sizes mirror.
  int dx = 0, dy = 0, dw = 0, dh = 0;
  int sx = 0, sy = 0, sw = 0, sh = 0;
  const Surface* source = nullptr;  // null: the operation uses no source
  bool sourceMono = false;          // a monochrome bitmap: black is the DC's text colour, white its background
  COLORREF sourceBkColor = 0;       // the source DC's background, for colour-to-monochrome conversion
  DWORD rop = SRCCOPY;
  bool transparent = false;  // TransparentBlt: source pixels of this colour are skipped
  COLORREF transparentColor = 0;
  int stretchMode = COLORONCOLOR;
};

struct TextCall {
  // Device position of the start of the baseline of the first character.
  int x = 0, baselineY = 0;
  std::u16string_view text;
  // Device advance of each UTF-16 unit (already including any spacing the caller asked for).
  std::vector<int> advances;
  bool naturalAdvances = false;  // the font's own advances (the text can be drawn as one run)
  LOGFONTW font{};  // heights in device pixels
  int ascent = 0, descent = 0;
  UINT options = 0;  // ETO_OPAQUE, ETO_CLIPPED
  bool hasRect = false;
  RECT rect{};        // device
  bool opaqueBackground = false;  // fill the text cell with the background colour (OPAQUE mode)
  COLORREF color = 0;
  COLORREF bkColor = 0;
};

class DcBackend {
 public:
  virtual ~DcBackend() = default;

  virtual DeviceInfo Device() const = 0;
  // The pixels this backend draws on, when it has any (blits read their source here).
  virtual Surface* Target() { return nullptr; }
  virtual bool IsMemory() const { return false; }
  // A memory DC selected a bitmap: draw into its pixels from now on.
  virtual void BitmapSelected(const std::shared_ptr<BitmapHandle>&) {}

  // Recording and metafile backends ask for a description of every call.
  virtual bool WantsCalls() const { return false; }
  virtual void OnCall(const DcCall&, const DcState&) {}

  // Device primitives. Clipping to the state's clip region and the device is the backend's job.
  virtual void Stroke(const DcState&, const StrokeFigures&) {}
  // Fills polygons with the current brush and ROP2 under `fillMode`.
  virtual void FillPolygons(const DcState&, const POINT*, const int* counts, int polygons, int fillMode) {}
  // Rectangles, ellipses and arcs with the current pen and brush.
  virtual void Shape(const DcState&, const ShapeCall&) {}
  // Paints rectangles (device, already in band form or not) with a brush and a ROP2 (PatBlt, FillRect, FillRgn).
  virtual void FillRects(const DcState&, const std::vector<RECT>&, const BrushHandle&, int rop2) {}
  virtual COLORREF SetPixel(const DcState&, POINT, COLORREF color) { return color; }
  virtual COLORREF GetPixel(const DcState&, POINT) { return CLR_INVALID; }
  virtual void Blit(const DcState&, const BlitCall&) {}
  virtual void Text(const DcState&, const TextCall&) {}
};

}  // namespace plat
