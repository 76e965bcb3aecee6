// Small records that other subsystems keep beside their parameter sets, with their constructors and the few
// routines that work on them.
#pragma once

#include <memory>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

// A named shape of one or more sub-paths (boring shapes, input point lists), with a colour and a stored box.
struct tagPointListParam {
  INT m_nType = 0;
  CString m_strName;
  INT m_nColor = 0;  // COLORREF of the thumbnail pen
  double m_dValueA = 3.0;
  double m_dValueB = 3.0;
  DesignPointList m_Points;
  double m_dMinX = 0.0;
  double m_dMinY = 0.0;
  double m_dMaxX = 0.0;
  double m_dMaxY = 0.0;
  CArray<int, int> m_Ends;  // index of the last point of each sub-path
};

struct tagPointArraySet {
  CArray<UINT, UINT> m_Values1;
  CArray<tagsu_dPOINT, const tagsu_dPOINT&> m_Points1;
  CArray<tagsu_dPOINT, const tagsu_dPOINT&> m_Points2;
  CArray<UINT, UINT> m_Values2;
};

struct tagPtrArrayRange {
  CArray<void*, void*> m_Items;  // not owned
  double m_dFrom = 0.0;
  double m_dTo = 0.0;
};

// A heap buffer with its two size fields.
struct tagOwnedBuffer {
  std::unique_ptr<BYTE[]> m_pData;
  UINT m_nSize = 0;
  UINT m_nCapacity = 0;
};

struct tagBufferTriple {
  BYTE m_bFlag = 0;
  WORD m_wValue = 0;
  tagOwnedBuffer m_Buffers[3];
};

// The grouped effect record that ends the generation-side effect block.
struct tagEffectExtraParm {
  BYTE m_bOn = 0;
  BYTE m_byType = 2;
  double m_dValue1 = 2.8;
  BYTE m_byValue2 = 0;
  double m_dValue3 = 2.0;
  double m_dValue4 = 3.0;
  BYTE m_byFirst[3] = {1, 2, 1};
  double m_dFirst[3] = {0.0, 3.6, 1.8};
  BYTE m_bySecond[3] = {0, 0, 0};
  double m_dSecond[3] = {0.0, 0.0, 0.0};

  bool operator==(const tagEffectExtraParm&) const = default;
};

// Descriptive texts of a design and its file.
struct tagInfoStrings {
  INT m_nValues[3] = {};
  CString m_strTexts[9];
  void* m_pData = nullptr;  // not owned
  INT m_nMoreValues[2] = {};
};

// The edited point of an object edit or a stitch move, with the values around it.
struct tagObjPointParm {
  tagsu_dPOINT m_Point;
  double m_dValues[4] = {};
  INT m_nValue = 0;
  double m_dLoose[3] = {};  // kept out of CopyObjPointParm
  INT m_nValues[2] = {};
  double m_dGroup1[2] = {};
  double m_dGroup2[3] = {};
  double m_dGroup3[3] = {};
  BYTE m_byFlag = 0;
};

// Clears the flag and the value, releases the three buffers and zeroes their sizes.
void ResetBufferTriple(tagBufferTriple& triple);
// Both members of a group pair to 0.
void ClearIntPair(tagGroupPair& pair);
// Every field but the three loose doubles.
void CopyObjPointParm(tagObjPointParm& target, const tagObjPointParm& source);

}  // namespace kuv
