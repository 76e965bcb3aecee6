// The attribute-bar panel of the circle (kind 15): the common rows (a circle is neither turned nor mirrored from
// here, so those stay greyed), the radius, the start angle, the direction button whose image shows the circle's
// direction, bring forward, send back and convert to curve.
#pragma once

#include "plintor/objects/shapes/circle.h"
#include "plintor/objects/sheets/shape_bar_panel.h"

namespace plintor {

class CCircleAttrPanel : public CShapeBarPanel {
 public:
  explicit CCircleAttrPanel(CAttrBar* bar);
  ~CCircleAttrPanel() override;

  // bDesignObject: 1 for a circle of the design, 0 for the circle tool's template. 0 when a window or resource
  // cannot be made.
  int Create(CObject* view, CCircle* circle, int bDesignObject);
  // Nothing while the controls are being destroyed; else centre, size, radius and start angle, and the direction
  // image. Scale and rotation keep what they show.
  void UpdateValues(CObject* view, CCircle* circle, int bDesignObject);
  // The bar's button images: bitmap 526 for a clockwise circle, 535 for a counterclockwise one.
  void SetDirectionImage(int clockwise);

  CCircle* Circle() const { return static_cast<CCircle*>(m_pObject); }

  int m_bDesignObject = 0;
  CStatic m_labelRadius;
  CEditEx m_editRadius;
  CStatic m_pictureStartAngle;
  CEditEx m_editStartAngle;
  CStatic m_labelStartDegree;
  CButton m_buttonForward;
  CButton m_buttonBackward;
  CBitmap m_bmpStartAngle;

 protected:
  void DestroyOwnControls() override;

 private:
  void ShowCircleValues();
  int CreateTextButton(CButton& button, UINT id, UINT textId, int slot);
};

}  // namespace plintor
