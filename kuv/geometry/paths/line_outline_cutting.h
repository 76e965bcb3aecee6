// Cutting a line object's outline where a cutting path crosses it. The outline is flattened into a working list
// in which the object's own control points stand as anchor entries; crossings are inserted, the stretches that
// the cut does not touch get their control points back, the touched curve stretches are re-fitted, and the list
// is split at the crossings. The length change of line outlines works on the same working list.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/array.h"
#include "platform/base/list.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// One entry of the working list. Stored as 24 bytes; the anchor slot is written as 0 and read back as null, since
// the node it names is not in the file.
struct tagPointParm {
  double x = 0;
  double y = 0;
  POSITION anchor = nullptr;  // the control-point node this entry stands for; null for polyline points and crossings
  BYTE kind = 0;              // the point kind: from the expansion, of the anchored control point, 12 when re-fitted
  BYTE crossing = 0;          // 1 for a crossing with the cutting path
  BYTE unused[2] = {};
};

using PointParmList = CList<tagPointParm, tagPointParm>;
using PointParmArray = CArray<tagPointParm, tagPointParm>;
using PointListArray = CArray<DesignPointList*, DesignPointList*>;

// Inserts an anchor entry for the control point (its x, y and kind, the node as anchor) before the working entry
// nearest to it; of equal distances the later entry wins. An empty list gets it at the head.
void AnchorControlPoint(const tagsu_dPOINT& point, POSITION node, PointParmList& working);

// Fills the empty working list with the polyline of the control points (tolerance 0.4), drops the earlier of two
// entries closer than 0.0001 in x and y, and anchors the on-curve control points. A curve piece left incomplete
// at the end of the path is anchored with its kind, and it and the points after it get kind 0 in controlPoints.
void BuildAnchoredWorkingList(DesignPointList& controlPoints, PointParmList& working);

// Between two consecutive anchor entries with no crossing between them, replaces the entries by the control
// points that follow the first anchor's node up to the next on-curve point (the two Bezier control points, the
// arc's middle point, or nothing). With a crossing between them, removes the first anchor when its kind is 0.
// A polyline point right after the last anchor at the anchor's own place is dropped.
void RestoreUntouchedStretches(PointParmList& working, const DesignPointList& controlPoints);

// Splits the object's outline (its control points) along the editing state's cutting path. Returns 1 and appends
// one new point list per piece to `pieces` (the caller owns them) when the outline crosses the path; returns 0
// and appends nothing otherwise. The object's cached extents are refreshed first when missing or empty.
int CutOutlineByPath(CDrawObject& object, DesignPointList& controlPoints, tagDocEditState& content,
                     PointListArray& pieces);

// After a new object was made from a piece: a kind-2 control point followed by a spline point (12) becomes kind 1.
void NormalizeCutPointKinds(CDrawObject& object);

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::tagPointParm>
    : plat::wire::Layout<kuv::tagPointParm, 24, plat::wire::Field<&kuv::tagPointParm::x, 0>,
                         plat::wire::Field<&kuv::tagPointParm::y, 8>, plat::wire::Slot<&kuv::tagPointParm::anchor, 16>,
                         plat::wire::Field<&kuv::tagPointParm::kind, 20>,
                         plat::wire::Field<&kuv::tagPointParm::crossing, 21>, plat::wire::Pad<22, 2>> {};
