// The entity records of the DXF reading model: curves with their notches, texts, block references, dimensions,
// solids, joined outlines and pattern pieces. Records copy every field (lists element by element); the entity
// records, CCurveNotchInfor and CPatternBlock reset to their defaults with Reset().
#pragma once

#include "kuv/cad/dxf_point_data.h"
#include "kuv/cad/int_point_list.h"
#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/object.h"
#include "platform/base/simple_arrays.h"
#include "platform/base/string_collections.h"

namespace kuv {

using CDoubleList = CList<double, double>;

// The common head of the entity records.
class CGroupCode : public CObject {
 public:
  CGroupCode() = default;
  CGroupCode(const CGroupCode&) = default;
  CGroupCode& operator=(const CGroupCode&) = default;
  CGroupCode(CGroupCode&&) = default;
  CGroupCode& operator=(CGroupCode&&) = default;

  int m_nType = -1;             // entity kind; the reader's finishing step sets 4 on every curve
  CString m_strLayer = u"0";    // group 8
  CString m_strColor;           // colour number as text (group 62)
  CString m_strExtra;           // filled by no reader; copied with the record
};

class CCurveInfor : public CGroupCode {
 public:
  void Reset() { *this = CCurveInfor(); }

  CPointDataList m_PointList;     // the curve's points with their kinds
  int m_bClosed = 0;
  int m_bCtrlPoints = 1;          // splines: 1 control points (with knots), 0 fit points in m_CtrlPointList
  CDoubleList m_KnotList;         // group 40, file order
  CDoubleList m_WeightList;       // group 41, file order: one weight per control point, or none
  CPointDataList m_CtrlPointList;
  int m_nDegree = 0;              // splines: group 71; 0 when not given
  // Splines by fit points: the tangents at the ends (groups 12 and 13), used when both are given.
  int m_bEndTangents = 0;
  CPointData m_StartTangent;
  CPointData m_EndTangent;
  IntPointList m_IntPointList;    // empty throughout reading; copied and reset with the record
};

// A notch of a pattern piece.
class CNotchInfor : public CObject {
 public:
  CNotchInfor() = default;
  CNotchInfor(const CNotchInfor&) = default;
  CNotchInfor& operator=(const CNotchInfor&) = default;
  CNotchInfor(CNotchInfor&&) = default;
  CNotchInfor& operator=(CNotchInfor&&) = default;

  CPointData m_Point;
  int m_nValue1 = 0;
  double m_dValue1 = 0;
  int m_nValue2 = 0;
  double m_dValue2 = 0;
  int m_nValue3 = 0;
  double m_dValue3 = 0;
  int m_nValue4 = 0;
};

class CNotchInforList : public CList<CNotchInfor, const CNotchInfor&> {
 public:
  using CList::CList;
};

// The unit in which curves travel: a curve and the notches on it (none outside pattern pieces).
class CCurveNotchInfor : public CObject {
 public:
  CCurveNotchInfor() = default;
  CCurveNotchInfor(const CCurveNotchInfor&) = default;
  CCurveNotchInfor& operator=(const CCurveNotchInfor&) = default;
  CCurveNotchInfor(CCurveNotchInfor&&) = default;
  CCurveNotchInfor& operator=(CCurveNotchInfor&&) = default;
  void Reset() { *this = CCurveNotchInfor(); }

  CCurveInfor m_Curve;
  CNotchInforList m_NotchList;
};

class CCurveNotchInforList : public CList<CCurveNotchInfor, const CCurveNotchInfor&> {
 public:
  using CList::CList;
};

// A drill hole of a pattern piece.
class CDrillInfor : public CObject {
 public:
  CDrillInfor() = default;
  CDrillInfor(const CDrillInfor&) = default;
  CDrillInfor& operator=(const CDrillInfor&) = default;
  CDrillInfor(CDrillInfor&&) = default;
  CDrillInfor& operator=(CDrillInfor&&) = default;

