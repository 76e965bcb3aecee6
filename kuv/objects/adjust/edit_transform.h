// The link and adjust objects know the drag record by its older name.
#pragma once

#include "kuv/model/handle_transform.h"

namespace kuv {

using tagEditTransform = tagHandleTransform;

}  // namespace kuv
