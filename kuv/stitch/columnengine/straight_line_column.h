// The straight line column: a meander of straight lines across the column, one per rung, joined along the rail
// where the previous one ended and sewn as running stitches. A travel run along the centre takes the needle from
// the object's start point to one end of the column, the first meander comes back to the end rung, a second travel
// run goes on to the other end, and the second meander comes back to the end point.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagGroupParamBlock;
}

namespace kuv::columnengine {

// The rungs nearest to the object's start and end points, on the rail that lies nearer (-1 on the other).
struct StraightLineEnds {
  int startB = -1;
  int endB = -1;
  int startA = -1;
  int endA = -1;

  int StartRung() const { return startB >= 0 ? startB : startA; }
  int EndRung() const { return endB >= 0 ? endB : endA; }
  bool StartsOnB() const { return startB >= 0; }
  bool EndsOnB() const { return endB >= 0; }
};

// A closed column (the geometry's closed flag, rails repeating their first point at the end) is turned so that it
// starts at the rung nearest the start point, running forwards or reversed, whichever way reaches the end point's
// rung in fewer rungs.
void RotateClosedRails(DesignPointList& railB, DesignPointList& railA, const tagGroupParamBlock& geometry);

// Finds the start and end rungs (into `ends`) and fills the two travel runs (role 3) of stitch length x. Nothing
// unless both rails have the same, positive number of points, or for a length that is not positive and finite.
void BuildStraightLineRuns(StitchPointList& firstRun, const DesignPointList& railA, const DesignPointList& railB,
                           const tagGroupParamBlock& geometry, StitchPointList& secondRun, StraightLineEnds& ends,
                           double x);

// Fills the two meanders from the rungs found by BuildStraightLineRuns, every line divided into floor(R / x) + 1
// equal stitches. Nothing unless both rails have the same, positive number of points and the ends are set, or for
// a length that is not positive and finite.
void BuildStraightLineMeanders(const DesignPointList& railA, const DesignPointList& railB, const StraightLineEnds& ends,
                               StitchPointList& firstMeander, StitchPointList& secondMeander, double x);

}  // namespace kuv::columnengine
