#include "kuv/geometry/paths/path_splitting.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

#include "kuv/geometry/curves/bezier_pixel_points.h"
#include "kuv/geometry/curves/curve_refit.h"
#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/stitch/columnengine/path_point_insertion.h"
#include "platform/base/exceptions.h"

namespace kuv {

namespace {

constexpr double kClosingTolerance = 1e-5;
constexpr int kHalfPointCount = kBezierPixelPointCount / 2;

using Points = std::span<const tagsu_dPOINT>;

std::vector<tagsu_dPOINT> ToVector(const DesignPointList& path) { return {path.begin(), path.end()}; }

const tagsu_dPOINT& At(Points points, int k) {
  if (k < 0 || std::size_t(k) >= points.size()) throw CInvalidArgException();
  return points[std::size_t(k)];
}

bool Has(Points points, int k) { return k >= 0 && std::size_t(k) < points.size(); }
bool IsAnchorKind(BYTE kind) { return kind == kPointBezier || kind == kPointBezierInRun; }
bool IsControl(Points points, int k) { return Has(points, k) && points[std::size_t(k)].kind == kPointBezierControl; }

int TruncToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return int(v);
}

// The 14 integer points of the group of four, worked from the minimum corner of the truncated points.
PixelPointArray GroupPixelPoints(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2,
                                 const tagsu_dPOINT& p3) {
  const int x[4] = {TruncToInt(p0.x), TruncToInt(p1.x), TruncToInt(p2.x), TruncToInt(p3.x)};
  const int y[4] = {TruncToInt(p0.y), TruncToInt(p1.y), TruncToInt(p2.y), TruncToInt(p3.y)};
  const int minX = *std::min_element(x, x + 4);
  const int minY = *std::min_element(y, y + 4);
  PixelPointArray pixels;
  AppendBezierPixelPointsD(double(x[0]) - minX, double(y[0]) - minY, double(x[1]) - minX, double(y[1]) - minY,
                           double(x[2]) - minX, double(y[2]) - minY, double(x[3]) - minX, double(y[3]) - minY, minX,
                           minY, pixels);
  return pixels;
}

tagsu_dPOINT PointOf(const CPoint& q, const tagsu_dPOINT& attributes) {
  tagsu_dPOINT p = attributes;
  p.x = q.x;
  p.y = q.y;
  return p;
}

void AppendGroupAt(Points points, int k, DesignPointList& out) {
  const tagsu_dPOINT group[4] = {At(points, k), At(points, k + 1), At(points, k + 2), At(points, k + 3)};
  AppendFlattenedSegmentPoints(out, group, tagsu_dPOINT{});
}

// The walk of both range copies; `clamped` holds the indices inside the path and flattens a line point that
// starts a Bezier group too.
void CopyRange(Points points, int i, int j, BYTE reverse, DesignPointList& out, bool clamped) {
  if (i < 0 || j < 0) return;
  if (clamped) {
    if (points.empty()) return;
    const int last = int(points.size()) - 1;
    i = std::min(i, last);
    j = std::min(j, last);
  }
  DesignPointList reversed;
  DesignPointList& target = reverse ? reversed : out;
  for (int k = i; k <= j;) {
    const tagsu_dPOINT& q = At(points, k);
    if (k == j) {
      target.AddTail(q);
      break;
    }
    if (q.kind == kPointLine) {
      if (clamped && k + 3 <= j && IsControl(points, k + 1) && IsControl(points, k + 2) &&
          IsAnchorKind(At(points, k + 3).kind)) {
        AppendGroupAt(points, k, target);
        k += 3;
        continue;
      }
      target.AddTail(q);
      target.AddTail(At(points, k + 1));
      k += 1;
    } else if (IsAnchorKind(q.kind)) {
      const BYTE nextKind = At(points, k + 1).kind;
      if (k + 1 < j && (nextKind == kPointLine || IsAnchorKind(nextKind))) {
        target.AddTail(q);
        target.AddTail(At(points, k + 1));
        k += 1;
      } else if (k + 2 < j) {
        AppendGroupAt(points, k, target);
        k += 3;
      } else {
        target.AddTail(q);
        k += 1;
      }
    } else {
      k += 1;  // control points and arc points are never copied on their own
    }
  }
  if (reverse) {
    for (POSITION pos = reversed.GetTailPosition(); pos != nullptr;) out.AddTail(reversed.GetPrev(pos));
  }
}

void SplitGroup(Points points, int k, DesignPointList& out1, DesignPointList& out2, BYTE atHead) {
  if (!Has(points, k + 3) || k < 0 || !IsAnchorKind(points[std::size_t(k)].kind) || !IsControl(points, k + 1) ||
      !IsControl(points, k + 2)) {
    return;
  }
  const PixelPointArray pixels =
      GroupPixelPoints(points[std::size_t(k)], points[std::size_t(k + 1)], points[std::size_t(k + 2)],
                       points[std::size_t(k + 3)]);
  const tagsu_dPOINT plain;
  const POSITION head1 = out1.GetHeadPosition();
  const POSITION head2 = out2.GetHeadPosition();
  for (int i = 0; i < kHalfPointCount; ++i) {
    const tagsu_dPOINT first = PointOf(pixels[i], plain);
    const tagsu_dPOINT second = PointOf(pixels[kBezierPixelPointCount - 1 - i], plain);
    if (atHead) {
      out1.InsertBefore(head1, first);
      out2.InsertBefore(head2, second);
    } else {
      out1.AddTail(first);
      out2.AddTail(second);
    }
  }
}

bool HoldsArcOrBezier(const DesignPointList& path) {
  return std::any_of(path.begin(), path.end(),
                     [](const tagsu_dPOINT& p) { return p.kind == kPointBezier || p.kind == kPointArcStart; });
}

// The path as it is joined: when it holds a Bezier anchor or an arc and must be converted, its refitted flattened
// curve (the flattened points when the refit gives nothing).
DesignPointList JoinForm(const DesignPointList& path, bool convert) {
  if (!convert || !HoldsArcOrBezier(path)) return path;
  DesignPointList flat;
  OutlineToPolylineCoarse(path, flat, 0);
  DesignPointList refitted;
  RefitCurvePath(flat, refitted);
  return refitted.IsEmpty() ? flat : refitted;
}

void AppendReversed(const DesignPointList& from, DesignPointList& to) {
  for (POSITION pos = from.GetTailPosition(); pos != nullptr;) to.AddTail(from.GetPrev(pos));
}

}  // namespace

