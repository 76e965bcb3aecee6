#include "kuv/stitch/sequins/sequin_edge_tables.h"

#include <cmath>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv {

namespace {

constexpr int kShapeCount = 15;
constexpr BYTE kReferenceOutline = 1;
constexpr BYTE kBoundingOutline = 0;

// The four codes that stand for one composite shape each (entries 11 to 14).
int CompositeShape(INT code) {
  switch (code) {
    case 0x1001: return 11;
    case 0x1002: return 12;
    case 0x1004: return 13;
    case 0x1008: return 14;
    default: return -1;
  }
}

bool IsMixedCompositeCode(INT code) { return code >= 0x1001 && CompositeShape(code) < 0; }

// The shape whose centre counts for the code, or -1.
int CentreShape(INT code) {
  const int composite = CompositeShape(code);
  if (composite >= 0) return composite;
  if (IsMixedCompositeCode(code)) return -1;
  for (int i = 0; i < kShapeCount; ++i)
    if (code & (1 << i)) return i;
  return -1;
}

// Whether shape i bounds the sequins of the code.
bool IsOutlineShape(INT code, int i) {
  const int composite = CompositeShape(code);
  if (composite >= 0) return i == composite;
  return (code & (1 << i)) != 0;
}

double Distance(const tagxypoint& a, const tagxypoint& b) { return GetDistance(a.x, a.y, b.x, b.y); }

// Where the ray from `from` to `to` first leaves through a segment of the closed polyline, walking the segments in
// order; false when no segment is met.
bool FirstCrossing(const DesignPointList& polyline, const tagxypoint& from, const tagxypoint& to, tagxypoint& out) {
  const LineEquation ray = GetLineCoefficients(from.x, from.y, to.x, to.y);
  POSITION at = polyline.GetHeadPosition();
  while (at != nullptr) {
    const tagsu_dPOINT& a = polyline.GetNext(at);
    const tagsu_dPOINT& b = at != nullptr ? polyline.GetAt(at) : polyline.GetHead();
    tagxypoint x;
    if (SolveLineIntersection(ray, GetLineCoefficients(a.x, a.y, b.x, b.y), x) != 1) continue;
    if (IsPointOnSegment(from.x, from.y, to.x, to.y, x.x, x.y) && IsPointOnSegment(a.x, a.y, b.x, b.y, x.x, x.y)) {
      out = x;
      return true;
    }
  }
  return false;
}

void TraceOutline(const DesignPointList& path, const tagxypoint& centre, SequinEdgeTable& table, bool first) {
  tagsu_dBOX box;
  PathToPolylineWithBox(path, box, 0);
  DesignPointList polyline;
  FlattenPathToPolyline(polyline, path, 0);
  if (polyline.IsEmpty()) return;
  const double reach = std::fabs((box.max.y - box.min.y) + (box.max.x - box.min.x));
  for (int i = 0; i < kSequinEdgeDirections; ++i) {
    const double theta = i * kTwoPi / kSequinEdgeDirections;
    const tagxypoint end{centre.x + reach * std::cos(theta), centre.y + reach * std::sin(theta)};
    tagxypoint crossing;
    if (!FirstCrossing(polyline, centre, end, crossing)) continue;
    // Of several outlines the farthest crossing bounds the sequin.
    tagxypoint& entry = table.edge[size_t(i)];
    if (first || Distance(centre, entry) < Distance(centre, crossing)) entry = crossing;
  }
}

}  // namespace

void GetSequinShapeCentre(INT code, tagxypoint& out) {
  const int shape = CentreShape(code);
  if (shape < 0) return;
  const tagSequinForm& form = g_SequinForms[shape];
  for (const tagGROUP_INDEX& group : form.m_Groups) {
    if (GroupKindOf(group) != kReferenceOutline) continue;
    DesignPointList path;
    CopyPointListGroupClosed(path, form.m_Points, group);
    tagsu_dBOX box;
    PathToPolylineWithBox(path, box, 0);
    out.x = (box.min.x + box.max.x) / 2;
    out.y = (box.min.y + box.max.y) / 2;
    return;
  }
}

void BuildSequinEdgeTables(const tagSequinSchemeSet& schemes, SequinEdgeTables& out) {
  const size_t n = size_t(schemes.m_Schemes.GetCount());
  out.tables.assign(n, SequinEdgeTable{});
  out.centres.assign(n, tagxypoint{});

  INT bits = 0;
  for (const tagSEQUIN_SCHEME* scheme : schemes.m_Schemes) bits |= scheme->iType;
  tagxypoint c0;
  GetSequinShapeCentre(bits, c0);

  // Every shape in use is moved onto the common centre.
  if (CompositeShape(bits) < 0) {
    tagxypoint ci;
    for (int i = 0; i < kShapeCount; ++i) {
      if (!(bits & (1 << i))) continue;
      GetSequinShapeCentre(1 << i, ci);
      if (ci.x == c0.x && ci.y == c0.y) continue;
      const double dx = c0.x - ci.x, dy = c0.y - ci.y;
      for (tagsu_dPOINT& p : g_SequinForms[i].m_Points) {
        p.x += dx;
        p.y += dy;
      }
    }
  }

  size_t k = 0;
  for (const tagSEQUIN_SCHEME* scheme : schemes.m_Schemes) {
    out.centres[k] = c0;
    bool first = true;
    for (int i = 0; i < kShapeCount; ++i) {
      if (!IsOutlineShape(scheme->iType, i)) continue;
      const tagSequinForm& form = g_SequinForms[i];
      for (const tagGROUP_INDEX& group : form.m_Groups) {
        if (GroupKindOf(group) != kBoundingOutline) continue;
        DesignPointList path;
        CopyPointListGroupClosed(path, form.m_Points, group);
        TraceOutline(path, c0, out.tables[k], first);
        first = false;
      }
    }
    ++k;
  }
}

tagxypoint SequinEdgePoint(const SequinEdgeTables& tables, size_t k, double degrees, const tagxypoint& position,
                           double extension) {
  // Directions from a file may be wild: anything outside one turn is brought back into the table.
  const double raw = std::floor(2 * degrees + 0.5);
  int i = std::isfinite(raw) && std::fabs(raw) < 1e9 ? int(raw) : 0;
  if (i >= kSequinEdgeDirections) i = 0;
  if (i < 0) i += kSequinEdgeDirections;
  if (i < 0 || i >= kSequinEdgeDirections) i = ((i % kSequinEdgeDirections) + kSequinEdgeDirections) % kSequinEdgeDirections;

  const tagxypoint& entry = tables.tables[k].edge[size_t(i)];
  const tagxypoint& centre = tables.centres[k];
  const tagxypoint q{entry.x + position.x - centre.x, entry.y + position.y - centre.y};
  const double d = Distance(q, position);
  const double f = d > kPlanarEpsilon ? extension * 10 / d + 1 : 1.2;
  return {position.x + f * (q.x - position.x), position.y + f * (q.y - position.y)};
}

}  // namespace kuv
