#include "kuv/model/parm/object_effect_records.h"

#include <algorithm>
#include <new>

#include "platform/base/exceptions.h"

namespace kuv {
namespace {

template <class T, size_t N>
bool SameArray(const T (&a)[N], const T (&b)[N]) {
  return std::equal(a, a + N, b);
}

// A count read from a file may lie outside the ten slots: only slots that exist are compared.
int SlotsInUse(INT count) { return std::clamp<INT>(count, 0, kOffsetListSlots); }

bool SameList(const tagOffsetList& a, const tagOffsetList& b) {
  if (a.m_nMode != b.m_nMode || a.m_nCount != b.m_nCount) return false;
  const int used = SlotsInUse(a.m_nCount);
  return std::equal(a.m_dValues, a.m_dValues + used, b.m_dValues);
}

bool SameGroups(const tagEffectValueGroup* a, const tagEffectValueGroup* b, int count) {
  return std::equal(a, a + count, b);
}

}  // namespace

void CopyEffectParm(const tagDensityTable& source, tagDensityTable& destination) {
  const INT rowCount = destination.m_nRowCount;
  destination = source;
  destination.m_nRowCount = rowCount;
}

void CopyEffectParm(const tagOffsetLists& source, tagOffsetLists& destination) { destination = source; }

void CopyEffectParm(const tagEffectParmE& source, tagEffectParmE& destination) {
  if (&source == &destination) return;
  tagDensityTable density = destination.m_Density;
  CopyEffectParm(source.m_Density, density);
  destination = source;
  destination.m_Density = density;
}

void CopyEffectParm(const tagEffectParmA& source, tagEffectParmA& destination) { destination = source; }

void CopyEffectParm(const tagEffectParmB& source, tagEffectParmB& destination) { destination = source; }

void CopyEffectParm(const tagEffectParmC& source, tagEffectParmC& destination) {
  if (&source == &destination) return;
  destination.m_byKind = source.m_byKind;
  destination.m_nMode = source.m_nMode;
  CopyEffectParm(source.m_Density, destination.m_Density);
  destination.m_dWidth = source.m_dWidth;
  destination.m_dSpacing = source.m_dSpacing;
  CopyEffectParm(source.m_Offsets, destination.m_Offsets);
  std::copy(std::begin(source.m_Groups), std::end(source.m_Groups), destination.m_Groups);
  destination.m_Option = source.m_Option;
  CopyEffectParm(source.m_SecondDensity, destination.m_SecondDensity);
  if (!source.m_pExtension) {
    destination.m_pExtension.reset();
    return;
  }
  if (!destination.m_pExtension) {
    try {
      destination.m_pExtension = std::make_unique<tagEffectParmE>();
    } catch (const std::bad_alloc&) {
      throw CMemoryException();
    }
  }
  CopyEffectParm(*source.m_pExtension, *destination.m_pExtension);
}

void CopyEffectParm(const tagEffectParmD& source, tagEffectParmD& destination) { destination = source; }

bool IsSameEffectParm(const tagDensityTable& a, const tagDensityTable& b) {
  if (a.m_nFirstFlag != b.m_nFirstFlag || a.m_bEnabled != b.m_bEnabled || a.m_nThirdFlag != b.m_nThirdFlag ||
      a.m_dFirstValue != b.m_dFirstValue || a.m_dSecondValue != b.m_dSecondValue || a.m_nTailFlag != b.m_nTailFlag ||
      !SameArray(a.m_dTailValues, b.m_dTailValues)) {
    return false;
  }
  for (int row = 0; row < kDensityRows; ++row) {
    if (a.m_Rows[row].m_dStep != b.m_Rows[row].m_dStep || a.m_Rows[row].m_dDensity != b.m_Rows[row].m_dDensity) {
      return false;
    }
  }
  return true;
}

bool IsSameEffectParm(const tagOffsetLists& a, const tagOffsetLists& b) {
  return a.m_nMode == b.m_nMode && a.m_nFlag == b.m_nFlag && a.m_dFirstValue == b.m_dFirstValue &&
         a.m_dSecondValue == b.m_dSecondValue && SameList(a.m_First, b.m_First) && SameList(a.m_Second, b.m_Second);
}

bool IsSameEffectParm(const tagEffectParmE& a, const tagEffectParmE& b) {
  return SameArray(a.m_dValues, b.m_dValues) && a.m_byChecked == b.m_byChecked &&
         IsSameEffectParm(a.m_Density, b.m_Density) && IsSameEffectParm(a.m_Offsets, b.m_Offsets) &&
         a.m_Group == b.m_Group && a.m_FirstOption == b.m_FirstOption && a.m_SecondOption == b.m_SecondOption &&
         SameArray(a.m_nFlags, b.m_nFlags) && SameArray(a.m_dLimits, b.m_dLimits) &&
         a.m_nAngleFlag == b.m_nAngleFlag && a.m_dAngle == b.m_dAngle && a.m_nValueFlag == b.m_nValueFlag &&
         a.m_dValue == b.m_dValue;
}

bool IsSameEffectParm(const tagEffectParmA& a, const tagEffectParmA& b) { return a == b; }

bool IsSameEffectParm(const tagEffectParmB& a, const tagEffectParmB& b) {
  return a.m_byKind == b.m_byKind && a.m_nMode == b.m_nMode && a.m_dSpacing == b.m_dSpacing &&
         a.m_dAngle == b.m_dAngle && IsSameEffectParm(a.m_Offsets, b.m_Offsets) && a.m_nFlag == b.m_nFlag &&
         a.m_dValue == b.m_dValue && SameGroups(a.m_Groups, b.m_Groups, 3);
}

bool IsSameEffectParm(const tagEffectParmC& a, const tagEffectParmC& b) {
  if (a.m_byKind != b.m_byKind || a.m_nMode != b.m_nMode || !IsSameEffectParm(a.m_Density, b.m_Density) ||
      a.m_dWidth != b.m_dWidth || a.m_dSpacing != b.m_dSpacing || !IsSameEffectParm(a.m_Offsets, b.m_Offsets) ||
      !SameGroups(a.m_Groups, b.m_Groups, 2) || !(a.m_Option == b.m_Option) ||
      !IsSameEffectParm(a.m_SecondDensity, b.m_SecondDensity)) {
    return false;
  }
  if (!a.m_pExtension || !b.m_pExtension) return !a.m_pExtension && !b.m_pExtension;
  return IsSameEffectParm(*a.m_pExtension, *b.m_pExtension);
}

bool IsSameEffectParm(const tagEffectParmD& a, const tagEffectParmD& b) { return a == b; }

}  // namespace kuv
