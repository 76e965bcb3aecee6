// Point editing by object kind: what the view and the point tools do to the points of any object (select, drag,
// insert, delete, edit commands) goes through these, which call the routine of the object's class. Curves of
// every kind answer through CCurve (a polygon deletes itself whole), the opposite-edge pair through its own
// members, point objects, rectangles, fans and circles through their own classes (which neither insert points nor
// take edit commands); the stitch objects, tapes, groups and images answer as unsupported until their classes carry outline
// points.
#pragma once

#include "platform/base/geometry.h"

class CObject;

namespace plintor {

struct tagCURVE_EDIT_CMD;
struct tagDRAW_CONTEXT;
struct tagHIT_TARGET;

// The class's move of the selected points (or of the whole object) from (x0, y0) to (x1, y1); unsupported 0.
int MoveSelectedPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int x0, int y0, int x1,
                             int y1);
// Start and end of a point drag; 1, unsupported 0.
int BeginDragPointsByKind(POINT point, CObject* object, tagHIT_TARGET* pick, int a, int b);
int EndDragPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int a, int b);
// Every point deselected without drawing, and edit mode left when asked; a null object is left alone.
void ClearPointSelectionByKind(CObject* object, int leaveEditMode);
// Every point deselected with its mark redrawn where it changed.
void DeselectPointsDrawByKind(tagDRAW_CONTEXT* dc, CObject* object);
// 1 in edit mode with a selected point.
int HasSelectedPointsByKind(CObject* object, int any, CObject* stitchObject);
// 1 when no point is left (the caller deletes the object), else 0.
int DeleteSelectedPointsByKind(tagDRAW_CONTEXT* dc, CObject* object, CObject* stitchObject);
// The selected byte of the picked point; 0 when nothing is picked.
int GetPickedPointSelectedByKind(CObject* object, const tagHIT_TARGET* pick);
// Sets the picked point's selected byte without drawing; the old byte, 0 when nothing is picked.
int SetPickedPointSelectByKind(CObject* object, const tagHIT_TARGET* pick, int value);
// Mode 0 selects only the picked point, 1 selects it when clear, 2 toggles it; marks redrawn. 1, unsupported 0.
int SetPickedPointSelectedByKind(tagDRAW_CONTEXT* dc, CObject* object, tagHIT_TARGET* pick, int mode);
int SelectPointsInRectByKind(tagDRAW_CONTEXT* dc, CObject* object, const RECT& rect, int mode);
// A new point where a segment pick hit the object; the class's result, unsupported 0.
int InsertPointAtPickByKind(tagDRAW_CONTEXT* dc, CObject* object, const tagHIT_TARGET* pick);
// The object holding the selected point (with find: the first one, written into the pick), or null.
CObject* GetSelectedPointByKind(CObject* object, tagHIT_TARGET* pick, int find);
// The edit command through the class: the object, a new object (a break), or null.
CObject* EditPointsByKind(CObject* object, tagHIT_TARGET* pick, tagCURVE_EDIT_CMD& command);
// 1 when the picked point's mark was redrawn; 0 when nothing is picked or unsupported.
int RedrawPickedPointByKind(CObject* object, tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick);

}  // namespace plintor
