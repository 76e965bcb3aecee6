// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/point_list_blocks.h"

namespace kuv {

// Stand-in: reads nothing.
int LoadPointListsFromBlock(INT, BYTE*, DesignPointList&, GroupIndexList&) { return 0; }

}  // namespace kuv
