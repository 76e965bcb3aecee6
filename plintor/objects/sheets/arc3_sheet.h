// The property sheet of the three-point arc (kind 14): the curve page's frame on a working CArc3, with the arc
// type and its length, ratio and side. The type controls work only on the input template (read-only flag 1),
// since a type is applied once, when an arc is finished.
#pragma once

#include "plintor/objects/curves/arc3.h"
#include "plintor/objects/sheets/curve_sheet.h"

namespace plintor {

class CArc3Page : public CCurvePage {
  PLAT_DECLARE_DYNAMIC(CArc3Page)
 public:
  CArc3Page(CArc3* object, int geometryEditable, int readOnly);

  void DoDataExchange(CDataExchange* pDX) override;
  // 1267 only on the template; 1110 there for the S-line and wave types, 1111 and 1130 for every shaped type.
  void EnableTypeControls();

  CArc3& WorkArc() { return static_cast<CArc3&>(*m_pWork); }

  CComboBox m_comboType;
  CDoubleEdit m_editTypeLength;
  CDoubleEdit m_editTypeRatio;
  double m_dTypeLength = 0.0;
  double m_dTypeRatio = 0.0;
  int m_bForward = 0;

 protected:
  int LengthControlId() const override { return IDC_ARC_CURVE_LENGTH; }
  void AfterHeadValues() override;
  void AfterLinkLineList() override;
  void BeforeReady() override { EnableTypeControls(); }
  // The link-line byte, and the type with its three parameter records.
  void CopyLinkLineToObject(BYTE* objectLinkLine) override;
  void CopyIntoSheet() override;

  void OnSelchangeType();
  void OnChangeTypeLength();
  void OnChangeTypeRatio();
  void OnForward();

  DECLARE_MESSAGE_MAP()

 private:
  // The ratio edit's limits for the working copy's type, and both edits from the type's record.
  void ShowTypeValues();
  // The record of the working copy's type when it is one of `first`..3, else null.
  tagARC_LINE_PARA* TypeRecord(int first, int last);
};

class CArc3Sheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CArc3Sheet)
 public:
  CArc3Sheet(CWnd* parent, CArc3* object, int geometryEditable, int readOnly);
  ~CArc3Sheet() override;

  CArc3 m_arc;  // the working copy
  CArc3* m_pObject;
  CArc3Page m_page;
  CGraphOutlinePage m_outlinePage;
  CGraphFillPage m_fillPage;
};

// The ratio edit's maximum for an arc type: 0.25 for the S-line, 0.5 otherwise.
double ArcRatioMaximum(int type);
// The four arc types' names, the stored type selected (clamped into the list).
void FillArcTypeList(CComboBox& list, int type);

}  // namespace plintor
