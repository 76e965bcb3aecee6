// The circle drawing object (kind 15): an integer centre, a radius, a start angle and a direction. It keeps no point
// list: its five handles (four quadrant points and the start point), its bounds and every point list are derived
// from these four values. Angles are degrees about the centre from +x towards +y of the design (clockwise on the
// screen); the outline starts at the start point and runs clockwise or counterclockwise as two three-point arcs.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "plintor/base/objhead.h"
#include "plintor/objects/editrec.h"

class CArchive;
class CFile;

namespace plintor {

class CCurve;
class CCurvePoint;
class CGroup;
class CPolygon;
class CPolyLine;
class CWorkMemPool;
struct tagDESIGN_STATS;
struct tagDRAW_CONTEXT;
struct tagHIT_TARGET;
struct tagMATRIX3;
struct tagMODIFY_REQ;
struct tagOBJ_HIT;
struct tagOUTPUTTAPE_PARA;
struct tagVIEW_XFORM;

constexpr int kCircleHandleCount = 5;
// The start handle; 0 to 3 are the points above, right of, below and left of the centre.
constexpr int kCircleStartHandle = 4;

class CCircle : public CObject {
  PLAT_DECLARE_SERIAL(CCircle)

 public:
  CCircle();
  // A new circle of the circle tool: the template's radius, direction, start angle, link-line byte and attributes,
  // centred at (0, 0).
  explicit CCircle(const CCircle* pTemplate);
  CCircle(int x, int y, double radius);
  ~CCircle() override;
  CCircle(const CCircle&) = delete;
  CCircle& operator=(const CCircle&) = delete;

  // Version 2; loading also reads versions 0 and 1. Another version stops the load.
  void Serialize(CArchive& ar) override;

  // ---- geometry ----
  void Reset();
  // Centre and radius only, for the tool's rubber band: handles and bounds stay.
  void SetCentreAndRadius(int cx, int cy, int px, int py);
  // Centre, radius and a start angle that makes (px, py) the start point; then RecalcShape.
  void SetFromCentreAndPoint(int cx, int cy, int px, int py);
  // Handles, bounds, reference point and head centre from the geometry; edit mode off.
  void RecalcShape();
  // Bounds from centre and radius, head centre and with setRef the reference point from them.
  RECT* RecalcBounds(int setRef);
  void UpdateHandles();
  // A negative radius stores 0; handles and bounds follow (the head centre stays); the bounds out.
  void SetRadius(double r, RECT* out = nullptr);
  RECT SetRadiusRedraw(RECT* out, tagDRAW_CONTEXT* ctx, double r);
  void SetClockwise(int clockwise) { m_bClockwise = clockwise; }
  // The angle as typed (not normalised); handles follow.
  void SetStartAngle(double degrees);
  // The direction of (x, y) from the centre becomes the start angle.
  void SetStartAngleFromPoint(int x, int y);
  double GetLength() const;
  // The point at `degrees` on the circle, rounded.
  POINT PointAtAngle(double degrees) const;

