// The measuring ruler (tool code -4): the user presses once to fix the start point and sees a band with tick marks
// from there to the cursor, labelled with the measured length, angle and distances, until a second press or Esc.
// The editing state owns it; it is drawn only as an overlay after the repaints of the design.
#pragma once

#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/model/drawobject.h"
#include "platform/base/cstring.h"
#include "platform/gfx/dc.h"

namespace kuv {

// The tick spacing, 2 mm in design units.
inline constexpr double kRulerTickSpacing = 20.0;

class CRulerRect : public CDrawObject {
  PLAT_DECLARE_DYNAMIC(CRulerRect)

 public:
  CRulerRect();

  // The overlay; nothing unless DrawRulerOverlay is drawing.
  void Draw(tagDocEditState& ctx) override;
  tagsu_dBOX* GetNormalizedRect() override;
  void Erase(tagDocEditState& ctx) override;
  tagsu_dBOX* GetBounds() override { return GetNormalizedRect(); }
  bool IsValidShape() override { return m_Points.GetCount() > 1; }
  void DragStep(tagDocEditState& ctx) override;
  void StartShape(tagDocEditState& ctx) override;
  // Ends the measurement; deletes the ruler (this object).
  void OnToolLButtonDown(tagDocEditState& ctx) override;
  // Esc ends the measurement (deleting this object) and returns to the selection tool.
  void OnToolKeyDown(tagDocEditState& ctx) override;

  const DesignPointList& Points() const { return m_Points; }
  // Where the last label went, in pixels of the device context.
  const RECT& LabelRect() const { return m_rcLabel; }

 private:
  friend void DrawRulerOverlay(CRulerRect& ruler, tagDocEditState& ctx);

  DesignPointList m_Points{10};  // start point, end point
  tagsu_dBOX m_NormRect;
  CDC m_LabelDC;  // the rendered label
  CBitmap m_LabelBitmap;
  BYTE m_bShown = 0;  // set only while the overlay draws
  RECT m_rcLabel{};
};

// The ruler band and its ticks, in design units, for the zoom of the editing state.
struct tagRulerFrame {
  tagsu_dPOINT corners[4];  // start, start side, end side, end: a band 16 pixels wide
  std::vector<tagsu_dPOINT> ticks;  // pairs: tick base, tick end
};
void ComputeRulerFrame(const tagDocEditState& ctx, const tagsu_dPOINT& start, const tagsu_dPOINT& end,
                       tagRulerFrame& frame);

// The length in the display unit: x 1 for millimetres (0), x 0.1 for centimetres (1), / 25.4 for inches (2).
double ToMeasureUnit(const tagDocEditState& ctx, double millimetres);

// The label lines, top to bottom: the length, the x and y distances when shown, the angle when shown.
std::vector<CString> FormatRulerLabels(const tagDocEditState& ctx);

// After a repaint: the end point follows the cursor (after the object hit test of the current tool), and the
// ruler draws itself with its label.
void DrawRulerOverlay(CRulerRect& ruler, tagDocEditState& ctx);

}  // namespace kuv
