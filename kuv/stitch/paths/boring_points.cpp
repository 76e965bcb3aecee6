#include "kuv/stitch/paths/boring_points.h"

#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/single_stitch_points.h"

namespace kuv {

namespace {

// More jumps than this on one edge are not laid: the limit is then too small to mean anything.
constexpr double kMaxJumpsPerEdge = 1e6;

bool IsUsable(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

tagSTITCH_PT BoringPointAt(double x, double y, WORD code) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  s.kind = kBoringPointKind;
  s.formMask = code;
  return s;
}

tagSTITCH_PT PlainStitchAt(double x, double y, BYTE jump) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  if (!g_bMachineImport) s.subCode = jump;
  return s;
}

void AppendBoringEdge(StitchPointList& out, const tagSTITCH_PT& p, const tagSTITCH_PT& q, double step, double limit,
                      WORD code, bool jumps, BYTE endJump) {
  if (!IsUsable(step) || !IsUsable(limit)) return;
  const double length = GetDistance(p.x, p.y, q.x, q.y);
  const bool jumped = step > limit && jumps && length > limit && length / limit <= kMaxJumpsPerEdge;
  if (step > limit && !jumped) {
    out.AddTail(PlainStitchAt(q.x, q.y, endJump));
    return;
  }
  StitchPointList run;
  columnengine::AppendStitchPointFromTemplate(p, run, q, step);
  const int perPoint = jumped ? int(step / limit) : 0;
  POSITION at = run.GetHeadPosition();
  tagSTITCH_PT previous = run.GetNext(at);
  while (at != nullptr) {
    const tagSTITCH_PT& point = run.GetNext(at);
    for (int k = 1; k <= perPoint; ++k) {
      tagsu_dPOINT from;
      from.x = previous.x;
      from.y = previous.y;
      tagsu_dPOINT jump;
      jump.x = point.x;
      jump.y = point.y;
      PlaceDPointAtDistance(from, jump, float(k * limit));
      out.AddTail(PlainStitchAt(jump.x, jump.y, 1));
    }
    out.AddTail(BoringPointAt(point.x, point.y, code));
    previous = point;
  }
}

}  // namespace kuv
