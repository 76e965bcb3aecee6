#include "kuv/stitch/columnengine/flexible_split_tiling.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/segment_tests.h"
#include "kuv/stitch/columnengine/flexible_split_shape.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

constexpr double kSmallest = 1e-6;
constexpr BYTE kSingleRow = 0;
constexpr BYTE kSingleRowFitted = 1;
constexpr BYTE kGridFitted = 3;
constexpr WORD kOddGroup = 0x100;

tagsu_dPOINT CutAt(double u, double v) {
  tagsu_dPOINT p;
  p.x = u;
  p.y = v;
  p.mark = kCutPoint;
  return p;
}

bool SamePoint(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return std::abs(a.x - b.x) <= kSmallest && std::abs(a.y - b.y) <= kSmallest;
}

bool IsOnSegment(const tagsu_dPOINT& p, const ColumnSegment& s) {
  return IsPointOnSegment(s.start.x, s.start.y, s.end.x, s.end.y, p.x, p.y) != 0;
}

// The box of a point list; false for an empty list.
bool BoxOf(const DesignPointList& points, tagsu_dBOX& box) {
  if (points.IsEmpty()) return false;
  double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const tagsu_dPOINT& p : points) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  box = tagsu_dBOX{};
  box.min.x = minX;
  box.min.y = minY;
  box.max.x = maxX;
  box.max.y = maxY;
  box.centre.x = (minX + maxX) / 2;
  box.centre.y = (minY + maxY) / 2;
  return true;
}

// Runs the crossings of the shape with a leg segment; `insert` receives each one in leg terms.
template <class Insert>
void CrossShape(const ColumnSegment& leg, const DesignPointList& shape, Insert insert) {
  POSITION pos = shape.GetHeadPosition();
  if (pos == nullptr) return;
  const tagsu_dPOINT* a = &shape.GetNext(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT* b = &shape.GetNext(pos);
    if (a->mark != kFigureEnd) {
      const ColumnSegment segment{*a, *b};
      if (std::abs(b->x - a->x) < kSmallest && std::abs(b->y - a->y) < kSmallest) {
        if (IsOnSegment(*a, leg)) insert(*a);
      } else {
        tagsu_dPOINT crossing;
        const int met = IntersectSegments(crossing, leg, segment);
        if (met == 0) {
          insert(crossing);
        } else if (met == -1) {
          insert(*a);
          insert(*b);
        }
      }
    }
    a = b;
  }
}

// Inserts a cut right after `first`; repeated inserts come out in reverse, SortCutsAlongLeg orders them.
void InsertCut(DesignPointList& columnPoints, POSITION first, double u, double v) {
  columnPoints.InsertAfter(first, CutAt(u, v));
}

struct TilingSettings {
  BYTE type;
  double rowSpacing, columnSpacing, width, height, inset, columnOffset, rowOffset, rotation;
};

// The fitted extent of each leg for the fitted types; `cut` false for a leg that is not cut.
struct FittedLeg {
  bool cut = true;
  double from = 0;
  double to = 0;
};

std::vector<FittedLeg> FitLegs(const GroupIndexList& groups, const DesignPointList& points, double vmin,
                               double vmax) {
  std::vector<const tagGROUP_INDEX*> list;
  list.reserve(std::size_t(groups.GetCount()));
  for (const tagGROUP_INDEX& g : groups) list.push_back(&g);
  std::vector<FittedLeg> fitted(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const tagsu_dPOINT& f = points.GetAt(list[i]->first);
    const tagsu_dPOINT& g = points.GetAt(list[i]->last);
    FittedLeg& leg = fitted[i];
    if ((list[i]->flags & kOddGroup) == 0 || i == 0) {
      leg.from = f.y < g.y ? vmin : vmax;
      leg.to = f.y < g.y ? vmax : vmin;
      continue;
    }
    const tagsu_dPOINT& pf = points.GetAt(list[i - 1]->first);
    const tagsu_dPOINT& pl = points.GetAt(list[i - 1]->last);
    const double span = std::abs(pf.y - pl.y);
    // The last group is not cut; nor is one whose previous leg has no extent across, which would divide by 0.
    if (i + 1 == list.size() || !(span > kSmallest)) {
      leg.cut = false;
      continue;
    }
    if (!SamePoint(f, pl)) {
      const double part = (vmax - vmin) * std::abs(pl.y - f.y) / span;
      leg.from = g.y <= f.y ? vmax - part : vmin + part;
    } else {
      leg.from = g.y <= f.y ? vmax : vmin;
    }
    leg.to = vmax;
    const tagsu_dPOINT& next = points.GetAt(list[i + 1]->first);
    if (!SamePoint(g, next)) {
      const double share = std::abs(pf.y - g.y) / span;
      leg.to = leg.from <= g.y ? vmax - share * (vmax - vmin) : vmin + (vmax - vmin) * share;
    } else if (g.y < leg.from) {
      leg.to = vmin;
    }
  }
  return fitted;
}

