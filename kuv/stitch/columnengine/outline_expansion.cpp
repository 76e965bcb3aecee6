#include "kuv/stitch/columnengine/outline_expansion.h"

#include <array>
#include <span>
#include <vector>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/curves/curve_evaluation.h"
#include "kuv/geometry/curves/spline_runs.h"
#include "kuv/geometry/curves/three_point_arcs.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/column_rails.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/rail_roles.h"

namespace kuv::columnengine {

namespace {

// Every group may be halved this often in all, besides the halvings in depth: huge or non-finite coordinates still
// come to an end.
constexpr int kMaxGroupHalvings = 1 << 16;

// The spline run delivered as a plain point list with the coarser curve fit.
constexpr BYTE kSplineFormCoarseList = 7;

using Group = std::span<const tagsu_dPOINT, 4>;

void AppendSmallGroup(Group group, DesignPointList& out) {
  if (!out.IsEmpty() && SamePlace(out.GetTail(), group[0])) {
    if (out.GetTail().kind == kPointLine) out.GetTail().kind = kPointBezier;
  } else {
    tagsu_dPOINT start = group[0];
    start.kind = kPointBezier;
    out.AddTail(start);
  }
  for (std::size_t i = 1; i <= 2; ++i) {
    tagsu_dPOINT control = group[i];
    control.kind = kPointBezierControl;
    out.AddTail(control);
  }
  tagsu_dPOINT end = group[3];
  end.kind = kPointBezierInRun;
  out.AddTail(end);
}

void FlattenGroup(Group group, DesignPointList& out, double tolerance, int depth, int& budget) {
  if (IsBezierPieceShort(group, tolerance) || depth >= kMaxBezierHalvings || budget <= 0) {
    AppendSmallGroup(group, out);
    return;
  }
  --budget;
  std::array<tagsu_dPOINT, 7> halves;
  SplitCubicBezier(halves, group, 0.5);
  FlattenGroup(Group(halves.data(), 4), out, tolerance, depth + 1, budget);
  FlattenGroup(Group(halves.data() + 3, 4), out, tolerance, depth + 1, budget);
}

void FlattenOneGroup(Group group, DesignPointList& out, double tolerance) {
  int budget = kMaxGroupHalvings;
  FlattenGroup(group, out, tolerance, 0, budget);
}

// ---- expansion of the outline's pieces ---------------------------------------------------------------------

tagsu_dPOINT AsVertex(tagsu_dPOINT point) {
  point.mark = kRailVertex;
  point.kind = kPointLine;
  return point;
}

// Where the walk goes on after a piece, and whether the path already holds that point (as the piece's end).
struct Resume {
  POSITION at = nullptr;
  bool inPath = false;
};

class OutlineExpansion {
 public:
  OutlineExpansion(const DesignPointList& outline, BYTE closed, DesignPointList& path)
      : m_outline(outline), m_closed(closed), m_path(path) {}

  void Run() {
    Resume at{m_outline.GetHeadPosition(), false};
    while (at.at != nullptr) {
      const POSITION p = at.at;
      const tagsu_dPOINT& point = m_outline.GetAt(p);
      const POSITION next = PositionAfter(m_outline, p);
      Resume resume{next, false};
      switch (point.kind) {
        case kPointLine:
        case kPointSpline:
        case kPointSpline2:
          if (next != nullptr && IsSplinePoint(m_outline.GetAt(next).kind)) {
            resume = SplineRun(p, at.inPath);
          } else if (!at.inPath) {
            m_path.AddTail(AsVertex(point));
          }
          break;
        case kPointIgnored:
          if (!at.inPath) m_path.AddTail(AsVertex(point));
          break;
        case kPointBezier:
        case kPointBezierInRun:
          resume = BezierGroup(p, at.inPath);
          break;
        case kPointArcStart:
          resume = ThreePointArc(p, at.inPath);
          break;
        case kPointEllipse:
          resume = Ellipse(p, at.inPath);
          break;
        case kPointCurveLeadIn:
          resume = FourPointCurve(p);
          break;
        default:  // continuation points: their group's first point took them
          break;
      }
      at = resume;
    }
  }

 private:
  // The points of a group from P on: false when the outline runs out first. `end` is the group's last point;
  // `wrapped` says that the group ran past the tail of a closed outline and went on from its head (once).
  template <std::size_t N>
  bool TakePoints(POSITION p, std::array<tagsu_dPOINT, N>& points, POSITION& end, bool& wrapped) const {
    end = p;
    wrapped = false;
    for (std::size_t i = 0; i < N; ++i) {
      if (i > 0) {
        m_outline.GetNext(end);
        if (end == nullptr && m_closed && !wrapped) {
          end = m_outline.GetHeadPosition();
          wrapped = true;
        }
      }
      if (end == nullptr) return false;
      points[i] = m_outline.GetAt(end);
    }
    return true;
  }

  // A group that lacks its points on an open outline: its start stands as a vertex and the rest is read on.
  Resume Incomplete(POSITION p, bool inPath) {
    if (!inPath) m_path.AddTail(AsVertex(m_outline.GetAt(p)));
    return {PositionAfter(m_outline, p), false};
  }

