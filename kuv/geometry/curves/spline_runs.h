// Runs of spline points (kinds 12 and 16) expanded into smooth curves through the points.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

// Positions of control points, one per curve point (null where none matches).
using PositionList = CList<POSITION, POSITION>;

// Expands the run that starts at `position` (the point after `start`): the start point, the spline points of one
// family (kind 16 with `secondFamily`, else kind 12), line points (kinds 0, 1, 2) before the first of them, and the
// first line point after them, through which a smooth curve is appended to `out`. Any other kind ends the run
// without being taken, and so does the `stop` point once examined. On return `position` is the first point the
// caller's walk must still take: the line point that ended the run, or null when the path is used up.
// On a closed path (`closed`) a given `closingPoint` follows the run (forms 4 and 8 never take it); without one, a
// run that used up the path closes with the head (forms 11, 12, 13) or with the start point again (the others).
// `form` says what is delivered and where; `target` points at what the form names and nothing is delivered
// without it:
//    0, 4, 10, 12   `out` holds the curve;
//    3              every point up to the tail belongs to the run, whatever its kind;
//    7              as 0 with a coarser curve fit;
//    6, 8           PositionList: every point of `out` mapped to the first control point within 0.01 in x and y,
//                   searched from the head (6) or from `closingPoint` (8), null where none is;
//    2              tagDocEditState: `out` is drawn as a control path (`drawingValue` is the mode), then emptied;
//    11             tagDocEditState: `out` is drawn into the view as an open outline, then emptied;
//    9              tagLinePointSet: `out` is appended to the point array, its new size to the values, 1 to the
//                   flags;
//    13             points of `out` that coincide with a run point keep their mark, the others get 0;
//    16             CalPointList: `out` divided into calculation points of step `length`, which get directions
//                   along the run (SetRunCalDirections); `out` is emptied;
//    18             nothing: only `position` moves, exactly as with form 0.
void ExpandPathToPoints(POSITION& position, const DesignPointList& path, DesignPointList& out,
                        const tagsu_dPOINT& start, void* target, BYTE form, BYTE closed, int drawingValue,
                        POSITION stop, POSITION closingPoint, BYTE secondFamily, double length);

// The curve of the run alone, appended to `out`; a closed path with a `stop` gets the start point again after the
// run.
void ExpandSplineRun(POSITION& position, const DesignPointList& path, DesignPointList& out,
                     const tagsu_dPOINT& start, POSITION stop, BYTE closed, BYTE secondFamily);

// A run's curve drawn into a preview: design box (min, max) mapped onto `width` x `height` pixels at `origin`.
struct SplineRunPreview {
  CDC* dc = nullptr;
  const DesignPointList* path = nullptr;
  POSITION position = nullptr;  // moved as ExpandPathToPoints moves it
  tagsu_dPOINT start;
  BYTE closed = 0;
  double minX = 0;
  double minY = 0;
  double maxX = 0;
  double maxY = 0;
  int width = 0;
  int height = 0;
  CPoint origin;
  POSITION stop = nullptr;
  POSITION closingPoint = nullptr;
  BYTE secondFamily = 0;
};
void DrawSplineRunScaled(SplineRunPreview& preview);

// Appends the second-family curve through the run's points to `out`.
void InterpolateSecondFamilySpline(const DesignPointList& run, DesignPointList& out);

// Directions of the calculation points of a run: the points after `rememberedTail` (from the head when it is null)
// are shared out among the run's segments by their distance from each segment's start, and each segment's points
// get directions stepped evenly from the direction where the segment starts to the one where it ends. The first
// point after the tail gets the direction from the tail to it.
void SetRunCalDirections(const DesignPointList& run, CalPointList& target, POSITION rememberedTail);

}  // namespace kuv
