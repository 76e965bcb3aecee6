#include "kuv/geometry/curves/spline_runs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/cad/round.h"
#include "kuv/formats/curve_bridges.h"
#include "kuv/geometry/paths/cal_point_division.h"
#include "kuv/geometry/curves/control_path_drawing.h"
#include "kuv/geometry/paths/direction_angles.h"
#include "kuv/geometry/curves/smooth_curve.h"
#include "kuv/model/line_point_set.h"
#include "kuv/model/object_drawing.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

// Curve fitting precision: form 7 asks for a coarse curve.
constexpr double kFinePrecision = 5;
constexpr double kCoarsePrecision = 500;
// Control points lie within this of the curve point they stand for.
constexpr double kMapTolerance = 0.01;
// Curve points within this of a run point keep its mark (form 13).
constexpr double kSameTolerance = 1e-6;
// Calculation points this far beyond a segment's end still belong to it.
constexpr double kSegmentSlack = 0.001;

bool IsLinePoint(BYTE kind) { return kind == kPointLine || kind == kPointBezier || kind == kPointBezierInRun; }

// Gathers the run after `start` into `run` (steps shared by all forms but 3) and moves `position`.
void GatherRun(POSITION& position, const DesignPointList& path, DesignPointList& run, POSITION stop,
               BYTE secondFamily) {
  const BYTE runKind = secondFamily ? kPointSpline2 : kPointSpline;
  bool splineTaken = false;
  while (position != nullptr) {
    const POSITION here = position;
    const tagsu_dPOINT& p = path.GetNext(position);
    if (p.kind == runKind) {
      run.AddTail(p);
      splineTaken = true;
    } else if (IsLinePoint(p.kind)) {
      run.AddTail(p);
      if (splineTaken) {
        // The line point ends the curve and starts the caller's next piece.
        if (position != nullptr) position = here;
        return;
      }
    } else {
      position = here;
      return;
    }
    if (here == stop) return;
  }
}

// Every point from `position` to the tail, whatever its kind (form 3).
void GatherToTail(POSITION& position, const DesignPointList& path, DesignPointList& run) {
  while (position != nullptr) run.AddTail(path.GetNext(position));
}

// Closing of a closed path that the run used up; clears `closed` when the run stopped inside the path.
void CloseRun(const DesignPointList& path, DesignPointList& run, const tagsu_dPOINT& start, POSITION position,
              BYTE form, BYTE& closed, POSITION closingPoint) {
  const bool takesClosingPoint = form != 4 && form != 8;
  if (takesClosingPoint && closed && closingPoint != nullptr) {
    run.AddTail(path.GetAt(closingPoint));
    closed = 0;
  }
  if (position != nullptr) {
    closed = 0;
  } else if (closed) {
    const bool closesWithHead = form == 11 || form == 12 || form == 13;
    run.AddTail(closesWithHead ? path.GetHead() : start);
  }
}

void InterpolateRun(const DesignPointList& run, DesignPointList& out, BYTE secondFamily, double precision) {
  if (secondFamily && run.GetCount() > 2) {
    InterpolateSecondFamilySpline(run, out);
  } else {
    AppendFittedPoints(run, out, precision);
  }
}

// Points sorted by x for the lookup of the earliest point (in list order) near a given one.
class NearPointIndex {
 public:
  NearPointIndex(const DesignPointList& list, POSITION from) {
    std::size_t order = 0;
    for (POSITION pos = from; pos != nullptr; ++order) {
      const POSITION here = pos;
      const tagsu_dPOINT& p = list.GetNext(pos);
      if (std::isfinite(p.x) && std::isfinite(p.y)) m_entries.push_back({p.x, p.y, order, here});
    }
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) { return a.x < b.x; });
  }

  // The earliest point whose x and y both differ from the given ones by less than the tolerance; null if none.
  POSITION FindFirst(double x, double y, double tolerance) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return nullptr;
    // The window is wider than the tolerance so that rounding never hides a candidate; the exact test decides.
    const double low = x - 2 * tolerance;
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), low,
                               [](const Entry& e, double value) { return e.x < value; });
    const Entry* best = nullptr;
    for (; it != m_entries.end() && it->x <= x + 2 * tolerance; ++it) {
      if (std::fabs(it->x - x) < tolerance && std::fabs(it->y - y) < tolerance &&
          (best == nullptr || it->order < best->order)) {
        best = &*it;
      }
    }
    return best ? best->position : nullptr;
  }

 private:
  struct Entry {
    double x;
    double y;
    std::size_t order;
    POSITION position;
  };
  std::vector<Entry> m_entries;
};

