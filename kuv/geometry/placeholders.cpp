// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

#include "kuv/geometry/path_flattening.h"
#include "kuv/geometry/spline_runs.h"

namespace kuv {

// Stand-in: appends no curve, but moves past the run so that the caller's walk goes on after it.
void ExpandPathToPoints(POSITION& position, const DesignPointList& path, DesignPointList& /*out*/,
                        const tagsu_dPOINT& /*start*/, void* /*target*/, BYTE /*form*/, BYTE /*closed*/,
                        int /*drawingValue*/, POSITION /*stop*/, POSITION /*closingPoint*/, BYTE secondFamily,
                        double /*length*/) {
  const BYTE runKind = secondFamily ? kPointSpline2 : kPointSpline;
  while (position != nullptr && path.GetAt(position).kind == runKind) path.GetNext(position);
}

// Stand-in: appends nothing.
void FlattenBezierPath(const DesignPointList&, double, DesignPointList&) {}

}  // namespace kuv

// --- control-point path boxes ---
#include "kuv/geometry/control_point_paths.h"

namespace kuv {

// Stand-in: the all-zero (empty) box.
void GetPathBoundingBox(tagsu_dBOX& box, const DesignPointList&, const GroupIndexList&) { box = tagsu_dBOX{}; }

}  // namespace kuv
