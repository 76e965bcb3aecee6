// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/colors.h"
#include "kuv/model/content.h"
#include "kuv/model/point_list_blocks.h"
#include "kuv/model/store_walks.h"

namespace kuv {

// Stand-in: no colour list to look in.
bool LookupColorByNumber(const tagDocEditState&, INT, COLORREF&) { return false; }

// Stand-in: the link records need no update.
void UpdateLinkBookkeeping(CDesignContent&, CDrawObject&) {}

// Stand-in: no object passes, so objects in between count as position 4.
bool PassesSequenceTest(tagDocEditState&, CDrawObject&) { return false; }

// Stand-in: reads nothing.
int LoadPointListsFromBlock(INT, BYTE*, DesignPointList&, GroupIndexList&) { return 0; }

}  // namespace kuv
