#include "kuv/model/parm/effect_records.h"

#include "kuv/model/group_index_lists.h"

namespace kuv {

tagTextureEffectParm::~tagTextureEffectParm() { ClearGroupIndexList(&m_Groups); }

}  // namespace kuv
