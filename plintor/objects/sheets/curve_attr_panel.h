// The attribute-bar panel of the general curve (kind 4): centre, size, scale, rotation, mirrors and auto close.
#pragma once

#include "plintor/objects/curves/curve.h"
#include "plintor/objects/sheets/shape_bar_panel.h"

namespace plintor {

class CCurveAttrPanel : public CShapeBarPanel {
 public:
  explicit CCurveAttrPanel(CAttrBar* bar);
  ~CCurveAttrPanel() override;

  // 0 when a window or resource cannot be made (what was made stays until DestroyControls).
  int Create(CObject* owner, CCurve* curve, void* extra);
  // Nothing while the controls are being destroyed; else the pointers and the centre and size edits.
  void UpdateValues(CObject* owner, CCurve* curve, void* extra);
};

}  // namespace plintor
