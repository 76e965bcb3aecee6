// Where polylines cross the closed contours of a region: the crossings as new points, optionally marked into the
// contour or spliced into the polyline itself; a segment against a four-cornered cell; distances along a row.
// Crossings of one segment come in contour edge order (edge i runs from contour point i to point i + 1, the last
// one back to point 0). Every answer is 0 when the contour's work array cannot be had.
#pragma once

#include <memory>
#include <span>

#include "kuv/stitch/regionfill/calc_list.h"
#include "platform/base/list.h"

namespace kuv::regionfill {

// The point kind of a crossing vertex marked into a contour.
inline constexpr BYTE kCrossingVertexKind = 6;

// For each segment s of the polyline (counting from 0) appends a default point per crossing with its x, y,
// edgeIndex and position = s to `crossings`, and marks the crossing into the contour: a vertex of kind 6 with
// lineIndex = `number` right after the edge's first vertex, found through the contour's position index as it
// was on entry (later crossings on one edge go in front of earlier ones). 1 when something was crossed.
int CrossPolylineWithContour(su_CalcList& crossings, su_CalcList& contour, const su_CalcList& polyline, INT number);
// The same, passing over polyline points of stitch type 9: a segment runs from a point that is not passed over
// to the next such point (or to the polyline's last point), and only such segments are counted.
int CrossPolylineWithContourSkipping(su_CalcList& crossings, su_CalcList& contour, const su_CalcList& polyline,
                                     INT number);
// As CrossPolylineWithContour, leaving the contour as it is.
int FindPolylineContourCrossings(su_CalcList& crossings, const su_CalcList& contour, const su_CalcList& polyline);

// The routines above for polyline after polyline against one contour, which is read once and kept in step with
// the crossing vertices marked into it. While it is in use, the contour changes only through it.
class ContourCrosser {
 public:
  // `marked` is the contour itself when crossings are to be marked into it, else null.
  ContourCrosser(const su_CalcList& contour, su_CalcList* marked);
  ~ContourCrosser();
  ContourCrosser(ContourCrosser&&) noexcept;
  ContourCrosser& operator=(ContourCrosser&&) noexcept;

  int Cross(su_CalcList& crossings, const su_CalcList& polyline, INT number, bool skipMarked);

 private:
  struct Work;
  std::unique_ptr<Work> m_work;
};

// Puts the crossings of every segment of the path (as it was on entry) into the path after the segment's start,
// nearest first: default points with contourIndex = `contourNumber`, their edgeIndex and position = the
// segment's number. 1 when something was crossed.
int InsertCrossingsIntoPath(const su_CalcList& contour, su_CalcList& path, INT contourNumber);

// The segment against the ring of cell slots 0, 1, 3, 2: -1 when it crosses an edge, otherwise 1 when its
// midpoint lies inside or on the ring, 0 outside.
int TestSegmentAgainstCell(std::span<const su_CalcPoint, 4> cell, const su_CalcPoint& start, const su_CalcPoint& end);

// Refills `distances` with the distance from the first point of every point strictly between the first and the
// last.
void ListInteriorDistances(CList<double, double>& distances, const su_CalcList& polyline);

}  // namespace kuv::regionfill
