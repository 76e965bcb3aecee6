// The opposite-edge curve pair (kind 19): two curves whose points face each other by index, point i of the first
// edge facing point i of the second. It is digitised by clicking alternately on each edge, shows the facing points
// joined by lines, edits both edges in step, and flattens into the closed band between them.
//
// The pair has no virtual operations besides those of the class library: the object-kind dispatchers call the
// members below under the names of the shapes' operation set.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"
#include "plintor/base/objhead.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/editrec.h"

namespace plintor {

class CCurveSet;
class CPolyLine;
struct tagKERNEL_DIRLINE;
struct tagMODIFY_REQ;

// The edge a pick names (0 first, 1 second, -1 none), kept in the pick record's first extra slot.
int& PickEdgeIndex(tagHIT_TARGET& pick);
int PickEdgeIndex(const tagHIT_TARGET& pick);

class CAlterCurve : public CObject {
  PLAT_DECLARE_SERIAL(CAlterCurve)

 public:
  CAlterCurve();
  ~CAlterCurve() override;
  CAlterCurve(const CAlterCurve&) = delete;
  CAlterCurve& operator=(const CAlterCurve&) = delete;

  void Serialize(CArchive& ar) override;

  // ---- current edge of input ----
  void InitCurrentEdge(int flag) { m_nCurEdge = flag ? 0 : -1; }
  int HasCurrentEdge() const { return m_nCurEdge >= 0; }
  void SetCurrentEdge(int index) { m_nCurEdge = index < 0 ? 0 : index > 1 ? 1 : index; }
  void SwitchEdge() { m_nCurEdge = m_nCurEdge == 0 ? 1 : 0; }
  CCurve* GetCurrentEdge();
  CCurve* GetOtherEdge();
  CCurve* Edge(int index) { return index == 0 ? &m_FirstEdge : index == 1 ? &m_SecondEdge : nullptr; }

  // ---- input ----
  // Removes the last input step; 1 when nothing is left to step back (the view ends the input).
  int StepBack(tagDRAW_CONTEXT* dc, int* pending, BYTE type);
  void DrawInputControlPolygon(tagDRAW_CONTEXT* dc);
  // Both edges trimmed to the same count, or emptied when that cannot be done.
  void FinishInput(tagDRAW_CONTEXT* dc, CWorkBuffer* owner);

  // ---- pair lines (R2_NOT: drawing one twice removes it) ----
  void DrawPairLine(tagDRAW_CONTEXT* dc, POSITION first, POSITION second);
  void DrawPairLines(tagDRAW_CONTEXT* dc);
  void DrawSelectedPairLines(tagDRAW_CONTEXT* dc);
  void DrawLastPairLine(tagDRAW_CONTEXT* dc);

  // ---- facing points ----
  // 0 only when the counts are equal and some pair has two different non-zero node types.
  int IsEdgesMatched() const;
  void MirrorPointSelection(tagDRAW_CONTEXT* dc);
  // Where a line pick on one edge falls on the facing piece of the other.
  POINT PartnerPoint(const tagHIT_TARGET& pick) const;

  // ---- operations of the kind dispatchers ----
  void DrawOutline(tagDRAW_CONTEXT* dc);
  void DrawNodes(tagDRAW_CONTEXT* dc);
  void DrawHandleLines(tagDRAW_CONTEXT* dc);
  int InvalidateBounds(int empty);
  void RecalcBounds(int withRef);
  double GetLength();
  void SetSelected(int flag);
  int SetEditMode(int flag);
  int HitTestAt(int x, int y, RECT* out, int mode, tagOBJ_HIT* pick);
  int Select(int hit, RECT* out, int mode);
  int HitTestInRect(const RECT& rect, RECT* out, int mode);
  int HitTestObject(CObject* other, BOOL crossing, RECT* out, int mode);
  int HitTestOutline(int x, int y);
  // 0 hit (the pick's edge index set), -1 none.
  int HitTestLine(int x, int y, int* outKind, const tagVIEW_XFORM* xform, tagHIT_TARGET* pick, int filter);
  void Transform(const tagMATRIX3& matrix, int refX, int refY, int setRef);
  void Move(int dx, int dy);
  void TransformPoints(const CArtTextEnvelope* map, int mode, const tagMATRIX3* matrix);
  void MapPoints(const CArtTextArcLayout* map, int cell, const tagMATRIX3* matrix);

