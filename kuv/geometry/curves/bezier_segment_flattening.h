// Four-point Bezier segments flattened into polylines, the hit test near such a segment, and spirals built of
// quarter-turn segments. One segment is worked in integer tenths of a design unit from its control points' minimum
// corner.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"

namespace kuv {

// Appends the flattened curve of a segment of exactly four points (any other count appends nothing): every point
// of the refined control polygon, with mark and kind 0.
void FlattenBezierSegment(const DesignPointList& segment, double tolerance, DesignPointList& out);
// The same with every appended point marked (mark 1).
void FlattenBezierSegmentMarked(const DesignPointList& segment, DesignPointList& out, double tolerance);

// 1 when the point lies strictly nearer than `limit` to the segment's curve (flattened at one design unit,
// whatever the limit); 0 otherwise and for a segment that is not four points.
int IsPointNearBezierSegment(const DesignPointList& segment, double x, double y, double limit);

// The refined control polygon of the segment given in tenths, rounded half away from zero; empty when the
// flattening refuses the segment.
std::vector<CPoint> FlattenBezierToIntPoints(std::span<const std::int32_t, 8> tenths, double tolerance);

// Appends the flattened control points given in tenths from the origin, converted back to design units; mark 1
// when `mark` is set. The tolerance is in tenths.
void AppendFlattenedBezier(DesignPointList& out, double originX, double originY, BYTE mark,
                           std::span<const std::int32_t, 8> tenths, double tolerance);

// Empties `out` and fills it with a spiral of `turns` turns between the two corners as a control-point path of
// 12 * turns + 1 points (kind 14, then 13, 13, 15 per quarter turn); nothing for fewer than one turn. With
// `givenPitch` the distance between turns is (pitchX, pitchY) in parameter units and the second corner is not
// used.
void BuildSpiralCurve(double firstX, double firstY, int turns, DesignPointList& out, double secondX, double secondY,
                      int givenPitch, double pitchX, double pitchY);
// The spiral's points in tenths from corner a outwards: the centre, then two control points and the end of each
// quarter turn. `out` holds at least 12 * turns + 1 points; answers 12 * turns + 1.
int ComputeSpiralBezierPoints(int turns, std::span<CPoint> out, int givenPitch, int ax, int ay, int bx, int by,
                              double stepX, double stepY);

}  // namespace kuv
