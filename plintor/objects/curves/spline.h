// The spline (kind 12): a smooth outline through the clicked points. The first point is a corner node and the
// points after it smooth points; the curve's flattening solves the interpolating spline of every run, so the class
// is a curve with its kind code, its input routines and a few drawing overrides.
#pragma once

#include "plintor/objects/curves/curve.h"

namespace plintor {

struct tagDESIGN_STATS;

class CSpline : public CCurve {
  PLAT_DECLARE_SERIAL(CSpline)

 public:
  CSpline();
  // The template's link-line byte and attributes, no points (the spline tool).
  explicit CSpline(const CSpline* pTemplate);
  ~CSpline() override;

  using CCurve::RemoveLastPoint;

  // ---- curve slots the spline overrides ----
  // Draws the closing segment also in the library build.
  void CloseAndDraw(RECT* out, tagDRAW_CONTEXT* dc) override;
  // The segments at the head and at the tail, both even when they are one.
  void DrawClosingSegments(tagDRAW_CONTEXT* dc) override;

  // ---- copies ----
  CSpline* Clone() const;
  // Link-line byte and attribute style; nonzero when either changed. The flag is not used.
  int CopyAttributesFrom(const CSpline& source, BOOL apply = TRUE);

  // ---- per-kind operations ----
  // The head centre lands on the integer centre of the new bounds.
  void Transform(const tagMATRIX3& m, int x, int y, BOOL bSetRef);
  // Edit mode off when asked, every selected byte cleared; nothing drawn.
  void ClearPointSelection(BOOL bEndEdit);
  void AddStatistics(tagDESIGN_STATS* stats) const;
  CObject* DoCommand(tagMODIFY_REQ* record, int queryOnly);

  // ---- input ----
  // The outline (with bNodeMark first the last point's mark); 0 with fewer than 2 points.
  int DrawInputCurve(tagDRAW_CONTEXT* dc, BOOL bNodeMark);
  // The rubber-band point at the end of input.
  void RemoveLastPoint();
  // Edit mode off, shape and reference point.
  void FinishInput();
};

}  // namespace plintor
