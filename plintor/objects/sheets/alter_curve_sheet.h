// The property sheet of the opposite-edge curve pair (kind 19): only its geometry page, without link line, closing
// or kept ratio; the length box shows both edges' lengths added, and swapping the ends reverses both edges.
#pragma once

#include "plintor/objects/curves/alter_curve.h"
#include "plintor/objects/sheets/shape_page.h"

namespace plintor {

class CAlterCurvePage : public CShapePage {
  PLAT_DECLARE_DYNAMIC(CAlterCurvePage)
 public:
  CAlterCurvePage(CAlterCurve* object, int geometryEditable, int readOnly);

  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  BOOL OnApply() override;

  // Both edges reversed, so that facing points keep facing.
  void ApplySwapEnds();

  CAlterCurve m_work;

 protected:
  tagOBJ_HEAD& WorkHead() override { return m_work.m_head; }
  void RefillWorkCopy() override;
  // The pair's page tells its sheet after every edit that nothing changed.
  void NoteEdit() override { SetModified(FALSE); }

  void OnSwapEnds();

  DECLARE_MESSAGE_MAP()

 private:
  void ApplyPending();
  CAlterCurve* Edited() const { return static_cast<CAlterCurve*>(m_pObject); }
};

class CAlterCurveSheet : public CPropertySheet {
  PLAT_DECLARE_DYNAMIC(CAlterCurveSheet)
 public:
  CAlterCurveSheet(CWnd* parent, CAlterCurve* object, int geometryEditable, int readOnly);
  ~CAlterCurveSheet() override;

  CAlterCurve m_pair;  // the working copy: the edited pair's head until the page's OK
  CAlterCurve* m_pObject;
  CAlterCurvePage m_page;
};

}  // namespace plintor
