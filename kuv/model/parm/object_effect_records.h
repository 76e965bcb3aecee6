// The effect records a design object carries beside its stitch parameter set, chosen by its effect code: the
// line effect (A), the fill effect (B), the column effect (C) with its optional extension (E) and the centre
// line's second column record (D). The editing state keeps current copies of them for the parameter panes.
//
// Copies are deep (CopyEffectParm takes the source first); comparisons (IsSameEffectParm) compare doubles exactly,
// so a NaN never equals anything.
#pragma once

#include <memory>

#include "platform/base/types.h"

namespace kuv {

inline constexpr int kDensityRows = 12;
inline constexpr int kOffsetListSlots = 10;

struct tagDensityRow {
  double m_dStep = 0;     // step length, millimetres
  double m_dDensity = 0;  // density at that step length
};

// The density table of the column effects: twelve rows of step length and density.
struct tagDensityTable {
  INT m_nFirstFlag = 0;
  INT m_bEnabled = 1;
  INT m_nThirdFlag = 0;
  double m_dFirstValue = 0.15;
  double m_dSecondValue = 0.5;
  INT m_nRowCount = 12;  // belongs to the table it is in: neither copied nor compared
  tagDensityRow m_Rows[kDensityRows] = {{0.1, 0.54}, {0.5, 0.52}, {1.0, 0.49}, {1.5, 0.48}, {2.0, 0.46}, {3.0, 0.43},
                                        {4.0, 0.40}, {5.0, 0.38}, {6.0, 0.36}, {7.0, 0.35}, {8.0, 0.34}, {9.0, 0.33}};
  INT m_nTailFlag = 0;
  double m_dTailValues[2] = {2.0, 0.4};
};

// One list of signed offsets: its mode, how many of its ten slots are in use, and the slots.
struct tagOffsetList {
  INT m_nMode = 1;
  INT m_nCount = 2;
  double m_dValues[kOffsetListSlots] = {-0.2, -0.33, -0.28, -0.24, -0.2, -0.23, -0.27, -0.33, -0.29, -0.25};
};

struct tagOffsetLists {
  INT m_nMode = 1;
  INT m_nFlag = 0;
  double m_dFirstValue = 0.4;
  double m_dSecondValue = 0.2;
  tagOffsetList m_First;
  tagOffsetList m_Second;
};

// A switch or mode with one value.
struct tagEffectValuePair {
  INT m_nMode = 0;
  double m_dValue = 0;

  bool operator==(const tagEffectValuePair&) const = default;
};

// A switch with three values.
struct tagEffectValueGroup {
  INT m_nFlag = 0;
  double m_dValues[3] = {};

  bool operator==(const tagEffectValueGroup&) const = default;
};

// The optional extension of a column effect record.
struct tagEffectParmE {
  double m_dValues[3] = {12.1, 0.5, 0.3};
  tagDensityTable m_Density;
  tagOffsetLists m_Offsets;
  tagEffectValueGroup m_Group{0, {0.1, 1.5, 3.5}};
  tagEffectValuePair m_FirstOption{0, 0.33};
  INT m_nFlags[2] = {0, 0};
  double m_dLimits[2] = {75.0, 0.5};
  INT m_nAngleFlag = 0;
  double m_dAngle = 45.0;  // degrees
  INT m_nValueFlag = 1;
  double m_dValue = 8.0;
  tagEffectValuePair m_SecondOption{0, 0.0};
  BYTE m_byChecked = 0;
};

// The line effect of the manual line (effects 7 to 10) and the adjust line (effect 11).
struct tagEffectParmA {
  BYTE m_byKind = 0;
  WORD m_wSecondField = 0;  // the manual line takes a new value through its own setter (effect 10)
  WORD m_wThirdField = 0;
  double m_dValues[7] = {};
  BYTE m_byFlag1 = 0;
  WORD m_wValue = 0;
  BYTE m_byFlag2 = 0;
  double m_dMoreValues[5] = {};

  bool operator==(const tagEffectParmA&) const = default;
};

// The fill effect of the compound fill (effects 30 and 38).
struct tagEffectParmB {
  BYTE m_byKind = 0;
  INT m_nMode = 0;
  double m_dSpacing = 0;
  double m_dAngle = 0;
  tagOffsetLists m_Offsets;
  INT m_nFlag = 0;
  double m_dValue = 0;
  tagEffectValueGroup m_Groups[3];
};

// The column effect of the opposite-edge, double-edge and centre-line objects (effects 34 to 36).
struct tagEffectParmC {
  tagEffectParmC() = default;
  tagEffectParmC(const tagEffectParmC&) = delete;  // the extension is owned: copy with CopyEffectParm
  tagEffectParmC& operator=(const tagEffectParmC&) = delete;
  tagEffectParmC(tagEffectParmC&&) = default;
  tagEffectParmC& operator=(tagEffectParmC&&) = default;

  BYTE m_byKind = 0;  // 12 on the centre line's own record
  INT m_nMode = 0;
  tagDensityTable m_Density;
  double m_dWidth = 0;
  double m_dSpacing = 0;
  tagOffsetLists m_Offsets;
  tagEffectValueGroup m_Groups[2];
  tagEffectValuePair m_Option;
  tagDensityTable m_SecondDensity;
  std::unique_ptr<tagEffectParmE> m_pExtension;  // null while the record has none
};

// The second column record of the centre line (effect 36).
struct tagEffectParmD {
  INT m_nMode = 0;
  double m_dWidth = 0;
  double m_dSpacing = 0;
  INT m_nCount = 0;
  double m_dAngle = 0;
  INT m_nFlag = 0;
  double m_dLength = 0;

  bool operator==(const tagEffectParmD&) const = default;
};

// Every field but the row count, which stays the destination's.
void CopyEffectParm(const tagDensityTable& source, tagDensityTable& destination);
// Every field, all ten slots of both lists.
void CopyEffectParm(const tagOffsetLists& source, tagOffsetLists& destination);
void CopyEffectParm(const tagEffectParmE& source, tagEffectParmE& destination);
void CopyEffectParm(const tagEffectParmA& source, tagEffectParmA& destination);
void CopyEffectParm(const tagEffectParmB& source, tagEffectParmB& destination);
// With the extension: made when only the source has one, freed when the source has none.
void CopyEffectParm(const tagEffectParmC& source, tagEffectParmC& destination);
void CopyEffectParm(const tagEffectParmD& source, tagEffectParmD& destination);

// The row count is not compared.
bool IsSameEffectParm(const tagDensityTable& a, const tagDensityTable& b);
// The slots in use only: slots past the count (at most ten) do not count.
bool IsSameEffectParm(const tagOffsetLists& a, const tagOffsetLists& b);
bool IsSameEffectParm(const tagEffectParmE& a, const tagEffectParmE& b);
bool IsSameEffectParm(const tagEffectParmA& a, const tagEffectParmA& b);
bool IsSameEffectParm(const tagEffectParmB& a, const tagEffectParmB& b);
// Two missing extensions are equal; one missing is a difference.
bool IsSameEffectParm(const tagEffectParmC& a, const tagEffectParmC& b);
bool IsSameEffectParm(const tagEffectParmD& a, const tagEffectParmD& b);

}  // namespace kuv