void SplitOutlineAtIndices(WORD start, const DividingLineList& lines, const DesignPointList& outline,
                           DesignPointList& firstRun, DesignPointList& secondRun, WORD end) {
  const int n = int(outline.GetCount());
  const int g = int(lines.GetCount());
  int h = g >= 1 ? n + 2 - 2 * g : n;
  if (start < 1 || end < 1 || end - 1 >= h || start - 1 >= h) return;
  int s = start - 1;
  int e = end - 1;

  std::vector<tagsu_dPOINT> copy;
  if (g > 1) {
    DesignPointList inserted;
    InsertDividingPoints(inserted, outline, e, s, lines);
    copy = ToVector(inserted);
  } else {
    copy = ToVector(outline);
  }
  const Points p(copy);
  h = int(p.size());
  const int m = h;
  if (h >= 2 && std::fabs(p.front().x - p.back().x) <= kClosingTolerance &&
      std::fabs(p.front().y - p.back().y) <= kClosingTolerance) {
    --h;
  }
  auto isAnchor = [&](int k) { return IsAnchorKind(At(p, k).kind); };

  DesignPointList a;
  DesignPointList b;
  if (e < s) {
    CopyRange(p, e, s, 0, a, false);
    CopyRange(p, 0, isAnchor(e) ? e : e - 1, 1, b, false);
    const bool fromMark = isAnchor(s) && (s + 1 >= h || At(p, s + 1).kind != kPointLine);
    CopyRange(p, fromMark ? s : s + 1, h - 1, 1, b, false);
  } else {
    CopyRange(p, s, e, 1, a, false);
    if (isAnchor(e) && IsControl(p, e + 1)) {
      if (e + 3 < m && IsControl(p, e + 2)) {
        CopyRange(p, e + 3, m - 1, 0, b, false);
        SplitGroup(p, e, a, b, 1);
      } else {
        CopyRange(p, e, m - 1, 1, b, false);
      }
    } else {
      CopyRange(p, e + 1, m - 1, 0, b, false);
    }
    // The part before the start mark closes the second run.
    if (s == 0) {
      CopyRange(p, 0, 0, 0, b, false);
    } else if (s >= 3 && IsControl(p, s - 1) && IsControl(p, s - 2)) {
      CopyRange(p, 0, s - 3, 0, b, false);
      SplitGroup(p, s - 3, b, a, 0);
    } else {
      CopyRange(p, 0, At(p, s).kind != kPointLine ? s : s - 1, 0, b, false);
    }
  }
  firstRun.AddTail(&a);
  secondRun.AddTail(&b);
}

