// The point in which DXF geometry travels to the vector import, and operations on point lists. Coordinates are
// drawing units as in the file, y negated.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/object.h"
#include "platform/base/types.h"

namespace kuv {

class CPointData : public CObject {
 public:
  CPointData() = default;
  CPointData(double x, double y, int type = 0) : m_dX(x), m_dY(y), m_nType(type) {}
  CPointData(const CPointData&) = default;
  CPointData& operator=(const CPointData&) = default;
  CPointData(CPointData&&) = default;
  CPointData& operator=(CPointData&&) = default;

  // Both coordinates within 0.001.
  BOOL IsSamePoint(const CPointData& other) const;

  double m_dX = 0;
  double m_dY = 0;
  CString m_strLayer;  // layer of a POINT entity; otherwise carried along
  int m_nType = 0;     // 0 corner or line vertex, 1 curve point, 2 arc or circle through-point, 3 control point
  int m_nIndex = -1;   // end mark: -1 unset, 0 on the ends of lines, arcs, open polylines and evaluated splines
};

class CPointDataList : public CList<CPointData, const CPointData&> {
 public:
  using CList::CList;
};

// The element at a 0-based index, or null when the index is negative or not below the count.
CPointData* PointAt(CPointDataList& list, int index);
const CPointData* PointAt(const CPointDataList& list, int index);

// Removes every point after the first that is the same point as its predecessor in the list as it was before
// (a removed point still serves as the predecessor of the next); then, when exactly two points are left and they
// are the same point, the last one too.
void RemoveCoincidentPoints(CPointDataList& list);

// Removes and answers the last point; an empty list is an invalid argument (CInvalidArgException).
CPointData TakeTail(CPointDataList& list);

}  // namespace kuv
