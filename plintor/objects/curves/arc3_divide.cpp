// Dividing an arc: one cut at a fraction of its length, or n pieces of equal length by cutting the last piece again
// and again. Cuts that fall within a tolerance of a segment's start or end move there.
#include <cmath>
#include <memory>
#include <vector>

#include "plintor/base/arcs.h"
#include "plintor/base/distances.h"
#include "plintor/base/segment_split.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/group.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

// A cut this close to a segment's end (internal units and fraction of the segment) moves to that end.
constexpr double kSnapUnits = 1.5;
constexpr double kSnapFraction = 0.05;

bool IsEmptyRect(const RECT& r) { return r.right - r.left < 1 && r.bottom - r.top < 1; }

// One cut at arc length T, walking the segments; collects the finished pieces.
class ArcCutter {
 public:
  ArcCutter(const CArc3& arc, double T) : m_arc(arc), m_T(T) {}

  // The group of pieces, or null when no cut was made or the walk had to stop.
  CGroup* Run() {
    const std::vector<CCurvePoint> p(m_arc.m_points.begin(), m_arc.m_points.end());
    const int n = static_cast<int>(p.size());
    m_piece.reset(NewPiece());
    m_piece->m_points.AddTail(p[0]);
    CCurvePoint prev = p[0];
    double A = 0;
    for (int i = 1; i < n;) {
      CCurvePoint d = p[i];
      if (m_cut) {
        if (!m_piece) m_piece.reset(NewPiece());
        m_piece->m_points.AddTail(d);
        ++i;
        continue;
      }
      const bool hasNext = i + 1 < n;
      if (d.byType == NODE_ARC && hasNext) {
        const CCurvePoint e = p[i + 1];
        if (e.byType != NODE_STRAIGHT) return nullptr;
        const double s = ArcLength3Points(prev.x, prev.y, d.x, d.y, e.x, e.y);
        const double B = A;
        A += s;
        if (!CutArc(prev, d, e, s, B, A)) return nullptr;
        prev = e;
        i += 2;
        continue;
      }
      if (d.byType != NODE_STRAIGHT && hasNext) return nullptr;
      d.byType = NODE_STRAIGHT;
      const double s = IntPointDistanceXY(prev.x, prev.y, d.x, d.y);
      const double B = A;
      A += s;
      if (!CutLine(prev, d, s, B, A)) return nullptr;
      prev = d;
      ++i;
    }
    if (!m_cut) return nullptr;
    ClosePiece();
    return m_group.release();
  }

 private:
  CArc3* NewPiece() const {
    auto* piece = new CArc3;
    piece->m_pWorkOwner = m_arc.m_pWorkOwner;
    return piece;
  }

  void ClosePiece() {
    m_piece->FinishArc();
    if (!m_group) m_group = std::make_unique<CGroup>();
    m_group->AddMember(m_piece.release());
  }

  // A new piece starting with the given points.
  void StartPiece(std::initializer_list<CCurvePoint> points) {
    m_piece.reset(NewPiece());
    for (const CCurvePoint& q : points) m_piece->m_points.AddTail(q);
    m_cut = true;
  }

  // Where the cut falls in a segment from B to A of length s: 0 beyond it, 1 at its end, 2 near its start,
  // 3 near its end, 4 inside.
  int Place(double s, double B, double A) const {
    if (s < 1 || m_T > A) return 0;
    if (m_T == A) return 1;
    const double r = m_T - B;
    if (r < kSnapUnits && std::fabs(r / s) < kSnapFraction) return 2;
    if (A - m_T < kSnapUnits && std::fabs(r / s) > 1 - kSnapFraction) return 3;
    return 4;
  }

  // The current piece closed and a new one started with a copy of its last point (selection cleared); false when
  // the piece has too few points to be closed.
  bool RestartAtStart() {
    if (m_piece->m_points.GetCount() < 2) return false;
    CCurvePoint last = m_piece->m_points.GetTail();
    last.bySelected = 0;
    ClosePiece();
    StartPiece({last});
    return true;
  }

