// Stand-ins for geometry utilities that other subsystems already call; the real bodies replace these when their
// own module is built.
#include "plintor/base/bezier.h"

namespace plintor {

// Stand-in with the full formula: a neutral result would bend every quadratic piece that is raised to a cubic.
void QuadToCubicBezier(const POINT* in, POINT* out) {
  const POINT p0 = in[0];
  const POINT p1 = in[1];
  const POINT p2 = in[2];
  // Twice a control coordinate may pass the int range; a third of it never does.
  const auto twoThirds = [](int v) { return static_cast<int>(2 * static_cast<long long>(v) / 3); };
  out[0] = p0;
  out[1] = POINT{p0.x / 3 + twoThirds(p1.x), p0.y / 3 + twoThirds(p1.y)};
  out[2] = POINT{twoThirds(p1.x) + p2.x / 3, twoThirds(p1.y) + p2.y / 3};
  out[3] = p2;
}

}  // namespace plintor
