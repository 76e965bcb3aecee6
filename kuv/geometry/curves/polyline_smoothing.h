// Sparse polylines smoothed into control-point paths: runs of long segments become chains of cubic Bezier pieces
// that pass through the run's points and follow the natural cubic spline through them (chord-length parameter);
// short segments stay straight.
#pragma once

#include <span>
#include <vector>

#include "kuv/geometry/points/design_point.h"

namespace kuv {

// Segments at most this long stay straight and cut the polyline into runs.
inline constexpr double kSmoothingShortSegment = 5.0;
// The thinning tolerance with which the runs are sampled.
inline constexpr double kSmoothingSampleTolerance = 0.1;

// One segment of a cubic spline through P_i and P_i+1 with the local parameter t in [0, h_i]: the cubic
// position + first t + second t^2 + third t^3, each coefficient with its x and y part.
struct SplineSegmentCoefficients {
  tagsu_dPOINT position;
  tagsu_dPOINT first;
  tagsu_dPOINT second;
  tagsu_dPOINT third;
};

// Appends the smoothed path of the polyline (only read). Each run of three or more points whose segments are all
// longer than 5.0 becomes a Bezier chain: on-curve points kind 1, control points kind 3, the run's last point
// kind 0. Shorter runs append their first and last point unchanged, so a polyline of short segments is copied.
void SmoothPolylineToPath(DesignPointList& path, const DesignPointList& polyline);

// Appends the Bezier chain of one run (repeated points dropped): through the run's points and the spline's
// halfway points of its inner segments. A run of fewer than three distinct points is appended unchanged.
void SmoothPointRun(std::span<const tagsu_dPOINT> run, DesignPointList& path);

// Appends samples of the natural spline through the points (repeated points dropped), thinned so that a sample is
// kept where the curve leaves the chord of the kept ones by the tolerance. Every given point is a sample with
// mark 1, the others have mark 0; all kind 0. When no spline can be built, the distinct points are the samples.
// The sample count has no upper bound.
void SampleNaturalSpline(std::span<const tagsu_dPOINT> points, DesignPointList& samples, double tolerance);

// For each stretch between consecutive mark-1 samples, the points at a quarter, a half and three quarters of its
// length along the samples (mark and kind 0). The outputs are replaced.
void SplineSegmentFractionPoints(std::vector<tagsu_dPOINT>& threeQuarter, const DesignPointList& samples,
                                 std::vector<tagsu_dPOINT>& quarter, std::vector<tagsu_dPOINT>& half);

// The natural spline's segments through the points with repeated points dropped (`segments` replaced). Answers 0
// when fewer than two distinct points remain, a chord is negligible (1 + h = 1) or the solve fails; 1 otherwise.
int CubicSplineCoefficients(std::span<const tagsu_dPOINT> points, std::vector<SplineSegmentCoefficients>& segments);

// Answers 1 with the derivative of the segment where it passes through the point (mark and kind 0), 0 when it
// does not: the parameter, found from the solutions of x(t) = X and y(t) = Y, must put the curve within 0.001 of
// the point and lie at or after -0.01 and, for a segment length other than 0, at most 0.01 beyond it.
// `tangent` is written only on success.
int SplineTangentAtPoint(tagsu_dPOINT& tangent, const tagsu_dPOINT& point, const SplineSegmentCoefficients& segment,
                         double segmentLength);

// One tangent per point (`tangents` replaced): the spline's derivative where it can be found, else the chord to
// the next point (the last point: from the previous one). A single point gets (0, 0).
void SplineTangents(std::span<const tagsu_dPOINT> points, std::vector<tagsu_dPOINT>& tangents);

// Appends one cubic piece per pair of consecutive points: P (kind 1), two control points on the end tangents
// (kind 3, mark 0) chosen so that the piece passes through the guide at t = 1/2, ..., then the last point with
// kind 0. `guides` holds one point per piece, `tangents` one per point.
void BezierPiecesThroughGuides(DesignPointList& path, std::span<const tagsu_dPOINT> guides,
                               std::span<const tagsu_dPOINT> tangents, std::span<const tagsu_dPOINT> points);

}  // namespace kuv
