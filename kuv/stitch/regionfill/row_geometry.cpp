#include "kuv/stitch/regionfill/row_geometry.h"

#include <cmath>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/scan_lines.h"
#include "kuv/stitch/regionfill/span_operations.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

constexpr double kNoShift = 1e-6;

bool Differs(const su_CalcPoint& a, const su_CalcPoint& b) {
  return std::fabs(a.x - b.x) > kNoShift || std::fabs(a.y - b.y) > kNoShift;
}

const su_CalcPoint& FirstPointOfRun(const su_CalcNode* run) { return *PointOf(static_cast<su_CalcSpan*>(run->data)->first); }

}  // namespace

void MakeParallelRow(su_CalcList& output, const su_CalcList& source, const su_CalcPoint& t) {
  CalcListDeleteAll(output);
  CList<double, double> distances;
  ListInteriorDistances(distances, source);
  MakeScanLine(output, source, t);
  PlaceRowPoints(source, distances, output);
  const su_CalcNode* from = source.head;
  for (su_CalcNode* to = output.head; from && to; from = from->next, to = to->next) {
    PointOf(to)->stitchType = PointOf(from)->stitchType;
    PointOf(to)->pointFlag = PointOf(from)->pointFlag;
  }
}

void PlaceRowPoints(const su_CalcList& source, const CList<double, double>& distances, su_CalcList& output) {
  if (!source.head || !output.head || distances.IsEmpty()) return;
  const su_CalcPoint a = *PointOf(output.head);
  const su_CalcPoint b = *PointOf(output.tail);
  su_CalcNode* after = output.head;
  for (const double distance : distances) {
    su_CalcPoint point;
    PointAtDistance(point, a, b, distance);
    after = InsertPointCopyAfter(after, output, point);
  }
}

void OffsetRow(const su_CalcList& points, const su_CalcList& runs, const su_CalcList& row, BYTE fromLast,
               su_CalcList& output, double d) {
  if (!points.head || !runs.head || !row.head || std::fabs(d) <= kNoShift) return;
  const su_CalcPoint& h = *PointOf(row.head);
  const su_CalcPoint& reference = FirstPointOfRun(fromLast ? runs.tail : runs.head);
  su_CalcPoint t;
  if (Differs(reference, h)) {
    PointAtDistance(t, h, reference, -d);  // away from the reference row
  } else {
    PointAtDistance(t, h, FirstPointOfRun(fromLast ? runs.head : runs.tail), d);
  }
  MakeParallelRow(output, row, t);
}

void OffsetRows(su_CalcList& points, su_CalcList& runs, double a, double b) {
  if (!runs.head || !points.head) return;
  OwnedCalcList<> shiftedPoints;
  OwnedCalcList<su_CalcSpan> shiftedRuns;
  OwnedCalcList<> row;
  OwnedCalcList<> shifted;
  for (const su_CalcNode* node = runs.head; node; node = node->next) {
    const su_CalcSpan& run = *static_cast<const su_CalcSpan*>(node->data);
    CopySpanPoints(run, row.list);
    CalcListDeleteAll(shifted.list);
    if (run.flag)
      OffsetRow(points, runs, row.list, 0, shifted.list, a);
    else
      OffsetRow(points, runs, row.list, 1, shifted.list, b);
    su_CalcList& laid = shifted.list.head ? shifted.list : row.list;
    auto* moved = new su_CalcSpan{laid.head, laid.tail, run.flag, run.index, run.extra};
    CalcListAddTail(shiftedRuns.list, moved);
    CalcListAppendNodes(shiftedPoints.list, laid);
  }
  CalcListDeleteAll(points);
  CalcListDeleteAll<su_CalcSpan>(runs);
  CalcListAppendNodes(points, shiftedPoints.list);
  CalcListAppendNodes(runs, shiftedRuns.list);
}

void BoxSideDistances(const FillFrame& frame, const su_CalcList& row, double& first, double& second) {
  if (!row.head) return;
  first = 0;
  second = 0;
  const su_CalcPoint& p = *PointOf(row.head);
  DistancePointToLine(frame[2], frame[3], p, first);
  DistancePointToLine(frame[0], frame[1], p, second);
}

bool IsMultipleOf(double a, double b) {
  if (b == 0) return false;
  const double q = a / b;
  return std::fabs(q - std::trunc(q)) <= 1e-6;
}

void AppendRotatedSegment(su_CalcList& output, double angle, const su_CalcList& segment) {
  if (!segment.head) return;
  const su_CalcPoint& p = *PointOf(segment.head);
  const su_CalcPoint& q = *PointOf(segment.tail);
  AppendPointCopy(output, p);
  su_CalcPoint turned = p;
  turned.x = q.x;
  turned.y = q.y;
  RotatePointAboutCentre(turned, p, angle);
  AppendPointCopy(output, turned);
}

void SubdivideSegment(double step, double phase, su_CalcList& segment) {
  if (!segment.head || !(step > 0) || !std::isfinite(step)) return;
  const su_CalcPoint a = *PointOf(segment.head);
  const su_CalcPoint b = *PointOf(segment.tail);
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  double h = step < phase ? phase - step * std::trunc(phase / step) : std::fabs(phase);
  if (!(h < length)) return;
  CheckAddedCount((length - h) / step);
  su_CalcNode* after = segment.head;
  for (; h < length; h += step) {
    su_CalcPoint point;
    PointAtDistance(point, a, b, h);
    after = InsertPointCopyAfter(after, segment, point);
  }
}

}  // namespace kuv::regionfill
