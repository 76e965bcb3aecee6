// Pieces of control-point paths copied into other lists (forward, reversed, closed, with ellipses expanded),
// reversed in place, and measured. A range runs from its start position to its end position inclusive; an end that
// is never met runs the range to the tail. Positions always belong to the path passed beside them.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"

namespace kuv {

// Closing a copied piece appends its first point again with kind 0 (mark and extra kept).

// Appends a copy of every source point (all bytes) to out.
void AppendPointList(const DesignPointList& source, DesignPointList& out);
// The same, answering the positions in out of the copies of the source's first and last point (null for an empty
// source).
void AppendDesignPointList(const DesignPointList& source, DesignPointList& out, POSITION& first, POSITION& last);

// Of a run of points each within 0.02 in both x and y of the point kept before it, only the last stays.
void RemoveNearDuplicatePoints(DesignPointList& points);
// A line point (kind 0) within 1e-6 in x and in y of the line point before it goes; the earlier one stays.
void DropRepeatedLinePoints(DesignPointList& points);
// The path of a line's auxiliary record (a mode and two distances): a point within 1e-6 in x and in y of the
// point before it goes, whatever its kind. How the record derives further paths from it is not known, so the
// path otherwise stays as it is.
void BuildAuxOutlinePath(DesignPointList& path, const void* auxRecord);

// Empties out and copies the range; answers the path position of the last copied point (null for a null start).
POSITION CopyPointListRange(DesignPointList& out, const DesignPointList& path, POSITION start, POSITION end);
// The same for a piece given by its first and last positions; when its last position is met and its closed byte is
// 1, the copy is closed.
POSITION CopyPointListRangeClosed(DesignPointList& out, const DesignPointList& path, const tagGROUP_INFO& range);
// The same for a group in ordinal form: an index outside the path names no point, so no first point copies
// nothing and no last point copies to the tail (and never closes).
POSITION CopyPointListGroupClosed(DesignPointList& out, const DesignPointList& path, const tagGROUP_INDEX& group);
// Appends (without emptying out) copies of the points with the 0-based ordinals first..last, up to the path's end
// when last lies beyond it; nothing when first is negative, beyond the path or after last.
void CopyPointListIndexRange(DesignPointList& out, const DesignPointList& path, int first, int last);

// Empties out and copies the elements of `values` that stand at the ordinal places of the range start..end of
// `positions` (two lists of the same length). A start that is not in `positions` leaves out empty.
template <class ValueList, class PositionList>
void CopyParallelRange(ValueList& out, const ValueList& values, POSITION start, POSITION end,
                       const PositionList& positions) {
  out.RemoveAll();
  POSITION value = values.GetHeadPosition();
  POSITION at = positions.GetHeadPosition();
  while (at != nullptr && at != start && value != nullptr) {
    positions.GetNext(at);
    values.GetNext(value);
  }
  if (at == nullptr) return;
  while (at != nullptr && value != nullptr) {
    out.AddTail(values.GetNext(value));
    if (at == end) return;
    positions.GetNext(at);
  }
}

// Appends the range start..end (end at or after start) to out and a plain group record naming the appended nodes
// with the flags byte. A null start appends nothing.
void AppendPointRangeWithGroup(DesignPointList& out, const DesignPointList& path, POSITION start, POSITION end,
                               BYTE flags, GroupIndexList& groups);

// Appends the piece start..end to out, reversed when `reverse` is set: each point takes the kind that makes the
// path run on from it the way its predecessor did (a closing curve piece moves the start to the front).
void AppendPathRange(BYTE reverse, DesignPointList& out, const DesignPointList& path, POSITION start, POSITION end);

// Appends the points of the group with the 0-based index; nothing for no such group. Reversed, the first appended
// point becomes kind 1 when the second is a control point (kind 3), and the last becomes kind 0.
void AppendGroupPoints(DesignPointList& out, const DesignPointList& path, const GroupIndexList& groups, int index,
                       BYTE reverse);

// Appends corners of the box, C0 (min x, min y), C1 (max x, min y), C2 (max x, max y), C3 (min x, max y):
// type 0 all four without a group; types 1, 2, 3 the pairs C0 C1, C2 C3, C3 C2 with an open group; any other type
// all four with a closed group.
void AppendBoxOutline(int type, DesignPointList& path, GroupIndexList& groups, const tagsu_dBOX& box);

// Appends the needle points start..end to out; answers the position of the last one appended in out (null when
// none).
POSITION CopyStitchListRange(const StitchPointList& stitches, POSITION start, POSITION end, StitchPointList& out);
// Copies every stitch to outStitches, and the position of every stitch without a function code to outPoints.
void StitchListToDesignPoints(const StitchPointList& stitches, StitchPointList& outStitches,
                              DesignPointList& outPoints);

// Appends the source to out with its ellipses (kind 8 and the two points after it) expanded. With onCurveOnly 0
// an ellipse becomes its 13 Bezier points and kinds 6 and 7 become 0. With onCurveOnly 1 control points are
// dropped, an ellipse becomes its five on-curve points, every point gets kind 0, and a point followed by one more
// than 121 away in x or y gets kind 6. When points follow an ellipse, its third point is copied once more by its
// own kind.
void CopyPathExpandingEllipses(DesignPointList& out, const DesignPointList& source, BYTE onCurveOnly);

// Reverses the piece in place (the nodes stay, their contents move), rewriting the kinds of the moved points.
void ReversePathRangeInPlace(DesignPointList& path, const tagGROUP_INFO& range);

// A kind-1 last point of every plain group (high flags byte 0) becomes kind 0. Answers the last point position
// looked at (null when none).
POSITION ClearGroupEndKinds(DesignPointList& path, const GroupIndexList& groups);

// For exactly two closed groups in ordinal form, puts the one with the larger integer box first: unless the second
// group's box is smaller in width and in height, the path is rebuilt second group first. False (nothing changed)
// when the path does not have exactly two closed groups.
bool OrderTwoContoursOuterFirst(DesignPointList& path, GroupIndexList& groups);

// The integer box of the range: each extreme truncated toward zero, plus one when the rest exceeds 0.5. A null
// start gives the all-zero rectangle.
void IntRectOfPointRange(const DesignPointList& path, POSITION start, POSITION end, RECT& out);

// The turn of the line and Bezier points (kinds 0, 1, 2) summed over consecutive triples; true for a clockwise
// path with y up.
bool IsPathTurningClockwise(const DesignPointList& path);

}  // namespace kuv