void MapToControlPoints(const DesignPointList& out, const DesignPointList& path, POSITION searchFrom,
                        PositionList& map) {
  const NearPointIndex controls(path, searchFrom);
  for (const tagsu_dPOINT& p : out) map.AddTail(controls.FindFirst(p.x, p.y, kMapTolerance));
}

void AppendToPointSet(const DesignPointList& out, tagLinePointSet& set) {
  for (const tagsu_dPOINT& p : out) set.m_PointArray.Add(p);
  set.m_Values.Add(UINT(set.m_PointArray.GetSize()));
  set.m_Flags.Add(1);
}

void KeepMarksOfRunPoints(DesignPointList& out, const DesignPointList& run) {
  const NearPointIndex runPoints(run, run.GetHeadPosition());
  for (tagsu_dPOINT& p : out) {
    if (runPoints.FindFirst(p.x, p.y, kSameTolerance) == nullptr) p.mark = 0;
  }
}

tagxypoint XY(const tagsu_dPOINT_Cal& p) { return {p.x, p.y}; }
tagxypoint XY(const tagsu_dPOINT& p) { return {p.x, p.y}; }

// The direction of travel from one calculation point to the next.
double Direction(const tagsu_dPOINT_Cal& from, const tagsu_dPOINT_Cal& to) {
  return DirectionAngleDegrees(XY(to), XY(from));
}

POSITION After(const CalPointList& list, POSITION pos) {
  list.GetNext(pos);
  return pos;
}
POSITION Before(const CalPointList& list, POSITION pos) {
  list.GetPrev(pos);
  return pos;
}

// Single precision, then whole turns above 360 taken off.
double StoredDirection(double value) {
  float v = float(value);
  if (v > 360) v = float(v - 360 * std::floor(double(v) / 360));
  return v;
}

void DeliverCalPoints(DesignPointList& out, const DesignPointList& run, CalPointList& target, double length) {
  const POSITION rememberedTail = target.GetTailPosition();
  DividePolylineToCalPoints(target, 0, out, length);
  out.RemoveAll();
  SetRunCalDirections(run, target, rememberedTail);
}

}  // namespace

void InterpolateSecondFamilySpline(const DesignPointList& run, DesignPointList& out) {
  std::vector<tagxypoint> points;
  points.reserve(std::size_t(run.GetCount()));
  double minX = 0, minY = 0;
  for (const tagsu_dPOINT& p : run) {
    if (points.empty() || p.x < minX) minX = p.x;
    if (points.empty() || p.y < minY) minY = p.y;
    points.push_back({p.x, p.y});
  }
  for (tagxypoint& p : points) {
    p.x -= minX;
    p.y -= minY;
  }
  InterpolateSmoothCurve(int(points.size()), points.data(), out, minX, minY);
}

void SetRunCalDirections(const DesignPointList& run, CalPointList& target, POSITION rememberedTail) {
  POSITION walk = target.GetHeadPosition();
  if (rememberedTail != nullptr) {
    walk = After(target, rememberedTail);
    if (walk != nullptr) target.GetAt(walk).value = Direction(target.GetAt(rememberedTail), target.GetAt(walk));
  }

  POSITION runPos = run.GetHeadPosition();
  if (runPos == nullptr) return;
  const tagsu_dPOINT* a = &run.GetNext(runPos);
  for (int segment = 0; runPos != nullptr; ++segment) {
    const tagsu_dPOINT* b = &run.GetNext(runPos);
    const double segmentLength = GetDistance(a->x, a->y, b->x, b->y);

    // The calculation points of this segment: short of its end, just past it, or the very last one.
    const POSITION first = walk;
    POSITION last = nullptr;
    int taken = 0;
    while (walk != nullptr) {
      const tagsu_dPOINT_Cal& p = target.GetAt(walk);
      const double d = GetDistance(a->x, a->y, p.x, p.y);
      const POSITION next = After(target, walk);
      const bool belongs = segmentLength - d > kSegmentSlack || next == nullptr ||
                           (d > segmentLength && d - segmentLength < kSegmentSlack);
      if (!belongs) break;
      last = walk;
      walk = next;
      ++taken;
    }

    if (taken > 0) {
      if (segment > 0) {
        const POSITION beforeFirst = Before(target, first);
        if (beforeFirst != nullptr) {
          target.GetAt(first).value = Direction(target.GetAt(beforeFirst), target.GetAt(first));
        }
      }
      // Without a point after the first no direction can be taken, and no later segment has points.
      const POSITION second = After(target, first);
      if (second == nullptr) return;
      const double startDirection = segment == 0 ? DirectionAngleDegrees(XY(target.GetAt(second)), XY(*a))
                                                 : Direction(target.GetAt(first), target.GetAt(second));
      const POSITION third = After(target, second);
      const double lookAhead = third != nullptr ? Direction(target.GetAt(second), target.GetAt(third)) : kCalValueUnset;
      const POSITION beforeLast = Before(target, last);
      if (beforeLast == nullptr) return;
      const double endDirection = Direction(target.GetAt(beforeLast), target.GetAt(last));

      double step = 0;
      AngleStepBetween(startDirection, endDirection, step, lookAhead, taken);
      if (first != last) {
        int i = 0;
        for (POSITION pos = second;; ++i) {
          const POSITION here = pos;
          tagsu_dPOINT_Cal& p = target.GetNext(pos);
          p.value = StoredDirection(startDirection + step * i);
          if (here == last) break;
        }
      }
    }
    a = b;
  }
}