// The shape turned and scaled about its box centre and moved so that its box's left edge lies at u = 0 and its
// centre at v = 0. False when its box has no width or no height.
bool PrepareShape(DesignPointList& shape, const TilingSettings& s) {
  tagsu_dBOX box;
  if (!BoxOf(shape, box)) return false;
  if (s.rotation != 0) {
    const double turn = s.rotation * std::numbers::pi / 180;
    const double c = std::cos(turn), n = std::sin(turn);
    for (tagsu_dPOINT& p : shape) {
      const double dx = p.x - box.centre.x, dy = p.y - box.centre.y;
      p.x = box.centre.x + dx * c - dy * n;
      p.y = box.centre.y + dx * n + dy * c;
    }
    BoxOf(shape, box);
  }
  const double width = box.max.x - box.min.x, height = box.max.y - box.min.y;
  if (!(width > kSmallest) || !(height > kSmallest)) return false;
  const double sx = s.width / width, sy = s.height / height;
  for (tagsu_dPOINT& p : shape) {
    p.x = (p.x - box.centre.x) * sx + s.width / 2;
    p.y = (p.y - box.centre.y) * sy;
  }
  return true;
}

// The index i reached by lowering it from 0 one by one while start + i * step lies above the limit (computed at
// once: a tiny step would take very long).
double LoweredIndex(double start, double limit, double step) {
  if (!(start > limit)) return 0;
  double i = -std::ceil((start - limit) / step);
  while (i < 0 && !(start + (i + 1) * step > limit)) ++i;
  while (start + i * step > limit) --i;
  return i;
}

}  // namespace

int IntersectSegments(tagsu_dPOINT& out, const ColumnSegment& first, const ColumnSegment& second) {
  const auto [a1, a2] = std::minmax(first.start.x, first.end.x);
  const auto [b1, b2] = std::minmax(second.start.x, second.end.x);
  const auto [c1, c2] = std::minmax(first.start.y, first.end.y);
  const auto [d1, d2] = std::minmax(second.start.y, second.end.y);
  if (a2 < b1 || b2 < a1 || c2 < d1 || d2 < c1) return 1;
  const LineEquation l1 = GetLineCoefficients(first.start.x, first.start.y, first.end.x, first.end.y);
  const LineEquation l2 = GetLineCoefficients(second.start.x, second.start.y, second.end.x, second.end.y);
  tagxypoint at;
  const int met = SolveLineIntersection(l1, l2, at);
  if (met == -1) return -1;
  if (met != 1) return 1;
  tagsu_dPOINT p;
  p.x = at.x;
  p.y = at.y;
  if (!IsOnSegment(p, first) || !IsOnSegment(p, second)) return 1;
  out = p;
  return 0;
}

int SegmentMissesBox(const tagsu_dBOX& box, const ColumnSegment& s) {
  const double x0 = box.min.x, y0 = box.min.y, x1 = box.max.x, y1 = box.max.y;
  if ((s.start.x < x0 && s.end.x < x0) || (s.start.y < y0 && s.end.y < y0) || (s.start.x > x1 && s.end.x > x1) ||
      (s.start.y > y1 && s.end.y > y1))
    return 1;
  const auto inside = [&](const tagsu_dPOINT& p) { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; };
  if (inside(s.start) || inside(s.end)) return 0;
  tagsu_dPOINT corners[4];
  corners[0].x = x0, corners[0].y = y0;
  corners[1].x = x1, corners[1].y = y0;
  corners[2].x = x1, corners[2].y = y1;
  corners[3].x = x0, corners[3].y = y1;
  for (int i = 0; i < 4; ++i) {
    tagsu_dPOINT crossing;
    if (IntersectSegments(crossing, s, {corners[i], corners[(i + 1) % 4]}) != 1) return 0;
  }
  return 1;
}

