// Where one control-point path (usually a contour) is crossed by another (usually a direction line of straight and
// cubic Bezier pieces), with the crossed piece and its parameter on both paths.
#pragma once

#include <span>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/list.h"
#include "platform/io/wire.h"

namespace kuv {

// A crossing is a tagDirection_Info (group_info.h): the point as a point of each path, the start of the crossed
// piece of each path, the parameter on each piece; its two group slots stay null. Archives as the count, then 80
// bytes per record; the position slots are stored as 0 and read back null, since the lists they pointed into are
// not in the file.
using DirectionInfoList = CList<tagDirection_Info, tagDirection_Info>;

// Empties out and appends the crossings of the second range's pieces with the first range, in the order of the
// second path's pieces and, within a piece, in the order of CutPathBySegment along the first range. The second
// range's last point starts no piece; a Bezier whose second control point is that last point ends on its first.
void CrossPaths(const DesignPointList& firstPath, const tagGROUP_INFO& firstRange, const DesignPointList& secondPath,
                const tagGROUP_INFO& secondRange, DirectionInfoList& out);

// Empties out and appends the crossings of one cubic Bezier piece (start, two control points, end) with the first
// range; the piece is halved until its halves can be cut as chords. The second piece slots stay null.
void CutPathByBezier(const DesignPointList& firstPath, const tagGROUP_INFO& firstRange,
                     std::span<const tagsu_dPOINT, 4> piece, DirectionInfoList& out);

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::tagDirection_Info>
    : plat::wire::Layout<kuv::tagDirection_Info, 80, plat::wire::Field<&kuv::tagDirection_Info::firstPoint, 0>,
                         plat::wire::Field<&kuv::tagDirection_Info::secondPoint, 24>,
                         plat::wire::Slot<&kuv::tagDirection_Info::firstGroup, 48>,
                         plat::wire::Slot<&kuv::tagDirection_Info::secondGroup, 52>,
                         plat::wire::Slot<&kuv::tagDirection_Info::firstPiece, 56>,
                         plat::wire::Slot<&kuv::tagDirection_Info::secondPiece, 60>,
                         plat::wire::Field<&kuv::tagDirection_Info::firstT, 64>,
                         plat::wire::Field<&kuv::tagDirection_Info::secondT, 72>> {};