  // ---- shape operations ----
  int InvalidateBounds(int empty);
  void SetSelected(int selected) { m_nSelected = selected; }
  int SetEditMode(int edit) { return m_nEditMode = edit; }
  // Steps 4 and 5 of the selection protocol on the selected flag.
  int Select(int hit, RECT* out, int mode);
  int HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick);
  int HitTestInRect(const RECT& rect, RECT* out, int mode);
  int HitTestObject(CObject* other, const int* crossing, RECT* out, int mode);
  // Inside the outline; 0 when no polyline can be made.
  int HitTestOutline(int x, int y);
  int HitTestLine(int x, int y, int* hitKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target, int filter);
  // A circle stays a circle: see the source for how a matrix sets centre, radius, direction and start angle.
  void Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef);
  void Move(int dx, int dy);
  int DrawOutline(tagDRAW_CONTEXT* ctx);
  void DrawNodes(tagDRAW_CONTEXT* ctx) { DrawNodesRange(ctx, 0, kCircleHandleCount - 1); }
  // The XOR marks of handles first..last; nothing unless 0 <= first <= last <= 4.
  void DrawNodesRange(tagDRAW_CONTEXT* ctx, int first, int last);
  int CanEditPoints(const tagHIT_TARGET* pick) const;
  int BeginEditPoints(POINT pt, const tagHIT_TARGET* pick, int a, int b);
  int EndEditPoints(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int a, int b);
  int MovePoints(tagDRAW_CONTEXT* ctx, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  int MoveWhole(tagDRAW_CONTEXT* ctx, int x0, int y0, int x1, int y1);
  int MoveHandle(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  void ClearPointSelection(int endEdit);
  void DeselectPoints(tagDRAW_CONTEXT* ctx);
  int HasSelectedPoints(int any = 0, CObject* owner = nullptr) const;
  // 1 with a selected handle: the circle is erased and the caller removes it.
  int DeleteSelectedPoints(tagDRAW_CONTEXT* ctx, CObject* owner = nullptr);
  int IsPointSelected(const tagHIT_TARGET* pick) const;
  int SetPointSelect(const tagHIT_TARGET* pick, int selected);
  int SelectPointsIn(tagDRAW_CONTEXT* ctx, const RECT& rect, int mode);
  int SetPointSelected(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int mode);
  void RedrawSelectedPoint(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick);
  // Mark off, flag stored, mark on, when the flag changes; the flag.
  int SetHandleSelected(tagDRAW_CONTEXT* ctx, int index, int selected);
  COLORREF SetColor(COLORREF color, int index);

  // ---- copies, statistics, stream, command ----
  void CopyFrom(const CCircle* src);
  CCircle* Clone() const;
  // Radius, direction, start angle, link-line byte and attributes; the centre stays. Always 1.
  int CopyAttributesFrom(const CCircle* src, int apply);
  void AddStatistics(tagDESIGN_STATS* stats) const;
  // Kind 15, radius, x and the negated y; 0 (nothing written) for a radius below 1.
  int WriteToStream(CWorkMemPool& pool);
  // Radius, x and y as stored after the kind code; 0 on a short read, which leaves the circle as it was.
  int ReadFromStream(CFile& file);
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);

  // ---- point lists and conversions (a radius below 1 gives none) ----
  // The five nodes P0 (start), P1, P2 (opposite), P3, P0 typed 0, 2, 0, 2, 0 at the pool's low end; closed.
  CCurvePoint* GetFlatPoints(CWorkMemPool& pool, int& count, int& closed) const;
  // Side 1 (P0, P1, P2) then side 2 (P0, P3, P2), each typed 0, 2, 0 and open.
  CCurvePoint* GetSidePoints(CWorkMemPool& pool, int& count1, int& count2, int& closed1, int& closed2) const;
  // A new closed kind-4 curve of the two arcs with the circle's head and attributes, owned by the caller.
  CCurve* CreateFlatCurve() const;
  // The two sides as new open curves (owned by the caller); 0 with both null when there are none.
  int GetEdgeCurves(CCurve** first, CCurve** second) const;
  // Both the start point (the centre for a radius below 1); 1.
  int GetEndPoints(POINT* first, POINT* last) const;
  // Start and end of each side: start, opposite, start, opposite (all the centre for a radius below 1); 1.
  int GetSideEndPoints(POINT* p1, POINT* p2, POINT* p3, POINT* p4) const;
  // The flattened outline appended to `target` as corner nodes and closed; 0 when nothing came out.
  int GetPolyline(CPolyLine* target) const;
  // The inscribed star whose vertices lie `step` mm apart along the circle (at least 5); owned by the caller.
  CPolygon* CreatePolygon(double step) const;
  void DrawWithPolygon(tagDRAW_CONTEXT* ctx, double step);
  // Two arcs split at fraction x (0 < x < 1) or int(x) equal arcs (x >= 2) from the start point, in a new group the
  // caller owns; null for anything else.
  CGroup* Divide(double x) const;
  void* WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                          int* recordCount, int* fileCounter, int flags);

  // ---- data ----
  tagOBJ_HEAD m_head;
  tagOBJ_ATTR m_attr;
  POINT m_ptCentre{0, 0};
  double m_dRadius = 0.0;
  int m_bClockwise = 1;
  double m_dStartAngle = 180.0;  // degrees
  BYTE m_byLinkLine = 0;         // 0 jump, 1 jump with the head turned
  POINT m_ptHandles[kCircleHandleCount] = {};
  int m_nEditMode = 0;
  int m_nSelected = 0;
  int m_bHandleSelected[kCircleHandleCount] = {};
  CEditRecList m_editRecs{10};  // owned

 private:
  // Handles in 0..4, whose mark coincides with the one before it and is not the start handle, draw nothing.
  void DrawHandleMarks(tagDRAW_CONTEXT* ctx, int first, int last);
  // The four points at a, a + 90 s, a + 180 s, a + 270 s; `fromRadiusAt` is the start angle at which they are
  // formed from the rounded radius directly.
  void OutlinePoints(POINT out[4], double fromRadiusAt) const;
};

}  // namespace plintor