void SortCutsAlongLeg(POSITION first, POSITION last, DesignPointList& columnPoints) {
  const tagsu_dPOINT& f = columnPoints.GetAt(first);
  const tagsu_dPOINT& l = columnPoints.GetAt(last);
  const bool alongU = std::abs(l.x - f.x) > std::abs(l.y - f.y);
  const bool rising = alongU ? l.x >= f.x : l.y >= f.y;
  std::vector<tagsu_dPOINT> inner;
  POSITION pos = first;
  columnPoints.GetNext(pos);
  for (POSITION p = pos; p != nullptr && p != last;) inner.push_back(columnPoints.GetNext(p));
  const auto key = [&](const tagsu_dPOINT& p) { return alongU ? p.x : p.y; };
  std::stable_sort(inner.begin(), inner.end(), [&](const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
    return rising ? key(a) < key(b) : key(a) > key(b);
  });
  for (const tagsu_dPOINT& p : inner) columnPoints.GetNext(pos) = p;
}

void CutLegByShape(POSITION first, POSITION last, const DesignPointList& shape, DesignPointList& columnPoints) {
  const ColumnSegment leg{columnPoints.GetAt(first), columnPoints.GetAt(last)};
  CrossShape(leg, shape, [&](const tagsu_dPOINT& p) { InsertCut(columnPoints, first, p.x, p.y); });
  SortCutsAlongLeg(first, last, columnPoints);
}

void CutLegByShapeFitted(POSITION first, POSITION last, double fittedFrom, double fittedTo,
                         const DesignPointList& shape, DesignPointList& columnPoints) {
  const tagsu_dPOINT f = columnPoints.GetAt(first);
  const tagsu_dPOINT g = columnPoints.GetAt(last);
  ColumnSegment fitted{f, g};
  fitted.start.y = fittedFrom;
  fitted.end.y = fittedTo;
  CrossShape(fitted, shape, [&](const tagsu_dPOINT& p) {
    double u = p.x, v = p.y;
    if (std::abs(g.x - f.x) >= kSmallest) u = f.x + (p.x - f.x) / (g.x - f.x) * (g.x - f.x);
    if (std::abs(fittedTo - fittedFrom) >= kSmallest) v = f.y + (p.y - fittedFrom) / (fittedTo - fittedFrom) * (g.y - f.y);
    InsertCut(columnPoints, first, u, v);
  });
  SortCutsAlongLeg(first, last, columnPoints);
}

