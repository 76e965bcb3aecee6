// What the role byte (the mark byte) of a rail point says it is, and the corner-angle list that goes with the rails
// of a single-path column. A section of a rail runs from one boundary point (roles 1 to 4) to the next.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

enum RailRole : BYTE {
  kRailInner = 0,        // a point inside a piece (of a flattened curve, or a corner point that lost its role)
  kRailVertex = 1,       // a vertex: a section boundary, a crossing or a mitre point
  kRailJoint = 2,        // a joint made at a corner, or the tip of a rounded cap
  kRailCapCorner = 3,    // inner boundary of a capped corner
  kRailMitreCorner = 4,  // inner boundary of a mitred corner; the zigzag of its section starts on this rail
  kRailCapCut = 6,       // where a cap's cut line meets the outer rail
  kRailCapOverlap = 7,   // the end of a cap's overlap
  kRailMitreArc = 8,     // a point of a mitre arc
  kRailMitreEnd = 9,     // an end point of a mitre
  kRailRung = 10,        // one end of a rung inserted between the side rails
};

inline bool IsSectionBoundary(BYTE role) { return role >= kRailVertex && role <= kRailMitreCorner; }

// The turning angle at each vertex of a path, in radians (0 to 2 pi): the opening on the left side of travel, so
// below pi the path turns left.
using AngleList = CList<double, double>;

// The settings give their angles in degrees.
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

}  // namespace kuv::columnengine