  CPointData m_Point;
  int m_nValue1 = 0;
  double m_dValue = 0;
  int m_nValue2 = 0;
};

class CDrillInforList : public CList<CDrillInfor, const CDrillInfor&> {
 public:
  using CList::CList;
};

class CTextData : public CGroupCode {
 public:
  void Reset() { *this = CTextData(); }

  CPointData m_Point;   // insertion point (groups 10, 20)
  CString m_strText;    // group 1
  int m_bHeight = 0;    // 1 once a height was read
  double m_dHeight = 0; // group 40
  double m_dAngle = 0;  // degrees
};

class CTextDataList : public CList<CTextData, const CTextData&> {
 public:
  using CList::CList;
};

// A block reference.
class CInsertData : public CGroupCode {
 public:
  void Reset() { *this = CInsertData(); }

  CString m_strBlockName;  // group 2
  CPointData m_Point;
  double m_dScaleX = 1.0;
  double m_dScaleY = 1.0;
  double m_dAngle = 0;     // degrees, as in the file
  // A grid of copies (groups 70, 71, 44, 45): columns along the insert's x axis, rows along its y axis, the
  // spacings in drawing units of the file's frame before the rotation.
  int m_nColumns = 1;
  int m_nRows = 1;
  double m_dColumnSpacing = 0;
  double m_dRowSpacing = 0;
};

class CInsertDataList : public CList<CInsertData, const CInsertData&> {
 public:
  using CList::CList;
};

class CDimension : public CGroupCode {
 public:
  void Reset() { *this = CDimension(); }
  // Puts the text at the group-11 point and sets it: the measured value, or the file's text stripped of its
  // formatting groups. 1 when set, 0 (text empty) for a dimension type that is not handled.
  int MakeText();

  int m_nDimType = -1;      // group 70 as read
  CString m_strBlockName;   // group 2
  // [0] the text position; [1] .. [7] the points of groups 10 to 16.
  CPointData m_Point[8];
  int m_bMeasure = 1;       // 1 while the text is to be the measured value
  CString m_strText;
};

class CDimensionList : public CList<CDimension, const CDimension&> {
 public:
  using CList::CList;
};

// A filled solid, held as its outline.
class CSolidInfor : public CGroupCode {
 public:
  void Reset() { *this = CSolidInfor(); }

  CCurveNotchInfor m_CurveNotch;
};

class CSolidInforList : public CList<CSolidInfor, const CSolidInfor&> {
 public:
  using CList::CList;
};

// A closed outline joined from several curves.
class CCloseCurveInfor : public CObject {
 public:
  CCloseCurveInfor() = default;
  CCloseCurveInfor(const CCloseCurveInfor&) = default;
  CCloseCurveInfor& operator=(const CCloseCurveInfor&) = default;
  CCloseCurveInfor(CCloseCurveInfor&&) = default;
  CCloseCurveInfor& operator=(CCloseCurveInfor&&) = default;

  CCurveNotchInforList m_CurveList;  // the pieces in order
  double m_dValue = 0;
};

class CCloseCurveInforList : public CList<CCloseCurveInfor, const CCloseCurveInfor&> {
 public:
  using CList::CList;
};

// A pattern piece of a pattern drawing; the ordinary import leaves the list of them empty.
class CPatternBlock : public CObject {
 public:
  CPatternBlock() = default;
  CPatternBlock(const CPatternBlock&) = default;
  CPatternBlock& operator=(const CPatternBlock&) = default;
  CPatternBlock(CPatternBlock&&) = default;
  CPatternBlock& operator=(CPatternBlock&&) = default;
  void Reset() { *this = CPatternBlock(); }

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
  CCurveNotchInforList m_CurveList1;
  CCurveNotchInforList m_CurveList2;
  CCurveNotchInforList m_CurveList3;
  CTextDataList m_TextList;
  CDrillInforList m_DrillList;
  CCurveNotchInfor m_Curve1;
  CCurveNotchInfor m_Curve2;
  CCurveNotchInfor m_Curve3;
  CPointData m_Point;
  double m_dValue3 = 0;
};

class CPatternBlockList : public CList<CPatternBlock, const CPatternBlock&> {
 public:
  using CList::CList;
};

}  // namespace kuv
