// Design objects recognised in imported machine stitches: the stitch list is cut into colour blocks, and inside
// each block satin columns are looked for (zigzags, and columns of back-and-forth runs); what is not a column is
// taken over as stitches. Column rails are fitted from the stitch ends.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/geometry/points/tape_data.h"

namespace kuv {

// The mark of a working point made from a stitch; the runs test marks a run's ends with 2, an edge point gets 3.
inline constexpr BYTE kWorkingPointMark = 10;
inline constexpr BYTE kRunEndMark = 2;
inline constexpr BYTE kEdgePointMark = 3;

// Appends the pieces of the stitch list (only read) in stitch order; a stitch list of fewer than three stitches
// appends nothing. A stitch with function-code byte 1 (a colour change) starts the next block. Answers 0.
int StitchListToTapeData(const StitchPointList& stitches, TapeDataList& pieces);

// Appends one piece for the leading part of a block of `pointCount` working points, and advances the consumed
// counters by the points and stitches that piece took. Answers 1 for a missing point array, 2 (nothing appended)
// for fewer than 4 points, else 0. Raises CInvalidArgException for a column whose rail stays empty.
int ConvertStitchBlock(tagsu_dPOINT* points, int pointCount, int& consumedPoints, const tagSTITCH_PT* stitches,
                       int stitchCount, int& consumedStitches, int block, TapeDataList& pieces);

// The pattern tests from `start` in a block of `count` points. 0: a column of `end` points begins at the block's
// first point; 1: the first `end` points are a manual piece; 2: no decision at this start. The runs test may move
// `start` on and marks the ends of matched runs with kRunEndMark.
int DetectZigzagColumn(std::span<const tagsu_dPOINT> points, int& start, int& end, int count);
int DetectRunColumn(int count, std::span<tagsu_dPOINT> points, int& start, int& end);

// The cosine of the angle between the directions P0 to P1 and P2 to P3.
double SegmentCosine(const tagsu_dPOINT& p0, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& p3);

// A column piece: rail A's control points then rail B's, a group for each rail, the stitches (taken over), the
// start (rail A's first point) and the end (rail B's last). Raises CInvalidArgException for an empty rail.
TAPE_DATA MakeColumnTapeData(const DesignPointList& railA, const DesignPointList& railB, int block,
                             StitchPointList&& stitches, int style, double spacing);

}  // namespace kuv
