// The flexible split effect presses a small shape into a finished column: the legs of the column are found in
// the stitch list, mapped into a straightened column space (u along the centre line, v across it), and wherever a
// copy of the shape crosses a leg a needle point is put on the leg.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/generation_blocks.h"

namespace kuv::columnengine {

// The flags word of a leg record: the phase in the low byte, the odd flag in the high byte.
inline WORD LegFlags(BYTE phase, BYTE odd) { return WORD(phase | (WORD(odd) << 8)); }
inline BYTE LegPhase(const tagGROUP_INFO& leg) { return BYTE(leg.flags & 0xFF); }
inline BYTE LegOdd(const tagGROUP_INFO& leg) { return BYTE(leg.flags >> 8); }

// Records every pair of consecutive leg stitches (role 6) as a leg, the odd flag alternating from 0, starting
// after the last leg already recorded (or at the head).
void CollectColumnLegs(const StitchPointList& stitches, GroupIndexList& legs, BYTE phase);

// Cuts the legs of the column by the effect's shape; the rails are those before any rail effect. Nothing for no
// legs, rails of different lengths, or a leg with odd flag 0 that does not cross the centre line.
void ApplyFlexibleSplit(const GroupIndexList& legs, const DesignPointList& firstRail,
                        const DesignPointList& secondRail, const tagEffectParamBlock& effects,
                        StitchPointList& stitches);

// Appends the midpoints of the rails' points taken in step.
void BuildRailCentreLine(const DesignPointList& firstRail, const DesignPointList& secondRail, DesignPointList& centre);

// Maps the legs into column space: a column point per leg stitch and a column group per mapped leg.
void MapLegsToColumnSpace(const DesignPointList& centre, GroupIndexList& columnGroups, DesignPointList& columnPoints,
                          const GroupIndexList& legs, const StitchPointList& stitches);

// Stitch-space points of the frame leg (a, b) and the point p to map.
struct LegFrame {
  tagsu_dPOINT a;
  tagsu_dPOINT b;
  tagsu_dPOINT p;
};
// The column points of a and b, and the mapped p.
struct ColumnFrame {
  tagsu_dPOINT qa;
  tagsu_dPOINT qb;
  tagsu_dPOINT qp;
};

// Carries p rigidly into column space so that the frame leg's direction runs along v.
void MapPointByLegFrame(const LegFrame& frame, ColumnFrame& column);

}  // namespace kuv::columnengine
