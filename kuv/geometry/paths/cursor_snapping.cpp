#include "kuv/geometry/paths/cursor_snapping.h"

#include <cmath>
#include <memory>
#include <vector>

#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/grid_intersections.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/object_codes.h"

namespace kuv {

namespace {

constexpr double kCurveTolerance = 0.5;
constexpr double kShortestDivided = 0.0001;

bool HasWholeOutline(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::Ellipse:
    case ObjectKind::Rectangle:
    case ObjectKind::Polyline:
    case ObjectKind::Adjust:
    case ObjectKind::Picture:
    case ObjectKind::Manual:
    case ObjectKind::CentreLine:
      return true;
    default:
      return false;
  }
}

bool HasGroupedOutline(ObjectKind kind) {
  switch (kind) {
    case ObjectKind::CompoundFill:
    case ObjectKind::DoubleEdge:
    case ObjectKind::OppositeEdge:
    case ObjectKind::Inlay:
    case ObjectKind::Branch:
      return true;
    default:
      return false;
  }
}

// The best point found so far: it must beat the radius and every earlier candidate.
class SnapSearch {
 public:
  SnapSearch(tagDocEditState& state, const CDrawObject* first, const CDrawObject* second, double r)
      : m_state(state), m_first(first), m_second(second), m_r(r), m_best(r) {}

  bool Found() const { return m_found; }
  const tagsu_dPOINT& Best() const { return m_point; }
  bool Collecting() const { return m_state.m_bSnapToCrossings != 0; }

  void Offer(double x, double y) {
    if (Collecting()) AddSnapPoint(m_state.m_SnapPoints, m_first, m_second, x, y);
    const double dx = x - m_state.m_ptCursor.x;
    const double dy = y - m_state.m_ptCursor.y;
    if (!(std::fabs(dx) < m_r) || !(std::fabs(dy) < m_r)) return;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d < m_best) {
      m_best = d;
      m_point = tagsu_dPOINT{};
      m_point.x = x;
      m_point.y = y;
      m_found = true;
    }
  }

  // A segment whose box lies farther than r from the cursor holds no candidate; its crossings still count while
  // they are collected.
  bool IsWorthSearching(const tagsu_dPOINT& a, const tagsu_dPOINT& b) const {
    return Collecting() || IsPointNearSegmentBox(m_r, a, b, m_state.m_ptCursor) != 0;
  }

  // Offers every crossing of a segment of A with a segment of B.
  void OfferCrossings(const DesignPointList& a, const DesignPointList& b) {
    const std::vector<tagsu_dPOINT> pa(a.begin(), a.end());
    const std::vector<tagsu_dPOINT> pb(b.begin(), b.end());
    for (size_t i = 0; i + 1 < pa.size(); ++i) {
      if (!IsWorthSearching(pa[i], pa[i + 1])) continue;
      for (size_t j = 0; j + 1 < pb.size(); ++j) {
        tagxypoint crossing;
        if (IntersectSegmentsInside(pa[i], pa[i + 1], pb[j], pb[j + 1], crossing)) Offer(crossing.x, crossing.y);
      }
    }
  }

  int Commit(tagsu_dPOINT& result) {
    result = m_point;
    m_state.m_ptCursor.x = m_point.x;
    m_state.m_ptCursor.y = m_point.y;
    return 1;
  }

 private:
  tagDocEditState& m_state;
  const CDrawObject* m_first;
  const CDrawObject* m_second;
  double m_r;
  double m_best;
  tagsu_dPOINT m_point;
  bool m_found = false;
};

bool HasSegments(const DesignPointList* polyline) { return polyline != nullptr && polyline->GetCount() > 1; }

}  // namespace

void CollectObjectOutlines(CDrawObject& object, OwnedPointListArray& outlines) {
  const ObjectKind kind = ObjectKind(object.Kind);
  if (HasWholeOutline(kind)) {
    auto copy = std::make_unique<DesignPointList>();
    if (const DesignPointList* outline = object.GetOutlineList()) AppendPointList(*outline, *copy);
    outlines.Add(copy.get());
    copy.release();
    return;
  }
  if (!HasGroupedOutline(kind)) return;
  const DesignPointList* points = object.GetInputList();
  const GroupIndexList* groups = object.GetSecondList();
  if (points == nullptr || groups == nullptr) return;
  for (const tagGROUP_INDEX& group : *groups) {
    if (GroupKindOf(group) == kGroupConnection) continue;
    auto copy = std::make_unique<DesignPointList>();
    CopyPointListRange(*copy, *points, group.first, group.last);
    if (copy->GetCount() < 2) continue;
    outlines.Add(copy.get());
    copy.release();
  }
}

