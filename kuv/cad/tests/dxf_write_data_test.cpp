#include <gtest/gtest.h>

#include <vector>

#include "cad_test_util.h"
#include "kuv/cad/dxf_write_data.h"

namespace kuv {
namespace {

using test::PointsOf;

CCurveIData Curve(int kind, std::initializer_list<CPoint> vertices) {
  CCurveIData curve;
  curve.m_nKind = kind;
  curve.m_Vertices = test::Polyline(vertices);
  curve.m_FitPoints.AddTail(CPointIData(1, 2, 7, 3));
  curve.m_bClosed = 1;
  curve.m_nValue1 = 11;
  curve.m_crColor = 0x00FF00;
  curve.m_nValue2 = 12;
  return curve;
}

CPatternData FullPiece() {
  CPatternData piece;
  piece.m_strBlockName = u"前片";
  piece.m_strText1 = u"t1";
  piece.m_strText2 = u"t2";
  piece.m_strText3 = u"t3";
  piece.m_StringArray.Add(u"size M");
  piece.m_UIntArray1.Add(5);
  piece.m_UIntArray2.Add(6);
  piece.m_UIntArray2.Add(7);
  piece.m_nValue1 = 21;
  piece.m_dValue1 = 2.5;
  piece.m_nValue2 = 22;
  piece.m_dValue2 = -0.125;
  piece.m_CurveList1.AddTail(Curve(1, {{0, 0}, {5, 5}}));
  piece.m_CurveList2.AddTail(Curve(2, {{1, 1}}));
  piece.m_CurveList3.AddTail(Curve(7, {{2, 2}, {3, 3}, {4, 4}}));
  CTextIData text;
  text.m_Point = CPointIData(40, 50);
  text.m_strText = u"领口";
  text.m_dHeight = 3.5;
  text.m_dAngle = 90;
  piece.m_TextList.AddTail(text);
  CNotchIData notch;
  notch.m_Point = CPointIData(8, 9);
  notch.m_nValue5 = 4;
  notch.m_dValue = 1.5;
  piece.m_NotchList.AddTail(notch);
  CDrillIData drill;
  drill.m_Point = CPointIData(10, 11);
  piece.m_DrillList.AddTail(drill);
  piece.m_Curve1 = Curve(3, {{6, 6}});
  piece.m_Curve2 = Curve(0, {{7, 7}});
  piece.m_nInsertX = 300;
  piece.m_nInsertY = -400;
  piece.m_dInsertAngle = 45.5;
  return piece;
}

void ExpectSameCurve(const CCurveIData& a, const CCurveIData& b) {
  EXPECT_EQ(PointsOf(a.m_Vertices), PointsOf(b.m_Vertices));
  ASSERT_EQ(a.m_FitPoints.GetCount(), b.m_FitPoints.GetCount());
  const CPointIData& p = a.m_FitPoints.GetHead();
  const CPointIData& q = b.m_FitPoints.GetHead();
  EXPECT_EQ(std::vector<int>({p.m_nX, p.m_nY, p.m_nIndex, p.m_nKind}),
            std::vector<int>({q.m_nX, q.m_nY, q.m_nIndex, q.m_nKind}));
  EXPECT_EQ(std::vector<int>({a.m_bClosed, a.m_nKind, a.m_nValue1, int(a.m_crColor), a.m_nValue2}),
            std::vector<int>({b.m_bClosed, b.m_nKind, b.m_nValue1, int(b.m_crColor), b.m_nValue2}));
}

void ExpectSamePiece(const CPatternData& a, const CPatternData& b) {
  EXPECT_EQ(a.m_strBlockName, b.m_strBlockName);
  EXPECT_EQ(a.m_strText1, b.m_strText1);
  EXPECT_EQ(a.m_strText2, b.m_strText2);
  EXPECT_EQ(a.m_strText3, b.m_strText3);
  ASSERT_EQ(a.m_StringArray.GetSize(), 1);
  EXPECT_EQ(a.m_StringArray[0], b.m_StringArray[0]);
  ASSERT_EQ(a.m_UIntArray1.GetSize(), 1);
  EXPECT_EQ(a.m_UIntArray1[0], b.m_UIntArray1[0]);
  ASSERT_EQ(a.m_UIntArray2.GetSize(), 2);
  EXPECT_EQ(a.m_UIntArray2[1], b.m_UIntArray2[1]);
  EXPECT_EQ(a.m_nValue1, b.m_nValue1);
  EXPECT_EQ(a.m_dValue1, b.m_dValue1);
  EXPECT_EQ(a.m_nValue2, b.m_nValue2);
  EXPECT_EQ(a.m_dValue2, b.m_dValue2);
  ExpectSameCurve(a.m_CurveList1.GetHead(), b.m_CurveList1.GetHead());
  ExpectSameCurve(a.m_CurveList2.GetHead(), b.m_CurveList2.GetHead());
  ExpectSameCurve(a.m_CurveList3.GetHead(), b.m_CurveList3.GetHead());
  ASSERT_EQ(a.m_TextList.GetCount(), 1);
  EXPECT_EQ(a.m_TextList.GetHead().m_strText, b.m_TextList.GetHead().m_strText);
  EXPECT_EQ(a.m_TextList.GetHead().m_dHeight, b.m_TextList.GetHead().m_dHeight);
  EXPECT_EQ(a.m_TextList.GetHead().m_dAngle, b.m_TextList.GetHead().m_dAngle);
  EXPECT_EQ(a.m_TextList.GetHead().m_Point.m_nY, b.m_TextList.GetHead().m_Point.m_nY);
  ASSERT_EQ(a.m_NotchList.GetCount(), 1);
  EXPECT_EQ(a.m_NotchList.GetHead().m_nValue1, b.m_NotchList.GetHead().m_nValue1);
  EXPECT_EQ(a.m_NotchList.GetHead().m_nValue5, b.m_NotchList.GetHead().m_nValue5);
  EXPECT_EQ(a.m_NotchList.GetHead().m_dValue, b.m_NotchList.GetHead().m_dValue);
  ASSERT_EQ(a.m_DrillList.GetCount(), 1);
  EXPECT_EQ(a.m_DrillList.GetHead().m_Point.m_nX, b.m_DrillList.GetHead().m_Point.m_nX);
  ExpectSameCurve(a.m_Curve1, b.m_Curve1);
  ExpectSameCurve(a.m_Curve2, b.m_Curve2);
  EXPECT_EQ(a.m_nInsertX, b.m_nInsertX);
  EXPECT_EQ(a.m_nInsertY, b.m_nInsertY);
  EXPECT_EQ(a.m_dInsertAngle, b.m_dInsertAngle);
}

TEST(CadDxfWriteData, CopyingAPieceKeepsEveryMember) {
  const CPatternData source = FullPiece();
  CPatternData copy;
  copy.m_CurveList1.AddTail(Curve(9, {{99, 99}}));  // replaced, not appended to
  copy.CopyFrom(source);
  ExpectSamePiece(copy, source);
  EXPECT_EQ(copy.m_CurveList1.GetCount(), 1);
  EXPECT_EQ(copy.m_dValue1, 2.5);
  EXPECT_EQ(copy.m_dValue2, -0.125);

  copy.Clear();
  EXPECT_TRUE(copy.m_strBlockName.IsEmpty());
  EXPECT_EQ(copy.m_StringArray.GetSize(), 0);
  EXPECT_TRUE(copy.m_CurveList3.IsEmpty());
  EXPECT_TRUE(copy.m_Curve1.m_Vertices.IsEmpty());
  EXPECT_EQ(copy.m_dValue2, 0);
  EXPECT_EQ(copy.m_dInsertAngle, 0);
}

TEST(CadDxfWriteData, DefaultsOfTheRecords) {
  const CPointIData point;
  EXPECT_EQ(point.m_nIndex, -1);
  EXPECT_EQ(point.m_nKind, 0);
  const CNotchIData notch;
  EXPECT_EQ(notch.m_nValue1, 1);
  const CWriteDxfData data;
  EXPECT_EQ(data.m_nDivisor, 100);
  EXPECT_EQ(data.m_nVersion, 0);
  EXPECT_TRUE(data.m_PointRows.empty());
}

TEST(CadDxfWriteData, ResetEmptiesEverythingAndRestoresTheDivisor) {
  CWriteDxfData data;
  data.m_nDivisor = 10;
  data.Reset();
  EXPECT_TRUE(data.m_PointRows.empty());
  EXPECT_EQ(data.m_nDivisor, 100);

  data.m_nDivisor = 7;
  data.m_StyleInfo.m_nValue2 = 3;
  data.m_StyleInfo.m_StringList.AddTail(u"M");
  data.m_CurveList.AddTail(Curve(0, {{1, 1}}));
  data.m_TextList.AddTail(CTextIData());
  data.m_PatternList.AddTail(FullPiece());
  data.m_PointRows.assign(2, std::vector<CPoint>(3, CPoint(1, 2)));
  data.Reset();
  EXPECT_EQ(data.m_nDivisor, 100);
  EXPECT_EQ(data.m_StyleInfo.m_nValue2, 0);
  EXPECT_TRUE(data.m_StyleInfo.m_StringList.IsEmpty());
  EXPECT_TRUE(data.m_CurveList.IsEmpty());
  EXPECT_TRUE(data.m_TextList.IsEmpty());
  EXPECT_TRUE(data.m_PatternList.IsEmpty());
  EXPECT_TRUE(data.m_PointRows.empty());
}

TEST(CadDxfWriteData, CopyIsDeepAndLeavesTheWriterStateAlone) {
  CWriteDxfData source;
  source.m_nDivisor = 10;
  source.m_StyleInfo.m_strText1 = u"style";
  source.m_CurveList.AddTail(Curve(0, {{1, 1}, {2, 2}}));
  source.m_PatternList.AddTail(FullPiece());
  source.m_PointRows.assign(2, std::vector<CPoint>(3, CPoint(1, 2)));
  source.m_nVersion = 1;
  source.m_nHandle = 555;

  CWriteDxfData copy;
  copy.m_TextList.AddTail(CTextIData());
  copy.CopyFrom(source);
  source.m_CurveList.GetHead().m_Vertices.AddTail(CPoint(3, 3));
  source.m_PointRows[0][0] = CPoint(9, 9);

  EXPECT_EQ(copy.m_nDivisor, 10);
  EXPECT_EQ(copy.m_StyleInfo.m_strText1, u"style");
  EXPECT_EQ(copy.m_CurveList.GetHead().m_Vertices.GetCount(), 2);
  EXPECT_TRUE(copy.m_TextList.IsEmpty());
  ExpectSamePiece(copy.m_PatternList.GetHead(), source.m_PatternList.GetHead());
  ASSERT_EQ(copy.m_PointRows.size(), 2u);
  EXPECT_EQ(copy.m_PointRows[0][0], CPoint(1, 2));
  EXPECT_EQ(copy.m_nVersion, 0);
  EXPECT_EQ(copy.m_nHandle, 100);
}

}  // namespace
}  // namespace kuv
