// The state a device context carries (what SaveDC saves): selected objects, mixing and text settings, the
// logical-to-device mapping, the clip region, the current position and the path.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/geometry.h"
#include "platform/gfx/gdi_constants.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/gdi_path.h"
#include "platform/gfx/region.h"

namespace plat {

// Logical to device: d = (l - windowOrg) * viewportExt / windowExt + viewportOrg, rounded to nearest.
struct MapState {
  int mode = MM_TEXT;
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  SIZE windowExt{1, 1};
  SIZE viewportExt{1, 1};

  bool IsUnscaled() const { return windowExt.cx == viewportExt.cx && windowExt.cy == viewportExt.cy; }
  POINT ToDevice(POINT p) const;
  POINT ToLogical(POINT p) const;
  DoublePoint ToDeviceExact(double x, double y) const;
  double ScaleX() const { return double(viewportExt.cx) / double(windowExt.cx); }
  double ScaleY() const { return double(viewportExt.cy) / double(windowExt.cy); }
  // A logical length along x or y as device pixels (unsigned).
  double DeviceLengthX(double l) const;
  double DeviceLengthY(double l) const;
};

enum class PathState { kNone, kOpen, kClosed };

struct DcState {
  std::shared_ptr<GdiHandle> pen;
  std::shared_ptr<GdiHandle> brush;
  std::shared_ptr<GdiHandle> font;
  std::shared_ptr<GdiHandle> bitmap;  // memory DCs only
  std::shared_ptr<GdiHandle> palette;

  int rop2 = R2_COPYPEN;
  int bkMode = OPAQUE;
  COLORREF bkColor = RGB(255, 255, 255);
  COLORREF textColor = RGB(0, 0, 0);
  UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
  int polyFillMode = ALTERNATE;
  int stretchMode = BLACKONWHITE;
  int arcDirection = AD_COUNTERCLOCKWISE;
  POINT brushOrg{0, 0};
  COLORREF dcBrushColor = RGB(255, 255, 255);
  COLORREF dcPenColor = RGB(0, 0, 0);

  MapState map;
  POINT currentPos{0, 0};  // logical

  // The clip region in device coordinates; without it everything on the device is visible.
  bool hasClip = false;
  CRgn clip;
  // Changes whenever the clip changes, so backends can cache what they derive from it.
  std::uint64_t clipSerial = 0;

  GdiPath path;
  PathState pathState = PathState::kNone;

  const PenHandle& Pen() const { return static_cast<const PenHandle&>(*pen); }
  const BrushHandle& Brush() const { return static_cast<const BrushHandle&>(*brush); }
  const LOGFONTW& Font() const { return static_cast<const FontHandle&>(*font).lf; }
  COLORREF PenColor() const { return Pen().dcPen ? dcPenColor : Pen().color; }
  COLORREF BrushColor(const BrushHandle& b) const { return b.dcBrush ? dcBrushColor : b.color; }
  bool PenIsNull() const { return (Pen().style & PS_STYLE_MASK) == PS_NULL; }
  bool BrushIsNull() const { return Brush().style == BS_NULL; }
  // The pen's width on the device in whole pixels (at least 1).
  int PenDeviceWidth() const;
  // The pen draws one-pixel cosmetic lines (possibly styled).
  bool PenIsCosmetic() const { return PenDeviceWidth() <= 1; }
};

}  // namespace plat
