#include "kuv/geometry/columns/stitch_end_rails.h"

#include <array>
#include <cmath>

#include "kuv/geometry/curves/bezier_arc_helpers.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/point_records.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv {
namespace {

constexpr double kCoincident = 1e-6;
constexpr int kShortestCurveRun = 10;       // points from a run's start to its end for it to become a curve
constexpr int kStraightRunCount = 20;       // exactly collinear runs longer than this are straight
constexpr double kCrossingSubdivision = 1.0;
constexpr double kCrossingReach = 50.0;     // farthest a crossing may lie from the stitch end
constexpr double kParameterTolerance = 2.0;
constexpr double kShortCurveFactor = 20.0;  // times the spacing

tagsu_dPOINT RailPoint(double x, double y, BYTE kind) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  return p;
}

tagxypoint XY(const tagsu_dPOINT& p) { return {p.x, p.y}; }

bool Coincide(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return PointDistance(a, b) <= kCoincident; }

// The perpendicular bisector of a and b (degenerate when they coincide).
LineEquation Bisector(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const double u = b.x - a.x, v = b.y - a.y;
  return {u, v, -(u * (a.x + b.x) / 2 + v * (a.y + b.y) / 2)};
}

// Distance of p from the line through a and b; from a when they coincide.
double DistanceFromLine(const tagsu_dPOINT& p, const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length = std::sqrt(dx * dx + dy * dy);
  if (length == 0) return PointDistance(p, a);
  return std::fabs(dx * (p.y - a.y) - dy * (p.x - a.x)) / length;
}

class RailFitter {
 public:
  RailFitter(const DesignPointList& edge, std::vector<POSITION>& nodes, DesignPointList& rail)
      : m_edge(edge), m_nodes(nodes), m_rail(rail) {}

  void Fit() {
    m_nodes.clear();
    m_nodes.reserve(std::size_t(m_edge.GetCount()));
    for (POSITION pos = m_edge.GetHeadPosition(); pos != nullptr; m_edge.GetNext(pos)) m_nodes.push_back(pos);
    const int count = int(m_nodes.size());
    if (count == 0) return;
    const int last = count - 1;

    int r = 0;
    if (count >= 2 && PointDistance(E(0), E(1)) > kRailFirstStepLimit) {
      AppendLine(0);
      r = 1;
    }
    int runCount = 2;  // points of the run before the one examined
    bool curve = false, straight = false;
    for (int j = r + 2; j < last; ++j) {
      const int middle = (r + j) / 2;
      if (!curve) {
        const int test = CircleTest(r, middle, j, middle);
        if (test == 2 && runCount > kStraightRunCount) {
          straight = true;
        } else if (test == 0) {
          if (straight) {
            AppendLine(r);
            r = j - 1;
            runCount = 2;
            straight = false;
            continue;
          }
          curve = true;
        }
      }
      if (curve && LeavesCircle(r, middle, j)) {
        if (j - r + 1 >= kShortestCurveRun) {
          AppendArc(r, (r + j - 1) / 2, j - 1);
        } else {
          for (int k = r; k < j - 1; ++k) AppendLine(k);
        }
        r = j - 1;
        runCount = 2;
        curve = false;
        continue;
      }
      ++runCount;
    }
    FinishAt(r, last, curve);
  }

 private:
  const tagsu_dPOINT& E(int i) const { return m_edge.GetAt(m_nodes[std::size_t(i)]); }

  int CircleTest(int a, int b, int c, int point) const {
    const std::array<tagsu_dPOINT, 3> circle = {E(a), E(b), E(c)};
    return IsPointNearCircle(circle, kRailCircleTolerance, E(point).x, E(point).y);
  }

  // The run's quarter or three-quarter point lies off the circle through its start, middle and end.
  bool LeavesCircle(int start, int middle, int end) const {
    return CircleTest(start, middle, end, (3 * start + end + 1) / 4) == 1 ||
           CircleTest(start, middle, end, (start + 3 * (end + 1)) / 4) == 1;
  }