void OutlinesToPolylines(const OwnedPointListArray& outlines, OwnedPointListArray& polylines, BYTE closed) {
  for (INT_PTR i = 0; i < outlines.GetSize(); ++i) {
    auto polyline = std::make_unique<DesignPointList>();
    if (const DesignPointList* outline = outlines[i]) OutlineToPolyline(*outline, *polyline, kCurveTolerance, closed);
    polylines.Add(polyline.get());
    polyline.release();
  }
}

int IsPointNearSegmentBox(double r, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& c) {
  const double minX = std::fmin(p1.x, p2.x) - r, maxX = std::fmax(p1.x, p2.x) + r;
  const double minY = std::fmin(p1.y, p2.y) - r, maxY = std::fmax(p1.y, p2.y) + r;
  return minX < c.x && c.x < maxX && minY < c.y && c.y < maxY ? 1 : 0;
}

int SnapToPolylineFeatures(const OwnedPointListArray& polylines, tagsu_dPOINT& result, const CDrawObject* first,
                           const CDrawObject* second, double r, tagDocEditState& state) {
  const INT_PTR count = polylines.GetSize();
  SnapSearch search(state, first, second, r);
  if (state.m_nCrossingSnap != 0 && count > 2) {
    for (INT_PTR i = 0; i < count; ++i) {
      if (!HasSegments(polylines[i])) continue;
      for (INT_PTR j = i + 2; j < count; ++j) {
        if (!HasSegments(polylines[j])) continue;
        search.OfferCrossings(*polylines[i], *polylines[j]);
        if (search.Found()) return search.Commit(result);
      }
    }
  }
  if (state.m_nDivisionSnap != 0 && state.m_nDivisionParts > 1) {
    for (INT_PTR i = 0; i < count; ++i) {
      if (!HasSegments(polylines[i])) continue;
      DesignPointList points;
      DividePolylineIntoParts(*polylines[i], state.m_nDivisionParts, points);
      for (const tagsu_dPOINT& p : points) search.Offer(p.x, p.y);
      if (search.Found()) return search.Commit(result);
    }
  }
  return 0;
}

int SnapToCrossingsBetween(tagDocEditState& state, const OwnedPointListArray& a, const OwnedPointListArray& b,
                           tagsu_dPOINT& result, const CDrawObject* first, const CDrawObject* second, double r) {
  SnapSearch search(state, first, second, r);
  for (INT_PTR i = 0; i < a.GetSize(); ++i) {
    if (!HasSegments(a[i])) continue;
    for (INT_PTR j = 0; j < b.GetSize(); ++j) {
      if (HasSegments(b[j])) search.OfferCrossings(*a[i], *b[j]);
    }
  }
  return search.Found() ? search.Commit(result) : 0;
}

void DestroyPolylineArray(OwnedPointListArray& polylines) { polylines.DeleteAll(); }

void DividePolylineIntoParts(const DesignPointList& polyline, int parts, DesignPointList& out) {
  if (polyline.GetCount() < 2 || parts < 1) return;
  double length = 0;
  const tagsu_dPOINT* previous = nullptr;
  for (const tagsu_dPOINT& p : polyline) {
    if (previous != nullptr) length += GetDistance(previous->x, previous->y, p.x, p.y);
    previous = &p;
  }
  if (!(length >= kShortestDivided)) return;
  const double step = length / parts;
  auto plain = [](double x, double y) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    return p;
  };
  out.AddTail(plain(polyline.GetHead().x, polyline.GetHead().y));
  int placed = 1;  // the next multiple of the step to place; the last one is the polyline's end
  double walked = 0;
  previous = nullptr;
  for (const tagsu_dPOINT& p : polyline) {
    if (previous != nullptr) {
      const double segment = GetDistance(previous->x, previous->y, p.x, p.y);
      while (placed < parts && placed * step <= walked + segment) {
        tagsu_dPOINT at;
        PointAlongSegment(*previous, p, placed * step - walked, at);
        out.AddTail(plain(at.x, at.y));
        ++placed;
      }
      walked += segment;
    }
    previous = &p;
  }
  out.AddTail(plain(polyline.GetTail().x, polyline.GetTail().y));
}

}  // namespace kuv
