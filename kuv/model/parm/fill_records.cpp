#include "kuv/model/parm/fill_records.h"

#include "kuv/model/group_index_lists.h"

namespace kuv {

tagMotifParm::~tagMotifParm() { ClearGroupIndexList(&m_Groups); }

tagTextureParm::~tagTextureParm() { ClearGroupIndexList(&m_Groups); }

}  // namespace kuv
