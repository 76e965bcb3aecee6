#include "kuv/stitch/columnengine/curve_stepping.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/paths/even_division.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/adaptive_walk.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

// Segments shorter than this give their first point wherever the walk ends on them.
constexpr double kShortSegment = 1e-6;

// A place on the working polyline: `along` units past the node `from`, on the segment that starts there.
struct PolylinePlace {
  POSITION from = nullptr;
  double along = 0;
};

// Moves `place` by `distance` along the polyline and answers the point reached. Running off the end stops on the
// last point and sets `ended`.
tagsu_dPOINT WalkAlong(const DesignPointList& line, PolylinePlace& place, double distance, bool& ended) {
  ended = false;
  for (;;) {
    POSITION next = place.from;
    const tagsu_dPOINT& a = line.GetNext(next);
    if (next == nullptr) {
      ended = true;
      place.along = 0;
      return PlainPoint(a.x, a.y);
    }
    const tagsu_dPOINT& b = line.GetAt(next);
    const double length = PointDistance(a, b);
    if (distance <= length - place.along) {
      place.along += distance;
      if (length < kShortSegment) return PlainPoint(a.x, a.y);
      const double f = place.along / length;
      return PlainPoint(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f);
    }
    distance -= length - place.along;
    place = {next, 0};
  }
}

// The measuring pass: the steps from the start, each shortened where the curve sags more than the tolerance.
// Every step's end becomes a node of the polyline, so the next step starts on a node. Answers the length left.
double MeasureSteps(DesignPointList& line, double total, double step, double minimum, double tolerance,
                    std::vector<double>& steps) {
  POSITION start = line.GetHeadPosition();
  double done = 0;
  for (;;) {
    const double rest = total - done;
    if (rest < minimum) return rest;
    // Rounding can bring the walk to the end with more than the minimum still to measure: keep what was measured.
    if (start == line.GetTailPosition()) return rest;
    const double nominal = step > rest ? rest : step;

    PolylinePlace place{start, 0};
    bool ended = false;
    const tagsu_dPOINT& s = line.GetAt(start);
    const tagsu_dPOINT m = WalkAlong(line, place, nominal / 2, ended);
    const tagsu_dPOINT e = ended ? m : WalkAlong(line, place, nominal / 2, ended);
    const double sag = GetDistance(m.x, m.y, (s.x + e.x) / 2, (s.y + e.y) / 2);
    double taken = nominal;
    if (sag > tolerance) {
      taken = nominal * tolerance / sag;
      if (taken < minimum) taken = minimum;
    }
    done += taken;
    steps.push_back(taken);

    place = {start, 0};
    const tagsu_dPOINT end = WalkAlong(line, place, taken, ended);
    if (ended) {
      start = line.GetTailPosition();
      continue;
    }
    POSITION segmentEnd = place.from;
    line.GetNext(segmentEnd);
    const double segment = PointDistance(line.GetAt(place.from), line.GetAt(segmentEnd));
    if (place.along <= 0) {
      start = place.from;
    } else if (place.along >= segment) {
      start = segmentEnd;
    } else {
      start = line.InsertAfter(place.from, end);
    }
  }
}

}  // namespace

void DividePointListByLength(const DesignPointList& points, DesignPointList& out, double step) {
  if (points.IsEmpty()) return;
  const tagsu_dPOINT& first = points.GetHead();
  out.AddTail(PlainPoint(first.x, first.y));
  double length = 0;
  GetPathLength(points, length);
  if (length == 0) return;
  POSITION second = points.GetHeadPosition();
  points.GetNext(second);
  WalkEvenDivision(points, second, {first.x, first.y}, length, step, false,
                   [&](double x, double y) { out.AddTail(PlainPoint(x, y)); });
}

void StepCurveAdaptive(const DesignPointList& curve, DesignPointList& out, double step, double minimum,
                       double tolerance) {
  // Steps that are not positive would never reach the end.
  if (!IsUsableLength(step) || !IsUsableLength(minimum) || !IsUsableLength(tolerance)) return;
  DesignPointList line;
  FlattenPathToPolyline(line, curve, 0);
  if (line.IsEmpty()) return;
  double total = 0;
  GetPathLength(line, total);
  // No step is shorter than half the shorter of the two lengths: a curve that would take more points than a line
  // may hold makes nothing.
  if (!(total / std::min(step, minimum) <= kMaxRunStitches / 2)) return;

  // Even the minimum out so that it divides the length when the rest would exceed half of it.
  const double whole = std::floor(total / minimum);
  if ((total - whole * minimum) / minimum > 0.5) minimum = total / (whole + 1);

  std::vector<double> steps;
  const double leftover = MeasureSteps(line, total, step, minimum, tolerance, steps);

  const tagsu_dPOINT& first = line.GetHead();
  out.AddTail(PlainPoint(first.x, first.y));
  if (steps.empty()) {
    const tagsu_dPOINT& last = line.GetTail();
    out.AddTail(PlainPoint(last.x, last.y));
    return;
  }
  const double growth = leftover / double(steps.size());
  PolylinePlace place{line.GetHeadPosition(), 0};
  bool ended = false;
  for (const double taken : steps) out.AddTail(WalkAlong(line, place, taken + growth, ended));
}

void StepPathAdaptive(const DesignPointList& path, DesignPointList& out, double minimum, double step,
                      double tolerance) {
  WalkAdaptive(path, {step, minimum, tolerance}, AdaptiveWalkRules{}, out,
               [step](const DesignPointList& piece, const AdaptivePiece&, DesignPointList& positions) {
                 DividePointListByLength(piece, positions, step);
               });
}

}  // namespace kuv::columnengine
