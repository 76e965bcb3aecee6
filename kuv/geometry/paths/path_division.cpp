#include "kuv/geometry/paths/path_division.h"

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "platform/base/exceptions.h"

namespace kuv {

namespace {

tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

tagsu_dPOINT_Cal CalPoint(double x, double y) {
  tagsu_dPOINT_Cal p;
  p.x = x;
  p.y = y;
  return p;
}

// A point count: lengths that are not numbers are refused, and more points than an int counts could never be held.
int CountOf(double value) {
  if (std::isnan(value)) throw CInvalidArgException();
  if (!(value < double(INT_MAX))) throw CMemoryException();
  return int(value);
}

int RoundedSteps(double length, double step) { return CountOf(std::floor(length / step + 0.1667 + 0.5)); }
int WholeSteps(double length, double step) { return CountOf(std::trunc(length / step)); }

// Places n points at steps of h along the path, following each segment to its end before starting the next, and
// hands each to `emit` as x, y. Steps past the end give the last vertex again.
template <class Emit>
void WalkPath(const DesignPointList& path, int n, double h, Emit&& emit) {
  POSITION next = path.GetHeadPosition();
  const tagsu_dPOINT& first = path.GetNext(next);
  double sx = first.x, sy = first.y;  // start of the current piece
  const tagsu_dPOINT* end = &first;   // end of the current segment
  double u = 0;                       // from the start to the end
  double r = h;                       // still to go
  for (int i = 0; i < n; ++i) {
    while (r > u && next != nullptr) {
      r -= u;
      sx = end->x;
      sy = end->y;
      end = &path.GetNext(next);
      u = GetDistance(sx, sy, end->x, end->y);
    }
    double px = end->x, py = end->y;
    if (r < u) PointAlongSegment(sx, sy, end->x, end->y, r, px, py);
    emit(px, py);
    u -= r;
    sx = px;
    sy = py;
    r = h;
  }
}

double LengthOf(const DesignPointList& path) {
  double length = 0;
  columnengine::GetPathLength(path, length);
  return length;
}

// The step rule shared by the design-point and calculation-point forms for a mode without a count.
struct StepPlan {
  int n = 0;
  double h = 0;
  bool lastPointOnly = false;
};

StepPlan PlanByStep(double length, double step, BYTE mode) {
  StepPlan plan;
  if (mode == 0) {
    plan.n = RoundedSteps(length, step);
    if (plan.n == 0) plan.n = 1;
    plan.h = length / plan.n;
  } else if (mode == 5) {
    plan.n = WholeSteps(length, step);
    plan.h = plan.n > 0 ? length / plan.n : 0;
  } else if (mode == 6 || mode == 7) {
    plan.n = WholeSteps(length, step);
    plan.h = step;
  } else if (mode == 8) {
    plan.n = WholeSteps(length, step);
    plan.lastPointOnly = plan.n == 0;
    plan.h = plan.n > 0 ? length / plan.n : 0;
  } else if (mode == 9) {
    plan.n = WholeSteps(length, step);
    if (plan.n == 0) plan.n = 1;
    plan.h = step;
  } else if (mode == 10) {
    plan.n = RoundedSteps(length, step);
    plan.lastPointOnly = plan.n == 0;
    plan.h = plan.n > 0 ? length / plan.n : 0;
  } else {
    plan.n = WholeSteps(length, step);
    if (plan.n < 1) plan.n = RoundedSteps(length, step);
    if (plan.n == 0) plan.n = 1;
    plan.h = length / plan.n;
  }
  return plan;
}

bool MissesLength(double step, int n, double length) { return std::fabs(step * n - length) > 1e-6; }

}  // namespace

void DividePathByLengthEx(const DesignPointList& path, DesignPointList& out, double step, int count, BYTE mode) {
  if (path.IsEmpty()) return;
  out.AddTail(path.GetHead());
  const double length = LengthOf(path);
  if (length == 0) return;

  StepPlan plan;
  if (mode == 11) {
    plan.n = count < 1 ? 1 : count;
    plan.h = length / plan.n;
  } else if (count >= 3) {
    plan.n = count;
    plan.h = length / plan.n;
  } else {
    if (!(step > 0)) return;
    plan = PlanByStep(length, step, mode);
  }

  if (plan.lastPointOnly) {
    out.AddTail(PlainPoint(path.GetTail().x, path.GetTail().y));
  } else {
    WalkPath(path, plan.n, plan.h, [&](double x, double y) { out.AddTail(PlainPoint(x, y)); });
  }
  if ((mode == 7 || mode == 9) && MissesLength(step, plan.n, length)) out.AddTail(path.GetTail());
}

void DividePathToCalPoints(CalPointList& out, const DesignPointList& path, BYTE mode, double step) {
  if (path.IsEmpty()) return;
  out.AddTail(CalPoint(path.GetHead().x, path.GetHead().y));
  const double length = LengthOf(path);
  if (length == 0 || !(step > 0)) return;
  // Only modes 8 to 10 have rules of their own here; the rest share the truncating rule.
  const StepPlan plan = PlanByStep(length, step, (mode >= 8 && mode <= 10) ? mode : BYTE(1));
  const tagsu_dPOINT& last = path.GetTail();
  if (plan.lastPointOnly) {
    out.AddTail(CalPoint(last.x, last.y));
  } else {
    WalkPath(path, plan.n, plan.h, [&](double x, double y) { out.AddTail(CalPoint(x, y)); });
  }
  if (mode == 9 && MissesLength(step, plan.n, length)) out.AddTail(CalPoint(last.x, last.y));
}

void DividePathToCalPointsByCount(CalPointList& out, const DesignPointList& path, int count) {
  if (path.IsEmpty()) return;
  out.AddTail(CalPoint(path.GetHead().x, path.GetHead().y));
  const double length = LengthOf(path);
  if (length == 0) return;
  const int n = count < 1 ? 1 : count;
  WalkPath(path, n, length / n, [&](double x, double y) { out.AddTail(CalPoint(x, y)); });
}

void DividePathToNeedlePoints(StitchPointList& out, const DesignPointList& path, int count, signed char code,
                              double step) {
  if (path.IsEmpty()) return;
  const auto needle = [](double x, double y, signed char pointCode) {
    tagSTITCH_PT p;
    p.x = x;
    p.y = y;
    p.kind = 7;
    p.formMask = WORD(std::int16_t(pointCode));
    return p;
  };
  out.AddTail(needle(path.GetHead().x, path.GetHead().y, code));
  const double length = LengthOf(path);
  if (length == 0) return;
  int n = 0;
  double h = 0;
  signed char stepCode = code;
  if (count != 0) {
    n = count < 1 ? 1 : count;
    h = length / n;
    stepCode = 0;
  } else {
    if (!(step > 0)) return;
    h = step;
    n = WholeSteps(length, step);
    if (n < 1) n = 1;
  }
  WalkPath(path, n, h, [&](double x, double y) { out.AddTail(needle(x, y, stepCode)); });
}

void DividePathByLengthPattern(const DesignPointList& path, const std::vector<double>& pattern, DesignPointList& out) {
  if (pattern.empty()) return;
  const double length = LengthOf(path);
  if (length == 0) return;
  double sum = 0;
  for (const double e : pattern)
    if (e >= 0) sum += e;
  const double repeatLength = 10 * sum;
  // A pattern without a forward length could never cover the path.
  if (!(repeatLength > 0)) return;

  const int repetitions = CountOf(std::trunc(length / repeatLength + 1.0));
  std::vector<double> steps;
  for (int r = 0; r < repetitions; ++r) {
    double previous = 0;
    for (const double e : pattern) {
      if (e >= 0) {
        previous = 10 * e;
        steps.push_back(previous);
      } else if (previous != 0) {
        const int k = CountOf(-std::trunc(e)) - 1;
        for (int i = 0; i < k; ++i) steps.push_back(i % 2 == 0 ? -previous : previous);
        previous = 0;
      }
    }
  }

  out.AddTail(PlainPoint(path.GetHead().x, path.GetHead().y));
  std::size_t taken = 0;
  double f = steps[taken++];
  POSITION pos = path.GetHeadPosition();
  const tagsu_dPOINT* segmentStart = &path.GetNext(pos);
  const tagsu_dPOINT* stoppedAt = nullptr;  // end of the segment where the walk stopped
  while (pos != nullptr && taken < steps.size()) {
    const tagsu_dPOINT& end = path.GetNext(pos);
    stoppedAt = &end;
    double h = GetDistance(segmentStart->x, segmentStart->y, end.x, end.y);
    tagxypoint start{segmentStart->x, segmentStart->y};
    segmentStart = &end;
    if (f > h) {
      f -= h;
      continue;
    }
    bool stepsLeft = true;
    for (;;) {
      if (f > GetDistance(start.x, start.y, end.x, end.y)) break;
      tagxypoint q{end.x, end.y};
      PlacePointAtDistance(start, q, float(f));
      out.AddTail(PlainPoint(q.x, q.y));
      h -= f;
      start = q;
      if (taken == steps.size()) {
        stepsLeft = false;
        break;
      }
      f = steps[taken++];
      if (h < f) {
        f -= h;
        break;
      }
    }
    if (!stepsLeft) break;
  }
  // A single step never reaches a segment: the path is shorter than one stitch.
  const tagsu_dPOINT& last = stoppedAt != nullptr ? *stoppedAt : path.GetTail();
  out.AddTail(PlainPoint(last.x, last.y));
}

}  // namespace kuv
