#include "kuv/geometry/paths/path_segment_crossings.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/paths/path_proximity.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/stitch/columnengine/column_rails.h"

namespace kuv {

namespace {

// A curve handle or arc leg shorter than this makes the piece flat enough to be cut as its chord.
constexpr double kFlatLeg = 0.01;
// The first-crossing searches take an arc as flat once its middle lies this close to its chord's middle.
constexpr double kFlatArcBulge = 0.04;
// An end of a curve piece this close to the cutting segment lies on it.
constexpr double kOnSegment = 1e-6;

double Distance(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return GetDistance(a.x, a.y, b.x, b.y); }

bool IsStraightKind(BYTE kind) { return kind == kPointLine || kind == kPointSpline || kind == kPointSpline2; }
bool IsBezierKind(BYTE kind) { return kind == kPointBezier || kind == kPointBezierInRun; }

// The fraction of the way from `from` to `to` at which `at` lies; 0 for a degenerate chord.
double Fraction(const tagsu_dPOINT& from, const tagsu_dPOINT& at, const tagsu_dPOINT& to) {
  const double length = Distance(from, to);
  return length > 0 ? Distance(from, at) / length : 0;
}

tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// What the walk does with crossings: collect all of them, answer the first with its parameter, or only tell a hit.
enum class Goal { kCollect, kFirst, kHit };

struct Crossing {
  tagsu_dPOINT point;
  double t = 0;
};

enum class CurveOutcome { kNone, kFound, kStopped };

// One search of a path against the cutting segment p1-p2.
struct SegmentSearch {
  Goal goal;
  tagsu_dPOINT p1;
  tagsu_dPOINT p2;
  std::vector<Crossing> found;  // kCollect: the crossings of the piece at hand; otherwise at most one