void TileSplitShapeOverLegs(const tagEffectParamBlock& effects, DesignPointList& columnPoints,
                            const GroupIndexList& columnGroups) {
  const tagTextureEffectParm& e = effects.m_TextureEffect;
  const TilingSettings s{e.m_byType,         e.m_dRowSpacing * 10, e.m_dColumnSpacing * 10,
                         e.m_dSizeX * 10,    e.m_dSizeY * 10,      e.m_dInset * 10,
                         e.m_dColumnOffset * 10, e.m_dRowOffset * 10, e.m_dRotation};
  for (double size : {s.rowSpacing, s.columnSpacing, s.width, s.height})
    if (!(size > kSmallest) || !std::isfinite(size)) return;
  for (double value : {s.inset, s.columnOffset, s.rowOffset, s.rotation})
    if (!std::isfinite(value)) return;

  DesignPointList shape;
  FlattenSplitShape(effects, shape);
  tagsu_dBOX column;
  if (!BoxOf(columnPoints, column) || !PrepareShape(shape, s)) return;
  const double umin = column.min.x, umax = column.max.x, vmin = column.min.y, vmax = column.max.y;
  const double vmid = (vmin + vmax) / 2;
  const double mw = s.width, mh = s.height;
  const bool fittedType = s.type == kSingleRowFitted || s.type == kGridFitted;
  const bool singleRow = s.type == kSingleRow || s.type == kSingleRowFitted;
  std::vector<FittedLeg> fitted;
  if (fittedType) fitted = FitLegs(columnGroups, columnPoints, vmin, vmax);

  DesignPointList copy;
  const auto placeCopy = [&](double u, double v) {
    tagsu_dBOX box;
    box.min.x = u;
    box.max.x = u + mw;
    box.min.y = v - mh / 2;
    box.max.y = v + mh / 2;
    if (!(umin < box.max.x && vmin < box.max.y && box.min.x < umax && box.min.y < vmax)) return;
    copy.RemoveAll();
    for (tagsu_dPOINT p : shape) {
      p.x += u;
      p.y += v;
      copy.AddTail(p);
    }
    std::size_t index = 0;
    for (const tagGROUP_INDEX& group : columnGroups) {
      ColumnSegment leg{columnPoints.GetAt(group.first), columnPoints.GetAt(group.last)};
      const FittedLeg* fit = fittedType ? &fitted[index] : nullptr;
      ++index;
      if (fit != nullptr) {
        if (!fit->cut) continue;
        leg.start.y = fit->from;
        leg.end.y = fit->to;
      }
      if (SegmentMissesBox(box, leg) != 0) continue;
      if (fit != nullptr) {
        CutLegByShapeFitted(group.first, group.last, fit->from, fit->to, copy, columnPoints);
      } else {
        CutLegByShape(group.first, group.last, copy, columnPoints);
      }
    }
  };
  const auto placeRow = [&](double rowStart, double rowV) {
    for (double i = LoweredIndex(rowStart, umin, s.columnSpacing);; ++i) {
      const double u = rowStart + i * s.columnSpacing;
      if (u >= umax) return;
      if (u <= umin - mw) continue;
      placeCopy(u, rowV - i * s.columnOffset);
    }
  };

  if (singleRow) {
    placeRow(umin - s.inset, vmid);
    return;
  }
  double j = LoweredIndex(vmid, vmin + mh / 2, s.rowSpacing);
  const double gridEnd = vmax + mh / 2 + (umax - umin) * s.columnOffset / s.columnSpacing;
  for (;; ++j) {
    const double r = vmid + j * s.rowSpacing;
    if (r >= gridEnd) return;
    if (r <= vmin - mh / 2) continue;
    placeRow(umin - s.inset + j * s.rowOffset, vmid + j * s.rowSpacing);
  }
}

void InsertLegCutStitches(const GroupIndexList& legs, const GroupIndexList& columnGroups,
                          const DesignPointList& columnPoints, StitchPointList& stitches) {
  if (legs.GetCount() != columnGroups.GetCount()) return;
  POSITION groupPos = columnGroups.GetHeadPosition();
  for (const tagGROUP_INDEX& leg : legs) {
    const tagGROUP_INDEX& group = columnGroups.GetNext(groupPos);
    const tagsu_dPOINT& q0 = columnPoints.GetAt(group.first);
    const tagsu_dPOINT& q1 = columnPoints.GetAt(group.last);
    const tagSTITCH_PT f = stitches.GetAt(leg.first);
    const tagSTITCH_PT l = stitches.GetAt(leg.last);
    const bool byU = std::abs(q0.x - q1.x) > kSmallest;
    const double extent = byU ? q1.x - q0.x : q1.y - q0.y;
    POSITION column = group.first;
    POSITION stitch = leg.first;
    while (column != nullptr && stitch != nullptr) {
      if (column == group.last && stitch == leg.last) break;
      const tagsu_dPOINT& q = columnPoints.GetAt(column);
      if (q.mark == kCutPoint) {
        const double t = extent != 0 ? ((byU ? q.x - q0.x : q.y - q0.y) / extent) : 0;
        tagSTITCH_PT cut = StitchPointAt(f.x + t * (l.x - f.x), f.y + t * (l.y - f.y));
        cut.role = kCutStitch;
        stitches.InsertBefore(stitch, cut);
      } else {
        if (stitch == leg.last) break;
        stitches.GetNext(stitch);
      }
      if (column == group.last) break;
      columnPoints.GetNext(column);
    }
  }
}

}  // namespace kuv::columnengine
