// Angles of design points and the transforms the drawing objects use when they are rotated, scaled or fitted.
// Angles are radians measured from +x towards +y; a rotation by a turns a point by minus a (from +y towards +x).
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"

namespace kuv {

inline constexpr double kDegreesPerRadian = 57.29577951308232;

// Direction of to - from in [0, 2 pi); 0 when the points are closer than 1e-6.
double VectorDirectionAngle(const tagsu_dPOINT& from, const tagsu_dPOINT& to);
// -dir(point - origin) in (-pi, pi]: a leftward direction gives +pi, point = origin gives +pi/2.
double LineAngleToXAxis(const tagsu_dPOINT& origin, const tagsu_dPOINT& point);
// dir(first - vertex) - dir(second - vertex) in (-pi, pi]; exactly opposite directions give +pi. Components below
// 1e-6 count as zero and a zero vector points towards -y.
double AngleAtVertex(const tagsu_dPOINT& first, const tagsu_dPOINT& second, const tagsu_dPOINT& vertex);
// The angle between the rays from vertex to first and to second, in [0, pi]: pi when first is the vertex, 0 when
// second is the vertex or both rays point the same way within 1e-6.
double UnsignedAngleAtVertex(const tagsu_dPOINT& first, const tagsu_dPOINT& vertex, const tagsu_dPOINT& second);

// Only x and y change.
void RotatePointAroundCenter(tagsu_dPOINT& point, const tagsu_dPOINT& centre, double angle);
// Also turns a set direction angle (degrees) by the angle: a negative result gets 360 once, a result above 360
// loses every whole 360 (exactly 360 stays).
void RotateStitchPointAroundCenter(const tagsu_dPOINT& centre, tagSTITCH_PT& stitch, double angle);

// Maps a point given in a frame with origin start and +x along the box's width onto the segment start-end: scaled
// by |end - start| / box width (1 for a box narrower than 1), then turned so that +x runs from start to end.
void FitPointToSegment(const tagsu_dPOINT& start, const tagsu_dPOINT& end, tagsu_dPOINT& out, const tagsu_dBOX& box,
                       const tagsu_dPOINT& point);
// Moves the point onto a diagonal of the box while a corner handle (code -17, -15, -13 or -11) is dragged with
// the proportions kept; other codes, or a move barred by a side of 1e-6 or less, leave it.
void ClampPointToBoxDiagonal(int cornerCode, const tagsu_dBOX& box, tagsu_dPOINT& point);
// Maps every point from the source quadrilateral (taken as the rectangle spanned by S0-S1 and S0-S3) into the
// target quadrilateral; mark, kind and extra stay. A source with a side shorter than 1e-6 maps nothing.
void MapPointsBetweenQuads(std::span<const tagsu_dPOINT, 4> source, std::span<const tagsu_dPOINT, 4> target,
                           DesignPointList& list);

}  // namespace kuv
