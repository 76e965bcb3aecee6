#include "kuv/stitch/columnengine/smart_corners.h"

#include <array>
#include <cmath>

#include "kuv/geometry/curves/three_point_arcs.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/design_angles.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/rail_searches.h"
#include "kuv/stitch/columnengine/run_limits.h"

namespace kuv::columnengine {

namespace {

// The mitre's seam point lies this far off the middle of the rung.
constexpr double kSeamOffset = 1.0;

// One corner as both rails see it: their pieces either side, and which rail is inside.
struct Corner {
  double angle = 0;
  DesignPointList* inner = nullptr;
  DesignPointList* outer = nullptr;
  CornerPieces innerPieces;
  CornerPieces outerPieces;

  tagsu_dPOINT& InnerStart() const { return inner->GetAt(innerPieces.outgoingStart); }
  tagsu_dPOINT& OuterStart() const { return outer->GetAt(outerPieces.outgoingStart); }
};

// Walks the angle list and both rails together, handing each corner (with the first rail as its inner rail) to
// `treat(corner, index)`; the walk ends when either rail runs out.
template <class Treat>
void WalkCorners(DesignPointList& first, DesignPointList& second, const AngleList& angles, Treat&& treat) {
  POSITION firstAt = first.GetHeadPosition();
  POSITION secondAt = second.GetHeadPosition();
  int index = 0;
  for (POSITION angle = angles.GetHeadPosition(); angle != nullptr && firstAt != nullptr && secondAt != nullptr;
       ++index) {
    Corner corner;
    corner.angle = angles.GetNext(angle);
    corner.inner = &first;
    corner.outer = &second;
    corner.innerPieces = FindCornerPieces(first, firstAt);
    corner.outerPieces = FindCornerPieces(second, secondAt);
    if (corner.innerPieces.outgoingEnd == nullptr || corner.outerPieces.outgoingEnd == nullptr) return;
    firstAt = StepAlong(first, corner.innerPieces.outgoingEnd, true);
    secondAt = StepAlong(second, corner.outerPieces.outgoingEnd, true);
    if (corner.innerPieces.incomingEnd == nullptr || corner.outerPieces.incomingEnd == nullptr) continue;
    treat(corner, index);
  }
}

// Left turns keep the first rail inside; right turns swap the rails. False when the corner is not sharp enough.
bool FaceInside(Corner& corner, double threshold) {
  if (corner.angle <= threshold) return true;
  if (kTwoPi - corner.angle > threshold) return false;
  std::swap(corner.inner, corner.outer);
  std::swap(corner.innerPieces, corner.outerPieces);
  return true;
}

// Marks the overlap `length` past the first cut along the outer rail's section before the corner, and the same
// point moved across to the inner rail.
void MarkCapOverlap(const Corner& corner, POSITION firstCut, double length) {
  if (!IsUsableLength(length)) return;
  DesignPointList& outer = *corner.outer;
  const tagsu_dPOINT cut = outer.GetAt(firstCut);
  const tagsu_dPOINT& innerCorner = corner.inner->GetAt(corner.innerPieces.incomingEnd);
  double remaining = length;
  tagsu_dPOINT overlap = PlainPoint(0, 0);
  const POSITION end =
      WalkRailSegments(outer, firstCut, corner.outerPieces.incomingEnd, true, [&](POSITION u, POSITION v) {
        const double segment = PointDistance(outer.GetAt(u), outer.GetAt(v));
        if (segment < remaining) {
          remaining -= segment;
          return false;
        }
        PointAtDistanceTowards(outer.GetAt(u), outer.GetAt(v), remaining, overlap);
        return true;
      });
  if (end == nullptr) return;
  overlap.mark = kRailCapOverlap;
  outer.InsertBefore(end, overlap);
  overlap.x += innerCorner.x - cut.x;
  overlap.y += innerCorner.y - cut.y;
  corner.inner->InsertAfter(corner.innerPieces.incomingEnd, overlap);
}

void CapCorner(Corner& corner, double overlap) {
  if (corner.InnerStart().mark >= kRailJoint || corner.OuterStart().mark >= kRailJoint) return;
  const tagsu_dPOINT inner = corner.InnerStart();
  const double g = VectorDirectionAngle(inner, corner.OuterStart());
  const double w = PointDistance(inner, corner.OuterStart());
  const tagsu_dPOINT lineStart = PointInDirection(inner, g - kHalfPi, w);
  const tagsu_dPOINT lineEnd = PointInDirection(inner, g + kHalfPi, w);

  const DesignPointList& outer = *corner.outer;
  const CornerPieces& innerPieces = corner.innerPieces;
  const CornerPieces& outerPieces = corner.outerPieces;
  const auto isCapped = [&](POSITION pos) { return pos != nullptr && corner.inner->GetAt(pos).mark == kRailCapCorner; };
  POSITION before = nullptr, after = nullptr;
  tagsu_dPOINT firstCut, secondCut;
  if (!FindRailCrossingUpToCut(outer, outerPieces.incomingEnd, outerPieces.incomingStart, false,
                               isCapped(innerPieces.incomingStart), lineStart, lineEnd, before, firstCut) ||
      !FindRailCrossingUpToCut(outer, outerPieces.outgoingStart, outerPieces.outgoingEnd, true,
                               isCapped(innerPieces.outgoingEnd), lineStart, lineEnd, after, secondCut)) {
    return;
  }
  firstCut.mark = secondCut.mark = kRailCapCut;
  const POSITION firstCutAt = corner.outer->InsertAfter(before, firstCut);
  corner.outer->InsertBefore(after, secondCut);
  corner.inner->GetAt(innerPieces.incomingEnd).mark = kRailCapCorner;
  corner.InnerStart().mark = kRailCapCorner;
  MarkCapOverlap(corner, firstCutAt, overlap);
}

// The flattened arc through the three points, its first point left out.
DesignPointList MitreArc(const tagsu_dPOINT& start, const tagsu_dPOINT& middle, const tagsu_dPOINT& end) {
  tagxypoint through{middle.x, middle.y};
  std::array<tagxypoint, 7> controls;
  ThreePointArcToBeziers({start.x, start.y}, through, {end.x, end.y}, controls);
  DesignPointList chain(7), arc;
  for (const tagxypoint& c : controls) chain.AddTail(PlainPoint(c.x, c.y));
  FlattenBezierPath(chain, kPieceTolerance, arc);
  if (!arc.IsEmpty()) arc.RemoveHead();
  for (tagsu_dPOINT& point : arc) {
    point.kind = 0;
    point.mark = kRailMitreArc;
  }
  return arc;
}

tagsu_dPOINT Marked(tagsu_dPOINT point, BYTE role) {
  point.mark = role;
  return point;
}

// `side` is +1 when the first rail is inside (a left turn), -1 when the second is: the mitre mirrors.
void MitreCorner(const Corner& corner, double overlap, double side) {
  DesignPointList& rail = *corner.inner;
  const POSITION previousEnd = corner.innerPieces.incomingEnd;
  const POSITION cornerAt = corner.innerPieces.outgoingStart;
  const tagsu_dPOINT a = corner.InnerStart();
  const tagsu_dPOINT d = corner.OuterStart();
  const double g = VectorDirectionAngle(a, d);
  const double h = corner.angle / 2;
  const double r = PointDistance(a, d) * std::sin(h);
  const tagsu_dPOINT m = PlainPoint((a.x + d.x) / 2, (a.y + d.y) / 2);
  // The inner corner points: in a left turn the end of the section before may differ from the corner point.
  const bool joined = side < 0 || SamePlace(rail.GetAt(previousEnd), a);

  rail.GetAt(previousEnd).mark = kRailMitreCorner;
  rail.GetAt(cornerAt).mark = kRailMitreCorner;
  rail.InsertAfter(previousEnd, Marked(PointInDirection(a, g + kHalfPi - h, r), kRailMitreEnd));
  DesignPointList first =
      MitreArc(a, PointInDirection(m, g + side * kHalfPi, overlap), PlainPoint((d.x + m.x) / 2, (d.y + m.y) / 2));
  first.AddTail(Marked(PlainPoint(d.x, d.y), kRailMitreArc));
  POSITION after = previousEnd;
  for (const tagsu_dPOINT& point : first) after = rail.InsertAfter(after, point);
  rail.InsertBefore(cornerAt, Marked(PointInDirection(a, g - kHalfPi + h, r), kRailMitreEnd));
  const tagsu_dPOINT seam = PointInDirection(m, g - side * kHalfPi, kSeamOffset);
  if (joined) {
    for (const tagsu_dPOINT& point : {PlainPoint(a.x, a.y), seam, PlainPoint(d.x, d.y)}) {
      rail.InsertBefore(cornerAt, Marked(point, kRailMitreArc));
    }
    return;
  }
  const DesignPointList second = MitreArc(a, seam, d);
  for (POSITION pos = second.GetTailPosition(); pos != nullptr;) rail.InsertBefore(cornerAt, second.GetPrev(pos));
}

}  // namespace

void ApplySmartCorners(DesignPointList& first, const tagEffectParamBlock& effects, DesignPointList& second,
                       const AngleList& angles) {
  const tagAngleEffectParm& corner = effects.m_AngleEffect;
  if (corner.m_bCap) {
    ApplyCapCorners(first, second, angles, corner.m_dCapAngle * kRadiansPerDegree, corner.m_dCapOverlap * 10);
  }
  if (corner.m_bMiter) {
    ApplyMitreCorners(first, second, angles, corner.m_dMiterAngle * kRadiansPerDegree, corner.m_dMiterOverlap * 10);
  }
}

void ApplyCapCorners(DesignPointList& first, DesignPointList& second, const AngleList& angles, double threshold,
                     double overlap) {
  WalkCorners(first, second, angles, [&](Corner& corner, int) {
    if (FaceInside(corner, threshold)) CapCorner(corner, overlap);
  });
}

void ApplyMitreCorners(DesignPointList& first, DesignPointList& second, const AngleList& angles, double threshold,
                       double overlap) {
  WalkCorners(first, second, angles, [&](Corner& corner, int index) {
    if (index == 0) return;
    const DesignPointList* inner = corner.inner;
    if (FaceInside(corner, threshold)) MitreCorner(corner, overlap, corner.inner == inner ? 1.0 : -1.0);
  });
}

}  // namespace kuv::columnengine
