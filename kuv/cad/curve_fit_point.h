// A point of a flattened spline with its parameter inside the spline segment that produced it.
#pragma once

#include "platform/base/list.h"
#include "platform/io/wire.h"

namespace kuv {

struct CCurveFitPoint {
  double x = 0;
  double y = 0;
  double t = 0;  // chord-length units from the segment's start
};

// Archives as the count, then x, y and t of each point as 24 raw bytes.
using CCurveFitPointList = CList<CCurveFitPoint, const CCurveFitPoint&>;

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::CCurveFitPoint>
    : plat::wire::Layout<kuv::CCurveFitPoint, 24, plat::wire::Field<&kuv::CCurveFitPoint::x, 0>,
                         plat::wire::Field<&kuv::CCurveFitPoint::y, 8>,
                         plat::wire::Field<&kuv::CCurveFitPoint::t, 16>> {};
