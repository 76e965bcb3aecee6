// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/point_list_blocks.h"
#include "kuv/model/state_services.h"
#include "kuv/model/undo.h"

namespace kuv {

// Stand-in: reads nothing.
int LoadPointListsFromBlock(INT, BYTE*, DesignPointList&, GroupIndexList&) { return 0; }

// Stand-ins of the link marks: nothing is marked.
void MarkObjectAndChildren(CDrawObjectNew*, tagDocEditState&) {}
INT MarkObjectForLinks(CDrawObjectNew*, CDrawObject*, tagDocEditState&, INT) { return 0; }

// Stand-in: nothing is recorded.
bool RecordSelectionUndo(CEditBackUp*, tagDocEditState&, INT, void*) { return false; }

// Stand-in: the design has no colours yet.
bool LookupColorByNumber(const tagDocEditState&, INT, COLORREF&) { return false; }

// Stand-ins of the link recalculation: nothing is recomputed.
void RecalcObjectLinks(tagDocEditState&, char, char) {}
void RecalcObjectLinksFor(tagDocEditState&, CDrawObject*) {}

}  // namespace kuv
