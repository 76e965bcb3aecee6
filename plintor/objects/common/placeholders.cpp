// Stand-ins for object-role services that other code already calls. Each gives the neutral result its callers
// handle; the owners replace these bodies when they are built.
#include "plintor/objects/common/object_lists.h"
#include "plintor/objects/common/object_roles.h"

namespace plintor {

// Stand-in: no text object keeps content yet.
CObject* FindTextOutline(CObList*) { return nullptr; }

tagPREVIEW_CALL g_lastObjectListPreview;

// Stand-in: nothing is drawn; the call is recorded and reported as shown.
int ShowObjectListPreview(CObList* list, CWnd*, CBitmap*, CDC*, int, int, POSITION highlight, int, COLORREF,
                          COLORREF highlightPen, COLORREF normalPen, int, int) {
  ++g_lastObjectListPreview.nCalls;
  g_lastObjectListPreview.pList = list;
  g_lastObjectListPreview.posHighlight = highlight;
  g_lastObjectListPreview.crHighlightPen = highlightPen;
  g_lastObjectListPreview.crNormalPen = normalPen;
  return 1;
}

}  // namespace plintor
