#include "platform/gfx/dc_state.h"

#include <cmath>
#include <cstdlib>

namespace plat {

namespace {

// num / den rounded to nearest, halves away from zero.
LONG RoundDiv(std::int64_t num, std::int64_t den) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const std::int64_t q = num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
  return LONG(q);
}

}  // namespace

POINT MapState::ToDevice(POINT p) const {
  if (IsUnscaled())
    return POINT{LONG(std::int64_t(p.x) - windowOrg.x + viewportOrg.x),
                 LONG(std::int64_t(p.y) - windowOrg.y + viewportOrg.y)};
  return POINT{LONG(viewportOrg.x + RoundDiv((std::int64_t(p.x) - windowOrg.x) * viewportExt.cx, windowExt.cx)),
               LONG(viewportOrg.y + RoundDiv((std::int64_t(p.y) - windowOrg.y) * viewportExt.cy, windowExt.cy))};
}

POINT MapState::ToLogical(POINT p) const {
  if (IsUnscaled())
    return POINT{LONG(std::int64_t(p.x) - viewportOrg.x + windowOrg.x),
                 LONG(std::int64_t(p.y) - viewportOrg.y + windowOrg.y)};
  return POINT{LONG(windowOrg.x + RoundDiv((std::int64_t(p.x) - viewportOrg.x) * windowExt.cx, viewportExt.cx)),
               LONG(windowOrg.y + RoundDiv((std::int64_t(p.y) - viewportOrg.y) * windowExt.cy, viewportExt.cy))};
}

DoublePoint MapState::ToDeviceExact(double x, double y) const {
  return DoublePoint{(x - windowOrg.x) * ScaleX() + viewportOrg.x, (y - windowOrg.y) * ScaleY() + viewportOrg.y};
}

double MapState::DeviceLengthX(double l) const { return std::fabs(l * ScaleX()); }
double MapState::DeviceLengthY(double l) const { return std::fabs(l * ScaleY()); }

int DcState::PenDeviceWidth() const {
  const PenHandle& p = Pen();
  if (p.width == 0) return 1;  // width 0 is one pixel whatever the mapping
  const double w = map.DeviceLengthX(p.width);
  const int d = int(std::lround(w));
  return d < 1 ? 1 : d;
}

}  // namespace plat
