// Sequin and rhinestone records of a parameter set: the schemes, the sequin thread and form a scheme carries,
// and the two effect records that own the scheme lists.
#pragma once

#include <memory>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/parm/owned_ptr_list.h"
#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

// The sequin thread of a scheme: a pattern of the "SequinThread" library, held by value.
struct tagNamedValueList {
  INT iId = -1;  // position of the pattern in its library
  CString strName;
  INT iValue = 0;  // the scheme archive stores it as one byte
  CList<double, double> lstValues;  // thread angles in degrees
};
// The sequin thread library exchanges its entries in the same record.
using tagSequinThread = tagNamedValueList;

// A sequin shape: a named outline with a size and two colours. Groups are in the ordinal form.
struct tagSequinForm {
  tagSequinForm() = default;
  tagSequinForm(const tagSequinForm&) = delete;  // payloads are owned: copy with CopyFrom
  tagSequinForm& operator=(const tagSequinForm&) = delete;
  ~tagSequinForm();

  // Makes this form equal to `source`: name, size, both colours, and copies of both lists.
  void CopyFrom(const tagSequinForm& source);

  CString m_strName;
  double m_dSize = 0.0;  // millimetres
  INT m_nColor = 0;      // COLORREF
  INT m_nColor2 = 0;     // used while the realistic colours are on
  DesignPointList m_Points;
  GroupIndexList m_Groups;
};

// The program's current sequin form table: the forms every stitch computation hands to the generators.
inline tagSequinForm g_SequinForms[15];

// One sequin scheme. The type is a mask of sequin device slots (bit k = slot k), except 0x1001, 0x1002, 0x1004
// and 0x1008, which stand for the single slots 11 to 14.
struct tagSEQUIN_SCHEME {
  INT iType = -1;
  BYTE byThreadDir = 0;     // 0 none, 1 forward, 2 reverse
  BYTE byThreadRepeat = 0;
  double dThreadExtend = 0.2;  // millimetres
  double dSpacing = 3.0;       // millimetres between sequins
  double dOutAngle = 270.0;
  double dFlyAngle = 90.0;
  tagNamedValueList thread;
  std::unique_ptr<tagSequinForm> pCustomForm;  // the scheme's own form, when it has one
  BYTE bCustom = 0;  // 1: the custom form is used instead of the device slots
};

// One rhinestone scheme: the stone kind (1 to 8 for slots "A" to "H", -1 not set) and the spacing in mm.
struct tagRHINESTONE_SCHEME {
  INT iType = -1;
  double dSpacing = 0.1;
};

using SequinSchemeList = OwnedPtrList<tagSEQUIN_SCHEME>;
using RhinestoneSchemeList = OwnedPtrList<tagRHINESTONE_SCHEME>;

// The sequin effect of an object; it owns its schemes.
struct tagSequinSchemeSet {
  BYTE m_bOn = 0;
  BYTE m_bManualFill = 0;
  BYTE m_byFitMode = 0;  // 0 standard, 1 expand to fit, 2 shrink to fit
  BYTE m_bySequinValue1 = 0;  // carried by the page; copied, not compared
  BYTE m_bySequinValue2 = 0;  // neither copied nor compared
  BYTE m_byAutoStitch = 1;    // 0 off, 1 first method, 2 second method
  INT m_nKeep = 0;
  INT m_nReverse = 0;
  double m_dMin = 2.0;
  double m_dRun = 3.0;
  double m_dMax = 6.0;
  SequinSchemeList m_Schemes;  // the repeat sequence, in order
};

// The rhinestone effect of an object; it owns its entries.
struct tagRhinestoneSchemeSet {
  BYTE m_bOn = 0;
  BYTE m_byFitMode = 1;  // as for sequins
  BYTE m_byRhinestoneValue = 0;  // carried by the page; copied, not compared
  RhinestoneSchemeList m_Entries;
};

// Equal in kind, flags, the four values, the closing byte, the thread (name without regard to case, its id left
// out) and the form (both absent, or equal in size, colours, point coordinates and groups; its name left out).
bool IsSameSequinScheme(const tagSEQUIN_SCHEME& a, const tagSEQUIN_SCHEME& b);
// Makes `target` a copy of `source`, its value list and form included (the target's own form, never shared).
void CopySequinScheme(const tagSEQUIN_SCHEME& source, tagSEQUIN_SCHEME& target);
// Frees the target's schemes, then appends a new copy of every source scheme in order. A list copied onto itself
// stays as it is.
void CopySequinSchemeList(SequinSchemeList& target, const SequinSchemeList& source);

}  // namespace kuv
