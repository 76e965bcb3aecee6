// Engine point lists from and to design point lists and needle point lists. Destinations are emptied first
// (elements deleted) unless a routine says it appends.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv::regionfill {

// A point with the defaults at the design point: x, y, and the mark and kind bytes as pointFlag and pointKind.
su_CalcPoint DesignToCalcPoint(const tagsu_dPOINT& design);

// A new point per design point from first through last (to the end of the list when last is never met): x, y,
// and the mark and kind bytes as pointFlag and pointKind.
void DesignRangeToPointList(const DesignPointList& points, POSITION first, POSITION last, su_CalcList& destination);
// The same for the whole list; answers 1.
int DesignListToPointList(su_CalcList& destination, const DesignPointList& points);
// Appends copies of the design points first through last to the destination.
void CopyDesignPointRange(DesignPointList& destination, const DesignPointList& points, POSITION first, POSITION last);

// A heap copy of every needle point, in order (elements of type tagSTITCH_PT); answers 1.
int StitchListToPtrList(const StitchPointList& stitches, su_CalcList& destination);
// A new point per needle point of a list of needle point pointers (StitchPtToCalcPoint); answers 1.
int StitchPtrListToPointList(su_CalcList& destination, const su_CalcList& stitches);

}  // namespace kuv::regionfill
