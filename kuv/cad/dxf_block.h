// One BLOCK of a DXF drawing, or its ENTITIES section read as a block.
#pragma once

#include "kuv/cad/dxf_entities.h"
#include "kuv/cad/dxf_point_data.h"
#include "platform/base/cstring.h"
#include "platform/base/object.h"
#include "platform/base/simple_arrays.h"
#include "platform/base/string_collections.h"

namespace kuv {

class CAuBlockInfor : public CObject {
 public:
  CAuBlockInfor() = default;
  CAuBlockInfor(const CAuBlockInfor&) = default;
  CAuBlockInfor& operator=(const CAuBlockInfor&) = default;
  CAuBlockInfor(CAuBlockInfor&&) = default;
  CAuBlockInfor& operator=(CAuBlockInfor&&) = default;
  void Reset() { *this = CAuBlockInfor(); }

  CString m_strName;
  CPointData m_BasePoint;          // a BLOCK's base point (groups 10, 20), subtracted before an insert places it
  CString m_strPieceName;          // from a pattern annotation
  CString m_strSize;               // from a pattern annotation
  CStringArray m_MaterialArray;    // from pattern annotations
  CUIntArray m_QuantityArray;      // from pattern annotations
  CCurveNotchInforList m_CurveList;  // lines, polylines, arcs, circles, ellipses, splines
  CTextDataList m_TextList;          // TEXT and MTEXT
  CPointDataList m_PointList;        // POINT entities
  CDimensionList m_DimensionList;
  CSolidInforList m_SolidList;
  CInsertDataList m_InsertList;
  CPatternBlockList m_PatternList;
};

}  // namespace kuv
