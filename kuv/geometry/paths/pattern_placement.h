// Placing a small pattern along a path: its source box, the map from pattern coordinates into one repetition
// (scaled to the pattern's size, turned to the segment and moved to the position on the path), the mapped path as
// plain points or running stitches, and the direction of a path segment in degrees.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/column_records.h"
#include "kuv/model/parm/firework.h"

namespace kuv {

// A box in design units.
struct PatternBox {
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;
};

// One repetition: the box the pattern is scaled from, the turn, the pivot (in scaled pattern coordinates, relative
// to the box's minimum corner) and the point of the path the pivot lands on.
struct PatternFrame {
  PatternBox box;
  double sine = 0;
  double cosine = 1;
  double pivotX = 0;
  double pivotY = 0;
  double offsetX = 0;
  double offsetY = 0;
};

// The pattern's stored box, or, when that has no width, the box of its outline points (all zero without points).
void GetPatternSourceBox(const tagFirework& pattern, PatternBox& box);

// Scales the point from the frame's box to the pattern's size (times 10, design units; an axis without extent and
// a pattern kept at its own size are not scaled), then turns it about the pivot and moves it onto the offset.
void MapPatternPoint(double& x, double& y, const PatternFrame& frame, const tagFirework& pattern);
void MapPatternSegment(tagsu_dPOINT& first, tagsu_dPOINT& second, const PatternFrame& frame,
                       const tagFirework& pattern);
// Maps every point in place; the flag and kind bytes stay.
void MapPatternPointList(DesignPointList& points, const PatternFrame& frame, const tagFirework& pattern);

// Appends the mapped pattern path, walked as an open path. With the running stitch's variable-length switch on,
// straight pieces are divided at the stitch length and curves are stepped adaptively (the stitch length, the
// minimum step and the chord height, each times 10); with it off, straight pieces give their two mapped ends and
// Bezier runs and arcs their flattened points. An ellipse is expanded into a Bezier path and ends the walk; point
// kinds that start no piece are passed over.
void MapPatternPath(const tagFirework& pattern, const tagRunParm& options, const DesignPointList& path,
                    DesignPointList& out, const PatternFrame& frame);

// The direction of the segment in degrees, clockwise from +x: 0 for a segment shorter than 0.001 on both axes,
// and otherwise worked on the 0.01 grid.
void SegmentAngleDegrees(double& angle, double x1, double y1, double x2, double y2);

}  // namespace kuv