  Resume EndOf(POSITION end, bool wrapped) const { return wrapped ? Resume{} : Resume{end, true}; }

  Resume BezierGroup(POSITION p, bool inPath) {
    std::array<tagsu_dPOINT, 4> group;
    POSITION end = nullptr;
    bool wrapped = false;
    if (!TakePoints(p, group, end, wrapped)) return Incomplete(p, inPath);
    group[0].mark = group[3].mark = kRailVertex;
    group[1].mark = group[2].mark = kRailInner;
    FlattenOneGroup(group, m_path, kOutlineGroupTolerance);
    return EndOf(end, wrapped);
  }

  // Two cubic groups through the arc's start, middle and end; the middle is no vertex (the arc runs smoothly on).
  Resume ThreePointArc(POSITION p, bool inPath) {
    std::array<tagsu_dPOINT, 3> arc;
    POSITION end = nullptr;
    bool wrapped = false;
    if (!TakePoints(p, arc, end, wrapped)) return Incomplete(p, inPath);
    tagxypoint middle{arc[1].x, arc[1].y};
    std::array<tagxypoint, 7> controls;
    ThreePointArcToBeziers({arc[0].x, arc[0].y}, middle, {arc[2].x, arc[2].y}, controls);
    std::array<tagsu_dPOINT, 7> groups;
    for (std::size_t i = 0; i < groups.size(); ++i) {
      groups[i].x = controls[i].x;
      groups[i].y = controls[i].y;
    }
    groups[0].mark = groups[6].mark = kRailVertex;
    groups[0].extra = arc[0].extra;
    groups[6].extra = arc[2].extra;
    FlattenOneGroup(Group(groups.data(), 4), m_path, kOutlineGroupTolerance);
    FlattenOneGroup(Group(groups.data() + 3, 4), m_path, kOutlineGroupTolerance);
    return EndOf(end, wrapped);
  }

  // The closed ellipse of the three points, flattened into points of kind 0; where it passes its defining points it
  // has vertices.
  Resume Ellipse(POSITION p, bool inPath) {
    std::array<tagsu_dPOINT, 3> points;
    POSITION end = nullptr;
    bool wrapped = false;
    if (!TakePoints(p, points, end, wrapped)) return Incomplete(p, inPath);
    DesignPointList bezier;
    EllipseToBezierPath(bezier, points[0], points[1], points[2]);
    for (tagsu_dPOINT& point : bezier) point.mark = point.kind == kPointBezierControl ? kRailInner : kRailVertex;
    m_scratch.RemoveAll();
    FlattenBezierPath(bezier, kPathTolerance, m_scratch);
    AppendRun(inPath);
    return {wrapped ? nullptr : PositionAfter(m_outline, end), false};
  }

  Resume SplineRun(POSITION p, bool inPath) {
    POSITION position = PositionAfter(m_outline, p);
    const BYTE secondFamily = m_outline.GetAt(position).kind == kPointSpline2;
    m_scratch.RemoveAll();
    ExpandPathToPoints(position, m_outline, m_scratch, m_outline.GetAt(p), nullptr, kSplineFormCoarseList, m_closed, 0,
                       nullptr, nullptr, secondFamily, 0);
    for (tagsu_dPOINT& point : m_scratch) point.mark = kRailVertex;
    AppendRun(inPath);
    return {position, position != nullptr};
  }

  // The curve through the point before, this one and the next two; it starts on the point before, which the path
  // already holds.
  Resume FourPointCurve(POSITION p) {
    POSITION before = p;
    m_outline.GetPrev(before);
    std::array<tagsu_dPOINT, 3> points;
    POSITION end = nullptr;
    bool wrapped = false;
    if (!TakePoints(p, points, end, wrapped) || before == nullptr) return {PositionAfter(m_outline, p), false};
    m_scratch.RemoveAll();
    FlattenFourPointCurve(&m_outline.GetAt(before), points[0], points[1], points[2], kPathTolerance, m_scratch);
    for (tagsu_dPOINT& point : m_scratch) point.mark = kRailInner;
    AppendRun(!m_path.IsEmpty());
    return EndOf(end, wrapped);
  }

  // Appends the scratch run as line points, leaving out its first point when the path holds it already; its last
  // point is a vertex.
  void AppendRun(bool startInPath) {
    POSITION pos = m_scratch.GetHeadPosition();
    if (startInPath && pos != nullptr) m_scratch.GetNext(pos);
    while (pos != nullptr) {
      tagsu_dPOINT point = m_scratch.GetNext(pos);
      point.kind = kPointLine;
      if (pos == nullptr) point.mark = kRailVertex;
      m_path.AddTail(point);
    }
  }

