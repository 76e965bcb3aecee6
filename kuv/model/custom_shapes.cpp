#include "kuv/model/custom_shapes.h"

#include "kuv/model/group_index_lists.h"

namespace kuv {

tagCustomShapeEx::~tagCustomShapeEx() { ClearGroupIndexList(&m_Groups); }

}  // namespace kuv
