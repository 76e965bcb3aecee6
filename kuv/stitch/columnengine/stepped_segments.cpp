#include "kuv/stitch/columnengine/stepped_segments.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

void AppendSteppedSegment(const tagSTITCH_PT& start, StitchPointList& out, const tagSTITCH_PT& end, double step) {
  out.AddTail(start);
  if (IsUsableLength(step)) {
    const tagsu_dPOINT from = PlainPoint(start.x, start.y);
    const tagsu_dPOINT to = PlainPoint(end.x, end.y);
    const double d = PointDistance(from, to);
    const double n = std::floor(d / step + 1.0);
    if (n > 1 && n <= kMaxRunStitches) {
      for (double k = 1; k < n; ++k) {
        tagsu_dPOINT at = from;
        PointAtDistanceTowards(from, to, d * k / n, at);
        out.AddTail(StitchPointAt(at.x, at.y));
      }
    }
  }
  out.AddTail(end);
}

}  // namespace kuv::columnengine
