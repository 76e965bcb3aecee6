// The property sheet of the fan (kind 20): instead of width and height the page edits the cap the fan is cut
// from (top radius r1, bottom radius r2, cap height h), shows the two chords they give and paints a picture that
// explains the three values. Position, rotation and mirrors stay greyed.
#pragma once

#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/surface.h"
#include "plintor/objects/shapes/trapezia.h"
#include "plintor/objects/sheets/shape_page.h"
#include "plintor/ui/dialogs/graph_pages.h"

namespace plintor {

constexpr UINT IDB_FAN_EXPLANATION = 402;
// The timer that refreshes the chord boxes after a cap edit takes the focus.
constexpr UINT_PTR kChordTimerId = 456;
constexpr UINT kChordTimerMs = 300;

// x to two decimals, a half rounding down: the form every cap value and chord is shown in.
double RoundCapValue(double x);

class CTrapeziaPage : public CShapePage {
  PLAT_DECLARE_DYNAMIC(CTrapeziaPage)
 public:
  CTrapeziaPage(CTrapezia* object, int geometryEditable, int readOnly);
  ~CTrapeziaPage() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnApply() override;

  // The cap edits and chord boxes by `flag`; position, rotation and mirrors always greyed.
  void EnableFanControls(int flag);
  // Millimetres. Refused, leaving the fan and its cap as they are, when the values give no chords.
  void ApplyCap(double h, double r1, double r2);

  CTrapezia m_work;
  CBitmap m_bmpExplanation;  // drawn with white as transparent
  CDoubleEdit m_editTopRadius;
  CDoubleEdit m_editBottomRadius;
  CDoubleEdit m_editCapHeight;
  double m_dCapHeight = 0.0;
  double m_dBottomChord = 0.0;
  double m_dTopChord = 0.0;
  double m_dTopRadius = 0.0;
  double m_dBottomRadius = 0.0;
  int m_bCapChanged = 0;

 protected:
  tagOBJ_HEAD& WorkHead() override { return m_work.m_head; }
  void RefillWorkCopy() override;
  BYTE* WorkLinkLine() override { return &m_work.m_byLinkLine; }

  void OnChangeTopRadius();
  void OnChangeBottomRadius();
  void OnChangeCapHeight();
  void OnFocusCapValue();
  void OnTimer(UINT_PTR id);
  void OnPaint();

  DECLARE_MESSAGE_MAP()

 private:
  // The chord members from the cap members, rounded; 0 when the cap gives none.
  void ComputeChords();
  void ApplyPending();
  CTrapezia* Edited() const { return static_cast<CTrapezia*>(m_pObject); }
};

class CTrapeziaSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CTrapeziaSheet)
 public:
  CTrapeziaSheet(CWnd* parent, CTrapezia* object, int geometryEditable, int readOnly);
  ~CTrapeziaSheet() override;

  CTrapezia m_fan;  // the working copy
  CTrapezia* m_pObject;  // not owned; may be null
  CTrapeziaPage m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

// The explanation picture, 166 x 174 on white: the cone's cap with r1, r2 and h marked.
plat::Surface FanExplanationPicture();

}  // namespace plintor
