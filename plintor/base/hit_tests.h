// Mouse hit tests against curve segments. A click is tested against a segment's nodes as handles (a square or
// rhombus about each node) and against the segment itself; the result goes into the shared tagSHAPE_HIT record.
// In nearest mode (2) there are no handle tests and a segment wins only when it beats the record's best distance.
// This file holds the handle shapes, the line segment and the three-point arc tests.
#pragma once

#include "platform/base/geometry.h"
#include "plintor/base/shape_hit.h"

namespace plintor {

constexpr BYTE SEGMENT_LINE = 0;
constexpr BYTE SEGMENT_ARC = 2;
constexpr BYTE SEGMENT_QUADRATIC = 3;
constexpr BYTE SEGMENT_CUBIC = 4;
constexpr int HIT_MODE_NEAREST = 2;

// Whether (px, py) lies in the rhombus or rectangle of half sizes rx, ry about (cx, cy); all edges inclusive.
int IsPointInRhombusOrRect(int cx, int cy, double rx, double ry, int px, int py, int rhombus);
// The same with integer half sizes; its rectangle excludes the right and bottom edges, as PtInRect does.
int IsPointInRhombusOrRectInt(int cx, int cy, int rx, int ry, int px, int py, int rhombus);
// Whether (px, py) lies in the polygon of the four corners (even-odd rule, the region's pixel test).
int IsPointInQuadrilateral(const POINT* corners, int px, int py);

// The half-width a node is tested with as a handle: the handle half-width in mode 0, the hit half-width else.
double HandleHalfWidth(const tagSHAPE_HIT& hit);
// Whether the click hits the node (x, y) as a handle of half-width w.
int IsHandleHit(int x, int y, double w, int px, int py);
// Fills the result part of the record.
void SetShapeHitResult(tagSHAPE_HIT& hit, int first, int second, BYTE kind, POINT pt, double t);

// 1 on a hit. Nodes first (t 0 at node 1, 1 at node 2), then the segment within the hit half-width, with t
// measured along the longer axis of the segment (0 when both are equal). Mode 2 goes to the nearest form.
int HitTestLineSegment(int px, int py, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit);
// 1 when the segment is nearer than the record's best distance, which it then replaces.
int HitTestLineSegmentNearest(int px, int py, int x1, int y1, int x2, int y2, tagSHAPE_HIT& hit);

// The arc from node 1 through node 2 to node 3: nodes first, then the arc within the hit half-width. The nodes
// of the half that was hit (0-1 or 1-2) bound the result; collinear nodes are tested as two straight chords.
// Mode 2 goes to the nearest form.
int HitTestArcSegment(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, tagSHAPE_HIT& hit);
int HitTestArcSegmentNearest(int px, int py, int x1, int y1, int x2, int y2, int x3, int y3, tagSHAPE_HIT& hit);

}  // namespace plintor