  const DesignPointList& m_outline;
  BYTE m_closed;
  DesignPointList& m_path;
  DesignPointList m_scratch;
};

// ---- loops round vertices ------------------------------------------------------------------------------------

bool IsVertex(const DesignPointList& path, POSITION pos) { return path.GetAt(pos).mark == kRailVertex; }

// The points from `from` to `to` (both included) that are no inner control points, walking forwards and, on a
// closed path, on from the head past the tail.
void CollectPiece(const DesignPointList& path, POSITION from, POSITION to, std::vector<POSITION>& piece) {
  piece.clear();
  for (POSITION pos = from;;) {
    if (pos == to || path.GetAt(pos).kind != kPointBezierControl) piece.push_back(pos);
    if (pos == to) return;
    pos = PositionAfter(path, pos);
    if (pos == nullptr) pos = path.GetHeadPosition();
    if (pos == from) return;  // `to` is not on the path
  }
}

// Removes the points strictly between `from` and `to`, walking forwards (round the head on a closed path).
void RemoveBetween(DesignPointList& path, POSITION from, POSITION to) {
  for (POSITION pos = PositionAfter(path, from);;) {
    if (pos == nullptr) pos = path.GetHeadPosition();
    if (pos == to || pos == from) return;
    const POSITION next = PositionAfter(path, pos);
    path.RemoveAt(pos);
    pos = next;
  }
}

// The pieces P..M and M..N: a segment of the first, walked from P, crossing a segment of the second, walked back
// from N, makes a loop round M, which is cut off at the crossing.
void CutLoopAt(DesignPointList& path, POSITION p, POSITION m, POSITION n, std::vector<POSITION>& first,
               std::vector<POSITION>& second) {
  CollectPiece(path, p, m, first);
  CollectPiece(path, m, n, second);
  for (std::size_t i = 0; i + 1 < first.size(); ++i) {
    const tagsu_dPOINT& a = path.GetAt(first[i]);
    const tagsu_dPOINT& b = path.GetAt(first[i + 1]);
    for (std::size_t j = second.size() - 1; j > 0; --j) {
      tagsu_dPOINT crossing;
      if (!SegmentsCross(a, b, path.GetAt(second[j - 1]), path.GetAt(second[j]), crossing)) continue;
      tagsu_dPOINT& vertex = path.GetAt(m);
      if (crossing.x == vertex.x && crossing.y == vertex.y) return;
      RemoveBetween(path, first[i], m);
      RemoveBetween(path, m, second[j]);
      vertex.x = crossing.x;
      vertex.y = crossing.y;
      vertex.mark = kRailVertex;
      return;
    }
  }
}

void CutLoopsAtVertices(DesignPointList& path, bool closed) {
  if (path.IsEmpty()) return;
  std::vector<POSITION> vertices;
  for (POSITION pos = path.GetHeadPosition(); pos != nullptr; pos = PositionAfter(path, pos)) {
    if (IsVertex(path, pos) || pos == path.GetHeadPosition()) vertices.push_back(pos);
  }
  std::vector<POSITION> first, second;
  const std::size_t count = vertices.size();
  if (closed) {
    if (count < 3) return;
    for (std::size_t i = 0; i < count; ++i) {
      CutLoopAt(path, vertices[(i + count - 1) % count], vertices[i], vertices[(i + 1) % count], first, second);
    }
  } else {
    for (std::size_t i = 1; i + 1 < count; ++i) {
      CutLoopAt(path, vertices[i - 1], vertices[i], vertices[i + 1], first, second);
    }
  }
}

// ---- repeated points -----------------------------------------------------------------------------------------

bool RepeatedLinePoint(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return a.kind == kPointLine && b.kind == kPointLine && a.x == b.x && a.y == b.y;
}

// Of two equal line points the earlier goes when the later is a vertex, else the later. A closed path does not end
// on its first point again (nor on a curve that closed on it).
void DropRepeatedPoints(DesignPointList& path, bool closed) {
  for (POSITION pos = path.GetHeadPosition(); pos != nullptr;) {
    const POSITION next = PositionAfter(path, pos);
    if (next == nullptr) break;
    if (!RepeatedLinePoint(path.GetAt(pos), path.GetAt(next))) {
      pos = next;
    } else if (IsVertex(path, next)) {
      path.RemoveAt(pos);
      pos = next;
    } else {
      path.RemoveAt(next);
    }
  }
  if (!closed || path.GetCount() < 2) return;
  const tagsu_dPOINT& head = path.GetHead();
  const tagsu_dPOINT& tail = path.GetTail();
  if (tail.kind != kPointBezierControl && tail.x == head.x && tail.y == head.y) path.RemoveTail();
}

}  // namespace

void ExpandOutlineToPath(const DesignPointList& outline, DesignPointList& path, BYTE closed) {
  DesignPointList expanded;
  OutlineExpansion(outline, closed, expanded).Run();
  CutLoopsAtVertices(expanded, closed != 0);
  DropRepeatedPoints(expanded, closed != 0);
  if (path.IsEmpty()) {
    path = std::move(expanded);
  } else {
    path.AddTail(&expanded);
  }
}

void FlattenBezierGroups(const DesignPointList& groups, DesignPointList& out, double tolerance) {
  // Each group's end starts the next group.
  const std::vector<tagsu_dPOINT> points(groups.begin(), groups.end());
  for (std::size_t i = 0; i + 3 < points.size(); i += 3) FlattenOneGroup(Group(&points[i], 4), out, tolerance);
}

}  // namespace kuv::columnengine
