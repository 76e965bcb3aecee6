// The attribute-bar panel of the regular polygon and star (kind 8): the common rows, the number of vertices, the
// sharpness as slider and text, the star/polygon check button whose strip shows the current mode, and bring to
// front and send to back. Unlike the page, the panel leaves a polygon's sharpness free.
#pragma once

#include "platform/ui/slider_ctrl.h"
#include "plintor/objects/curves/polygon.h"
#include "plintor/objects/sheets/shape_bar_panel.h"

namespace plintor {

constexpr UINT IDB_POLYGON_STRIP = 178;
constexpr UINT IDB_POLYGON_SIDES = 179;
constexpr UINT IDB_POLYGON_SHARPNESS = 180;
constexpr UINT IDB_STAR_STRIP = 181;

class CPolygonAttrPanel : public CShapeBarPanel {
 public:
  explicit CPolygonAttrPanel(CAttrBar* bar);
  ~CPolygonAttrPanel() override;

  // `flag` stands for the page's geometry-editable flag in the star rule: the bar passes something other than 1.
  // 0 when a window or resource cannot be made.
  int Create(CObject* owner, CPolygon* polygon, int flag);
  // Nothing while the controls are being destroyed; else centre, size, sides, sharpness, star state and strip.
  void UpdateValues(CObject* owner, CPolygon* polygon, int flag);

  CPolygon* Polygon() const { return static_cast<CPolygon*>(m_pObject); }

  int m_nFlag = 0;
  int m_bStar = 0;
  int m_bStarImpossible = 0;  // kept for the bar's update handlers
  int m_bSharpnessLocked = 0;
  CStatic m_pictureSides;
  CEditEx m_editSides;
  CStatic m_pictureSharpness;
  CSliderCtrl m_sliderSharpness;
  CEdit m_editSharpness;
  CButton m_buttonForward;
  CButton m_buttonBackward;
  CBitmap m_bmpSides;
  CBitmap m_bmpSharpness;

 protected:
  void DestroyOwnControls() override;

 private:
  // Star impossible and sharpness locked by the page's rule with the panel's flag, and the slider's range.
  void UpdateStarState();
  void ShowPolygonValues();
  int CreateTextButton(CButton& button, UINT id, UINT textId, int slot);
};

}  // namespace plintor
