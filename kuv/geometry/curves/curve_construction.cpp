#include "kuv/geometry/curves/curve_construction.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/geometry/curves/bezier_arc_helpers.h"
#include "kuv/geometry/curves/three_point_arcs.h"

namespace kuv {

namespace {

tagxypoint XY(const tagsu_dPOINT& p) { return {p.x, p.y}; }

tagsu_dPOINT Point(const tagxypoint& p, BYTE kind, BYTE mark = 0) {
  tagsu_dPOINT point;
  point.x = p.x;
  point.y = p.y;
  point.kind = kind;
  point.mark = mark;
  return point;
}

std::array<tagxypoint, 4> Packed(std::span<const tagsu_dPOINT, 4> piece) {
  return {XY(piece[0]), XY(piece[1]), XY(piece[2]), XY(piece[3])};
}

// The split of a piece at 0.5 (de Casteljau at one half is always defined).
std::array<tagxypoint, 7> Halves(std::span<const tagsu_dPOINT, 4> piece) {
  const std::array<tagxypoint, 4> packed = Packed(piece);
  std::array<tagxypoint, 7> split{};
  SplitBezierAt(packed, split, 0.5);
  return split;
}

}  // namespace

POSITION EllipseToBezierPath(DesignPointList& list, const tagsu_dPOINT& a, const tagsu_dPOINT& b,
                             const tagsu_dPOINT& c) {
  list.RemoveAll();
  const tagxypoint pa = XY(a), pb = XY(b), pc = XY(c);
  const tagxypoint opposite{pa.x + pc.x - pb.x, pa.y + pc.y - pb.y};  // B turned by pi about the centre
  std::array<tagxypoint, 4> upper{}, lower{};
  EllipseArcHandles(pa, pb, pc, upper);
  EllipseArcHandles(pc, opposite, pa, lower);
  list.AddTail(Point(pa, kPointBezier));
  list.AddTail(Point(upper[0], kPointBezierControl));
  list.AddTail(Point(upper[1], kPointBezierControl));
  list.AddTail(Point(pb, kPointBezierInRun));
  list.AddTail(Point(upper[2], kPointBezierControl));
  list.AddTail(Point(upper[3], kPointBezierControl));
  list.AddTail(Point(pc, kPointBezierInRun));
  list.AddTail(Point(lower[0], kPointBezierControl));
  list.AddTail(Point(lower[1], kPointBezierControl));
  list.AddTail(Point(opposite, kPointBezierInRun));
  list.AddTail(Point(lower[2], kPointBezierControl));
  list.AddTail(Point(lower[3], kPointBezierControl));
  return list.AddTail(Point(pa, kPointLine));
}

bool SplitBezierToSevenPoints(std::span<tagsu_dPOINT, 7> out, std::span<const tagsu_dPOINT, 4> piece, double t) {
  static constexpr BYTE kKinds[7] = {kPointBezier,        kPointBezierControl, kPointBezierControl, kPointBezierInRun,
                                     kPointBezierControl, kPointBezierControl, kPointLine};
  const bool inside = t > 0 && t < 1;
  if (inside) {
    const std::array<tagxypoint, 4> packed = Packed(piece);
    std::array<tagxypoint, 7> split{};
    SplitBezierAt(packed, split, t);
    for (int i = 0; i < 7; ++i) {
      out[i].x = split[i].x;
      out[i].y = split[i].y;
    }
  }
  for (int i = 0; i < 7; ++i) {
    out[i].kind = kKinds[i];
    out[i].mark = 0;
  }
  return inside;
}

void AppendBezierHalves(std::span<const tagsu_dPOINT, 4> piece, DesignPointList& list) {
  const std::array<tagxypoint, 7> split = Halves(piece);
  list.AddTail(piece[0]);
  for (int i = 1; i <= 5; ++i) list.AddTail(Point(split[i], kPointLine, 3));
  list.AddTail(piece[3]);
}

POSITION InsertBezierHalves(std::span<const tagsu_dPOINT, 4> piece, POSITION position, DesignPointList& list) {
  const std::array<tagxypoint, 7> split = Halves(piece);
  for (int i = 1; i <= 5; ++i) position = list.InsertAfter(position, Point(split[i], kPointLine));
  return position;
}

bool PolylineToStraightBeziers(std::span<const tagsu_dPOINT, 3> p, std::span<tagsu_dPOINT, 7> out) {
  const tagxypoint first{(p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2};
  const tagxypoint second{(p[1].x + p[2].x) / 2, (p[1].y + p[2].y) / 2};
  out[0] = Point(XY(p[0]), kPointBezier, p[0].mark);
  out[1] = Point(first, kPointBezierControl);
  out[2] = Point(first, kPointBezierControl);
  out[3] = Point(XY(p[1]), kPointBezierInRun, p[1].mark);
  out[4] = Point(second, kPointBezierControl);
  out[5] = Point(second, kPointBezierControl);
  out[6] = Point(XY(p[2]), kPointLine, p[2].mark);
  return true;
}

void AppendBoxEllipse(DesignPointList& list, const tagsu_dBOX& box) {
  const double midX = (box.min.x + box.max.x) / 2, midY = (box.min.y + box.max.y) / 2;
  list.AddTail(Point({box.min.x, midY}, kPointEllipse));
  list.AddTail(Point({midX, box.min.y}, kPointEllipseBox));
  list.AddTail(Point({box.max.x, midY}, kPointLine));
}

void ComputeCurveHandles(const tagsu_dPOINT& previous, const tagsu_dPOINT& node, const tagsu_dPOINT& next,
                         std::span<tagsu_dPOINT, 4> out, const tagsu_dPOINT* after) {
  std::array<tagxypoint, 4> handles{};
  if (std::fabs(previous.x - node.x) < kPlanarEpsilon && std::fabs(previous.y - node.y) < kPlanarEpsilon) {
    // The quarter turns are taken about the chord's ends; a positive angle turns clockwise.
    const auto turned = [](const tagsu_dPOINT& from, const tagsu_dPOINT& to, double angle) {
      tagxypoint p{from.x + (to.x - from.x) * 2 / 3, from.y + (to.y - from.y) * 2 / 3};
      RotatePointAboutCentre(p.x, p.y, from.x, from.y, angle);
      return p;
    };
    handles[0] = turned(node, next, kHalfPi);
    handles[3] = turned(node, next, -kHalfPi);
    handles[1] = turned(next, node, -kHalfPi);
    handles[2] = turned(next, node, kHalfPi);
  } else {
    // Walked from the point after next back through next and the node towards the previous one.
    const tagxypoint afterXY = after != nullptr ? XY(*after) : tagxypoint{};
    ThreePointCurveHandles(XY(node), XY(previous), handles, XY(next), after != nullptr ? &afterXY : nullptr);
  }
  for (int i = 0; i < 4; ++i) {
    out[i].x = handles[i].x;
    out[i].y = handles[i].y;
  }
}

void ComputeTangentHandles(const tagsu_dPOINT& node, const tagsu_dPOINT& reference, const tagsu_dPOINT* previous,
                           std::span<tagsu_dPOINT, 4> out, const tagsu_dPOINT& next, const tagsu_dPOINT* following) {
  if (previous == nullptr) return;
  std::array<tagxypoint, 4> handles = {XY(out[0]), XY(out[1]), XY(out[2]), XY(out[3])};
  const tagxypoint followingXY = following != nullptr ? XY(*following) : tagxypoint{};
  CornerHandles(XY(reference), handles, XY(next), XY(node), XY(*previous),
                following != nullptr ? &followingXY : nullptr);
  for (int i = 0; i < 4; ++i) {
    out[i].x = handles[i].x;
    out[i].y = handles[i].y;
  }
}

void ShapeRecordToOutline(std::span<const tagsu_dPOINT, 3> arc, DesignPointList& list) {
  list.RemoveAll();
  std::array<tagsu_dPOINT, 7> points{};
  ArcRecordToBezierPoints(points, arc);
  for (const tagsu_dPOINT& p : points) list.AddTail(p);
}

void ArcRecordToBezierPoints(std::span<tagsu_dPOINT, 7> out, std::span<const tagsu_dPOINT, 3> arc) {
  static constexpr BYTE kKinds[6] = {kPointBezier,      kPointBezierControl, kPointBezierControl,
                                     kPointBezierInRun, kPointBezierControl, kPointBezierControl};
  tagxypoint middle = XY(arc[1]);
  std::array<tagxypoint, 7> pieces{};
  ThreePointArcToBeziers(XY(arc[0]), middle, XY(arc[2]), pieces);
  for (int i = 0; i < 6; ++i) out[i] = Point(pieces[i], kKinds[i]);
  const BYTE endKind = arc[2].kind == kPointArcStart ? BYTE(kPointBezier) : arc[2].kind;
  out[6] = Point(pieces[6], endKind, arc[2].mark);
}

BYTE ArcControlPoints(std::span<tagsu_dPOINT, 4> out, std::span<tagsu_dPOINT, 3> arc) {
  tagxypoint middle = XY(arc[1]);
  std::array<tagxypoint, 4> handles{};
  const BYTE result = ThreePointArcToBezierHandles(XY(arc[0]), middle, XY(arc[2]), handles);
  arc[1].x = middle.x;
  arc[1].y = middle.y;
  for (int i = 0; i < 4; ++i) out[i] = Point(handles[i], 0);
  return result;
}

void ArcThroughThreePointsToList(DesignPointList& list, std::span<const tagsu_dPOINT, 3> arc) {
  const tagsu_dPOINT &first = arc[0], &middle = arc[1], &last = arc[2];
  list.AddTail(Point(XY(first), 0));
  double cx = 0, cy = 0, radius = 0;
  if (GetThreePointCircle(first.x, middle.x, last.x, first.y, middle.y, last.y, cx, cy, radius) == 0 &&
      radius > kPlanarEpsilon) {
    double step = 1.6 / radius;
    SetRadiusSignByTurn(first.x, first.y, middle.x, middle.y, last.x, last.y, step);
    const double cosine = std::cos(step), sine = std::sin(step);
    // The walk passes within 2 of the end on its first turn; the bound only guards against non-finite input.
    const double maxSteps = std::ceil(kTwoPi * radius / 1.6) + 2;
    tagxypoint p = XY(first);
    for (double n = 0; n < maxSteps; ++n) {
      const double dx = p.x - cx, dy = p.y - cy;
      p = {cx + dx * cosine - dy * sine, cy + dx * sine + dy * cosine};
      list.AddTail(Point(p, 0));
      if (std::fabs(p.x - last.x) < 2 && std::fabs(p.y - last.y) < 2) break;
    }
  }
  list.AddTail(Point(XY(last), 0));
}

int IsPointOnArc(const tagsu_dPOINT& point, double tolerance, std::span<const tagsu_dPOINT, 3> arc,
                 tagsu_dPOINT* nearest) {
  const std::array<tagxypoint, 3> packed = {XY(arc[0]), XY(arc[1]), XY(arc[2])};
  if (nearest == nullptr) return IsPointOnThreePointArc(packed, XY(point), tolerance);
  std::array<tagxypoint, 2> split{};
  std::span<tagxypoint, 2> splitSpan(split);
  const int result = IsPointOnThreePointArc(packed, XY(point), tolerance, &splitSpan);
  if (result >= 2) {
    const tagxypoint& moved = result == 2 ? split[1] : split[0];
    nearest->x = moved.x;
    nearest->y = moved.y;
  }
  return result;
}

void ExtendBoxByArc(tagsu_dBOX& box, int x0, int y0, int x1, int y1, int x2, int y2) {
  tagxypoint min, max;
  GetThreePointArcBox({double(x0), double(y0)}, {double(x1), double(y1)}, {double(x2), double(y2)}, min, max);
  box.min.x = std::min(box.min.x, min.x);
  box.min.y = std::min(box.min.y, min.y);
  box.max.x = std::max(box.max.x, max.x);
  box.max.y = std::max(box.max.y, max.y);
}

}  // namespace kuv
