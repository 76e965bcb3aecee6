#include "kuv/geometry/points/parm_set_reset.h"

#include "kuv/model/parm/parm_set.h"

namespace kuv {

tagStitchParmSet& ResetStitchParmSet(tagStitchParmSet& set) {
  set.m_byInputStyle = 0;
  set.m_nObjAttr1 = 0;
  set.m_nObjAttr2 = 0;
  set.m_nObjAttr3 = 0;
  set.m_byStitchType = 0;
  set.ReleaseRecords();
  return set;
}

}  // namespace kuv
