// The control group every shape panel of the attribute bar builds on: the labels and pictures, the numeric fields
// of centre, size, scale and rotation with their spins, and the two mirror buttons. The panels create the windows
// in the bar's slots; the group destroys those that are left when it goes.
#pragma once

#include "platform/ui/button_ctrl.h"
#include "platform/ui/static_ctrl.h"
#include "plintor/ui/widgets/edit_ex.h"

namespace plintor {

class CShapeAttrPanel {
 public:
  CShapeAttrPanel();
  virtual ~CShapeAttrPanel();
  CShapeAttrPanel(const CShapeAttrPanel&) = delete;
  CShapeAttrPanel& operator=(const CShapeAttrPanel&) = delete;

  CStatic m_labelX;
  CStatic m_labelY;
  CStatic m_pictureSize;
  CStatic m_labelPercentX;
  CStatic m_labelPercentY;
  CStatic m_pictureRotation;
  CStatic m_labelDegree;
  CEditEx m_editX;
  CEditEx m_editY;
  CEditEx m_editWidth;
  CEditEx m_editHeight;
  CEditEx m_editScaleX;
  CEditEx m_editScaleY;
  CEditEx m_editRotation;
  CButton m_buttonMirrorX;
  CButton m_buttonMirrorY;
};

}  // namespace plintor