void ExpandPathToPoints(POSITION& position, const DesignPointList& path, DesignPointList& out,
                        const tagsu_dPOINT& start, void* target, BYTE form, BYTE closed, int drawingValue,
                        POSITION stop, POSITION closingPoint, BYTE secondFamily, double length) {
  DesignPointList run;
  run.AddTail(start);
  if (form == 3) {
    GatherToTail(position, path, run);
  } else {
    GatherRun(position, path, run, stop, secondFamily);
  }
  CloseRun(path, run, start, position, form, closed, closingPoint);

  if (form == 18) return;
  InterpolateRun(run, out, secondFamily, form == 7 ? kCoarsePrecision : kFinePrecision);

  switch (form) {
    case 6:
    case 8:
      if (target != nullptr && !out.IsEmpty()) {
        MapToControlPoints(out, path, form == 6 ? path.GetHeadPosition() : closingPoint,
                           *static_cast<PositionList*>(target));
      }
      break;
    case 11:
      if (target != nullptr && !out.IsEmpty()) {
        DrawObjectOutlineInView(*static_cast<tagDocEditState*>(target), out, 0, 0, 0);
      }
      out.RemoveAll();
      break;
    case 2:
      if (target != nullptr && !out.IsEmpty()) {
        DrawControlPath(*static_cast<tagDocEditState*>(target), out, closed, drawingValue, 0);
      }
      out.RemoveAll();
      break;
    case 9:
      if (target != nullptr && !out.IsEmpty()) AppendToPointSet(out, *static_cast<tagLinePointSet*>(target));
      break;
    case 13:
      KeepMarksOfRunPoints(out, run);
      break;
    case 16:
      if (target != nullptr) DeliverCalPoints(out, run, *static_cast<CalPointList*>(target), length);
      break;
    default:
      break;
  }
}

void ExpandSplineRun(POSITION& position, const DesignPointList& path, DesignPointList& out,
                     const tagsu_dPOINT& start, POSITION stop, BYTE closed, BYTE secondFamily) {
  DesignPointList run;
  run.AddTail(start);
  GatherRun(position, path, run, stop, secondFamily);
  if (closed && stop != nullptr) run.AddTail(start);
  InterpolateRun(run, out, secondFamily, kFinePrecision);
}

void DrawSplineRunScaled(SplineRunPreview& preview) {
  if (preview.path == nullptr) return;
  const DesignPointList& path = *preview.path;
  DesignPointList run;
  run.AddTail(preview.start);
  GatherRun(preview.position, path, run, preview.stop, preview.secondFamily);
  BYTE closed = preview.closed;
  CloseRun(path, run, preview.start, preview.position, 0, closed, preview.closingPoint);

  DesignPointList curve;
  if (preview.secondFamily && run.GetCount() > 2) {
    InterpolateSecondFamilySpline(run, curve);
  } else {
    const int count = CountFittedPoints(run, kFinePrecision);
    for (int i = 0; i < count; ++i) curve.AddTail(tagsu_dPOINT{});
    FitPointsInPlace(run, curve, kFinePrecision);
  }
  if (preview.dc == nullptr) return;

  // A zero design extent leaves the difference unscaled.
  const double spanX = preview.maxX - preview.minX;
  const double spanY = preview.maxY - preview.minY;
  bool firstPoint = true;
  for (const tagsu_dPOINT& p : curve) {
    double dx = p.x - preview.minX;
    double dy = p.y - preview.minY;
    if (spanX != 0) dx = dx * preview.width / spanX;
    if (spanY != 0) dy = dy * preview.height / spanY;
    const int px = preview.origin.x + RoundToInt(dx);
    const int py = preview.origin.y + RoundToInt(dy);
    if (firstPoint) {
      preview.dc->MoveTo(px, py);
      firstPoint = false;
    } else {
      preview.dc->LineTo(px, py);
    }
  }
}

}  // namespace kuv
