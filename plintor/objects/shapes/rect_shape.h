// The placed rectangle that the rectangle object and the fan are built on: an axis-aligned base rectangle under a
// matrix, so that a moved, turned, mirrored or sheared shape keeps its exact form, with corners rounded by a
// percentage. Its eight handles lie in corner pairs at the tangent points of the rounded corners; dragging one
// changes the rounding. Both classes answer the object-kind dispatchers through the members below, each under its
// own class name.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "plintor/base/geom.h"
#include "plintor/base/objhead.h"
#include "plintor/base/rect_tests.h"
#include "plintor/base/work_buffer.h"
#include "plintor/objects/common/shape_protocols.h"
#include "plintor/objects/editrec.h"

namespace plintor {

class CCurvePoint;
class CPolyLine;
class CWorkMemPool;
struct tagDESIGN_STATS;
struct tagOUTPUTTAPE_PARA;

constexpr int kRectHandleCount = 8;
// The rounding that makes the shorter sides half circles.
constexpr int kFullRounding = 100;

class CRectShape : public CObject, public IShapeProtocol {
  PLAT_DECLARE_DYNAMIC(CRectShape)

 public:
  ~CRectShape() override;
  CRectShape(const CRectShape&) = delete;
  CRectShape& operator=(const CRectShape&) = delete;

  // ---- geometry ----
  // The default state: empty base rectangle, rounding 0, identity matrix, nothing selected.
  void Reset();
  // With `square` the second point first makes a square; the base rectangle becomes the two points, normalised.
  // The matrix stays.
  void SetRect(int x0, int y0, int x1, int y1, int square);
  // SetRect, then bounds, reference point and centre from the base rectangle, edit mode off.
  void SetFromPoints(int x0, int y0, int x1, int y1, int square);
  // The rounding clamped to 0..100, handles and bounds recomputed (the reference point stays); the bounds.
  RECT SetRounding(int percent);
  // The same between an erasing and a new drawing.
  RECT SetRoundingRedraw(tagDRAW_CONTEXT* ctx, int percent);
  // Corners, centre and handles from the base rectangle, the matrix and the rounding.
  virtual void RecalcHandles();
  // Bounds from the flat outline (the corners' box when no outline can be flattened), centre and, with setRef,
  // the reference point from them.
  RECT* RecalcBounds(int setRef);
  // The flattened outline appended to `dest` as plain line points and closed; 0 when nothing came out.
  int GetPolyline(CPolyLine* dest);

  // Rounded corners: a rounding above 0 on sides of at least one unit. Else the outline is the four corners.
  bool IsRounded() const;