  void AppendLine(int i) { m_rail.AddTail(RailPoint(E(i).x, E(i).y, kPointLine)); }

  // The two cubic pieces of the arc through the three edge points, without the arc's end (it starts what follows).
  void AppendArc(int start, int middle, int end) {
    std::array<tagsu_dPOINT, 3> arc = {E(start), E(middle), E(end)};
    std::array<tagsu_dPOINT, 4> handles{};
    if (ArcControlPoints(handles, arc) != 0) {
      m_rail.AddTail(RailPoint(arc[0].x, arc[0].y, kPointBezier));
      m_rail.AddTail(RailPoint(handles[0].x, handles[0].y, kPointBezierControl));
      m_rail.AddTail(RailPoint(handles[1].x, handles[1].y, kPointBezierControl));
      m_rail.AddTail(RailPoint(arc[1].x, arc[1].y, kPointBezierInRun));
      m_rail.AddTail(RailPoint(handles[2].x, handles[2].y, kPointBezierControl));
      m_rail.AddTail(RailPoint(handles[3].x, handles[3].y, kPointBezierControl));
    } else {
      m_rail.AddTail(RailPoint(handles[0].x, handles[0].y, kPointBezier));
      m_rail.AddTail(RailPoint(handles[1].x, handles[1].y, kPointBezierControl));
      m_rail.AddTail(RailPoint(handles[2].x, handles[2].y, kPointBezierControl));
    }
  }

  void FinishAt(int r, int last, bool curve) {
    if (last - r < 2) {  // no middle point: only edges shorter than the column search builds get here
      for (int k = r; k <= last; ++k) AppendLine(k);
      return;
    }
    const int middle = (r + last) / 2;
    if (curve && last - r + 1 < kShortestCurveRun) {
      for (int k = r; k <= last; ++k) AppendLine(k);
    } else if (curve) {
      if (!LeavesCircle(r, middle, last)) {
        AppendArc(r, middle, last);
      } else {
        AppendArc(r, (r + last - 1) / 2, last - 1);
        AppendLine(last - 1);
      }
      AppendLine(last);
    } else {
      AppendLine(r);
      if (CircleTest(r, middle, last, middle) != 2) AppendLine(last - 1);
      AppendLine(last);
    }
  }

  const DesignPointList& m_edge;
  std::vector<POSITION>& m_nodes;
  DesignPointList& m_rail;
};

// The control point after the one at `pos`: past the whole piece for a Bezier point.
POSITION NextControlPoint(const DesignPointList& rail, POSITION pos) {
  const BYTE kind = rail.GetAt(pos).kind;
  const int steps = kind == kPointBezier || kind == kPointBezierInRun ? 3 : 1;
  for (int i = 0; i < steps && pos != nullptr; ++i) rail.GetNext(pos);
  return pos;
}

// The node before `pos` names the piece that ends at it.
POSITION PieceEndingAt(const DesignPointList& rail, POSITION pos) {
  rail.GetPrev(pos);
  return pos;
}

// The edge point as a line point next to the nearer end of the piece P..N.
void InsertEdgePointAsLine(DesignPointList& rail, POSITION pPos, POSITION nPos, const tagsu_dPOINT& edgePoint) {
  const tagsu_dPOINT line = RailPoint(edgePoint.x, edgePoint.y, kPointLine);
  if (PointDistance(edgePoint, rail.GetAt(nPos)) < PointDistance(edgePoint, rail.GetAt(pPos))) {
    rail.InsertBefore(nPos, line);
  } else {
    rail.InsertBefore(pPos, line);
  }
}

