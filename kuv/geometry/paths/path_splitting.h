// Closed outlines cut at two marked points into the two open rails of a column, the range copies and the Bezier
// split the cutting is made of, and two control paths joined end to end.
//
// Indices into a path are 0-based. The range copies list every straight piece by its two end points (the joint of
// two straight pieces appears twice); a Bezier group (an anchor of kind 1 or 2, two control points of kind 3, its
// end) inside a range becomes the 14 integer points of AppendBezierPixelPointsD; control points never appear on
// their own. Reading a point beyond the path raises CInvalidArgException.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

// A dividing line of a column outline: the outline nodes whose segments it meets with its start and with its end,
// and its two end points.
struct DividingLine {
  POSITION first = nullptr;
  POSITION second = nullptr;
  tagsu_dPOINT start;
  tagsu_dPOINT end;
};
using DividingLineList = CList<DividingLine, const DividingLine&>;

// Cuts the closed outline at the points of the 1-based ordinals `start` and `end` into two runs, appended to
// `firstRun` and `secondRun`. Ordinals of 0 or beyond the outline's effective count (the point count, less two per
// dividing line beyond the first) do nothing. With more than one dividing line, the lines' end points are first
// put into a copy of the outline (InsertDividingPoints). A last point repeating the first (within 1e-5) is not
// taken again. A Bezier group cut at a mark is divided between the two runs.
void SplitOutlineAtIndices(WORD start, const DividingLineList& lines, const DesignPointList& outline,
                           DesignPointList& firstRun, DesignPointList& secondRun, WORD end);

// `copy` becomes the outline with every line's start put on the segment its `first` node starts and its end on
// the segment of its `second` node; `start` and `end` (indices) move up by the points put in before them.
void InsertDividingPoints(DesignPointList& copy, const DesignPointList& outline, int& end, int& start,
                          const DividingLineList& lines);

// Appends the range first..last of the path (reversed when `reverse` is set); nothing for a negative index.
void CopyPathRange(int first, DesignPointList& out, const DesignPointList& path, int last, BYTE reverse);
// The same with both indices held inside the path; a straight point followed by two control points and an anchor
// is flattened like a Bezier group.
void CopyPathRangeClamped(int first, const DesignPointList& path, int last, DesignPointList& out, BYTE reverse);

// Appends the 14 points of the group (truncated to integers, worked from their minimum corner), each a copy of
// `attributes` with the point's x and y.
void AppendFlattenedSegmentPoints(DesignPointList& out, const tagsu_dPOINT group[4], const tagsu_dPOINT& attributes);

// Divides the Bezier group starting at `first` (its 14 points): the first seven go to `out1` in order, the last
// seven from the end backwards to `out2`; with `atHead` they go before the lists' first points, else after their
// last. Nothing unless the group's four points exist with kinds 1 or 2, 3, 3.
void SplitBezierGroupAtCut(int first, DesignPointList& out1, const DesignPointList& path, DesignPointList& out2,
                           BYTE atHead);

// Joins `second` to `first`, which holds the result: mode 1 first reversed, then second; 2 second, then first; 3
// first, then second; 4 first, then second reversed; other modes nothing. A path that is reversed and holds a
// Bezier anchor (kind 1) or an arc (kind 4) is flattened (OutlineToPolylineCoarse) and refitted as a curve run
// (RefitCurvePath) first, and so is the second path of mode 1 that holds one.
void JoinControlPaths(DesignPointList& first, const DesignPointList& second, BYTE mode);

}  // namespace kuv
