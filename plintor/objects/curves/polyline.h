// The polyline: a curve whose points are joined by straight lines. A drawing object of kind 11 of its own, and the
// flat carrier of every other outline: curves, shapes and stitch objects flatten themselves into a temporary
// polyline and ask it whether a point lies inside and whether it crosses or lies inside another outline. Those
// tests are what hit testing and selection across the library rest on.
#pragma once

#include "plintor/objects/curves/curve.h"

namespace plintor {

class CGroup;

// What each vertex becomes in stitch output.
constexpr signed char POLYLINE_VERTEX_NORMAL = 0;
constexpr signed char POLYLINE_VERTEX_STRIDE = 1;
constexpr signed char POLYLINE_VERTEX_TURN_STRIDE = 2;

class CPolyLine : public CCurve {
  PLAT_DECLARE_SERIAL(CPolyLine)

 public:
  CPolyLine();
  // The template's parameters, no points (the input tools' new polylines).
  explicit CPolyLine(const CPolyLine* pTemplate);
  // The points as plain line nodes; bounds and reference point from them.
  CPolyLine(const POINT* pPoints, int nCount);
  ~CPolyLine() override = default;

  void Init();
  CPolyLine* Clone() const;

  // ---- overridden slots ----
  void Serialize(CArchive& ar) override;
  // The curve's copy, and the vertex type when the source is a polyline.
  void CopyFrom(const CCurve* src) override;
  int HitTestOutline(int x, int y) override;
  // Every point ends a segment: the neighbours of pos (pos itself at an end).
  int FindSegmentEnds(POSITION pos, POSITION& start, POSITION& end) override;

  // Link-line byte, attribute style and vertex type; nonzero when any changed. bApply is not used.
  BOOL CopyAttributesFrom(const CPolyLine* pSrc, BOOL bApply);

  // ---- the geometric tests ----
  // Even-odd inside test; outside the head bounds (right and bottom edges excluded) is outside.
  BOOL PtInPolygon(int x, int y) const;
  // This polyline is the tested outline, pOther the selecting one: with bCrossing, true when they cross or this
  // lies inside pOther; without, only when this lies inside (judged by this polyline's points).
  BOOL IntersectsCurve(const CCurve* pOther, BOOL bCrossing) const;
  // The same with this polyline as the selecting outline and the two curves of a two-curve object tested.
  BOOL IntersectsCurvePair(const CCurve* pFirst, const CCurve* pSecond, BOOL bCrossing) const;

  // ---- per-kind operations ----
  void Transform(const tagMATRIX3& m, int xRef, int yRef, BOOL bSetRef);
  void ClearPointSelection(BOOL bEndEdit);
  // Both object totals, the polyline counter and the points.
  void AddStatistics(tagDESIGN_STATS* stats) const;
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);
  void* WriteStitchPoints(CWorkMemPool* pool, const tagOUTPUTTAPE_PARA* target, int* blockCount,
                          int* recordCount, int* fileCounter, int flags);
  // Fraction mode (0 < x < 1): two pieces split at x of the length; count mode (x >= 2): int(x) pieces of equal
  // length. A new group owned by the caller, or null.
  CGroup* Divide(double x) const;

  // Bounds of the points into the head, its centre, and with bSetRef the reference point; an empty list stays.
  void RecalcBounds(BOOL bSetRef);

  // ---- point input of the polyline tool ----
  void DrawLastSegment(tagDRAW_CONTEXT* dc, BOOL bWithNode);
  void PreviewAutoClose(tagDRAW_CONTEXT* dc, BOOL bWithNode);
  // TRUE when the input is to end; the first request on more than two points only arms.
  BOOL DeleteLastInputPoint(tagDRAW_CONTEXT* dc, int* pArmed);
  void DropLastPoint();

  signed char m_cVertexType = POLYLINE_VERTEX_NORMAL;

 private:
  CGroup* DivideOnce(double fraction) const;
  CGroup* DivideIntoPieces(int n) const;
};

// Every point of the curve becomes a plain line node, edit mode goes off and the bounds are taken from the points
// with the reference point at their centre. Nothing for an empty curve.
void ClearPointFlags(CCurve* pCurve);

}  // namespace plintor