  bool CutArc(const CCurvePoint& P, const CCurvePoint& D, const CCurvePoint& E, double s, double B, double A) {
    switch (Place(s, B, A)) {
      case 0:
        Append({D, E});
        return true;
      case 1:
      case 3:
        if (m_piece->m_points.IsEmpty()) return false;
        Append({D, E});
        ClosePiece();
        StartPiece({E});
        return true;
      case 2:
        if (!RestartAtStart()) return false;
        Append({D, E});
        return true;
      default: {
        POINT c{};
        PointOnArc3Points(c, P.x, P.y, D.x, D.y, E.x, E.y, (m_T - B) / s);
        POINT m1{}, m2{};
        SplitArcInHalves(POINT{P.x, P.y}, c, POINT{E.x, E.y}, m1, m2);
        Append({CCurvePoint(m1, NODE_ARC, 0), CCurvePoint(c, NODE_STRAIGHT, 0)});
        ClosePiece();
        StartPiece({CCurvePoint(c, NODE_STRAIGHT, 0), CCurvePoint(m2, NODE_ARC, 0), E});
        return true;
      }
    }
  }

  bool CutLine(const CCurvePoint& P, const CCurvePoint& D, double s, double B, double A) {
    switch (Place(s, B, A)) {
      case 0:
        Append({D});
        return true;
      case 1:
      case 3:
        if (m_piece->m_points.IsEmpty()) return false;
        Append({D});
        ClosePiece();
        StartPiece({D});
        return true;
      case 2:
        if (!RestartAtStart()) return false;
        Append({D});
        return true;
      default: {
        const POINT c = InterpolatePoint(P.x, P.y, D.x, D.y, (m_T - B) / s);
        Append({CCurvePoint(c, NODE_STRAIGHT, 0)});
        ClosePiece();
        StartPiece({CCurvePoint(c, NODE_STRAIGHT, 0), D});
        return true;
      }
    }
  }

  void Append(std::initializer_list<CCurvePoint> points) {
    for (const CCurvePoint& q : points) m_piece->m_points.AddTail(q);
  }

  const CArc3& m_arc;
  double m_T;
  bool m_cut = false;
  std::unique_ptr<CArc3> m_piece;
  std::unique_ptr<CGroup> m_group;
};

// A group of exactly two pieces from a cut at fraction x of the arc, or null.
std::unique_ptr<CGroup> CutInTwo(CArc3& arc, double x) {
  std::unique_ptr<CGroup> group(arc.Divide(x));
  if (!group || group->m_members.GetCount() != 2) return nullptr;
  return group;
}

}  // namespace

CGroup* CArc3::Divide(double x) {
  // A fraction that is no number cuts nowhere.
  if (!std::isfinite(x) || x <= 0 || x == 1 || IsEmptyRect(m_head.m_rcBound) || m_points.GetCount() < 2)
    return nullptr;
  const double length = GetLength();
  if (length < 1) return nullptr;
  if (x >= 2) {
    const int n = static_cast<int>(x);
    std::unique_ptr<CGroup> result = CutInTwo(*this, 1.0 / n);
    if (!result) return nullptr;
    for (int i = 1; i <= n - 2; ++i) {
      std::unique_ptr<CObject> last(result->m_members.RemoveTail());
      result->CalcBounds();
      auto* piece = DYNAMIC_DOWNCAST(CArc3, last.get());
      if (!piece) return nullptr;
      std::unique_ptr<CGroup> two = CutInTwo(*piece, 1.0 / (n - i));
      if (!two) return nullptr;
      while (!two->m_members.IsEmpty()) result->AddMember(two->m_members.RemoveHead());
    }
    return result.release();
  }
  if (x > 1) return nullptr;

  std::unique_ptr<CGroup> group(ArcCutter(*this, x * length).Run());
  if (!group || IsEmptyRect(group->m_head.m_rcBound) || group->m_members.GetCount() < 2) return nullptr;
  for (CObject* member : group->m_members) {
    RECT bounds{};
    if (!GetObjectBounds(member, bounds) || IsEmptyRect(bounds)) return nullptr;
  }
  for (CObject* member : group->m_members) SetObjectColorByKind(member, m_attr.m_crLine, m_attr.m_nColorIndex);
  return group.release();
}

}  // namespace plintor
