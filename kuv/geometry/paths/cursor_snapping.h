// Snapping the cursor to features of the outlines near it while the user draws or edits: to the crossings of two
// outlines, or to the points that divide an outline into equal parts. The object operations gather the outlines of
// the nearby objects, turn them into polylines and search them here; the point found becomes the editing state's
// cursor. A candidate counts only when it lies within the snap radius r of the cursor in x and in y (strictly) and
// nearer than r in straight distance; the nearest such point wins.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/owned_ptr_array.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Point lists owned by their array.
using OwnedPointListArray = OwnedPtrArray<DesignPointList>;

// Appends copies of the object's outlines: the ellipse, rectangle, polyline, adjust, picture, manual and centre line
// objects their outline; the compound fill, double edge, opposite edge, inlay and branch objects each group of
// their second list that is not a connection (a copy of at least two points); other objects nothing.
void CollectObjectOutlines(CDrawObject& object, OwnedPointListArray& outlines);

// Appends the polyline of every outline (the outline walkers' rules, Bezier groups flattened at 0.5).
void OutlinesToPolylines(const OwnedPointListArray& outlines, OwnedPointListArray& polylines, BYTE closed);

// 1 when C lies strictly inside the box of P1-P2 widened by r on every side, else 0.
int IsPointNearSegmentBox(double r, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2, const tagsu_dPOINT& c);

// With crossing snapping on and more than two polylines: every polyline is paired with those from two places on
// and their segments intersected; as soon as a pair gives a point within r the cursor and `result` become the
// nearest one and the answer is 1. Otherwise, with division snapping on and more than one part: each polyline is
// divided into equal parts and the same is done with the division points. With the editing state's collection
// switch set every point found is recorded as a snap point of `first` and `second`. 0 leaves the cursor alone.
int SnapToPolylineFeatures(const OwnedPointListArray& polylines, tagsu_dPOINT& result, const CDrawObject* first,
                           const CDrawObject* second, double r, tagDocEditState& state);

// Every polyline of A paired with every polyline of B; the nearest crossing within r becomes `result` and the
// cursor (answer 1). Crossings are recorded as for SnapToPolylineFeatures.
int SnapToCrossingsBetween(tagDocEditState& state, const OwnedPointListArray& a, const OwnedPointListArray& b,
                           tagsu_dPOINT& result, const CDrawObject* first, const CDrawObject* second, double r);

// Frees every list and the array's storage.
void DestroyPolylineArray(OwnedPointListArray& polylines);

// Appends the first point, the points at every multiple of length / parts along the polyline and its last point
// (mark and kind 0). A polyline shorter than 0.0001, or fewer than one part, gives nothing.
void DividePolylineIntoParts(const DesignPointList& polyline, int parts, DesignPointList& out);

}  // namespace kuv
