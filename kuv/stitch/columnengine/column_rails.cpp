#include "kuv/stitch/columnengine/column_rails.h"

namespace kuv::columnengine {

namespace {

tagsu_dPOINT Between(const tagsu_dPOINT& a, const tagsu_dPOINT& b, double t, BYTE kind) {
  tagsu_dPOINT p;
  p.x = a.x + t * (b.x - a.x);
  p.y = a.y + t * (b.y - a.y);
  p.kind = kind;
  return p;
}

}  // namespace

void SplitCubicBezier(std::span<tagsu_dPOINT, 7> out, std::span<const tagsu_dPOINT, 4> in, double t) {
  // Copies first: `out` may share storage with `in`.
  const tagsu_dPOINT p0 = in[0], p1 = in[1], p2 = in[2], p3 = in[3];
  const tagsu_dPOINT q0 = Between(p0, p1, t, kPointBezierControl);
  const tagsu_dPOINT q1 = Between(p1, p2, t, kPointBezierControl);
  const tagsu_dPOINT q2 = Between(p2, p3, t, kPointBezierControl);
  const tagsu_dPOINT r0 = Between(q0, q1, t, kPointBezierControl);
  const tagsu_dPOINT r1 = Between(q1, q2, t, kPointBezierControl);
  out[0] = p0;
  out[1] = q0;
  out[2] = r0;
  out[3] = Between(r0, r1, t, kPointBezierInRun);
  out[4] = r1;
  out[5] = q2;
  out[6] = p3;
}

}  // namespace kuv::columnengine
