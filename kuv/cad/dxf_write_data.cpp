#include "kuv/cad/dxf_write_data.h"

namespace kuv {

void CWriteDxfData::Reset() {
  std::vector<std::vector<CPoint>>().swap(m_PointRows);
  m_nDivisor = 100;
  m_StyleInfo = CWriteStyleInfo();
  m_CurveList.RemoveAll();
  m_TextList.RemoveAll();
  m_PatternList.RemoveAll();
}

void CWriteDxfData::CopyFrom(const CWriteDxfData& source) {
  if (&source == this) return;
  Reset();
  m_nDivisor = source.m_nDivisor;
  m_StyleInfo.CopyFrom(source.m_StyleInfo);
  m_CurveList = source.m_CurveList;
  m_TextList = source.m_TextList;
  m_PatternList = source.m_PatternList;
  m_PointRows = source.m_PointRows;
}

}  // namespace kuv