  double Side(const tagsu_dPOINT& q) const {
    return (q.x - p1.x) * (p2.y - p1.y) - (p2.x - p1.x) * (q.y - p1.y);
  }
  bool Stops() const { return goal != Goal::kCollect && !found.empty(); }
};

// The side flags of a curve's points. Ends on the segment clear the negative side: the crossing there is the
// end's own, not one inside the piece. An end on the segment is handed to onEnd (index 0 the start, else the end);
// onEnd answers true to end the search there.
template <std::size_t N, class OnEnd>
bool StraddlesSegment(const SegmentSearch& search, std::span<const tagsu_dPOINT, N> q, OnEnd onEnd, bool& ended) {
  bool positive = false, negative = false;
  for (std::size_t i = 0; i < N; ++i) {
    const double side = search.Side(q[i]);
    if (side > 0) {
      positive = true;
    } else if (side < 0) {
      negative = true;
    } else if (i != 0 && i != N - 1) {
      positive = negative = true;
    } else {
      tagsu_dPOINT nearest;
      double along = 0;
      if (IsPointNearSegment(q[i], search.p2, search.p1, nearest, kOnSegment, along)) {
        negative = false;
        if (onEnd(i, nearest, along)) {
          ended = true;
          return false;
        }
      }
    }
  }
  return positive && negative;
}

// Crossings of one piece are found at depth 0; halves at depth > 0 map their parameters into [t0, t0 + span] of
// the piece. A half's start is its parent's start or split point: the first half skips it (the parent has had it),
// the second half records it with its piece parameter.
struct CurveLevel {
  int depth = 0;
  bool skipStart = false;
  double t0 = 0;
  double span = 1;
};

// What an end on the segment gives: at depth 0 its fraction along the cutting segment, deeper its piece parameter.
template <std::size_t N>
bool HandleEnd(SegmentSearch& search, const CurveLevel& level, std::span<const tagsu_dPOINT, N> q, std::size_t i,
               const tagsu_dPOINT& nearest, double along) {
  const bool isStart = i == 0;
  if (isStart && level.skipStart) return false;
  const double t = level.depth == 0 ? along : level.t0 + (isStart ? 0 : level.span);
  if (search.goal == Goal::kCollect) {
    if (isStart) search.found.push_back({nearest, t});  // the end belongs to the next piece
    return false;
  }
  search.found.push_back({q[i], t});
  return true;
}

// The chord crossing of a flat piece, moved onto the curve by `pointAt` except for hit tests.
template <class PointAt>
CurveOutcome CutChord(SegmentSearch& search, const CurveLevel& level, const tagsu_dPOINT& start,
                      const tagsu_dPOINT& end, PointAt pointAt) {
  tagsu_dPOINT x;
  if (!IntersectSegments(start, end, search.p1, search.p2, x)) return CurveOutcome::kNone;
  if (search.goal == Goal::kHit) {
    search.found.push_back({PlainPoint(x.x, x.y), 0});
    return CurveOutcome::kFound;
  }
  const double local = Fraction(start, x, end);
  tagsu_dPOINT on;
  pointAt(local, on);
  search.found.push_back({PlainPoint(on.x, on.y), level.t0 + level.span * local});
  return CurveOutcome::kFound;
}

CurveLevel FirstHalf(const CurveLevel& level) { return {level.depth + 1, true, level.t0, level.span / 2}; }
CurveLevel SecondHalf(const CurveLevel& level) {
  return {level.depth + 1, false, level.t0 + level.span / 2, level.span / 2};
}

CurveOutcome CutBezier(SegmentSearch& search, std::span<const tagsu_dPOINT, 4> q, const CurveLevel& level,
                       bool stopEarly) {
  bool ended = false;
  const bool straddles = StraddlesSegment<4>(
      search, q,
      [&](std::size_t i, const tagsu_dPOINT& nearest, double along) {
        return HandleEnd<4>(search, level, q, i, nearest, along);
      },
      ended);
  if (ended) return CurveOutcome::kFound;
  if (!straddles) return CurveOutcome::kNone;

  if (level.depth >= kMaxBezierHalvings || Distance(q[0], q[1]) < kFlatLeg || Distance(q[2], q[3]) < kFlatLeg) {
    return CutChord(search, level, q[0], q[3], [&](double t, tagsu_dPOINT& out) { BezierPointAt(t, out, q); });
  }
  if (stopEarly) return CurveOutcome::kStopped;

  std::array<tagsu_dPOINT, 7> halves;
  columnengine::SplitCubicBezier(halves, q, 0.5);
  const std::span<const tagsu_dPOINT, 7> parts(halves);
  CurveOutcome first = CutBezier(search, parts.subspan<0, 4>(), FirstHalf(level), false);
  if (search.Stops()) return CurveOutcome::kFound;
  CurveOutcome second = CutBezier(search, parts.subspan<3, 4>(), SecondHalf(level), false);
  return first == CurveOutcome::kFound || second == CurveOutcome::kFound ? CurveOutcome::kFound
                                                                         : CurveOutcome::kNone;
}

CurveOutcome CutArc(SegmentSearch& search, std::span<const tagsu_dPOINT, 3> q, const CurveLevel& level,
                    bool stopEarly) {
  bool ended = false;
  const bool straddles = StraddlesSegment<3>(
      search, q,
      [&](std::size_t i, const tagsu_dPOINT& nearest, double along) {
        return HandleEnd<3>(search, level, q, i, nearest, along);
      },
      ended);
  if (ended) return CurveOutcome::kFound;
  if (!straddles) return CurveOutcome::kNone;

  std::array<tagsu_dPOINT, 5> halves;
  SplitArcAt(q, 0.5, halves);
  bool flat = level.depth >= kMaxBezierHalvings;
  if (search.goal == Goal::kCollect) {
    flat = flat || Distance(q[0], q[1]) < kFlatLeg || Distance(q[2], q[1]) < kFlatLeg;
  } else {
    const tagsu_dPOINT middle = PlainPoint((q[0].x + q[2].x) / 2, (q[0].y + q[2].y) / 2);
    flat = flat || Distance(halves[2], middle) < kFlatArcBulge;
  }
  if (flat) {
    return CutChord(search, level, q[0], q[2], [&](double t, tagsu_dPOINT& out) { ArcPointAt(q, t, out); });
  }
  if (stopEarly) return CurveOutcome::kStopped;

  const std::span<const tagsu_dPOINT, 5> parts(halves);
  CurveOutcome first = CutArc(search, parts.subspan<0, 3>(), FirstHalf(level), false);
  if (search.Stops()) return CurveOutcome::kFound;
  CurveOutcome second = CutArc(search, parts.subspan<2, 3>(), SecondHalf(level), false);
  return first == CurveOutcome::kFound || second == CurveOutcome::kFound ? CurveOutcome::kFound
                                                                         : CurveOutcome::kNone;
}

// The walk over a range; `report` receives each crossing with the start of its piece and the position of the
// piece's last point, and answers true to end the walk.
struct RangeWalk {
  const DesignPointList& path;
  POSITION first;
  POSITION last;
  bool closed;

