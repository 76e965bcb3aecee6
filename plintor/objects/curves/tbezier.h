// The Bezier curve (kind 13): a curve of cubic segments entered point by point. Every third point is a node and
// the two between are control points (node, control, control, node ...); a node right after a node is a straight
// piece, as the closing copy of a closed curve is. It draws its cubics as true Bezier pieces and bounds them
// exactly. The spiral and the ellipse build on it.
#pragma once

#include "plintor/objects/curves/curve.h"

namespace plintor {

struct tagDESIGN_STATS;

class CTBezier : public CCurve {
  PLAT_DECLARE_SERIAL(CTBezier)

 public:
  CTBezier();
  // The template's link-line byte and attributes, no points (the Bezier tool).
  explicit CTBezier(const CTBezier* pTemplate);
  ~CTBezier() override;

  using CCurve::DrawOutline;
  using CCurve::DrawOutlineRange;

  // ---- curve slots the Bezier curve overrides ----
  void CloseAndDraw(RECT* out, tagDRAW_CONTEXT* dc) override;
  // Unlike the curve's version it does not stop at arc points.
  int NextSegment(POSITION node, POSITION& end, int& count) override;
  // The control polygon is drawn with f3 whatever the segment.
  void DrawAfterEdit(tagDRAW_CONTEXT* dc, POSITION first, POSITION last, int outline, int marks,
                     int control) override;
  // Lines and PolyBezierTo pieces; an unfinished run of control points is skipped.
  void DrawPath(tagDRAW_CONTEXT* dc, POSITION first, POSITION last) override;
  // The segments at the head and at the tail, both even when they are one.
  void DrawClosingSegments(tagDRAW_CONTEXT* dc) override;
  // The type follows the index: a node at every third point, control points between. Type and flags ignored.
  void AddPoint(int x, int y, BYTE type, BYTE flags) override;
  // Only x and y change.
  void ReplaceLastPoint(int x, int y, BYTE type, BYTE flags) override;
  // Removes the rubber-band point, then the points of an unfinished segment.
  void DropUnfinishedSegment(tagDRAW_CONTEXT* dc) override;
  // Draws the segment of the last point; always 0.
  int FinishSegment(tagDRAW_CONTEXT* dc, int outline, int mark, int control) override;
  // Nonzero when the last cubic is complete: more than 3 points, the last a node.
  int IsLastNodeLine() override;

  // ---- appended slot ----
  // Head (with the source's kind), attributes, closed and link-line bytes and every point of the source.
  virtual void CopyCurve(const CCurve& source);

  // ---- copies ----
  CTBezier* Clone() const;
  // Link-line byte and attribute style; nonzero when either changed. The flag is not used.
  int CopyAttributesFrom(const CTBezier& source, BOOL apply = TRUE);

  // ---- per-kind operations ----
  void DrawOutline(tagDRAW_CONTEXT* dc);
  void Move(int dx, int dy);
  void Transform(const tagMATRIX3& m, int x, int y, BOOL bSetRef);
  // Edit mode off when asked (also on an empty curve), every selected byte cleared; nothing drawn.
  void ClearPointSelection(BOOL bEndEdit);
  void AddStatistics(tagDESIGN_STATS* stats) const;
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);

  // ---- input ----
  // One step back (Backspace); *pState is the tool's rubber-band flag. 1 tells the tool to end the input and
  // delete the curve.
  int StepBackInput(tagDRAW_CONTEXT* dc, int* pState);
  // Edit mode off, bounds and reference point.
  void FinishInput();
  // Bounds with the cubics' extremes, the exact centre, with bSetRef the integer centre as reference point.
  RECT* RecalcBounds(BOOL bSetRef);
  // The outline frame of the curve (repeat copies, pens) around the Bezier path of the range.
  void DrawOutlineRange(tagDRAW_CONTEXT* dc, POSITION first, POSITION last);
};

}  // namespace plintor
