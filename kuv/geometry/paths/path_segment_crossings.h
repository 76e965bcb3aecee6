// Where a control-point path crosses a straight segment: every crossing of a path range, the first crossing, hit
// tests of a whole path, the point-in-outline test and the box-outline test. Straight pieces are intersected
// directly; a curve piece is first tested by the sides of the segment on which its points lie, cut as its chord
// when flat and halved otherwise.
#pragma once

#include <type_traits>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/list.h"
#include "platform/base/types.h"
#include "platform/io/wire.h"

namespace kuv {

// One crossing (stored as 40 bytes). The flag bytes lie as in a design point and stay 0 in the crossings made
// here. The piece position names the path point where the crossed piece starts; it is stored as 0 and reads back
// null, since the list it pointed into is not in the file.
struct tagCUT_INFO {
  double x = 0;
  double y = 0;
  BYTE mark = 0;
  BYTE kind = 0;
  BYTE extra = 0;
  BYTE unused[5] = {};
  POSITION piece = nullptr;
  // The piece parameter of the crossing; a curve piece whose start lies on the cutting segment records that start
  // with its fraction along the cutting segment instead.
  double t = 0;
};
static_assert(std::is_trivially_copyable_v<tagCUT_INFO>);

// Archives as the count, then 40 bytes per crossing.
using CutInfoList = CList<tagCUT_INFO, tagCUT_INFO>;

// Empties cuts and appends every crossing of the range with the segment p1-p2 in walk order. The range is walked
// from its first to its last point; with its closed byte set the last point starts a piece that ends on the first.
// A crossing exactly at the end of a straight piece is left to the piece that starts there. With stopEarly the
// walk ends at the first curve piece that would have to be halved (the crossings found before it stay).
void CutPathBySegment(const DesignPointList& path, const tagGROUP_INFO& range, const tagsu_dPOINT& p1,
                      const tagsu_dPOINT& p2, CutInfoList& cuts, BYTE stopEarly);

// The first crossing of the range with the segment: the crossed piece's start, the parameter and the point. Spline
// runs are crossed along their curve, unknown kinds are taken as straight, and an end point of a curve piece lying
// on the segment is itself the answer (t its fraction along the segment). False when there is none, or with
// stopEarly at the first curve piece that would have to be halved.
bool FindPathSegmentCrossing(const DesignPointList& path, const tagGROUP_INFO& range, const tagsu_dPOINT& p1,
                             const tagsu_dPOINT& p2, POSITION& piece, double& t, tagsu_dPOINT& point,
                             BYTE stopEarly);

// True at the first crossing of the whole list, walked as an open path (a curve running past the tail ends on the
// head), with the crossing point; kinds that start no straight or curve piece are skipped.
bool PathHitsSegment(const DesignPointList& path, const tagsu_dPOINT& p1, const tagsu_dPOINT& p2,
                     tagsu_dPOINT& point);

// As PathHitsSegment, and names the crossed piece by the positions and 0-based indexes of its first and last point.
bool PathHitsSegmentAt(const tagsu_dPOINT& p1, tagsu_dPOINT& point, const DesignPointList& path,
                       const tagsu_dPOINT& p2, POSITION& firstPosition, POSITION& lastPosition, int& firstIndex,
                       int& lastIndex);

// Whether the point lies inside the whole path taken as closed, by the parity of the crossings of a slightly
// rising ray. Without curvesAllowed the count stops at the first curve piece that would have to be halved.
bool IsPointInsideClosedPath(const DesignPointList& path, const tagsu_dPOINT& point, BYTE curvesAllowed);

// True when the range crosses one of the four edges of the box.
bool PathHitsBoxOutline(const tagsu_dBOX& box, BYTE stopEarly, const DesignPointList& path,
                        const tagGROUP_INFO& range);

// True when the segments a-b and c-d meet, with the meeting point: a shared end point (exact compare) is the
// meeting; otherwise the lines' one intersection lying on both. Collinear segments without a shared end never meet.
// Not the column-line test of the same purpose, whose ranges and line forms differ.
bool IntersectSegments(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& c, const tagsu_dPOINT& d,
                       tagsu_dPOINT& out);

// True when the infinite lines through a-b and c-d meet in one point, with that point (x and y written).
bool IntersectLinesThroughPoints(const tagsu_dPOINT& a, const tagsu_dPOINT& b, tagsu_dPOINT& out,
                                 const tagsu_dPOINT& c, const tagsu_dPOINT& d);

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::tagCUT_INFO>
    : plat::wire::Layout<kuv::tagCUT_INFO, 40, plat::wire::Field<&kuv::tagCUT_INFO::x, 0>,
                         plat::wire::Field<&kuv::tagCUT_INFO::y, 8>, plat::wire::Field<&kuv::tagCUT_INFO::mark, 16>,
                         plat::wire::Field<&kuv::tagCUT_INFO::kind, 17>,
                         plat::wire::Field<&kuv::tagCUT_INFO::extra, 18>, plat::wire::Pad<19, 5>,
                         plat::wire::Slot<&kuv::tagCUT_INFO::piece, 24>, plat::wire::Pad<28, 4>,
                         plat::wire::Field<&kuv::tagCUT_INFO::t, 32>> {};
