#include "kuv/model/content.h"
#include "kuv/model/parm/small_records.h"

namespace kuv {

void CopyPointListParam(const tagPointListParam& source, tagPointListParam& destination) {
  if (&source == &destination) return;
  destination.m_nType = source.m_nType;
  destination.m_strName = source.m_strName;
  destination.m_nColor = source.m_nColor;
  destination.m_dValueA = source.m_dValueA;
  destination.m_dValueB = source.m_dValueB;
  destination.m_dMinX = source.m_dMinX;
  destination.m_dMinY = source.m_dMinY;
  destination.m_dMaxX = source.m_dMaxX;
  destination.m_dMaxY = source.m_dMaxY;
  destination.m_Ends.RemoveAll();
  for (INT_PTR i = 0; i < source.m_Ends.GetSize(); ++i) destination.m_Ends.Add(source.m_Ends[i]);
  destination.m_Points.RemoveAll();
  for (const tagsu_dPOINT& p : source.m_Points) destination.m_Points.AddTail(p);
}

}  // namespace kuv