// The first crossing of the stitch line with the refined curve that lies within reach of the edge point.
bool FindCurveCrossing(std::span<const tagsu_dPOINT, 4> piece, const LineEquation& stitch,
                       const tagsu_dPOINT& edgePoint, tagxypoint& crossing) {
  DesignPointList refined;
  SubdivideBezierPath(piece.data(), refined, 4, kCrossingSubdivision);
  POSITION pos = refined.GetHeadPosition();
  if (pos == nullptr) return false;
  tagsu_dPOINT from = refined.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& to = refined.GetNext(pos);
    const LineEquation segment = GetLineCoefficients(from.x, from.y, to.x, to.y);
    tagxypoint x;
    if (SolveLineIntersection(stitch, segment, x) == 1 && IsPointOnSegment(from.x, from.y, to.x, to.y, x.x, x.y) &&
        GetDistance(x.x, x.y, edgePoint.x, edgePoint.y) <= kCrossingReach) {
      crossing = x;
      return true;
    }
    from = to;
  }
  return false;
}

void InsertIntoCurve(DesignPointList& rail, POSITION pPos, const LineEquation& stitch,
                     const tagsu_dPOINT& edgePoint) {
  POSITION c1Pos = pPos;
  rail.GetNext(c1Pos);
  POSITION c2Pos = c1Pos;
  if (c2Pos != nullptr) rail.GetNext(c2Pos);
  POSITION nPos = c2Pos;
  if (nPos != nullptr) rail.GetNext(nPos);
  if (c1Pos == nullptr || c2Pos == nullptr || nPos == nullptr) return;

  const tagsu_dPOINT& p = rail.GetAt(pPos);
  const tagsu_dPOINT& n = rail.GetAt(nPos);
  if (Coincide(edgePoint, p) || Coincide(edgePoint, n)) {
    InsertEdgePointAsLine(rail, pPos, nPos, edgePoint);
    return;
  }
  const std::array<tagsu_dPOINT, 4> piece = {p, rail.GetAt(c1Pos), rail.GetAt(c2Pos), n};
  tagxypoint crossing;
  if (!FindCurveCrossing(piece, stitch, edgePoint, crossing)) {
    InsertEdgePointAsLine(rail, pPos, nPos, edgePoint);
    return;
  }

  const std::array<tagxypoint, 4> packed = {XY(piece[0]), XY(piece[1]), XY(piece[2]), XY(piece[3])};
  double t = 0;
  std::array<tagsu_dPOINT, 7> split{};
  const bool splitAtT = FindBezierParameter(packed, crossing, kParameterTolerance, &t) != 0 &&
                        SplitBezierToSevenPoints(split, piece, t);
  rail.RemoveAt(c1Pos);
  rail.RemoveAt(c2Pos);
  if (splitAtT) {
    for (int i = 1; i <= 5; ++i) rail.InsertBefore(nPos, split[std::size_t(i)]);
  } else {
    tagxypoint middle;
    MidPoint(piece[0], crossing, middle);
    rail.InsertBefore(nPos, RailPoint(middle.x, middle.y, kPointBezierControl));
    rail.InsertBefore(nPos, RailPoint(middle.x, middle.y, kPointBezierControl));
    rail.InsertBefore(nPos, RailPoint(crossing.x, crossing.y, kPointLine));
  }
}

}  // namespace

int IsPointNearCircle(std::span<const tagsu_dPOINT, 3> points, double tolerance, double x, double y) {
  tagxypoint centre;
  if (SolveLineIntersection(Bisector(points[0], points[1]), Bisector(points[1], points[2]), centre) != 1) return 2;
  const double radius = GetDistance(centre.x, centre.y, points[0].x, points[0].y);
  return std::fabs(GetDistance(centre.x, centre.y, x, y) - radius) <= tolerance ? 0 : 1;
}

void FitRailCurves(const DesignPointList& edge, std::vector<POSITION>& nodes, DesignPointList& rail) {
  RailFitter(edge, nodes, rail).Fit();
}

