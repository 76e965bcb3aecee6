#include "kuv/stitch/regionfill/scan_lines.h"

#include <cmath>
#include <memory>

#include "kuv/stitch/regionfill/point_geometry.h"
#include "kuv/stitch/regionfill/point_list_copies.h"
#include "kuv/stitch/regionfill/work_limits.h"

namespace kuv::regionfill {

namespace {

double BaseLength(const FillFrame& frame) { return std::hypot(frame[0].x - frame[1].x, frame[0].y - frame[1].y); }

void LayLine(const FillFrame& frame, const su_CalcList& direction, double distance, INT number, su_CalcList& scanPoints,
             su_CalcList& scanLines) {
  su_CalcPoint base = frame[1];
  PointAtDistance(base, frame[1], frame[0], distance);
  su_CalcList line;
  MakeScanLine(line, direction, base);
  auto span = std::make_unique<su_CalcSpan>();
  span->index = number;
  CopyPointListInto(line, scanPoints, &span->first, &span->last, 0);
  CalcListAddTail(scanLines, span.get());
  span.release();
  CalcListDeleteAll(line);
}

void LayUniform(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints, su_CalcList& scanLines,
                double first, double step, double limit) {
  if (!(step > 0) || !std::isfinite(step)) return;  // would never reach the limit
  CheckAddedCount((limit - first) / step);
  INT number = 0;
  for (double distance = first; distance < limit; distance += step) {
    LayLine(frame, direction, distance, number++, scanPoints, scanLines);
    if (distance + step == distance) break;  // a step lost in the distance's rounding
  }
}

}  // namespace

void MakeScanLine(su_CalcList& out, const su_CalcList& direction, const su_CalcPoint& p) {
  CalcListDeleteAll(out);
  if (!direction.head) return;
  su_CalcPoint first;
  su_CalcPoint last;
  ProjectSegmentToParallel(p, *PointOf(direction.head), *PointOf(direction.tail), first, last);
  AppendPointCopy(out, first);
  AppendPointCopy(out, last);
}

void LayScanLines(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints, su_CalcList& scanLines,
                  double spacing) {
  LayUniform(frame, direction, scanPoints, scanLines, 0.2 * spacing, spacing, BaseLength(frame));
}

void LayScanLinesChecked(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints,
                         su_CalcList& scanLines, double spacing) {
  if (!direction.head) return;
  LayScanLines(frame, direction, scanPoints, scanLines, spacing);
}

void LayScanLinesFromBase(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints,
                          su_CalcList& scanLines, double spacing) {
  LayUniform(frame, direction, scanPoints, scanLines, 0, spacing, BaseLength(frame));
}

void LayScanLinesShifted(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints,
                         su_CalcList& scanLines, double step, double offset) {
  LayUniform(frame, direction, scanPoints, scanLines, offset, step, BaseLength(frame) + offset);
}

void LayScanLinesExtended(const FillFrame& frame, const su_CalcList& direction, su_CalcList& scanPoints,
                          su_CalcList& scanLines, BYTE byStep, double step, double offset) {
  const double advance = byStep || offset == 0 ? step : std::fabs(offset);
  LayUniform(frame, direction, scanPoints, scanLines, -(step + offset), advance, BaseLength(frame) + step);
}

void LayScanLinesAt(const FillFrame& frame, std::span<const double> positions, const su_CalcList& direction,
                    su_CalcList& scanPoints, su_CalcList& scanLines, double first) {
  INT number = 0;
  LayLine(frame, direction, first, number++, scanPoints, scanLines);
  for (size_t i = 0; i + 1 < positions.size(); ++i)
    LayLine(frame, direction, positions[i], number++, scanPoints, scanLines);
}

}  // namespace kuv::regionfill
