#include "kuv/stitch/columns/cross_satin.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/geometry/paths/stitch_resampling.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/single_stitch_points.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/columns/column_steps.h"

namespace kuv {
namespace {

constexpr double kArcTolerance = 0.04;
// A figure so long against its spacing that it would take millions of stitches is refused.
constexpr double kMaxSteps = 1e6;

tagSTITCH_PT CrossStitch(double x, double y) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  s.role = columnengine::kLegStitch;
  return s;
}

void FigurePath(const DesignPointList& input, DesignPointList& path) {
  if (input.GetCount() != 3) {
    path = input;
    return;
  }
  POSITION pos = input.GetHeadPosition();
  const tagsu_dPOINT a = input.GetNext(pos);
  const tagsu_dPOINT b = input.GetNext(pos);
  const tagsu_dPOINT c = input.GetNext(pos);
  DesignPointList ellipse;
  EllipseToBezierPath(ellipse, a, b, c);
  FlattenBezierPath(ellipse, kArcTolerance, path);
}

}  // namespace

void GenerateCrossSatinKind9(StitchPointList& out, const DesignPointList& input, const tagGroupParamBlock& kindRec,
                             const tagStitchParamBlock& parm) {
  const tagSatinParm& satin = parm.m_Satin;
  const double spacing = satin.m_dSpacing * columns::kUnitsPerMm;
  DesignPointList path;
  FigurePath(input, path);
  double length = 0;
  columnengine::GetPathLength(path, length);
  if (!columnengine::IsUsableLength(spacing) || !columnengine::IsUsableLength(length)) return;
  const double steps = std::ceil(length / spacing);
  if (!(steps <= kMaxSteps)) return;
  int m = int(steps);
  if (m % 2 == 0) ++m;

  DesignPointList divided;
  DividePolylineByLength(path, divided, length / m);
  const tagsu_dPOINT& start = kindRec.m_Points[kGeometryStartPointSlot];
  const tagsu_dPOINT& end = kindRec.m_Points[kGeometryEndPointSlot];
  int i = 0, j = 0;
  columnengine::FindNearestPointIndex(divided, i, start.x, start.y);
  columnengine::FindNearestPointIndex(divided, j, end.x, end.y);
  std::vector<tagsu_dPOINT> d(divided.begin(), divided.end());

  StitchPointList stitches;
  const int half = (m - 1) / 2;
  size_t first = 0;
  size_t second = size_t(half + 1);
  if (j != 0 && j != m && size_t(j) < d.size()) {
    stitches.AddTail(CrossStitch(d[size_t(i)].x, d[size_t(i)].y));
    const size_t o = size_t((half + j + 1) % m);
    d.pop_back();
    const tagsu_dPOINT entry = d[size_t(j)];
    d.insert(d.begin() + j, entry);
    stitches.AddTail(CrossStitch((d[size_t(j)].x + d[o].x) / 2, (d[size_t(j)].y + d[o].y) / 2));
    first = size_t(j);
    second = o;
  }
  if (second >= d.size()) return;
  // The first walker ends where the second began; both step round the divided outline.
  const size_t stop = second;
  for (size_t walked = 0; first != stop && walked < d.size(); ++walked) {
    stitches.AddTail(CrossStitch(d[first].x, d[first].y));
    stitches.AddTail(CrossStitch(d[second].x, d[second].y));
    first = (first + 1) % d.size();
    second = (second + 1) % d.size();
  }
  if (satin.m_bAutoSplit) SplitMarkedStitches(stitches, satin.m_dSplitLength * columns::kUnitsPerMm, satin.m_dRandom);
  out.AddTail(&stitches);
}

}  // namespace kuv