void InsertDividingPoints(DesignPointList& copy, const DesignPointList& outline, int& end, int& start,
                          const DividingLineList& lines) {
  copy.RemoveAll();
  std::vector<POSITION> original;
  std::vector<POSITION> mapped;
  for (POSITION pos = outline.GetHeadPosition(); pos != nullptr;) {
    original.push_back(pos);
    mapped.push_back(copy.AddTail(outline.GetNext(pos)));
  }
  std::vector<int> insertedAfter(original.size(), 0);
  auto insert = [&](std::size_t k, const tagsu_dPOINT& point) {
    int index = int(k);
    for (std::size_t j = 0; j < k; ++j) index += insertedAfter[j];
    POSITION at = mapped[k];
    columnengine::InsertPointIntoPath(point.x, point.y, at, copy);
    ++insertedAfter[k];
    const int inserted = index + 1;
    if (inserted <= start) ++start;
    if (inserted <= end) ++end;
  };
  for (const DividingLine& line : lines) {
    for (std::size_t k = 0; k < original.size(); ++k) {
      if (original[k] == line.first) insert(k, line.start);
      if (original[k] == line.second) insert(k, line.end);
    }
  }
}

void CopyPathRange(int first, DesignPointList& out, const DesignPointList& path, int last, BYTE reverse) {
  if (first < 0 || last < 0) return;
  const std::vector<tagsu_dPOINT> points = ToVector(path);
  CopyRange(points, first, last, reverse, out, false);
}

void CopyPathRangeClamped(int first, const DesignPointList& path, int last, DesignPointList& out, BYTE reverse) {
  if (first < 0 || last < 0) return;
  const std::vector<tagsu_dPOINT> points = ToVector(path);
  CopyRange(points, first, last, reverse, out, true);
}

void AppendFlattenedSegmentPoints(DesignPointList& out, const tagsu_dPOINT group[4], const tagsu_dPOINT& attributes) {
  const PixelPointArray pixels = GroupPixelPoints(group[0], group[1], group[2], group[3]);
  for (INT_PTR i = 0; i < pixels.GetSize(); ++i) out.AddTail(PointOf(pixels[i], attributes));
}

void SplitBezierGroupAtCut(int first, DesignPointList& out1, const DesignPointList& path, DesignPointList& out2,
                           BYTE atHead) {
  const std::vector<tagsu_dPOINT> points = ToVector(path);
  SplitGroup(points, first, out1, out2, atHead);
}

void JoinControlPaths(DesignPointList& first, const DesignPointList& second, BYTE mode) {
  if (&first == &second) {
    const DesignPointList copy(second);
    JoinControlPaths(first, copy, mode);
    return;
  }
  switch (mode) {
    case 1: {
      const DesignPointList head = JoinForm(first, true);
      const DesignPointList tail = JoinForm(second, true);
      first.RemoveAll();
      AppendReversed(head, first);
      for (const tagsu_dPOINT& p : tail) first.AddTail(p);
      break;
    }
    case 2:
      for (POSITION pos = second.GetTailPosition(); pos != nullptr;) first.AddHead(second.GetPrev(pos));
      break;
    case 3:
      for (const tagsu_dPOINT& p : second) first.AddTail(p);
      break;
    case 4:
      AppendReversed(JoinForm(second, true), first);
      break;
    default:
      break;
  }
}

}  // namespace kuv
