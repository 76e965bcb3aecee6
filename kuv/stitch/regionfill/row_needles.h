// Needle placement on the rows of a tatami-like fill: the row runs hold only their two ends until this stage puts
// the needles between them, by tip type (notch, square, pointed) and offset type (parameter offset, split line,
// standard pattern, random), and divides the travel runs by the travel step.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/calc_list.h"

namespace kuv {
struct tagStitchParamBlock;
}

namespace kuv::regionfill {

// Answers 1 for the notch and square tips and the pointed tip's answer for the pointed one; another tip type
// changes nothing and answers the tip type minus 2. An offset type outside 0 ... 3 places nothing at all. The
// direction line and the outer contour serve the pointed tip. `referencePoints` are the region's three reference
// points; a non-zero `suppress` keeps the grid variants from placing anything. The travel runs are divided by the
// travel step; where the outer contour is given, a travel point is left out only when the stitch that replaces it
// stays inside the region of the outer contour and the holes.
int PlaceRowNeedles(const su_CalcList& directionLine, const su_CalcList& outerContour, su_CalcList& points,
                    su_CalcList& runs, const tagStitchParamBlock& block, double travelLength,
                    std::span<const su_CalcPoint, 3> referencePoints, BYTE suppress,
                    std::span<const su_CalcList> holes = {});

}  // namespace kuv::regionfill
