// The property sheet of a vector pattern: its name, tile size, row and column repeat and reference point, a
// preview to step through its members, each member's own sheet, and a choice from the frame's pattern library.
// Unlike the shape sheets it edits the pattern itself: scaling the tile and a member's sheet act at once, and
// Cancel keeps them. Only a pattern chosen from the library waits in a working copy until OK.
#pragma once

#include "platform/gfx/gdi_objects.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/objects/sheets/shape_page_ids.h"
#include "plintor/ui/widgets/dialog_bases.h"
#include "plintor/ui/widgets/double_edits.h"
#include "plintor/ui/widgets/page_int_edit.h"

namespace plintor {

// The close-allowed flag of CBasePage is the page's apply gate: a field whose check failed on leaving keeps the
// next Apply or OK from closing.
class CVectorPatternPage : public CBasePage {
  PLAT_DECLARE_DYNAMIC(CVectorPatternPage)
 public:
  explicit CVectorPatternPage(CVectorPattern* pattern);
  ~CVectorPatternPage() override;

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnApply() override;
  void OnCancel() override;

  // The chosen library pattern while there is one, else the edited pattern (may be null).
  CVectorPattern* GetCurrentPattern();
  // The current pattern's members into the preview, the member at `position` marked.
  void DrawPreview(POSITION position);
  // The kind name of the member at `position` (vector shapes only) and whether 1046 can step on.
  void ShowMemberKind(POSITION position);
  // The number the control's text holds.
  double ReadEditValue(int id);

  CVectorPattern* m_pPattern;  // not owned; may be null
  CVectorPattern m_work;
  int m_bChosen = 0;
  POSITION m_posMember = nullptr;

  CString m_strName;
  double m_dWidth = 10.0;
  double m_dHeight = 10.0;
  double m_dRowSpacing = 10.0;
  double m_dRowOffset = 0.0;
  double m_dColumnSpacing = 10.0;
  double m_dColumnOffset = 0.0;
  int m_nRefX = 0;
  int m_nRefY = 0;

  CDoubleEdit m_editWidth;
  CDoubleEdit m_editHeight;
  CDoubleEdit m_editRowSpacing;
  CDoubleEdit m_editRowOffset;
  CDoubleEdit m_editColumnSpacing;
  CDoubleEdit m_editColumnOffset;
  CPageIntEdit m_editRefX;
  CPageIntEdit m_editRefY;

  int m_bReady = 0;  // the size handlers act only while both are 1
  int m_bInitialised = 0;

  CBitmap m_bmpPreview;
  CBrush m_brPreview;

 protected:
  void OnChangeWidth();
  void OnChangeHeight();
  void OnNextMember();
  void OnFirstMember();
  void OnMemberParams();
  void OnChoosePattern();

  DECLARE_MESSAGE_MAP()

 private:
  // The page's values from a pattern record (internal units to mm).
  void ReadRecord(const tagPATTERN_INFO& info);
  // Scales the current pattern's members by (sx, sy) and redraws the preview.
  void ScaleTile(double sx, double sy);
  // The six lengths in their edits' two-decimal form.
  void ShowLengths();
  void WriteEdit(int id, double value);
};

class CVectorpatternSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CVectorpatternSheet)
 public:
  CVectorpatternSheet(CWnd* parent, CVectorPattern* pattern);
  ~CVectorpatternSheet() override;

  CVectorPattern* m_pPattern;  // not owned; may be null
  CVectorPatternPage m_page;
};

}  // namespace plintor
