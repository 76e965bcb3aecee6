// Line stitches in Quilting mode: no embroidery stitch types, only single running stitches along the outline at an
// even step, joined by jump stitches; link lines become jump runs. Every generation request is consumed without
// acting on it.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;
struct tagStitchParmDefaultTable;

// The quilting values of the document's default table, kept in its form-table settings (the quilting machine
// set-up): the running stitch length in millimetres and the corner mode (its automatic split: 1 lets a running
// piece go on through bends gentler than 135 degrees, 0 makes every outline point a stitch). Without a table, the
// settings' defaults.
double QuiltStitchLength(const tagStitchParmDefaultTable* table);
BYTE QuiltCornerMode(const tagStitchParmDefaultTable* table);

// Link lines jump from their start to their end point (the host's jump step, else 2.5 mm); a manual line becomes
// jump stitches along its path; raw stitch objects keep theirs; every other object runs along each sub-path at the
// quilting stitch length, jumping between sub-paths. `segmentCounts` (one needle-point count per path point)
// replaces the stitch length where it holds a count.
void ComputeQuiltingLineStitches(tagLineObjData& data, tagDocEditState& ctx, CList<INT, INT>* segmentCounts);

// Cuts the path into pieces (a curve with its points; a straight run, which with corner mode 1 goes on through
// bends gentler than 135 degrees measured from the piece's first point) and appends each piece resampled at
// `step` to `out`, skipping a first point that repeats out's last stitch.
void RunAlongPathPieces(const DesignPointList& points, BYTE cornerMode, StitchPointList& out, double step);

// Divides each piece of the path (a segment, a Bezier run or a three-point arc) at the default step (the running
// stitch length, else the jump step; at least 0.1 mm), a segment whose end point holds a count t >= 2 into t - 1
// equal stitches, and appends the result to the stitch list.
void RunWithSegmentCounts(tagLineObjData& data, const DesignPointList& points, const CList<INT, INT>& segmentCounts);

}  // namespace kuv
