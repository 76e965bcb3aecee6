// Double-precision points of the CAD exchange and the list that carries them (arcs and fitted curves as
// polylines). A stored point is 24 bytes: 8 bytes without meaning (the object header of the old 32-bit class,
// written as zeros, skipped on reading), then x and y as little-endian doubles.
#pragma once

#include "platform/base/list.h"
#include "platform/base/object.h"
#include "platform/io/wire.h"

namespace kuv {

class CDBLPoint : public CObject {
 public:
  CDBLPoint() = default;
  CDBLPoint(double px, double py) : x(px), y(py) {}
  CDBLPoint(const CDBLPoint&) = default;
  CDBLPoint& operator=(const CDBLPoint&) = default;

  bool operator==(const CDBLPoint& other) const { return x == other.x && y == other.y; }

  double x = 0;
  double y = 0;
};

// Archives as the count, then each point in its 24-byte form; loading appends at the tail.
class CDBLPointList : public CList<CDBLPoint, CDBLPoint> {
 public:
  using CList::CList;
};

}  // namespace kuv

template <>
struct plat::WireTraits<kuv::CDBLPoint>
    : plat::wire::Layout<kuv::CDBLPoint, 24, plat::wire::Pad<0, 8>, plat::wire::Field<&kuv::CDBLPoint::x, 8>,
                         plat::wire::Field<&kuv::CDBLPoint::y, 16>> {};
