#include "kuv/model/parm/small_records.h"

#include <algorithm>
#include <iterator>

namespace kuv {

void ResetBufferTriple(tagBufferTriple& triple) {
  triple.m_bFlag = 0;
  triple.m_wValue = 0;
  for (tagOwnedBuffer& buffer : triple.m_Buffers) {
    buffer.m_pData.reset();
    buffer.m_nSize = 0;
    buffer.m_nCapacity = 0;
  }
}

void ClearIntPair(tagGroupPair& pair) {
  pair.group = nullptr;
  pair.point = nullptr;
}

void CopyObjPointParm(tagObjPointParm& target, const tagObjPointParm& source) {
  target.m_Point = source.m_Point;
  std::copy(std::begin(source.m_dValues), std::end(source.m_dValues), target.m_dValues);
  target.m_nValue = source.m_nValue;
  std::copy(std::begin(source.m_nValues), std::end(source.m_nValues), target.m_nValues);
  std::copy(std::begin(source.m_dGroup1), std::end(source.m_dGroup1), target.m_dGroup1);
  std::copy(std::begin(source.m_dGroup2), std::end(source.m_dGroup2), target.m_dGroup2);
  std::copy(std::begin(source.m_dGroup3), std::end(source.m_dGroup3), target.m_dGroup3);
  target.m_byFlag = source.m_byFlag;
}

}  // namespace kuv