void PairRailPoints(const DesignPointList& edgeA, const DesignPointList& edgeB, DesignPointList& railA,
                    DesignPointList& railB) {
  if (railA.IsEmpty() || railB.IsEmpty() || edgeA.GetCount() != edgeB.GetCount()) return;
  POSITION edgePosA = edgeA.GetHeadPosition(), edgePosB = edgeB.GetHeadPosition();
  POSITION currentA = railA.GetHeadPosition(), currentB = railB.GetHeadPosition();
  while (edgePosA != nullptr && edgePosB != nullptr && currentA != nullptr && currentB != nullptr) {
    const tagsu_dPOINT& a = edgeA.GetNext(edgePosA);
    const tagsu_dPOINT& b = edgeB.GetNext(edgePosB);
    const bool onA = Coincide(a, railA.GetAt(currentA));
    const bool onB = Coincide(b, railB.GetAt(currentB));
    if (onA && onB) {
      currentA = NextControlPoint(railA, currentA);
      currentB = NextControlPoint(railB, currentB);
    } else if (onA) {
      const tagsu_dPOINT matched = railA.GetAt(currentA);
      currentA = NextControlPoint(railA, currentA);
      if (currentA != nullptr) InsertRailPointAtStitch(railB, PieceEndingAt(railB, currentB), b, matched);
    } else if (onB) {
      const tagsu_dPOINT matched = railB.GetAt(currentB);
      currentB = NextControlPoint(railB, currentB);
      if (currentB != nullptr) InsertRailPointAtStitch(railA, PieceEndingAt(railA, currentA), a, matched);
    }
  }
}

void InsertRailPointAtStitch(DesignPointList& rail, POSITION position, const tagsu_dPOINT& edgePoint,
                             const tagsu_dPOINT& opposite) {
  POSITION pPos = position;
  if (pPos != nullptr && rail.GetAt(pPos).kind == kPointBezierControl) {
    rail.GetPrev(pPos);
    if (pPos != nullptr) rail.GetPrev(pPos);
  }
  if (pPos == nullptr) return;
  POSITION nPos = pPos;
  rail.GetNext(nPos);
  if (nPos == nullptr) return;

  const LineEquation stitch = GetLineCoefficients(opposite.x, opposite.y, edgePoint.x, edgePoint.y);
  const tagsu_dPOINT& p = rail.GetAt(pPos);
  switch (p.kind) {
    case kPointLine: {
      const tagsu_dPOINT& n = rail.GetAt(nPos);
      tagxypoint crossing = XY(edgePoint);
      if (SolveLineIntersection(stitch, GetLineCoefficients(p.x, p.y, n.x, n.y), crossing) != 1)
        crossing = XY(edgePoint);
      rail.InsertBefore(nPos, RailPoint(crossing.x, crossing.y, kPointLine));
      break;
    }
    case kPointBezier:
    case kPointBezierInRun:
      InsertIntoCurve(rail, pPos, stitch, edgePoint);
      break;
    default:
      break;
  }
}

void FlattenShortRailCurves(DesignPointList& rail, double spacing) {
  POSITION pos = rail.GetHeadPosition();
  while (pos != nullptr) {
    tagsu_dPOINT& a = rail.GetNext(pos);
    if (a.kind != kPointBezier && a.kind != kPointBezierInRun) continue;
    const POSITION bPos = pos;
    if (bPos == nullptr) break;
    rail.GetNext(pos);
    const POSITION cPos = pos;
    if (cPos == nullptr) break;
    rail.GetNext(pos);
    const POSITION dPos = pos;
    if (dPos == nullptr) break;
    const tagsu_dPOINT& d = rail.GetAt(dPos);
    const bool near = PointDistance(a, d) <= kShortCurveFactor * spacing;
    const bool straight = DistanceFromLine(rail.GetAt(bPos), a, d) <= kCoincident &&
                          DistanceFromLine(rail.GetAt(cPos), a, d) <= kCoincident;
    if (near || straight) {
      a.kind = kPointLine;
      rail.RemoveAt(bPos);
      rail.RemoveAt(cPos);
    }
    pos = dPos;  // the end may open the next curve piece
  }
}

}  // namespace kuv
