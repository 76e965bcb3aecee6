#include "kuv/cad/dxf_point_data.h"

#include <cmath>
#include <utility>

namespace kuv {

BOOL CPointData::IsSamePoint(const CPointData& other) const {
  return std::fabs(m_dX - other.m_dX) <= 0.001 && std::fabs(m_dY - other.m_dY) <= 0.001;
}

CPointData* PointAt(CPointDataList& list, int index) {
  const POSITION pos = list.FindIndex(index);
  return pos ? &list.GetAt(pos) : nullptr;
}

const CPointData* PointAt(const CPointDataList& list, int index) {
  const POSITION pos = list.FindIndex(index);
  return pos ? &list.GetAt(pos) : nullptr;
}

void RemoveCoincidentPoints(CPointDataList& list) {
  POSITION pos = list.GetHeadPosition();
  if (!pos) return;
  CPointData previous = list.GetNext(pos);
  while (pos) {
    const POSITION here = pos;
    CPointData point = list.GetNext(pos);
    if (point.IsSamePoint(previous)) list.RemoveAt(here);
    previous = std::move(point);
  }
  if (list.GetCount() == 2 && list.GetTail().IsSamePoint(list.GetHead())) list.RemoveTail();
}

CPointData TakeTail(CPointDataList& list) { return list.RemoveTail(); }

}  // namespace kuv
