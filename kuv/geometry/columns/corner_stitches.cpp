#include "kuv/geometry/columns/corner_stitches.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "kuv/geometry/columns/column_vectors.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/columns/rail_pairing.h"
#include "kuv/geometry/columns/satin_walker.h"

namespace kuv {
namespace {

using railgeom::DesignPointVector;
using railgeom::DistanceBetweenPoints;

// Curves of the tip are flattened this finely and then densified to steps of at most 0.1.
constexpr double kTipFlatness = 0.0001;
// Pairs between the streams of a corner: dense division only, with the corner's density factor.
constexpr BYTE kCornerDenseDivision = 1;
constexpr double kCornerDensity = 8.0;

void Densify(DesignPointVector& rail) {
  DesignPointVector all;
  railgeom::DensifyPointVector(rail, all);
}

DesignPointVector FlattenedCurve(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2,
                                 const tagsu_dPOINT& p3) {
  DesignPointList controls;
  for (const tagsu_dPOINT* p : {&p0, &p1, &p2, &p3}) controls.AddTail(*p);
  DesignPointList flat;
  FlattenBezierPath(controls, kTipFlatness, flat);
  DesignPointVector curve(flat.begin(), flat.end());
  Densify(curve);
  return curve;
}

tagsu_dPOINT Midpoint(const tagsu_dPOINT& a, const tagsu_dPOINT& b) {
  tagsu_dPOINT m = a;
  m.x = (a.x + b.x) / 2;
  m.y = (a.y + b.y) / 2;
  return m;
}

// The side point of guide point i at distance w, across the direction to the point two places on: the right-hand
// one (centre - w n, n the direction turned counter-clockwise) or the left-hand one.
tagsu_dPOINT GuideSidePoint(const DesignPointVector& guide, std::size_t i, double w, bool rightHand) {
  const tagsu_dPOINT& p = guide[i];
  const tagsu_dPOINT& towards = guide[std::min(i + 2, guide.size() - 1)];
  tagsu_dPOINT left = p;
  tagsu_dPOINT right = p;
  railgeom::PerpendicularPairAt(w, p, towards, left, right);
  return rightHand ? right : left;
}

// The two inner curves from the guide's start to its tip: the first bulges 0.6 and 0.2 half widths off the guide,
// the second 0.2 and 0.2 / 3 to the other side.
struct InnerCurves {
  DesignPointVector into;
  DesignPointVector outOf;
};

InnerCurves BuildInnerCurves(const DesignPointVector& guide, double halfWidth, BYTE innerIsSide1) {
  const std::size_t n = guide.size();
  const std::size_t middle = n / 2;
  const std::size_t late = n / 4 + n / 2;
  const bool firstRight = innerIsSide1 == 1;
  InnerCurves curves;
  curves.into = FlattenedCurve(guide.front(), GuideSidePoint(guide, middle, 0.6 * halfWidth, firstRight),
                               GuideSidePoint(guide, late, 0.2 * halfWidth, firstRight), guide.back());
  curves.outOf = FlattenedCurve(guide.front(), GuideSidePoint(guide, middle, 0.2 * halfWidth, !firstRight),
                                GuideSidePoint(guide, late, 0.2 / 3 * halfWidth, !firstRight), guide.back());
  return curves;
}

void Append(DesignPointVector& to, const DesignPointVector& from) { to.insert(to.end(), from.begin(), from.end()); }

void AppendReversed(DesignPointVector& to, const DesignPointVector& from) {
  to.insert(to.end(), from.rbegin(), from.rend());
}

const ColumnRail& InnerLead(const tagColumnPiece& c) { return c.bInnerIsSide1 == 1 ? c.vecLeadRail1 : c.vecLeadRail2; }
const ColumnRail& OuterLead(const tagColumnPiece& c) { return c.bInnerIsSide1 == 1 ? c.vecLeadRail2 : c.vecLeadRail1; }
const ColumnRail& InnerTrail(const tagColumnPiece& c) {
  return c.bInnerIsSide1 == 1 ? c.vecTrailRail1 : c.vecTrailRail2;
}
const ColumnRail& OuterTrail(const tagColumnPiece& c) {
  return c.bInnerIsSide1 == 1 ? c.vecTrailRail2 : c.vecTrailRail1;
}

void PairStreams(DesignPointVector& inner, DesignPointVector& outer, double s, DesignPointVector& toInner,
                 DesignPointVector& toOuter) {
  railgeom::PairRailsForSatin(kCornerDenseDivision, kCornerDensity, inner, outer, s, toInner, toOuter);
}

// The pairs from ptA to the points of vecRail1: inner (ptA) points and rail points, equally many.
void MatchFan(const tagColumnPiece& corner, double s, DesignPointVector& toRail, DesignPointVector& toTip) {
  cornerfan::ResampleRailPair(DesignPointVector{corner.ptA}, corner.vecRail1, s, toRail, toTip);
}

// Neither rail of a corner may be empty for a tip; with one rail only vecRail1 of `minFanPoints` or more is fanned.
bool IsFan(const tagColumnPiece& corner, std::size_t minFanPoints) {
  return corner.vecRail2.empty() && corner.vecRail1.size() >= minFanPoints;
}

}  // namespace

tagsu_dPOINT CornerTipPoint(const tagColumnPiece& corner, double halfWidth) {
  const tagsu_dPOINT& b = corner.ptB;
  const double d = DistanceBetweenPoints(corner.ptCorner, b);
  if (d == 0) return b;
  const double share = d < 2.1 * halfWidth ? 0.5 : halfWidth / d;
  tagsu_dPOINT tip = b;
  tip.x = b.x + share * (corner.ptCorner.x - b.x);
  tip.y = b.y + share * (corner.ptCorner.y - b.y);
  return tip;
}

void StitchCornerPiece(double halfWidth, double s, std::vector<tagsu_dPOINT>& sequence, const tagColumnPiece& corner) {
  const bool innerIsSide1 = corner.bInnerIsSide1 == 1;
  if (corner.vecRail1.empty() || corner.vecRail2.empty()) {
    if (!IsFan(corner, 11)) return;
    DesignPointVector railPoints;
    DesignPointVector tipPoints;
    MatchFan(corner, s, railPoints, tipPoints);
    for (std::size_t i = 0; i < railPoints.size(); ++i) {
      sequence.push_back(innerIsSide1 ? tipPoints[i] : railPoints[i]);
      sequence.push_back(innerIsSide1 ? railPoints[i] : tipPoints[i]);
    }
    return;
  }
  if (DistanceBetweenPoints(corner.ptA, corner.ptB) < 1.0) return;

  const tagsu_dPOINT tip = CornerTipPoint(corner, halfWidth);
  const DesignPointVector guide = FlattenedCurve(corner.ptA, Midpoint(corner.ptA, corner.ptCorner), corner.ptCorner, tip);
  InnerCurves curves = BuildInnerCurves(guide, halfWidth, corner.bInnerIsSide1);

  // Into the tip. The first entries of both lists are placeholders that are never sewn, and the last pair of this
  // half is left to the other half, which reaches the tip too.
  DesignPointVector inner = InnerLead(corner);
  Append(inner, curves.into);
  DesignPointVector outer = OuterLead(corner);
  Append(outer, corner.vecRail1);
  DesignPointVector innerPoints{outer.front()};
  DesignPointVector outerPoints{inner.front()};
  if (inner.size() >= 2) PairStreams(inner, outer, s, innerPoints, outerPoints);
  innerPoints.pop_back();
  outerPoints.pop_back();

  // Out of the tip, built from the far end of the trail rails back to the tip.
  DesignPointVector innerBack;
  AppendReversed(innerBack, InnerTrail(corner));
  Append(innerBack, curves.outOf);
  DesignPointVector outerBack;
  AppendReversed(outerBack, OuterTrail(corner));
  AppendReversed(outerBack, corner.vecRail2);
  DesignPointVector innerBackPoints{innerBack.front()};
  DesignPointVector outerBackPoints{outerBack.front()};
  if (innerBack.size() >= 2) PairStreams(innerBack, outerBack, s, innerBackPoints, outerBackPoints);
  AppendReversed(innerPoints, innerBackPoints);
  AppendReversed(outerPoints, outerBackPoints);

  const std::size_t pairs = std::min(innerPoints.size(), outerPoints.size());
  for (std::size_t k = 1; k < pairs; ++k) {
    sequence.push_back(innerIsSide1 ? innerPoints[k] : outerPoints[k]);
    sequence.push_back(innerIsSide1 ? outerPoints[k] : innerPoints[k]);
  }
}

void StitchClosingCorner(const tagColumnPiece& corner, double s, double halfWidth, std::vector<tagsu_dPOINT>& start1,
                         std::vector<tagsu_dPOINT>& start2, std::vector<tagsu_dPOINT>& end1,
                         std::vector<tagsu_dPOINT>& end2) {
  const bool innerIsSide1 = corner.bInnerIsSide1 == 1;
  if (corner.vecRail1.empty() || corner.vecRail2.empty()) {
    if (!IsFan(corner, 11)) return;
    if (innerIsSide1) {
      MatchFan(corner, s, end2, end1);
    } else {
      MatchFan(corner, s, end1, end2);
    }
    return;
  }
  const double span = DistanceBetweenPoints(corner.ptA, corner.ptB);
  if (span < 1.0) return;

  // A straight guide from ptA towards ptB, stopping short of it.
  const double reach = 0.3 * span > 2 * halfWidth ? halfWidth : 0.15 * span;
  tagsu_dPOINT tip = corner.ptB;
  tip.x = corner.ptB.x + 2 * reach * (corner.ptA.x - corner.ptB.x) / span;
  tip.y = corner.ptB.y + 2 * reach * (corner.ptA.y - corner.ptB.y) / span;
  DesignPointVector guide{corner.ptA, tip};
  Densify(guide);
  InnerCurves curves = BuildInnerCurves(guide, halfWidth, corner.bInnerIsSide1);

  // Into the tip: the end of the column.
  DesignPointVector outer = corner.vecRail1;
  if (curves.into.size() >= 2) {
    PairStreams(curves.into, outer, s, innerIsSide1 ? end1 : end2, innerIsSide1 ? end2 : end1);
  }

  // Out of the tip: the start of the column, listed from the far end of the trail rails.
  DesignPointVector innerBack;
  AppendReversed(innerBack, InnerTrail(corner));
  Append(innerBack, curves.outOf);
  DesignPointVector outerBack;
  AppendReversed(outerBack, OuterTrail(corner));
  AppendReversed(outerBack, corner.vecRail2);
  DesignPointVector& toInner = innerIsSide1 ? start1 : start2;
  DesignPointVector& toOuter = innerIsSide1 ? start2 : start1;
  toInner.push_back(innerBack.front());
  toOuter.push_back(outerBack.front());
  if (innerBack.size() >= 2) PairStreams(innerBack, outerBack, s, toInner, toOuter);
}

namespace cornerfan {
namespace {

// Rebuilt with points at most `gap` apart.
DesignPointVector Resampled(const DesignPointVector& rail, double gap) {
  DesignPointVector dense = rail;
  DesignPointVector all;
  railgeom::DensifyPointVectorBy(dense, all, gap);
  return dense;
}

// The shorter rail follows the longer one's resampling with about as many points.
DesignPointVector ResampledShort(const DesignPointVector& shortRail, double length, std::size_t longCount) {
  if (length < 0.1) return DesignPointVector{shortRail.front()};
  return Resampled(shortRail, 0.01 * double(shortRail.size()) / double(longCount));
}

}  // namespace

void ResampleRailPair(const std::vector<tagsu_dPOINT>& railA, const std::vector<tagsu_dPOINT>& railB, double s,
                      std::vector<tagsu_dPOINT>& toB, std::vector<tagsu_dPOINT>& toA) {
  if (railA.empty() || railB.empty()) return;
  double lengthA = 0;
  double lengthB = 0;
  railgeom::GetPointVectorLength(railA, lengthA);
  railgeom::GetPointVectorLength(railB, lengthB);
  if (lengthA < lengthB) {
    PairRailPoints(s, Resampled(railB, 0.01), ResampledShort(railA, lengthA, railB.size()), toB, toA);
  } else {
    PairRailPoints(s, Resampled(railA, 0.01), ResampledShort(railB, lengthB, railA.size()), toA, toB);
  }
}

void PairRailPoints(double s, const std::vector<tagsu_dPOINT>& longRail, const std::vector<tagsu_dPOINT>& shortRail,
                    std::vector<tagsu_dPOINT>& outLong, std::vector<tagsu_dPOINT>& outShort) {
  if (longRail.empty() || shortRail.empty()) return;
  const double spacing = 0.9 * s;
  std::vector<std::size_t> picks;
  const tagsu_dPOINT* reference = &longRail.front();
  for (std::size_t i = 0; i < longRail.size(); ++i) {
    if (DistanceBetweenPoints(longRail[i], *reference) > spacing) {
      picks.push_back(i);
      reference = &longRail[i];
    }
  }
  if (picks.empty()) return;

  const std::size_t count = longRail.size();
  const std::size_t k = picks.size();
  const std::size_t lastPick = picks.back();
  if (count - lastPick < 102 || k >= 10) {
    // The leftover points behind the last pick, one more to each step in turn from the first.
    const std::size_t left = count - 1 - lastPick;
    std::size_t shift = 0;
    for (std::size_t t = 0; t < k; ++t) {
      shift += left / k + (t < left % k ? 1 : 0);
      picks[t] += shift;
    }
  } else {
    picks.resize(k + 1);
    for (std::size_t v = 1; v <= k + 1; ++v) picks[v - 1] = (count - 1) * v / (k + 1);
  }

  outLong.reserve(outLong.size() + picks.size());
  outShort.reserve(outShort.size() + picks.size());
  for (const std::size_t x : picks) {
    outLong.push_back(longRail[x]);
    outShort.push_back(shortRail[std::size_t(std::uint64_t(x) * shortRail.size() / count)]);
  }
}

}  // namespace cornerfan
}  // namespace kuv
