// The attribute-bar panel of the arc (kind 14): the common rows, auto close, and the arc's type with the type's
// length, height ratio and side. The arcs the view shows are placed ones: their type is not changed from here.
#pragma once

#include "platform/ui/combo_box.h"
#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/sheets/shape_bar_panel.h"

namespace plintor {

class CArc3AttrPanel : public CShapeBarPanel {
 public:
  explicit CArc3AttrPanel(CAttrBar* bar);
  ~CArc3AttrPanel() override;

  // `placed` is set for a placed arc (the view always passes one). 0 when a window or resource cannot be made.
  int Create(CObject* owner, CArc3* arc, void* placed);
  // Nothing while the controls are being destroyed; else centre, size, the type list, the ratio limits and the
  // length and ratio of the arc's type. Side, scale and rotation keep what they show.
  void UpdateValues(CObject* owner, CArc3* arc, void* placed);
  // The four type names, `type` selected (clamped into the list).
  void FillTypeList(int type);
  // From the bar's list handler: nothing for a placed arc; else the arc's type := index (clamped to 0..3) and the
  // length and ratio edits follow it.
  void OnTypeSelected(int index);

  CArc3* Arc() const { return static_cast<CArc3*>(m_pObject); }

  CStatic m_labelType;
  CComboBox m_comboType;
  CStatic m_labelLength;
  CEditEx m_editLength;
  CStatic m_labelRatio;
  CEditEx m_editRatio;
  CButton m_checkForward;

 protected:
  void DestroyOwnControls() override;

 private:
  // The ratio edit's limits for the arc's type, and both edits from the type's record.
  void ShowTypeValues();
};

}  // namespace plintor
