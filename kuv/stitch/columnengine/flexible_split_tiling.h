// The second half of the flexible split: copies of the shape are laid over the column space in a row or a grid,
// each leg gets a cut point wherever a copy's outline crosses it, and the cut points become needle points on the
// real legs.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// The mark byte of a cut point in column space, and the role of the needle point made from it.
inline constexpr BYTE kCutPoint = 10;
inline constexpr BYTE kCutStitch = 5;

// A straight piece in column space (x = u along the column, y = v across it).
struct ColumnSegment {
  tagsu_dPOINT start;
  tagsu_dPOINT end;
};

// Lays the copies of the effect's shape over the legs (column groups over `columnPoints`) and inserts their cut
// points. Nothing when a spacing or size is at most 1e-6 or not finite, or the shape has no width or no height.
void TileSplitShapeOverLegs(const tagEffectParamBlock& effects, DesignPointList& columnPoints,
                            const GroupIndexList& columnGroups);

// 1 when the segment certainly misses the box (edges belong to the box), else 0.
int SegmentMissesBox(const tagsu_dBOX& box, const ColumnSegment& segment);

// 1 when the segments are apart, 0 when they cross (the crossing in `out`), -1 when they lie on one line.
int IntersectSegments(tagsu_dPOINT& out, const ColumnSegment& first, const ColumnSegment& second);

// Cuts the leg from column point `first` to `last` by the shape polyline (figure ends never start a segment):
// every crossing becomes a cut point inserted after `first`, and the cuts are then ordered along the leg.
void CutLegByShape(POSITION first, POSITION last, const DesignPointList& shape, DesignPointList& columnPoints);

// As CutLegByShape, the crossings taken on the fitted leg (the leg's u, v running from fittedFrom to fittedTo) and
// carried back onto the real leg in proportion.
void CutLegByShapeFitted(POSITION first, POSITION last, double fittedFrom, double fittedTo,
                         const DesignPointList& shape, DesignPointList& columnPoints);

// Orders the points between `first` and `last` along the leg: by u when the leg runs more along u, else by v, in
// the leg's direction.
void SortCutsAlongLeg(POSITION first, POSITION last, DesignPointList& columnPoints);

// Turns the cut points of every column group into cut stitches (role 5) on its leg, in front of the leg stitch
// the walk stands on, placed on the straight leg in proportion. Nothing when legs and groups differ in number.
void InsertLegCutStitches(const GroupIndexList& legs, const GroupIndexList& columnGroups,
                          const DesignPointList& columnPoints, StitchPointList& stitches);

}  // namespace kuv::columnengine
