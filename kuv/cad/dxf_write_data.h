// What the DXF writer puts into a file: free curves, free texts and pattern pieces, with integer coordinates in
// design units (y growing downwards). The export fills a CWriteDxfData; the writer takes a deep copy of it.
#pragma once

#include <vector>

#include "kuv/cad/int_point_list.h"
#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "platform/base/object.h"
#include "platform/base/simple_arrays.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

class CPointIData : public CObject {
 public:
  CPointIData() = default;
  CPointIData(int x, int y, int index = -1, int kind = 0) : m_nX(x), m_nY(y), m_nIndex(index), m_nKind(kind) {}
  CPointIData(const CPointIData&) = default;
  CPointIData& operator=(const CPointIData&) = default;

  int m_nX = 0;
  int m_nY = 0;
  int m_nIndex = -1;  // carried, not written
  int m_nKind = 0;    // carried, not written
};

class CPointIDataList : public CList<CPointIData, const CPointIData&> {
 public:
  using CList::CList;
};

class CCurveIData : public CObject {
 public:
  // Curve kinds; any other value is a polyline of the vertices.
  enum { kArc = 1, kCircle = 2, kSpline = 3 };

  CCurveIData() = default;
  CCurveIData(const CCurveIData&) = default;
  CCurveIData& operator=(const CCurveIData&) = default;
  CCurveIData(CCurveIData&&) = default;
  CCurveIData& operator=(CCurveIData&&) = default;

  void CopyFrom(const CCurveIData& source) { *this = source; }

  // An arc or circle: the three points that define it; a spline: its on-curve (fit) points.
  CPointIDataList m_FitPoints;
  // The polyline; a spline: its cubic Bezier control points, four per segment.
  IntPointList m_Vertices;
  int m_bClosed = 0;
  int m_nKind = 0;
  int m_nValue1 = 0;  // carried, not written
  COLORREF m_crColor = 0;
  int m_nValue2 = 0;  // carried, not written
};

class CCurveIDataList : public CList<CCurveIData, const CCurveIData&> {
 public:
  using CList::CList;
};

class CTextIData : public CObject {
 public:
  CTextIData() = default;
  CTextIData(const CTextIData&) = default;
  CTextIData& operator=(const CTextIData&) = default;
  CTextIData(CTextIData&&) = default;
  CTextIData& operator=(CTextIData&&) = default;

  void CopyFrom(const CTextIData& source) { *this = source; }

  CPointIData m_Point;
  CString m_strText;
  double m_dHeight = 0;
  double m_dAngle = 0;  // degrees
};

class CTextIDataList : public CList<CTextIData, const CTextIData&> {
 public:
  using CList::CList;
};

// Drill holes and notches travel with a piece; the writer does not write them.
class CDrillIData : public CObject {
 public:
  CDrillIData() = default;
  CDrillIData(const CDrillIData&) = default;
  CDrillIData& operator=(const CDrillIData&) = default;

  CPointIData m_Point;
};

class CDrillIDataList : public CList<CDrillIData, const CDrillIData&> {
 public:
  using CList::CList;
};

class CNotchIData : public CObject {
 public:
  CNotchIData() = default;
  CNotchIData(const CNotchIData&) = default;
  CNotchIData& operator=(const CNotchIData&) = default;

  int m_nValue1 = 1;
  CPointIData m_Point;
  int m_nValue2 = 0;
  int m_nValue3 = 0;
  int m_nValue4 = 0;
  int m_nValue5 = 0;
  double m_dValue = 0;
};

class CNotchIDataList : public CList<CNotchIData, const CNotchIData&> {
 public:
  using CList::CList;
};

// A pattern piece: written as a block of its curves and texts and a reference to that block.
class CPatternData : public CObject {
 public:
  CPatternData() = default;
  CPatternData(const CPatternData&) = default;
  CPatternData& operator=(const CPatternData&) = default;
  CPatternData(CPatternData&&) = default;
  CPatternData& operator=(CPatternData&&) = default;

  void Clear() { *this = CPatternData(); }
  void CopyFrom(const CPatternData& source) { *this = source; }

  CString m_strBlockName;  // the writer names the pieces "1", "2", ... in list order
  // Piece annotations and attributes: carried, not written.
  CString m_strText1;
  CString m_strText2;
  CString m_strText3;
  CStringArray m_StringArray;
  CUIntArray m_UIntArray1;
  CUIntArray m_UIntArray2;
  int m_nValue1 = 0;
  double m_dValue1 = 0;
  int m_nValue2 = 0;
  double m_dValue2 = 0;
  // The geometry of the block, written in this order.
  CCurveIDataList m_CurveList1;
  CCurveIDataList m_CurveList2;
  CCurveIDataList m_CurveList3;
  CTextIDataList m_TextList;
  CNotchIDataList m_NotchList;
  CDrillIDataList m_DrillList;
  CCurveIData m_Curve1;  // not written
  CCurveIData m_Curve2;  // not written
  int m_nInsertX = 0;
  int m_nInsertY = 0;
  double m_dInsertAngle = 0;  // degrees
};

class CPatternDataList : public CList<CPatternData, const CPatternData&> {
 public:
  using CList::CList;
};

// Carried and copied, not written.
class CWriteStyleInfo : public CObject {
 public:
  CWriteStyleInfo() = default;
  CWriteStyleInfo(const CWriteStyleInfo&) = default;
  CWriteStyleInfo& operator=(const CWriteStyleInfo&) = default;
  CWriteStyleInfo(CWriteStyleInfo&&) = default;
  CWriteStyleInfo& operator=(CWriteStyleInfo&&) = default;

  void CopyFrom(const CWriteStyleInfo& source) { *this = source; }

  int m_nValue1 = 0;
  int m_nValue2 = 0;
  CString m_strText1;
  CString m_strText2;
  CStringList m_StringList;
};

class CWriteDxfData : public CObject {
 public:
  CWriteDxfData() = default;
  // Copies go through CopyFrom, which leaves the writer's own state (handle counter, version) alone.
  CWriteDxfData(const CWriteDxfData&) = delete;
  CWriteDxfData& operator=(const CWriteDxfData&) = delete;

  // Frees the point rows and empties everything; the divisor goes back to 100.
  void Reset();
  // Reset, then deep copies of the source's divisor, style, lists and point rows.
  void CopyFrom(const CWriteDxfData& source);

  int m_nDivisor = 100;  // design units per output unit
  CWriteStyleInfo m_StyleInfo;
  CCurveIDataList m_CurveList;  // free curves
  CTextIDataList m_TextList;    // free texts
  CPatternDataList m_PatternList;
  // Rows of integer points, all of one length: carried and copied, not written. None until the caller adds them.
  std::vector<std::vector<CPoint>> m_PointRows;

  int m_nHandle = 100;  // the writer's next handle
  int m_nVersion = 0;   // 0: AutoCAD R12 ("AC1009"); nonzero: AutoCAD 2000 ("AC1015")
};

}  // namespace kuv
