// Rungs between the side rails of a single-path column: matched pairs of points, one on each side rail, on a common
// cross line of the column, placed in every section by the corner fraction.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/stitch/columnengine/rail_roles.h"

namespace kuv::columnengine {

// A section of each of the two side rails, from its start boundary to its end boundary.
struct SectionPair {
  POSITION firstStart = nullptr;
  POSITION firstEnd = nullptr;
  POSITION secondStart = nullptr;
  POSITION secondEnd = nullptr;
};

// Moves section ends that are corner markers to where the section really starts or ends: a capped corner (role 3)
// on one rail pairs with the cap's cut point (role 6) on the other rail, whose section end moves there; a mitred
// corner (role 4) moves its own end to the point next to the mitre's end point (role 9), taking in the mitre arc.
// Answers, for each end (start, then end), the rail whose end moved to a cut point: 1 first, 2 second, 0 none.
struct MovedToCut {
  int atStart = 0;
  int atEnd = 0;
};
MovedToCut ResolveCornerMarkers(const DesignPointList& first, const DesignPointList& second, SectionPair& sections);

// Inserts rungs (role 10) into the two side rails section by section, one angle entry per section: with a corner
// fraction p below 0.5 two rungs, p x the centre section's length from each end; else one in the middle, leaning
// with the difference of the angles at the section's two ends, the more the larger p. Cross lines run through the
// centre rail square to it, long enough to reach both rails; a line that meets only one rail inserts nothing. Where
// a section starts or ends at a capped corner the centre section is cut back to the corner's cut line.
void InsertRailRungs(DesignPointList& centre, const AngleList& angles, double cornerFraction, DesignPointList& first,
                     DesignPointList& second);

// The point `distance` along the rail from `from` towards `limit`, and the direction of the segment it lies on (in
// walking order); the limit and the direction of the segment into it when the rail ends first; the limit and
// direction 0 when there is no segment.
void PointAtRailDistance(const DesignPointList& rail, POSITION from, POSITION limit, bool forwards, double distance,
                         tagsu_dPOINT& point, double& direction);

// The length of the rail from one node forwards to another.
double RailSpanLength(const DesignPointList& rail, POSITION from, POSITION to);

// The diagonal of the box of every point of both rails; 0 when the first rail is empty.
double RailPairDiagonal(const DesignPointList& first, const DesignPointList& second);

}  // namespace kuv::columnengine