  // The successor inside the range: the last point's is the first when the range is closed (a wrap), else none.
  POSITION Next(POSITION at, bool& wrapped) const {
    if (at == last) {
      if (!closed) return nullptr;
      wrapped = true;
      return first;
    }
    path.GetNext(at);
    return at;
  }
};

template <class Report>
void WalkRange(const RangeWalk& walk, SegmentSearch& search, bool stopEarly, Report report) {
  POSITION b = walk.first;
  while (b != nullptr) {
    if (b == walk.last && !walk.closed) return;
    const tagsu_dPOINT& start = walk.path.GetAt(b);
    bool wrapped = false;
    POSITION end = nullptr;
    search.found.clear();

    if (IsBezierKind(start.kind)) {
      const POSITION c1 = walk.Next(b, wrapped);
      const POSITION c2 = c1 != nullptr ? walk.Next(c1, wrapped) : nullptr;
      if (c2 == nullptr) return;
      if (c2 == walk.last) {
        wrapped = true;
        end = walk.first;
      } else {
        end = walk.Next(c2, wrapped);
      }
      if (end == nullptr) return;
      const std::array<tagsu_dPOINT, 4> piece = {start, walk.path.GetAt(c1), walk.path.GetAt(c2),
                                                 walk.path.GetAt(end)};
      if (CutBezier(search, piece, CurveLevel{}, stopEarly) == CurveOutcome::kStopped) {
        report(b, end, true);
        return;
      }
    } else if (start.kind == kPointArcStart) {
      const POSITION m = walk.Next(b, wrapped);
      if (m == nullptr) return;
      if (m == walk.last) {
        wrapped = true;
        end = walk.first;
      } else {
        end = walk.Next(m, wrapped);
      }
      if (end == nullptr) return;
      const std::array<tagsu_dPOINT, 3> piece = {start, walk.path.GetAt(m), walk.path.GetAt(end)};
      if (CutArc(search, piece, CurveLevel{}, stopEarly) == CurveOutcome::kStopped) {
        report(b, end, true);
        return;
      }
    } else if (IsStraightKind(start.kind) || search.goal == Goal::kFirst) {
      end = walk.Next(b, wrapped);
      if (end == nullptr) return;
      const tagsu_dPOINT& next = walk.path.GetAt(end);
      if (search.goal != Goal::kCollect && (next.kind == kPointSpline || next.kind == kPointSpline2)) {
        // The run's curve, pair by pair; the walk goes on where the expansion stopped.
        POSITION run = end;
        DesignPointList curve;
        ExpandPathToPoints(run, walk.path, curve, start, nullptr, 0, walk.closed ? 1 : 0, 0, walk.last,
                           walk.closed ? walk.first : nullptr, next.kind == kPointSpline2 ? 1 : 0, 0.0);
        POSITION at = curve.GetHeadPosition();
        const tagsu_dPOINT* q1 = at != nullptr ? &curve.GetNext(at) : nullptr;
        while (at != nullptr) {
          const tagsu_dPOINT& q2 = curve.GetNext(at);
          tagsu_dPOINT x;
          if (IntersectSegments(*q1, q2, search.p1, search.p2, x)) {
            search.found.push_back({PlainPoint(x.x, x.y), Fraction(*q1, x, q2)});
            report(b, end, false);
            return;
          }
          q1 = &q2;
        }
        if (run == nullptr || run == b) return;
        b = run;
        continue;
      }
      tagsu_dPOINT x;
      if (IntersectSegments(start, next, search.p1, search.p2, x)) {
        const double t = Fraction(start, x, next);
        if (search.goal != Goal::kCollect || t < 1) search.found.push_back({PlainPoint(x.x, x.y), t});
      }
    } else {
      end = walk.Next(b, wrapped);
      if (end == nullptr) return;
      if (wrapped) return;
      b = end;
      continue;
    }

    if (!search.found.empty() && report(b, end, false)) return;
    if (wrapped) return;
    b = end;
  }
}

SegmentSearch NewSearch(Goal goal, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2) {
  return SegmentSearch{goal, p1, p2, {}};
}

// The first hit of the whole list as an open path.
bool HitOfWholePath(const DesignPointList& path, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, tagsu_dPOINT& point,
                    POSITION& firstPosition, POSITION& lastPosition) {
  SegmentSearch search = NewSearch(Goal::kHit, p1, p2);
  bool hit = false;
  WalkRange(RangeWalk{path, path.GetHeadPosition(), path.GetTailPosition(), false}, search, false,
            [&](POSITION b, POSITION end, bool stopped) {
              if (stopped || search.found.empty()) return true;
              hit = true;
              point = search.found.front().point;
              firstPosition = b;
              lastPosition = end;
              return true;
            });
  return hit;
}

int IndexOf(const DesignPointList& path, POSITION position) {
  int index = 0;
  for (POSITION at = path.GetHeadPosition(); at != nullptr; ++index) {
    if (at == position) return index;
    path.GetNext(at);
  }
  return -1;
}

}  // namespace

void CutPathBySegment(const DesignPointList& path, const tagGROUP_INFO& range, const tagsu_dPOINT& p1,
                      const tagsu_dPOINT& p2, CutInfoList& cuts, BYTE stopEarly) {
  cuts.RemoveAll();
  SegmentSearch search = NewSearch(Goal::kCollect, p1, p2);
  WalkRange(RangeWalk{path, range.first, range.last, GroupLowByte(range) == 1}, search, stopEarly != 0,
            [&](POSITION b, POSITION, bool) {
              for (const Crossing& c : search.found) {
                tagCUT_INFO cut;
                cut.x = c.point.x;
                cut.y = c.point.y;
                cut.piece = b;
                cut.t = c.t;
                cuts.AddTail(cut);
              }
              return false;
            });
}

bool FindPathSegmentCrossing(const DesignPointList& path, const tagGROUP_INFO& range, const tagsu_dPOINT& p1,
                             const tagsu_dPOINT& p2, POSITION& piece, double& t, tagsu_dPOINT& point,
                             BYTE stopEarly) {
  SegmentSearch search = NewSearch(Goal::kFirst, p1, p2);
  bool found = false;
  WalkRange(RangeWalk{path, range.first, range.last, GroupLowByte(range) == 1}, search, stopEarly != 0,
            [&](POSITION b, POSITION, bool stopped) {
              if (stopped || search.found.empty()) return true;
              found = true;
              piece = b;
              t = search.found.front().t;
              point.x = search.found.front().point.x;
              point.y = search.found.front().point.y;
              return true;
            });
  return found;
}

bool PathHitsSegment(const DesignPointList& path, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2,
                     tagsu_dPOINT& point) {
  POSITION first = nullptr, last = nullptr;
  tagsu_dPOINT hit;
  if (!HitOfWholePath(path, p1, p2, hit, first, last)) return false;
  point.x = hit.x;
  point.y = hit.y;
  return true;
}

bool PathHitsSegmentAt(const tagsu_dPOINT& p1, tagsu_dPOINT& point, const DesignPointList& path,
                       const tagsu_dPOINT& p2, POSITION& firstPosition, POSITION& lastPosition, int& firstIndex,
                       int& lastIndex) {
  POSITION first = nullptr, last = nullptr;
  tagsu_dPOINT hit;
  if (!HitOfWholePath(path, p1, p2, hit, first, last)) return false;
  point.x = hit.x;
  point.y = hit.y;
  firstPosition = first;
  lastPosition = last;
  firstIndex = IndexOf(path, first);
  lastIndex = IndexOf(path, last);
  return true;
}

bool IsPointInsideClosedPath(const DesignPointList& path, const tagsu_dPOINT& point, BYTE curvesAllowed) {
  if (path.IsEmpty()) return false;
  tagsu_dBOX box;
  PathToPolylineWithBox(path, box, 1);
  // The ray rises a little so that it never runs along a horizontal edge.
  const tagsu_dPOINT far = PlainPoint(box.max.x + 10, point.y + 5);
  tagGROUP_INFO whole;
  whole.first = path.GetHeadPosition();
  whole.last = path.GetTailPosition();
  whole.flags = 1;
  CutInfoList cuts;
  CutPathBySegment(path, whole, point, far, cuts, curvesAllowed ? 0 : 1);
  return cuts.GetCount() % 2 == 1;
}

bool PathHitsBoxOutline(const tagsu_dBOX& box, BYTE stopEarly, const DesignPointList& path,
                        const tagGROUP_INFO& range) {
  const double minX = box.min.x, minY = box.min.y, maxX = box.max.x, maxY = box.max.y;
  const std::array<std::array<tagsu_dPOINT, 2>, 4> edges = {{
      {PlainPoint(minX, minY), PlainPoint(minX, maxY)},
      {PlainPoint(maxX, maxY), PlainPoint(minX, maxY)},
      {PlainPoint(minX, minY), PlainPoint(maxX, minY)},
      {PlainPoint(maxX, maxY), PlainPoint(maxX, minY)},
  }};
  for (const auto& edge : edges) {
    POSITION piece = nullptr;
    double t = 0;
    tagsu_dPOINT point;
    if (FindPathSegmentCrossing(path, range, edge[0], edge[1], piece, t, point, stopEarly)) return true;
  }
  return false;
}

bool IntersectSegments(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c, const tagsu_dPOINT& d,
                       tagsu_dPOINT& out) {
  if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x)) return false;
  if (std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y)) return false;
  const auto same = [](const tagsu_dPOINT& p, const tagsu_dPOINT& q) { return p.x == q.x && p.y == q.y; };
  if (same(a, c) || same(a, d)) {
    out.x = a.x;
    out.y = a.y;
    return true;
  }
  if (same(b, c) || same(b, d)) {
    out.x = b.x;
    out.y = b.y;
    return true;
  }
  tagxypoint meet;
  if (SolveLineIntersection(GetLineCoefficients(a.x, a.y, b.x, b.y), GetLineCoefficients(c.x, c.y, d.x, d.y),
                            meet) != 1) {
    return false;
  }
  if (!IsPointOnSegment(a.x, a.y, b.x, b.y, meet.x, meet.y) || !IsPointOnSegment(c.x, c.y, d.x, d.y, meet.x, meet.y)) {
    return false;
  }
  out.x = meet.x;
  out.y = meet.y;
  return true;
}

bool IntersectLinesThroughPoints(const tagsu_dPOINT& a, const tagsu_dPOINT& b, tagsu_dPOINT& out,
                                 const tagsu_dPOINT& c, const tagsu_dPOINT& d) {
  tagxypoint meet;
  if (SolveLineIntersection(GetLineCoefficients(a.x, a.y, b.x, b.y), GetLineCoefficients(c.x, c.y, d.x, d.y),
                            meet) != 1) {
    return false;
  }
  out.x = meet.x;
  out.y = meet.y;
  return true;
}

}  // namespace kuv
