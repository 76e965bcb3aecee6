// The frame every shape property page follows: width, height and their percentages of the size when the page
// opened (or last applied), the centre, a relative rotation and the two mirrors, the link-line choice and the
// outline length, all in millimetres. The page edits a working copy and changes the edited object only at OK or
// Apply, through the object-kind dispatchers. Each kind's page derives from it and adds its own controls.
#pragma once

#include <initializer_list>

#include "platform/ui/combo_box.h"
#include "platform/ui/edit_ctrl.h"
#include "plintor/base/objhead.h"
#include "plintor/objects/sheets/shape_page_ids.h"
#include "plintor/ui/widgets/dialog_bases.h"
#include "plintor/ui/widgets/double_edits.h"

namespace plintor {

class CShapePage : public CBasePage {
  PLAT_DECLARE_DYNAMIC(CShapePage)
 public:
  // ---- supporting operations ----
  // Enables (nonzero) or greys the size, position, rotation and mirror controls.
  void EnableGeometryControls(int flag);
  // Each does nothing without an edited object and ends with the working copy refilled from it. Millimetres.
  void ApplySize(double width, double height);
  void ApplyPosition(double x, double y);
  // Degrees; positive turns clockwise on the screen.
  void ApplyRotation(double degrees);
  // Nonzero: about the vertical line through the centre; zero: about the horizontal one.
  void ApplyMirror(int horizontal);

  CObject* m_pObject;  // not owned; null: nothing is applied
  int m_bGeometryEditable;
  int m_bReadOnly;

  CDoubleEdit m_editWidth;
  CDoubleEdit m_editWidthPercent;
  CDoubleEdit m_editHeight;
  CDoubleEdit m_editHeightPercent;
  CDoubleEdit m_editX;
  CDoubleEdit m_editY;
  CDoubleEdit m_editRotation;
  CEdit m_editLength;
  CComboBox m_comboLinkLine;

  double m_dWidth = 0.0;
  double m_dWidthPercent = 100.0;
  double m_dHeight = 0.0;
  double m_dHeightPercent = 100.0;
  double m_dX = 0.0;
  double m_dY = 0.0;
  double m_dRotation = 0.0;
  int m_bAutoClose = 0;
  int m_bKeepRatio = 0;
  int m_bMirrorX = 0;  // also pending: applied and cleared at OK
  int m_bMirrorY = 0;
  int m_bSwapEnds = 0;
  int m_bSizeChanged = 0;
  int m_bPositionChanged = 0;
  int m_bRotationChanged = 0;
  int m_bAutoCloseChanged = 0;
  double m_dRefWidth = 0.0;  // what 100 percent stands for, mm
  double m_dRefHeight = 0.0;
  int m_bReady = 0;  // the change handlers act only while it is 1

 protected:
  CShapePage(UINT templateId, CObject* object, int geometryEditable, int readOnly);

  // ---- what each kind supplies ----
  virtual tagOBJ_HEAD& WorkHead() = 0;
  // The working copy := the edited object; only called with one.
  virtual void RefillWorkCopy() = 0;
  // The working copy's link-line byte; null for a kind without the list.
  virtual BYTE* WorkLinkLine() { return nullptr; }
  // Tells the sheet about an edit: changed, so that Apply can be pressed.
  virtual void NoteEdit() { SetModified(TRUE); }
  // After a size edit wrote its partner edits; `fromWidth` says which pair the user typed in.
  virtual void AfterSizeCoupling(bool fromWidth) {}

  // ---- steps of the pages' initialisation ----
  // The seven numeric edits in place of the template's, with their spin settings and limits.
  void ReplaceGeometryEdits();
  // Width, height and centre from the working copy's head, mm; the references follow.
  void ReadHeadValues();
  // Strings 3099 and 3143; the working copy's byte read signed and clamped into the list.
  void FillLinkLineList();
  // 1307 greyed when the selected output target does not carry function code 120.
  void GreyLinkLineForTarget();
  // length (internal units) in mm with two decimals into the control.
  void WriteLength(int id, double length);
  void EnableControls(std::initializer_list<int> ids, BOOL enable);
  // Writes into a numeric edit with the change handlers held off.
  void WriteEdit(CDoubleEdit& edit, double value);

  // ---- apply steps shared by the pages ----
  // The edited object's link-line byte := the working copy's (null: nothing).
  virtual void CopyLinkLineToObject(BYTE* objectLinkLine);
  // Size, position and rotation when pending, read from their edits; each flag cleared.
  void ApplyPendingGeometry();
  // The mirror members that are set: cleared and applied.
  void ApplyPendingMirrors();
  // After Apply: the references become the sizes shown, percents 100 and rotation 0 (members).
  void RestartReferences();

  // ---- change handlers ----
  void OnChangeWidth();
  void OnChangeWidthPercent();
  void OnChangeHeight();
  void OnChangeHeightPercent();
  void OnChangeX();
  void OnChangeY();
  void OnChangeRotation();
  void OnKeepRatio();
  void OnSelchangeLinkLine();

  DECLARE_MESSAGE_MAP()

 private:
  // A width (or height) of `value` mm typed: its percent, and with keep-ratio the other pair.
  void CoupleSize(bool fromWidth, double percent, bool writeSize, double value);
};

}  // namespace plintor
