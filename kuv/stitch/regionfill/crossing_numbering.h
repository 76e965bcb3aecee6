// Numbers the crossings of the scan lines in the order in which they lie along their contours, so that rows whose
// ends follow each other along a contour can be recognised: the crossings of one contour carry consecutive numbers
// (crossIndex), and the two copies of a doubled crossing take two consecutive numbers.
#pragma once

#include <span>

#include "kuv/stitch/regionfill/calc_list.h"
#include "kuv/stitch/regionfill/engine_records.h"

namespace kuv::regionfill {

// The crossing vertices (point kind 6) of the outer contour, then of each hole, in contour order. With
// `withContour` each entry records its contour index, else 0.
void ListCrossingVertices(const su_CalcList& outer, std::span<const su_CalcList> holes, bool withContour,
                          PtsInfoList& vertices);

// For each crossing vertex in turn, the crossings of its line at its coordinates (within 1e-6) take the next number.
void NumberCrossings(std::span<const su_CalcList> holes, su_CalcList& crossings, const su_CalcList& outer);
// The same, where a crossing must also lie on the vertex's contour.
void NumberCrossingsByContour(std::span<const su_CalcList> holes, su_CalcList& crossings, const su_CalcList& outer);

}  // namespace kuv::regionfill