  // ---- shape operations ----
  int InvalidateBounds(int empty) override;
  double GetLength();
  void SetSelected(int selected) override { m_nSelected = selected; }
  int SetEditMode(int edit) { return m_nEditMode = edit; }
  int HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick);
  int HitTestInRect(const RECT& rect, RECT* out, int mode);
  int HitTestObject(CObject* other, const int* crossing, RECT* out, int mode);
  void Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef) override;
  void Move(int dx, int dy) override;
  int DrawOutline(tagDRAW_CONTEXT* ctx);
  void DrawNodes(tagDRAW_CONTEXT& ctx) override;
  int HitTestLine(int x, int y, int* hitKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target, int filter);
  int HitTestOutline(int x, int y) override;
  int CanEditPoints(const tagHIT_TARGET* pick) const;
  int BeginEditPoints(POINT pt, const tagHIT_TARGET* pick, int a, int b);
  int MovePoints(tagDRAW_CONTEXT* ctx, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  int EndEditPoints(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int a, int b);
  void ClearPointSelection(int endEdit);
  void DeselectPoints(tagDRAW_CONTEXT* ctx);
  int HasSelectedPoints(int any = 0, CObject* owner = nullptr) const;
  int DeleteSelectedPoints(tagDRAW_CONTEXT* ctx, CObject* owner = nullptr);
  int IsPointSelected(const tagHIT_TARGET* pick) const;
  int SetPointSelect(const tagHIT_TARGET* pick, int selected);
  int SelectPointsIn(tagDRAW_CONTEXT* ctx, const RECT& rect, int mode);
  int SetPointSelected(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int mode);
  void RedrawSelectedPoint(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick);
  COLORREF SetColor(COLORREF color, int index) { return SetShapeColor(m_attr, color, index); }
  // The outline as 5 or 17 typed nodes at the pool's low end, closed; never null.
  CCurvePoint* GetFlatPoints(CWorkMemPool& pool, int& count, int& closed) const;
  // A new closed curve of the outline (owned by the caller) flattening itself in the object's work buffer.
  CCurve* CreateFlatCurve() override;
  int GetEdgeCurves(CCurve** first, CCurve** second) const;
  int GetEndPoints(POINT* first, POINT* last) const;
  int CopyAttributesFrom(const CObject* source, int apply) override;
  void* WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                          int* recordCount, int* fileCounter, int flags);
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);

  // ---- drag ----
  // Moves the whole shape by (x1 - x0, y1 - y0) with erase and redraw.
  int DragWhole(tagDRAW_CONTEXT* ctx, int x0, int y0, int x1, int y1);
  // The rounding that a handle dragged to (x1, y1) gives; see the source.
  int DragRounding(tagDRAW_CONTEXT* ctx, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  // The rounding of a handle projected to p on the side from `corner` to `full` (the handle at rounding 100).
  static int RoundingFromPoint(POINT p, POINT corner, POINT full);
  // The XOR marks of handles i and j (j only where it lies elsewhere).
  void DrawHandlePair(tagDRAW_CONTEXT* ctx, int i, int j);
  // Whether (x, y) lies on the outline within the hit record's tolerance; needs an allocated work buffer.
  int HitTestOutlineNear(int x, int y, tagSHAPE_HIT& hit) override;

  // ---- what the protocols ask ----
  CObject* ShapeObject() override { return this; }
  tagOBJ_HEAD& ShapeHead() override { return m_head; }
  tagOBJ_ATTR& ShapeAttr() override { return m_attr; }
  int IsSelected() const override { return m_nSelected; }
  int IsInEditMode() const override { return m_nEditMode; }
  int GetHandleCount() const override { return kRectHandleCount; }
  POINT GetHandle(int index) const override { return m_ptHandles[index]; }
  void DrawPath(tagDRAW_CONTEXT& ctx) override;

  // ---- data ----
  tagOBJ_HEAD m_head;
  tagOBJ_ATTR m_attr;
  RECT m_rcBase{0, 0, 0, 0};  // normalised, design units
  int m_nRounding = 0;        // percent, 0 sharp corners
  tagMATRIX3 m_matrix;
  BYTE m_byLinkLine = 0;   // 0 jump, 1 jump with the head turned
  tagRECT_QUAD m_corners;  // C0..C3 (the base corners mapped) and their centre
  int m_nEditMode = 0;
  POINT m_ptHandles[kRectHandleCount] = {};
  int m_bHandleSelected[kRectHandleCount] = {};  // always in corner pairs
  int m_nSelected = 0;
  CEditRecList m_editRecs{10};  // owned

 protected:
  explicit CRectShape(int kind);
  // Every stored field of `src` and the derived corners and handles; not the run-time state.
  void CopyShapeFrom(const CRectShape& src);
  // The base rectangle and head from four values, normalised, with its centre; then the handles.
  void InitFromRect(int left, int top, int right, int bottom);
  // The owner whose work buffer the shape's curves use; null gives a curve without one.
  virtual CWorkBuffer* WorkOwner() const { return nullptr; }
  // Nonzero while the class draws nothing (the rectangle always draws when asked).
  virtual int IsDrawingSuppressed() const { return 0; }
  // The outline in window points: the four corners, or with rounded corners lines and cubic corners.
  void DrawRectPath(tagDRAW_CONTEXT& ctx);
  // One object, one outline and the points, counted under the given shape counter.
  void AddStatisticsAs(tagDESIGN_STATS* stats, int counter) const;

 private:
  // A flat curve with the given owner; null when the pool ran out.
  CCurve* MakeFlatCurve(CWorkBuffer* owner) const;
  // The handle rule at a rounding.
  void ComputeHandles(int rounding, POINT out[kRectHandleCount]) const;
  // Handle and pair selection with redraw; the pair of `index` set to `state`.
  void SetPairSelected(tagDRAW_CONTEXT* ctx, int index, int state);
  int SelectPair(tagDRAW_CONTEXT* ctx, int index, int mode);
};

// The corner pair partner of a handle: 0-2, 1-3, 5-7, 4-6.
int RectHandlePartner(int index);

}  // namespace plintor
