#include "kuv/stitch/regions/texture_column_split.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/stitch_resampling.h"
#include "kuv/geometry/points/point_records.h"
#include "kuv/geometry/points/segment_tests.h"

namespace kuv {

namespace {

constexpr double kAxisOverhang = 80;  // the axis reaches 8 mm beyond the stitches on both sides
constexpr double kCurveTolerance = 1.0;
constexpr double kLongChord = 200;
constexpr double kSplitChord = 60;
constexpr double kMaxFlatness = 4;
constexpr BYTE kStrokeEnd = 255;
constexpr BYTE kEvenRowMark = 255;  // curve byte of the division points of even rows (kind word 0xFF00)
constexpr BYTE kOddRowMark = 1;     // and of odd rows (0x0100)
constexpr BYTE kTextureCrossingRole = 4;

struct Box {
  double minX, minY, maxX, maxY;
};

template <class List>
POSITION NextPosition(const List& list, POSITION pos) {
  list.GetNext(pos);
  return pos;
}

tagsu_dPOINT PlainPoint(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

tagsu_dPOINT Mid(const tagsu_dPOINT& a, const tagsu_dPOINT& b) { return PlainPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool IsPositiveFinite(double v) { return std::isfinite(v) && v > 0; }

bool IsCurveStart(const tagsu_dPOINT& p) { return p.kind == 1 || p.kind == 2; }

// Distance from P to the line through L1 and L2, measured from L2 when the two lie closer than 1.
double DistancePointToLine(const tagsu_dPOINT& l1, const tagsu_dPOINT& l2, const tagsu_dPOINT& p) {
  return PointLineDistance(l2, l1, p);
}

// The halves of the cubic at c[i..i+3]: its inner control points replaced by the five de Casteljau points.
void SplitCubicAtHalf(std::vector<tagsu_dPOINT>& c, size_t i) {
  const tagsu_dPOINT p0 = c[i], p1 = c[i + 1], p2 = c[i + 2], p3 = c[i + 3];
  const tagsu_dPOINT m01 = Mid(p0, p1), m12 = Mid(p1, p2), m23 = Mid(p2, p3);
  const tagsu_dPOINT m012 = Mid(m01, m12), m123 = Mid(m12, m23), m = Mid(m012, m123);
  const tagsu_dPOINT inner[5] = {m01, m012, m, m123, m23};
  c.erase(c.begin() + std::ptrdiff_t(i) + 1, c.begin() + std::ptrdiff_t(i) + 3);
  c.insert(c.begin() + std::ptrdiff_t(i) + 1, std::begin(inner), std::end(inner));
}

double GetCubicFlatness(const tagsu_dPOINT* c) {
  const tagsu_dPOINT m = Mid(Mid(Mid(c[0], c[1]), Mid(c[1], c[2])), Mid(Mid(c[1], c[2]), Mid(c[2], c[3])));
  return Distance((c[0].x + c[3].x) / 2, (c[0].y + c[3].y) / 2, m.x, m.y);
}

// Cubics are split until both inner control points lie within the tolerance of the chord. Splitting only changes
// the cubic split, so the scan goes on at that cubic rather than from the head. A coordinate that is not finite
// counts as flat so the loop ends.
void RefineCubicChainByTolerance(std::vector<tagsu_dPOINT>& c, double tolerance) {
  if (c.size() % 3 != 1) return;
  for (size_t i = 0; i + 3 < c.size();) {
    const bool bent = DistancePointToLine(c[i], c[i + 3], c[i + 1]) > tolerance ||
                      DistancePointToLine(c[i], c[i + 3], c[i + 2]) > tolerance;
    if (bent) {
      SplitCubicAtHalf(c, i);
    } else {
      i += 3;
    }
  }
}

// Long or bent cubics are halved further; then only the on-curve points remain.
void RefineCubicChainByLength(std::vector<tagsu_dPOINT>& c) {
  for (size_t i = 0; i + 3 < c.size();) {
    const double chord = Distance(c[i].x, c[i].y, c[i + 3].x, c[i + 3].y);
    if (chord > kSplitChord && (chord > kLongChord || GetCubicFlatness(&c[i]) > kMaxFlatness)) {
      SplitCubicAtHalf(c, i);
    } else {
      i += 3;
    }
  }
  size_t kept = 0;
  for (size_t i = 0; i < c.size(); i += 3) c[kept++] = c[i];
  c.resize(kept);
}

// Each cubic group (curve byte 1 or 2 and three more points) becomes a polyline; the group's end points keep their
// bytes, so a stroke end stays marked.
void FlattenTextureCurves(const DesignPointList& input, DesignPointList& output) {
  output.RemoveAll();
  const std::vector<tagsu_dPOINT> in(input.begin(), input.end());
  std::vector<tagsu_dPOINT> chain;
  bool continuing = false;  // the previous cubic's last point starts this one and is already in the output
  for (size_t i = 0; i < in.size();) {
    if ((continuing || IsCurveStart(in[i])) && i + 3 < in.size()) {
      chain.assign(in.begin() + std::ptrdiff_t(i), in.begin() + std::ptrdiff_t(i) + 4);
      RefineCubicChainByTolerance(chain, kCurveTolerance);
      RefineCubicChainByLength(chain);
      for (size_t k = continuing ? 1 : 0; k < chain.size(); ++k) output.AddTail(chain[k]);
      continuing = i + 4 < in.size() && in[i + 4].kind == 3;
      i += continuing ? 3 : 4;
    } else {
      output.AddTail(in[i]);
      continuing = false;
      ++i;
    }
  }
}

Box EmptyBox() { return {HUGE_VAL, HUGE_VAL, -HUGE_VAL, -HUGE_VAL}; }

template <class P>
void Widen(Box& box, const P& p) {
  box.minX = std::min(box.minX, p.x);
  box.minY = std::min(box.minY, p.y);
  box.maxX = std::max(box.maxX, p.x);
  box.maxY = std::max(box.maxY, p.y);
}

template <class List>
Box GetRangeBounds(const List& list, POSITION first, POSITION last) {
  Box box = EmptyBox();
  for (POSITION pos = first; pos != nullptr;) {
    const POSITION at = pos;
    Widen(box, list.GetNext(pos));
    if (at == last) break;
  }
  return box;
}

// Boxes touching at an edge overlap.
bool BoxesOverlap(const Box& a, const Box& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minY <= b.maxY && b.minY <= a.maxY;
}

LineEquation LineThrough(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  return GetLineCoefficients(a.x, a.y, b.x, b.y);
}

tagsu_dPOINT FootOfPerpendicular(const LineEquation& line, const tagsu_dPOINT& p) {
  tagxypoint foot;
  if (ProjectPointOnLine(line.a, line.b, line.c, p.x, p.y, foot) != 1) return PlainPoint(p.x, p.y);
  return PlainPoint(foot.x, foot.y);
}

// 0 on the axis segment, 1 nearer its first point, -1 nearer its last.
int ClassifyFootOnAxis(const tagsu_dPOINT& foot, const tagsu_dPOINT& head, const tagsu_dPOINT& tail) {
  if (IsPointOnSegment(head.x, head.y, tail.x, tail.y, foot.x, foot.y)) return 0;
  return Distance(foot.x, foot.y, head.x, head.y) < Distance(foot.x, foot.y, tail.x, tail.y) ? 1 : -1;
}

// The axis grows at either end to the farthest corner foot that lies beyond it.
void ExtendAxisOverBox(const tagsu_dPOINT (&corners)[4], DesignPointList& axis) {
  const tagsu_dPOINT head = axis.GetHead(), tail = axis.GetTail();
  const LineEquation line = LineThrough(head, tail);
  const tagsu_dPOINT* newHead = nullptr;
  const tagsu_dPOINT* newTail = nullptr;
  tagsu_dPOINT feet[4];
  double headReach = -1, tailReach = -1;
  for (int i = 0; i < 4; ++i) {
    feet[i] = FootOfPerpendicular(line, corners[i]);
    const int side = ClassifyFootOnAxis(feet[i], head, tail);
    if (side == 1) {
      const double d = Distance(feet[i].x, feet[i].y, head.x, head.y);
      if (d > headReach) headReach = d, newHead = &feet[i];
    } else if (side == -1) {
      const double d = Distance(feet[i].x, feet[i].y, tail.x, tail.y);
      if (d > tailReach) tailReach = d, newTail = &feet[i];
    }
  }
  if (newHead) axis.AddHead(*newHead);
  if (newTail) axis.AddTail(*newTail);
}

}  // namespace

void LayTextureRows(const tagsu_dPOINT& s, const tagsu_dPOINT& e, const DesignPointList& axis, double rowSpacing,
                    double textureHeight, DesignPointList& rowPoints, GroupIndexList& rows) {
  const tagsu_dPOINT head = axis.GetHead(), tail = axis.GetTail();
  const LineEquation line = LineThrough(head, tail);
  const LineEquation across = GetPerpendicularLineThroughPoint(e.x, e.y, line.a, line.b);
  const tagsu_dPOINT f = FootOfPerpendicular(across, s);
  const double u = Distance(e.x, e.y, f.x, f.y);
  if (!(u > 0) || !IsPositiveFinite(rowSpacing) || !std::isfinite(textureHeight)) return;
  DesignPointList row;
  for (double k = 0;; ++k) {
    const double a = -textureHeight / 2 + k * rowSpacing;
    const double px = e.x + (f.x - e.x) * a / u, py = e.y + (f.y - e.y) * a / u;
    const LineEquation parallel = GetParallelLineThroughPoint(px, py, line.a, line.b);
    row.RemoveAll();
    row.AddTail(FootOfPerpendicular(parallel, head));
    row.AddTail(FootOfPerpendicular(parallel, tail));
    tagGROUP_INFO group;
    AppendPointListWithRange(row, rowPoints, group.first, group.last);
    rows.AddTail(group);
    if (!(a < u)) break;
  }
}

// Done in place: the records keep naming their rows.
void DivideTextureRows(double step, DesignPointList& rowPoints, GroupIndexList& rows) {
  if (!IsPositiveFinite(step)) return;
  int i = 0;
  for (tagGROUP_INFO& row : rows) {
    const BYTE mark = i++ % 2 == 0 ? kEvenRowMark : kOddRowMark;
    const tagsu_dPOINT start = rowPoints.GetAt(row.first);
    const tagsu_dPOINT end = rowPoints.GetAt(row.last);
    if (row.last != row.first) rowPoints.RemoveAt(row.last);
    row.last = row.first;
    const double d = Distance(start.x, start.y, end.x, end.y);
    if (!(d > 0)) continue;
    for (double k = 1;; ++k) {
      const double t = k * step;
      tagsu_dPOINT p = PlainPoint(start.x + (end.x - start.x) * t / d, start.y + (end.y - start.y) * t / d);
      p.kind = mark;
      row.last = rowPoints.InsertAfter(row.last, p);
      if (!(t < d)) break;
    }
  }
}

namespace {

// Every division point of a row (curve byte 255 or 1) is followed by a copy of the texture placed on it.
void StampTextureOnRows(DesignPointList& texture, DesignPointList& rowPoints, const GroupIndexList& rows) {
  if (texture.IsEmpty()) return;
  const tagsu_dPOINT origin = texture.GetHead();
  for (tagsu_dPOINT& p : texture) p.x -= origin.x, p.y -= origin.y;
  for (const tagGROUP_INFO& group : rows) {
    for (POSITION pos = group.first; pos != nullptr;) {
      const POSITION at = pos;
      const tagsu_dPOINT rowPoint = rowPoints.GetNext(pos);
      if (rowPoint.kind == kEvenRowMark || rowPoint.kind == kOddRowMark) {
        POSITION insertAfter = at;
        for (const tagsu_dPOINT& t : texture) {
          tagsu_dPOINT copy = PlainPoint(t.x + rowPoint.x, t.y + rowPoint.y);
          copy.mark = t.mark;
          copy.kind = t.kind;
          insertAfter = rowPoints.InsertAfter(insertAfter, copy);
        }
      }
      if (at == group.last) break;
    }
  }
}

void RemoveGroupInteriors(StitchPointList& stitches, const GroupIndexList& groups) {
  for (const tagGROUP_INFO& group : groups) {
    POSITION pos = NextPosition(stitches, group.first);
    while (pos != nullptr && pos != group.last) {
      const POSITION at = pos;
      stitches.GetNext(pos);
      stitches.RemoveAt(at);
    }
  }
}

// Needle points where the group's chord crosses the row's lines, in the order the row meets them.
void InsertTextureCrossings(StitchPointList& stitches, const tagGROUP_INFO& group, const DesignPointList& rowPoints,
                            const tagGROUP_INFO& row) {
  const tagSTITCH_PT b = stitches.GetAt(group.first);
  const tagSTITCH_PT c = stitches.GetAt(group.last);
  const LineEquation chord = GetLineCoefficients(b.x, b.y, c.x, c.y);
  POSITION insertAfter = group.first;
  for (POSITION pos = row.first; pos != nullptr && pos != row.last;) {
    const tagsu_dPOINT& p = rowPoints.GetNext(pos);
    if (pos == nullptr) break;
    if (p.mark == kStrokeEnd) continue;
    const tagsu_dPOINT& q = rowPoints.GetAt(pos);
    if (!DoSegmentsIntersect(p.x, p.y, q.x, q.y, b.x, b.y, c.x, c.y)) continue;
    tagxypoint at;
    if (SolveLineIntersection(LineThrough(p, q), chord, at) != 1) continue;
    tagSTITCH_PT crossing = StitchPointAt(at.x, at.y);
    crossing.role = kTextureCrossingRole;
    crossing.tailValue = c.tailValue;
    insertAfter = stitches.InsertAfter(insertAfter, crossing);
  }
}

void SplitStitchesAtTexture(StitchPointList& stitches, const GroupIndexList& groups, const DesignPointList& rowPoints,
                            const GroupIndexList& rows) {
  std::vector<Box> rowBounds;
  rowBounds.reserve(size_t(rows.GetCount()));
  for (const tagGROUP_INFO& row : rows) rowBounds.push_back(GetRangeBounds(rowPoints, row.first, row.last));
  for (const tagGROUP_INFO& group : groups) {
    const Box groupBox = GetRangeBounds(stitches, group.first, group.last);
    size_t i = 0;
    for (const tagGROUP_INFO& row : rows) {
      if (BoxesOverlap(rowBounds[i++], groupBox)) InsertTextureCrossings(stitches, group, rowPoints, row);
    }
  }
}

void SortGroupInteriorPoints(StitchPointList& stitches, const GroupIndexList& groups) {
  std::vector<POSITION> interior;
  std::vector<tagxypoint> coords;
  for (const tagGROUP_INFO& group : groups) {
    const tagSTITCH_PT& b = stitches.GetAt(group.first);
    const tagSTITCH_PT& c = stitches.GetAt(group.last);
    interior.clear();
    coords.clear();
    for (POSITION pos = NextPosition(stitches, group.first); pos != nullptr && pos != group.last;) {
      interior.push_back(pos);
      const tagSTITCH_PT& s = stitches.GetNext(pos);
      coords.push_back({s.x, s.y});
    }
    if (interior.size() < 2) continue;
    const bool alongX = std::fabs(c.y - b.y) < std::fabs(c.x - b.x);
    const bool ascending = alongX ? c.x > b.x : c.y > b.y;
    std::stable_sort(coords.begin(), coords.end(), [&](const tagxypoint& l, const tagxypoint& r) {
      const double lk = alongX ? l.x : l.y, rk = alongX ? r.x : r.y;
      return ascending ? lk < rk : lk > rk;
    });
    for (size_t i = 0; i < interior.size(); ++i) {
      tagSTITCH_PT& s = stitches.GetAt(interior[i]);
      s.x = coords[i].x;
      s.y = coords[i].y;
    }
  }
}

}  // namespace

int ProjectPointOnLine(double a, double b, double c, double x, double y, tagxypoint& out) {
  LineEquation perpendicular{b, -a, -b * x + a * y};
  if (perpendicular.b < 0) perpendicular = {-perpendicular.a, -perpendicular.b, -perpendicular.c};
  return SolveLineIntersection(LineEquation{a, b, c}, perpendicular, out);
}

void AppendPointListWithRange(const DesignPointList& source, DesignPointList& target, POSITION& first,
                              POSITION& last) {
  bool firstSet = false;
  for (const tagsu_dPOINT& p : source) {
    tagsu_dPOINT copy = PlainPoint(p.x, p.y);
    copy.mark = p.mark;
    copy.kind = p.kind;
    last = target.AddTail(copy);
    if (!firstSet) first = last, firstSet = true;
  }
}

void ApplyTextureToColumnStitches(const tagStitchParamBlock& params, StitchPointList& stitches,
                                  const GroupIndexList& groups) {
  const tagTextureParm& texture = params.m_Texture;
  const double rowSpacing = texture.m_dRowSpacing * 10;
  const double step = texture.m_dColumnSpacing * 10;
  // Sizes and spacings come from design files: without a usable grid the stitches stay as the worker made them.
  if (!IsPositiveFinite(rowSpacing) || !IsPositiveFinite(step) || stitches.IsEmpty()) return;
  if (!std::isfinite(texture.m_dSizeX) || !std::isfinite(texture.m_dSizeY)) return;
  const double scaledWidth = std::floor(texture.m_dSizeX * 10), scaledHeight = std::floor(texture.m_dSizeY * 10);
  if (!(scaledWidth >= 1 && scaledHeight >= 1 && scaledWidth < 1e9 && scaledHeight < 1e9)) return;

  Box bounds = EmptyBox();
  for (const tagSTITCH_PT& s : stitches) Widen(bounds, s);
  const double cy = (bounds.minY + bounds.maxY) / 2;
  // A grid so fine that a row or the row count would exceed this is a broken value, not a texture.
  constexpr double kMostGridPoints = 1e6;
  constexpr double kMostGridCells = 2e7;
  const double span = std::max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY) + 2 * kAxisOverhang;
  if (!std::isfinite(span) || span / step > kMostGridPoints || span / rowSpacing > kMostGridPoints) return;
  DesignPointList axis;
  axis.AddTail(PlainPoint(bounds.minX - kAxisOverhang, cy));
  axis.AddTail(PlainPoint(bounds.maxX + kAxisOverhang, cy));

  DesignPointList strokes, pattern;
  JoinPathPieces(strokes, texture.m_Groups, texture.m_Points);
  FlattenTextureCurves(strokes, pattern);
  if (!pattern.IsEmpty() && !ScalePointListToSize(INT(scaledWidth), INT(scaledHeight), pattern)) return;

  tagsu_dBOX patternBox;
  PathToPolylineWithBox(pattern, patternBox, 0);
  const double patternHeight = patternBox.max.y - patternBox.min.y;
  // The rows reach half the pattern's height beyond the box, and every row is divided along the whole axis.
  const double rowCount = (span + patternHeight) / rowSpacing;
  if (!(rowCount <= kMostGridPoints && rowCount * (span / step) <= kMostGridCells)) return;

  const tagsu_dPOINT corners[4] = {PlainPoint(bounds.minX, bounds.minY), PlainPoint(bounds.maxX, bounds.minY),
                                   PlainPoint(bounds.maxX, bounds.maxY), PlainPoint(bounds.minX, bounds.maxY)};
  const tagsu_dPOINT axisHead = axis.GetHead(), axisTail = axis.GetTail();
  double d[4];
  for (int i = 0; i < 4; ++i) d[i] = DistancePointToLine(axisHead, axisTail, corners[i]);
  const bool acrossBD = d[1] + d[3] > d[0] + d[2];
  const tagsu_dPOINT sweepStart = acrossBD ? corners[3] : corners[2];
  const tagsu_dPOINT sweepEnd = acrossBD ? corners[1] : corners[0];
  ExtendAxisOverBox(corners, axis);

  DesignPointList rowPoints;
  GroupIndexList rows;
  LayTextureRows(sweepStart, sweepEnd, axis, rowSpacing, patternHeight, rowPoints, rows);
  DivideTextureRows(step, rowPoints, rows);
  StampTextureOnRows(pattern, rowPoints, rows);
  if (texture.m_byType == 0) RemoveGroupInteriors(stitches, groups);
  SplitStitchesAtTexture(stitches, groups, rowPoints, rows);
  SortGroupInteriorPoints(stitches, groups);
}

}  // namespace kuv
