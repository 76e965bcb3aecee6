// The point drawing object (kind 2): one design point. Stitch objects keep one as their start point (role 13) and
// one as their end point (role 14); it also stands as a plain point in designs, imported drawings and lettering.
// Start and end points have empty bounds, so they stay out of their stitch object's bounds, yet can be picked.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "plintor/base/objhead.h"
#include "plintor/objects/editrec.h"

class CArchive;
class CFile;

namespace plintor {

class CArtTextArcLayout;
class CArtTextEnvelope;
class CCurve;
class CCurvePoint;
class CWorkMemPool;
struct tagDESIGN_STATS;
struct tagDRAW_CONTEXT;
struct tagHIT_TARGET;
struct tagMATRIX3;
struct tagOBJ_HIT;
struct tagOUTPUTTAPE_PARA;
struct tagVIEW_XFORM;

// Outline roles of the start and end point of a stitch object.
constexpr int POINT_ROLE_START = 13;
constexpr int POINT_ROLE_END = 14;

class CPOINT : public CObject {
  PLAT_DECLARE_SERIAL(CPOINT)

 public:
  // An empty point object (count 0).
  CPOINT();
  explicit CPOINT(POINT p);
  CPOINT(int x, int y);
  CPOINT(int x, int y, int role);
  ~CPOINT() override;
  CPOINT(const CPOINT&) = delete;
  CPOINT& operator=(const CPOINT&) = delete;

  void Reset();
  void Set(int x, int y, int role);
  // Bounds (empty for start and end points), centre and, with setRef, reference point; answers the bounds.
  RECT* RecalcBounds(int setRef);
  // The point mapped as one point of a curve's lettering mappings; bounds again when asked.
  void MapPoints(const CArtTextArcLayout* map, int cell, const tagMATRIX3* matrix, int recompute);
  void TransformPoints(const CArtTextEnvelope* map, int mode, const tagMATRIX3* matrix, int recompute);
  // The XOR mark of the point, when i and j are both 0.
  void DrawPointMark(tagDRAW_CONTEXT* ctx, int i, int j);
  // Mark off, state stored, mark on, when the state changes; the negated new state, or the unchanged one.
  int SetPointSelectedDraw(tagDRAW_CONTEXT* ctx, int index, int state);
  // Version 1 (with the link-line byte); loading also reads version 0. Another version stops the load.
  void Serialize(CArchive& ar) override;

  // ---- shape operations ----
  int InvalidateBounds(int empty);
  void SetSelected(int selected) { m_nSelected = selected; }
  int SetEditMode(int edit) { return m_nEditMode = edit; }
  int HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick);
  int HitTestInRect(const RECT& rect, RECT* out, int mode);
  int HitTestObject(CObject* other, const int* crossing, RECT* out, int mode);
  void Transform(const tagMATRIX3& m, int xRef, int yRef, int setRef);
  void Move(int dx, int dy);
  int DrawOutline(tagDRAW_CONTEXT* ctx);
  void DrawNodes(tagDRAW_CONTEXT* ctx);
  int HitTestLine(int x, int y, int* hitKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* target, int filter);
  int CanEditPoints(const tagHIT_TARGET* pick) const;
  int BeginEditPoints(POINT pt, const tagHIT_TARGET* pick, int a, int b);
  int MovePoints(tagDRAW_CONTEXT* ctx, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  int EndEditPoints(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int a, int b);
  void ClearPointSelection(int endEdit);
  void DeselectPoints(tagDRAW_CONTEXT* ctx);
  // The start or end point of a ceed or motif fill owner cannot be edited on its own.
  int HasSelectedPoints(int any, CObject* owner) const;
  int DeleteSelectedPoints(tagDRAW_CONTEXT* ctx, CObject* owner);
  int IsPointSelected(const tagHIT_TARGET* pick) const;
  int SetPointSelect(const tagHIT_TARGET* pick, int selected);
  int SelectPointsIn(tagDRAW_CONTEXT* ctx, const RECT& rect, int mode);
  int SetPointSelected(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick, int mode);
  void RedrawSelectedPoint(tagDRAW_CONTEXT* ctx, const tagHIT_TARGET* pick);
  COLORREF SetColor(COLORREF color, int index);
  // One corner node, open; null for an empty object.
  CCurvePoint* GetFlatPoints(CWorkMemPool& pool, int& count, int& closed) const;
  int GetEndPoints(POINT* first, POINT* last) const;
  void CopyFrom(const CPOINT* src);
  CPOINT* Clone() const;
  int CopyAttributesFrom(const CPOINT* src, int apply);
  void AddStatistics(tagDESIGN_STATS* stats) const;
  void* WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                          int* recordCount, int* fileCounter, int flags);
  // Kind 2, role, x and the negated y as four ints; 0 (nothing written) for an empty object.
  int WriteToStream(CWorkMemPool& pool);
  // Role, x and y as stored; 0 on a short read, which leaves the object as it was.
  int ReadFromStream(CFile& file);
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);

  tagOBJ_HEAD m_head;
  tagOBJ_ATTR m_attr;
  POINT m_pt{0, 0};
  int m_nCount = 0;        // 1 when the point is set
  BYTE m_byLinkLine = 0;   // 0 jump, 1 jump with the head turned
  int m_nSelected = 0;
  int m_nEditMode = 0;
  int m_nPointSelected = 0;
  CEditRecList m_editRecs{10};  // owned

 private:
  bool IsStartOrEnd() const { return m_attr.m_nRole == POINT_ROLE_START || m_attr.m_nRole == POINT_ROLE_END; }
};

}  // namespace plintor