  // ---- point editing ----
  int CanEditPoints(const tagHIT_TARGET* pick) const;
  int BeginEditPoints(POINT pt, tagHIT_TARGET* pick, int a, int b);
  int EndEditPoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int a, int b);
  int MovePoints(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int x0, int y0, int x1, int y1);
  void ClearPointSelection(int endEdit);
  void DeselectPoints(tagDRAW_CONTEXT* dc);
  int HasSelectedPoints(int any = 0, CObject* owner = nullptr) const;
  // 1 when an edge has nothing left (the caller removes the pair).
  int DeleteSelectedPoints(tagDRAW_CONTEXT* dc, CObject* owner = nullptr);
  int IsPointSelected(const tagHIT_TARGET* pick) const;
  int SetPointSelect(const tagHIT_TARGET* pick, int value);
  int SelectPointsIn(tagDRAW_CONTEXT* dc, const RECT& rect, int mode);
  int SetPointSelected(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick, int mode);
  int EditPickedPoint(tagDRAW_CONTEXT* dc, tagHIT_TARGET* pick);
  CCurve* GetSelectedPoint(tagHIT_TARGET* pick, int find);
  // The edit command on both edges: this pair, a new pair (a split), an edge's result (offset), or null.
  CObject* EditPoints(tagHIT_TARGET* pick, tagCURVE_EDIT_CMD& command);
  void RedrawSelectedPoint(tagDRAW_CONTEXT* dc, const tagHIT_TARGET* pick);

  // ---- attributes, copies, outlines ----
  COLORREF SetColor(COLORREF color, int index);
  void SetOutlineRole(int role);
  // Both edges as one closed outline around the band (the second edge reversed); null below 4 points.
  CCurvePoint* GetFlatPoints(CWorkMemPool& pool, int& count, int& closed);
  // Both edges as they run, the second right after the first in the pool.
  CCurvePoint* GetEdgePoints(CWorkMemPool& pool, int& count1, int& count2, int& closed1, int& closed2);
  int GetEdgeEndPoints(POINT* first1, POINT* last1, POINT* first2, POINT* last2) const;
  int GetEndPoints(POINT* first, POINT* last) const;
  void* WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount, int* recordCount,
                          int* fileCounter, int flags);
  void CopyFrom(const CAlterCurve* src);
  CAlterCurve* Clone() const;
  int CopyAttributesFrom(const CAlterCurve* src, int apply = 1);
  // One object, one alteration curve and two outlines with the points of both curves.
  void AddStatistics(tagDESIGN_STATS* stats) const;
  // Called before a stitch object splits the pair into its edges; nothing to prepare.
  int PrepareEdgeSplit(CObList* outlines, int flag);

  // ---- answers of the kind dispatchers ----
  // A new curve from each edge appended to the set; 1 when any was.
  int AddCurveCopies(CCurveSet* set) const;
  // The points of both curves.
  int GetPointCount() const;
  // The outlines of the pair: always its two curves.
  int GetCurveCount() const { return 2; }
  // The kind word 19, then both curves in their own stream form; 1.
  int WriteCurves(CWorkMemPool& pool);
  // Both curves, each after its kind word 4, then matched; 0 when a kind word is short or not 4.
  int ReadCurves(CFile& file);
  // Both curves offset apart, each by its own distance; 1 when either moved.
  int OffsetCurves(const tagCURVE_PAIR_OFFSET* offsets);
  // The object command record (find by kind, report, grow the rectangle, transform, copy attributes, copy).
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);

  // ---- rungs: the straight links between facing points, used as direction lines ----
  // The inner positions at which both curves hold a point on the curve (no control point); 0 unless both
  // curves have the same number of points, more than one.
  int CountRungs() const;
  // Writes each rung at rungs[index] and advances index; limit -1 means none. 0 for a negative index, at a limit
  // already reached, or when a rung no longer fits; otherwise 1 when any rung was written.
  int GetRungs(tagKERNEL_DIRLINE* rungs, int& index, int limit) const;

  tagOBJ_HEAD m_head;
  tagOBJ_ATTR m_attr;
  int m_nCurEdge = -1;
  CCurve m_FirstEdge;
  CCurve m_SecondEdge;
  int m_bSelected = 0;
  int m_bEditMode = 0;
  CEditRecList m_editRecs{10};  // owned

 private:
  // The pairs of facing positions (first edge, second edge) up to the shorter edge.
  template <class Visit>
  void ForEachPair(Visit visit);
  void DrawPairLinesWhere(tagDRAW_CONTEXT* dc, bool selectedOnly);
  // Trims `edge` to `count` points, erasing and redrawing it around the change.
  void TrimEdge(tagDRAW_CONTEXT* dc, CCurve& edge, INT_PTR count);
  void EraseEdge(tagDRAW_CONTEXT* dc, CCurve& edge);
  // Calls visit(first point, second point) for each rung in order while it answers true; false when it stopped.
  template <class Visit>
  bool ForEachRung(Visit visit) const;
};

template <class Visit>
void CAlterCurve::ForEachPair(Visit visit) {
  POSITION a = m_FirstEdge.m_points.GetHeadPosition();
  POSITION b = m_SecondEdge.m_points.GetHeadPosition();
  while (a && b) {
    const POSITION pa = a;
    const POSITION pb = b;
    m_FirstEdge.m_points.GetNext(a);
    m_SecondEdge.m_points.GetNext(b);
    visit(pa, pb);
  }
}

// The closed band between two curves: the first as it runs, then the second backwards, appended to `out`.
int BuildBandPolyline(CCurve* first, CCurve* second, CPolyLine* out);

}  // namespace plintor
