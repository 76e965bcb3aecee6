// The attribute-bar panel of the rectangle (kind 6) and, under its own title, of the fan (kind 20): the common
// rows, the corner rounding as slider and text, bring to front, send to back and convert to curve.
#pragma once

#include "platform/ui/slider_ctrl.h"
#include "plintor/objects/shapes/rect_shape.h"
#include "plintor/objects/sheets/shape_bar_panel.h"

namespace plintor {

constexpr UINT IDB_RECTANGLE_STRIP = 152;
constexpr UINT IDB_RECTANGLE_ROUNDING = 153;

class CRectangleAttrPanel : public CShapeBarPanel {
 public:
  explicit CRectangleAttrPanel(CAttrBar* bar);
  ~CRectangleAttrPanel() override;

  // 0 when a window or resource cannot be made (what was made stays until DestroyControls).
  int Create(CObject* owner, CRectShape* shape, void* extra);
  // Nothing while the controls are being destroyed; else centre, size and the rounding.
  void UpdateValues(CObject* owner, CRectShape* shape, void* extra);

  CRectShape* Shape() const { return static_cast<CRectShape*>(m_pObject); }

  CStatic m_pictureRounding;
  CSliderCtrl m_sliderRounding;
  CEdit m_editRounding;
  CButton m_buttonForward;
  CButton m_buttonBackward;
  CBitmap m_bmpRounding;

 protected:
  // The fan's panel: the same controls under another title.
  CRectangleAttrPanel(CAttrBar* bar, UINT titleId);
  void DestroyOwnControls() override;

 private:
  void ShowRounding();
  int CreateTextButton(CButton& button, UINT id, UINT textId, int slot);

  UINT m_nTitleId;
};

// The fan's panel, titled with the fan's kind name.
class CTrapeziaAttrPanel : public CRectangleAttrPanel {
 public:
  explicit CTrapeziaAttrPanel(CAttrBar* bar);
};

}  // namespace plintor
