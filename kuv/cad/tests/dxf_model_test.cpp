#include <gtest/gtest.h>

#include <vector>

#include "kuv/cad/dxf_colors.h"
#include "kuv/cad/dxf_list_ops.h"
#include "kuv/cad/dxf_placement.h"
#include "kuv/cad/read_dxf_data.h"

namespace kuv {
namespace {

CPointDataList PointsAtX(std::initializer_list<double> xs) {
  CPointDataList list;
  for (double x : xs) list.AddTail(CPointData(x, 0.0));
  return list;
}

std::vector<double> XsOf(const CPointDataList& list) {
  std::vector<double> xs;
  for (const CPointData& p : list) xs.push_back(p.m_dX);
  return xs;
}

CLayerInfor Layer(const char16_t* name, const char16_t* color) {
  CLayerInfor layer;
  layer.m_strName = name;
  layer.m_strColor = color;
  return layer;
}

void ExpectFreshReadData(const CReadDxfData& data) {
  EXPECT_EQ(data.m_nReserved, 100);
  EXPECT_EQ(data.m_nReadMode, 0);
  EXPECT_EQ(data.m_nArrayFlag, 0);
  EXPECT_TRUE(data.m_CurveList.IsEmpty());
  EXPECT_TRUE(data.m_TextList.IsEmpty());
  EXPECT_TRUE(data.m_LayerList.IsEmpty());
  EXPECT_TRUE(data.m_PatternList.IsEmpty());
  EXPECT_TRUE(data.m_PointArrays.empty());
  EXPECT_TRUE(data.m_StyleInfo.m_strSampleSize.IsEmpty());
  EXPECT_TRUE(data.m_StyleInfo.m_SizeList.IsEmpty());
  EXPECT_EQ(data.m_StyleInfo.m_nValue, 0);
}

TEST(CadDxfModel, NewAndResetReadDataHoldTheDefaults) {
  CReadDxfData data;
  ExpectFreshReadData(data);

  data.m_nReserved = 7;
  data.m_nReadMode = 1;
  data.m_CurveList.AddTail(CCurveNotchInfor());
  data.m_TextList.AddTail(CTextData());
  data.m_LayerList.AddTail(Layer(u"A", u"1"));
  data.m_StyleInfo.m_strSampleSize = u"M";
  data.m_StyleInfo.m_SizeList.AddTail(CString(u"M"));
  data.m_StyleInfo.m_nValue = 3;
  data.m_PointArrays.push_back({CPointData(1, 2)});
  data.Reset();
  ExpectFreshReadData(data);
}

TEST(CadDxfModel, RecordDefaults) {
  const CGroupCode head;
  EXPECT_EQ(head.m_strLayer, CString(u"0"));
  EXPECT_EQ(head.m_nType, -1);
  EXPECT_TRUE(head.m_strColor.IsEmpty());

  CCurveInfor curve;
  EXPECT_EQ(curve.m_strLayer, CString(u"0"));
  EXPECT_EQ(curve.m_bCtrlPoints, 1);
  EXPECT_EQ(curve.m_bClosed, 0);
  curve.m_strLayer = u"Cut";
  curve.m_PointList.AddTail(CPointData(1, 1));
  curve.m_KnotList.AddTail(0.5);
  curve.Reset();
  EXPECT_EQ(curve.m_strLayer, CString(u"0"));
  EXPECT_TRUE(curve.m_PointList.IsEmpty());
  EXPECT_TRUE(curve.m_KnotList.IsEmpty());

  const CPointData point;
  EXPECT_EQ(point.m_nIndex, -1);
  EXPECT_EQ(point.m_nType, 0);
  const CInsertData insert;
  EXPECT_EQ(insert.m_dScaleX, 1.0);
  EXPECT_EQ(insert.m_dScaleY, 1.0);
  const CDimension dimension;
  EXPECT_EQ(dimension.m_nDimType, -1);
  EXPECT_EQ(dimension.m_bMeasure, 1);
}

TEST(CadDxfModel, CopiesAreDeep) {
  CCurveNotchInfor original;
  original.m_Curve.m_PointList.AddTail(CPointData(1, 2));
  CCurveNotchInfor copy = original;
  copy.m_Curve.m_PointList.GetHead().m_dX = 9;
  copy.m_Curve.m_PointList.AddTail(CPointData(3, 4));
  EXPECT_EQ(original.m_Curve.m_PointList.GetCount(), 1);
  EXPECT_EQ(original.m_Curve.m_PointList.GetHead().m_dX, 1.0);
}

TEST(CadDxfModel, ColourNumbersAndLayerColours) {
  struct Case {
    const char16_t* text;
    COLORREF color;
  };
  const Case cases[] = {
      {u"62", RGB(124, 165, 0)}, {u"1", RGB(255, 0, 0)},   {u"7", RGB(0, 0, 0)}, {u"221", RGB(255, 127, 233)},
      {u"8", RGB(0, 0, 0)},      {u"062", RGB(0, 0, 0)},   {u" 1", RGB(0, 0, 0)}, {u"", RGB(0, 0, 0)},
  };
  for (const Case& c : cases) EXPECT_EQ(ColorOfNumber(c.text), c.color) << CString(c.text).ToUtf8();

  CReadDxfData data;
  data.m_LayerList.AddTail(Layer(u"Cut", u"5"));
  data.m_LayerList.AddTail(Layer(u"Grey", u"8"));
  data.m_LayerList.AddTail(Layer(u"Cut", u"1"));
  EXPECT_EQ(LayerColor(data, u"Cut"), RGB(0, 0, 255));  // the first layer of the name
  EXPECT_EQ(LayerColor(data, u"Grey"), RGB(0, 0, 0));
  EXPECT_EQ(LayerColor(data, u"cut"), RGB(0, 0, 0));    // names compare case-sensitively
  EXPECT_EQ(LayerColor(data, u"Missing"), RGB(0, 0, 0));
}

TEST(CadDxfModel, CoincidentPointsAreRemovedAgainstTheirOriginalPredecessor) {
  struct Case {
    std::vector<double> in, out;
  };
  const Case cases[] = {
      {{0, 0.0008, 0.0016}, {0}},
      {{0, 0.0008}, {0}},
      {{0, 0.0008, 0.0016, 0.5}, {0, 0.5}},
      {{0, 0.5, 0.5005}, {0, 0.5}},
      {{0, 0.5}, {0, 0.5}},
  };
  for (const Case& c : cases) {
    CPointDataList list;
    for (double x : c.in) list.AddTail(CPointData(x, 3.0));
    RemoveCoincidentPoints(list);
    EXPECT_EQ(XsOf(list), c.out);
  }
}

TEST(CadDxfModel, ListOperations) {
  CPointDataList points = PointsAtX({1, 2, 3});
  ASSERT_NE(PointAt(points, 2), nullptr);
  EXPECT_EQ(PointAt(points, 2)->m_dX, 3.0);
  EXPECT_EQ(PointAt(points, 3), nullptr);
  EXPECT_EQ(PointAt(points, -1), nullptr);
  EXPECT_EQ(TakeTail(points).m_dX, 3.0);
  EXPECT_EQ(points.GetCount(), 2);
  CPointDataList empty;
  EXPECT_THROW(TakeTail(empty), CInvalidArgException);

  CCurveNotchInforList curves;
  CCurveNotchInfor curve;
  curve.m_Curve.m_strLayer = u"L1";
  const POSITION added = AddCurve(curves, curve);
  EXPECT_EQ(curves.GetAt(added).m_Curve.m_strLayer, CString(u"L1"));
  AppendCurves(&curves, &curves);  // onto itself: the copies once
  EXPECT_EQ(curves.GetCount(), 2);
  EXPECT_THROW(AppendCurves(nullptr, &curves), CInvalidArgException);
  EXPECT_THROW(AppendTexts(nullptr, nullptr), CInvalidArgException);

  CSolidInforList solids;
  CSolidInfor solid;
  solid.m_CurveNotch.m_Curve.m_PointList = PointsAtX({5, 6, 7});
  solids.AddTail(solid);
  SolidsToCurves(solids, curves);
  ASSERT_EQ(curves.GetCount(), 1);
  EXPECT_EQ(XsOf(curves.GetHead().m_Curve.m_PointList), (std::vector<double>{5, 6, 7}));

  PointsToCurves(PointsAtX({8, 9}), curves);
  ASSERT_EQ(curves.GetCount(), 2);
  EXPECT_EQ(XsOf(curves.GetTail().m_Curve.m_PointList), (std::vector<double>{9}));
  EXPECT_EQ(curves.GetTail().m_Curve.m_nType, -1);
  EXPECT_EQ(curves.GetTail().m_Curve.m_strLayer, CString(u"0"));
}

TEST(CadDxfModel, PlacementScalesRotatesThenMoves) {
  CPointData p(2, 3);
  ApplyPlacement(DxfPlacement{10, 20, 0, 1, 1, 1}, p);  // a pure move
  EXPECT_EQ(p.m_dX, 12.0);
  EXPECT_EQ(p.m_dY, 23.0);

  CPointData q(2, 3);
  ApplyPlacement(DxfPlacement{0, 0, 0, 1, -1, 1}, q);  // mirrored in x
  EXPECT_EQ(q.m_dX, -2.0);
  EXPECT_EQ(q.m_dY, 3.0);

  CPointData r(1, 0);
  ApplyPlacement(DxfPlacement{10, -20, 1, 0, 2, 1}, r);  // scale 2, a quarter turn, then the move
  EXPECT_EQ(r.m_dX, 10.0);
  EXPECT_EQ(r.m_dY, -18.0);
}

TEST(CadDxfModel, PlacingABlockMovesItsContentButNotSplineDefinitionsOrInserts) {
  CAuBlockInfor block;
  CCurveNotchInfor curve;
  curve.m_Curve.m_PointList = PointsAtX({1});
  curve.m_Curve.m_CtrlPointList = PointsAtX({1});
  CNotchInfor notch;
  notch.m_Point = CPointData(2, 0);
  curve.m_NotchList.AddTail(notch);
  block.m_CurveList.AddTail(curve);
  CTextData text;
  text.m_Point = CPointData(3, 0);
  text.m_dHeight = 2.5;
  block.m_TextList.AddTail(text);
  block.m_PointList = PointsAtX({4});
  CDimension dimension;
  dimension.m_Point[7] = CPointData(5, 0);
  block.m_DimensionList.AddTail(dimension);
  CInsertData insert;
  insert.m_Point = CPointData(6, 0);
  block.m_InsertList.AddTail(insert);

  ApplyPlacement(DxfPlacement{100, 0, 0, 1, 1, 1}, block);
  const CCurveNotchInfor& moved = block.m_CurveList.GetHead();
  EXPECT_EQ(moved.m_Curve.m_PointList.GetHead().m_dX, 101.0);
  EXPECT_EQ(moved.m_NotchList.GetHead().m_Point.m_dX, 102.0);
  EXPECT_EQ(moved.m_Curve.m_CtrlPointList.GetHead().m_dX, 1.0);
  EXPECT_EQ(block.m_TextList.GetHead().m_Point.m_dX, 103.0);
  EXPECT_EQ(block.m_TextList.GetHead().m_dHeight, 2.5);
  EXPECT_EQ(block.m_PointList.GetHead().m_dX, 104.0);
  EXPECT_EQ(block.m_DimensionList.GetHead().m_Point[7].m_dX, 105.0);
  EXPECT_EQ(block.m_DimensionList.GetHead().m_Point[0].m_dX, 100.0);
  EXPECT_EQ(block.m_InsertList.GetHead().m_Point.m_dX, 6.0);
}

}  // namespace
}  // namespace kuv
