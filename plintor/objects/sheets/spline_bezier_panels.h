// The attribute-bar panels of the spline (kind 12) and the Bezier curve (kind 13): centre, size, scale, rotation,
// mirrors and the auto-close button. The two differ only in their ids, some slot widths and their titles.
#pragma once

#include "plintor/objects/curves/curve.h"
#include "plintor/objects/sheets/shape_bar_panel.h"

namespace plintor {

class CSplineAttrPanel : public CShapeBarPanel {
 public:
  explicit CSplineAttrPanel(CAttrBar* bar);
  ~CSplineAttrPanel() override;

  // 0 when a window or resource cannot be made (what was made stays until DestroyControls).
  int Create(CObject* owner, CCurve* spline, void* extra);
  // Nothing while the controls are being destroyed; else the pointers and the centre and size edits.
  void UpdateValues(CObject* owner, CCurve* spline, void* extra);
};

class CTBezierAttrPanel : public CShapeBarPanel {
 public:
  explicit CTBezierAttrPanel(CAttrBar* bar);
  ~CTBezierAttrPanel() override;

  int Create(CObject* owner, CCurve* bezier, void* extra);
  void UpdateValues(CObject* owner, CCurve* bezier, void* extra);
};

}  // namespace plintor
