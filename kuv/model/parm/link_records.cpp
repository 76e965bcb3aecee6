#include "kuv/model/parm/link_records.h"

namespace kuv {

void InitOuterLineParm(tagOuterLineParm& parm) {
  parm = tagOuterLineParm{};
  parm.m_byStartLockMode = 2;
  parm.m_byEndLockMode = 2;
}

void InitInnerLineParm(tagInnerLineParm& parm) { parm = tagInnerLineParm{}; }

void CopyOuterLineParm(tagOuterLineParm& target, const tagOuterLineParm& source) { target = source; }

void CopyOuterLineLinkFields(tagOuterLineParm& target, const tagOuterLineParm& source) {
  const INT filterShort = target.m_nFilterShort;
  const INT horizontal = target.m_nHorizontal;
  target = source;
  target.m_nFilterShort = filterShort;
  target.m_nHorizontal = horizontal;
}

}  // namespace kuv
