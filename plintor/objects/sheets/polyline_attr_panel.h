// The attribute-bar panel of the polyline (kind 11): the spline panel's rows and auto-close button under the
// polyline's ids; its centre and size refuse negative values.
#pragma once

#include "plintor/objects/curves/polyline.h"
#include "plintor/objects/sheets/shape_bar_panel.h"

namespace plintor {

class CPolyLineAttrPanel : public CShapeBarPanel {
 public:
  explicit CPolyLineAttrPanel(CAttrBar* bar);
  ~CPolyLineAttrPanel() override;

  // 0 when a window or resource cannot be made (what was made stays until DestroyControls).
  int Create(CObject* owner, CPolyLine* polyline, void* extra);
  // Nothing while the controls are being destroyed; else the pointers and the centre and size edits.
  void UpdateValues(CObject* owner, CPolyLine* polyline, void* extra);
};

}  // namespace plintor
