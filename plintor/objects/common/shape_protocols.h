// The conventions every drawing shape that is not a curve shares: the selection protocol of the hit tests, the
// handle pick, the drawing protocol with its display repeats and pen passes, dragging the whole shape, the colour
// and the object command record. A shape class answers the object-kind dispatchers with plain member functions,
// each of which hands itself to these helpers through the small interface below.
#pragma once

#include <functional>

#include "platform/base/geometry.h"
#include "platform/base/types.h"

class CObject;

namespace plintor {

class CCurve;
class CPolyLine;
struct tagDRAW_CONTEXT;
struct tagHIT_TARGET;
struct tagMATRIX3;
struct tagMODIFY_REQ;
struct tagOBJ_ATTR;
struct tagOBJ_HEAD;
struct tagOBJ_HIT;
struct tagSHAPE_HIT;

// What the protocols need of a shape.
class IShapeProtocol {
 public:
  virtual ~IShapeProtocol() = default;

  virtual CObject* ShapeObject() = 0;
  virtual tagOBJ_HEAD& ShapeHead() = 0;
  virtual tagOBJ_ATTR& ShapeAttr() = 0;
  virtual int IsSelected() const = 0;
  virtual void SetSelected(int selected) = 0;
  virtual int IsInEditMode() const = 0;

  // The handles in handle order, in design units.
  virtual int GetHandleCount() const = 0;
  virtual POINT GetHandle(int index) const = 0;
  // Whether (x, y) lies on the outline within the hit record's tolerance; may fill the record's hit fields.
  virtual int HitTestOutlineNear(int x, int y, tagSHAPE_HIT& hit) = 0;
  // Whether (x, y) lies inside the closed outline.
  virtual int HitTestOutline(int x, int y) = 0;
  // The outline flattened into a new curve owned by the caller; null when the shape has no points.
  virtual CCurve* CreateFlatCurve() = 0;

  virtual void Move(int dx, int dy) = 0;
  // The bounds emptied (before a drag) or recomputed from the geometry.
  virtual int InvalidateBounds(int empty) = 0;
  virtual void Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef) = 0;
  virtual void CopyFrom(const CObject* source) = 0;
  virtual int CopyAttributesFrom(const CObject* source, int apply) = 0;

  // The outline as one figure in window coordinates, with the context's current pen and mode.
  virtual void DrawPath(tagDRAW_CONTEXT& ctx) = 0;
  // The XOR handle marks.
  virtual void DrawNodes(tagDRAW_CONTEXT& ctx) = 0;
};

// Steps 4 and 5 of the selection protocol on a selected flag: mode 0 sets the flag to the hit, 1 sets it when hit,
// 2 toggles it when hit, other modes leave it. When selected, the bounds are copied out; answers the flag.
int ApplySelectMode(int& selected, int hit, const RECT& bounds, RECT* out, int mode);

// The hit tests with the selection protocol around them.
int ShapeHitTestAt(IShapeProtocol& shape, int x, int y, RECT* out, int mode, tagOBJ_HIT* pick);
int ShapeHitTestInRect(IShapeProtocol& shape, const RECT& rect, RECT* out, int mode);
int ShapeHitTestObject(IShapeProtocol& shape, CObject* other, const int* crossing, RECT* out, int mode);
// Whether `other` is a curve whose bounds meet `bounds` and that crosses the outline `outline` puts into the
// polyline (no hit when it gives none); a null `crossing` counts as 0.
int OutlineCrossesCurve(const RECT& bounds, CObject* other, const int* crossing,
                        const std::function<bool(CPolyLine&)>& outline);

// The handle pick (a shape's HitTestLine): the handle index (modes 0 and 1) or 0 for a hit, -1 for none;
// *hitKind 0 none, 1 handle, 2 outline.
int PickShapeHandle(IShapeProtocol& shape, int x, int y, int* hitKind, tagHIT_TARGET* target, int filter);

// The drawing protocol (a shape's DrawOutline); 1 when the shape was drawn in its place.
int DrawShapeOutline(IShapeProtocol& shape, tagDRAW_CONTEXT* ctx);

// Moves the whole shape by (x1 - x0, y1 - y0) with XOR erase and redraw; 1 when it moved.
int DragWholeShape(IShapeProtocol& shape, tagDRAW_CONTEXT* ctx, int x0, int y0, int x1, int y1);

// Stores the line colour, and the colour index only when it lies in 0..199; answers the previous colour.
COLORREF SetShapeColor(tagOBJ_ATTR& attr, COLORREF color, int index);

// The object command record (see object_command.h) with the shape's own transform and copies.
CObject* RunShapeCommand(IShapeProtocol& shape, tagMODIFY_REQ* record, int queryOnly);

}  // namespace plintor
