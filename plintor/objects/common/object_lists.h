// Functions over a list of drawing objects that the shapes holding such lists share.
#pragma once

#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"

class CBitmap;
class CDC;
class CWnd;

namespace plintor {

// The sum of the outline elements of the objects (CountObjectNodesByKind); 0 for an empty or missing list.
int CountObjectListNodes(const CObList* list);

// Draws the objects of the list scaled into `bitmap`, sized to the static control's window, the object at
// `highlight` (mode 0) or of kind `highlightKind` (mode 2) in the highlight pen, and shows the bitmap in the
// control. Area width or height <= 0: taken from the control. 0 when drawing failed, else 1.
int ShowObjectListPreview(CObList* list, CWnd* control, CBitmap* bitmap, CDC* dc, int areaWidth, int areaHeight,
                          POSITION highlight, int highlightMode, COLORREF background, COLORREF highlightPen,
                          COLORREF normalPen, int option, int highlightKind);

// Until the preview is drawn, ShowObjectListPreview only records its last call here.
struct tagPREVIEW_CALL {
  int nCalls = 0;
  const CObList* pList = nullptr;
  POSITION posHighlight = nullptr;
  COLORREF crHighlightPen = 0;
  COLORREF crNormalPen = 0;
};
extern tagPREVIEW_CALL g_lastObjectListPreview;

}  // namespace plintor
