// Mouse hit tests against quadratic (start, control, end) and cubic (start, two controls, end) Bezier segments,
// filling the shared tagSHAPE_HIT record as the line and arc tests do. The curve is sampled at t = i / 1000
// (i = 1 .. 1000) after a cheap rejection by its bounding rectangle; one quadratic test flattens adaptively
// instead.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/shape_hit.h"

namespace plintor {

// Ends first (start at t 0, end at t 1), in mode 0 also the control nodes with the handle half-width, then the
// curve within the hit half-width (nodes 0 and 2 bound the hit, kind 3). Mode 2 goes to the nearest form.
int HitTestQuadSegment(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit);
// 1 when a sample beats the record's best distance; a segment whose rectangle lies farther away is skipped.
int HitTestQuadSegmentNearest(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit);
// 1 when a sample lies closer than tol: the closest one, rounded, and its t.
int FindNearestOnQuadSegment(const POINT* nodes, int px, int py, POINT& out, double& t, double tol);
// The quadratic test by flat pieces of the record's display tolerance: all three nodes are handles of the handle
// half-width whatever the mode; a hit on the curve gives the nearest point of the flat piece and t 0.
int HitTestQuadSegmentFlat(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit);

// As for the quadratic, with nodes 0 and 3 bounding a hit on the curve (kind 4).
int HitTestCubicSegment(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                        tagSHAPE_HIT& hit);
int HitTestCubicSegmentNearest(int px, int py, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                               tagSHAPE_HIT& hit);
int FindNearestOnCubicSegment(const POINT* nodes, int px, int py, POINT& out, double& t, double tol);
int IsPointNearCubicSegment(const POINT* nodes, int px, int py, double tol);

}  // namespace plintor
