#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_flatten.h"
#include "kuv/cad/read_dxf_data.h"

namespace kuv {
namespace {

using test::DxfFiles;
using test::EntitiesSection;
using test::ExpectPoint;

std::string Line(double x0, double y0, double x1, double y1, const char* layer = "0") {
  return "0\nLINE\n8\n" + std::string(layer) + "\n10\n" + std::to_string(x0) + "\n20\n" + std::to_string(y0) +
         "\n11\n" + std::to_string(x1) + "\n21\n" + std::to_string(y1) + "\n";
}

std::string Insert(const char* name, double x, double y, const std::string& extra = "") {
  return "0\nINSERT\n2\n" + std::string(name) + "\n10\n" + std::to_string(x) + "\n20\n" + std::to_string(y) + "\n" +
         extra;
}

std::string Block(const char* name, const std::string& body) {
  return "0\nBLOCK\n2\n" + std::string(name) + "\n70\n0\n10\n0\n20\n0\n" + body + "0\nENDBLK\n";
}

std::string Drawing(const std::string& blocks, const std::string& entities) {
  return "0\nSECTION\n2\nBLOCKS\n" + blocks + "0\nENDSEC\n" + EntitiesSection(entities);
}

std::vector<CCurveNotchInfor> CurvesOf(const CReadDxfData& data) {
  return std::vector<CCurveNotchInfor>(data.m_CurveList.begin(), data.m_CurveList.end());
}

void ExpectSegment(const CCurveNotchInfor& curve, double x0, double y0, double x1, double y1) {
  ASSERT_EQ(curve.m_Curve.m_PointList.GetCount(), 2);
  ExpectPoint(curve.m_Curve.m_PointList.GetHead(), x0, y0);
  ExpectPoint(curve.m_Curve.m_PointList.GetTail(), x1, y1);
}

class CadDxfFlatten : public ::testing::Test {
 protected:
  CReadDxfData ReadDrawing(const std::string& text) {
    CReadDxfData data;
    EXPECT_EQ(data.Read(files.Write(text), 0, 0), 1);
    return data;
  }
  DxfFiles files;
};

TEST_F(CadDxfFlatten, EntitiesComeAsCurvesSolidOutlinesAndPointCurves) {
  CAutoCADFileInfo file;
  CCurveNotchInfor curve;
  curve.m_Curve.m_PointList.AddTail(CPointData(1, 1));
  file.m_EntityBlock.m_CurveList.AddTail(curve);
  CSolidInfor solid;
  solid.m_CurveNotch.m_Curve.m_PointList.AddTail(CPointData(2, 2));
  file.m_EntityBlock.m_SolidList.AddTail(solid);
  file.m_EntityBlock.m_PointList.AddTail(CPointData(3, 3));
  CTextData text;
  text.m_strText = u"T";
  file.m_EntityBlock.m_TextList.AddTail(text);
  CDimension dimension;
  dimension.m_strText = u"D";
  file.m_EntityBlock.m_DimensionList.AddTail(dimension);
  CLayerInfor layer;
  layer.m_strName = u"Cut";
  file.m_TableInfo.m_LayerList.AddTail(layer);

  CReadDxfData data;
  data.m_nReserved = 5;
  FlattenDxfDrawing(std::move(file), data);
  const std::vector<CCurveNotchInfor> curves = CurvesOf(data);
  ASSERT_EQ(curves.size(), 3u);
  for (int i = 0; i < 3; ++i) ExpectPoint(curves[std::size_t(i)].m_Curve.m_PointList.GetHead(), i + 1, i + 1, 0);
  ASSERT_EQ(data.m_TextList.GetCount(), 2);
  EXPECT_EQ(data.m_TextList.GetHead().m_strText, u"T");
  EXPECT_EQ(data.m_TextList.GetTail().m_strText, u"D");
  ASSERT_EQ(data.m_LayerList.GetCount(), 1);
  EXPECT_EQ(data.m_LayerList.GetHead().m_strName, u"Cut");
  EXPECT_EQ(data.m_nReserved, 100);
  EXPECT_EQ(data.m_StyleInfo.m_strSampleSize, u"M");
  ASSERT_EQ(data.m_StyleInfo.m_SizeList.GetCount(), 1);
  EXPECT_EQ(data.m_StyleInfo.m_SizeList.GetHead(), u"M");
}

TEST_F(CadDxfFlatten, ReadFileGivesCurvesThenPointCurves) {
  const CReadDxfData data = ReadDrawing(EntitiesSection("0\nPOINT\n8\nMarks\n10\n5\n20\n6\n" + Line(0, 0, 1, 0)));
  const std::vector<CCurveNotchInfor> curves = CurvesOf(data);
  ASSERT_EQ(curves.size(), 2u);
  ExpectSegment(curves[0], 0, 0, 1, 0);
  ASSERT_EQ(curves[1].m_Curve.m_PointList.GetCount(), 1);
  ExpectPoint(curves[1].m_Curve.m_PointList.GetHead(), 5, -6);
  EXPECT_EQ(curves[1].m_Curve.m_strLayer, u"Marks");  // a POINT's curve is on the POINT's layer
  EXPECT_EQ(data.m_nReadMode, 0);
}

TEST_F(CadDxfFlatten, InsertTurnsCounterclockwiseInTheFile) {
  const CReadDxfData data = ReadDrawing(Drawing(Block("B", Line(0, 0, 1, 0)), Insert("B", 10, 20, "50\n90\n")));
  const std::vector<CCurveNotchInfor> curves = CurvesOf(data);
  ASSERT_EQ(curves.size(), 1u);
  ExpectSegment(curves[0], 10, -20, 10, -21);
}

TEST_F(CadDxfFlatten, NegativeScaleMirrorsAboutTheInsertPoint) {
  const CReadDxfData data = ReadDrawing(Drawing(Block("B", Line(1, 0, 3, 2)), Insert("B", 10, 0, "41\n-1\n")));
  const std::vector<CCurveNotchInfor> curves = CurvesOf(data);
  ASSERT_EQ(curves.size(), 1u);
  ExpectSegment(curves[0], 9, 0, 7, -2);
}

TEST_F(CadDxfFlatten, NestedBlockIsPlacedByEachChainOfInserts) {
  const CReadDxfData data = ReadDrawing(Drawing(
      Block("INNER", Line(0, 0, 1, 0)) + Block("OUTER", Line(0, 5, 0, 6) + Insert("INNER", 2, 0)),
      Insert("OUTER", 0, 0) + Insert("MISSING", 50, 50) + Insert("OUTER", 100, 0, "42\n2\n")));
  const std::vector<CCurveNotchInfor> curves = CurvesOf(data);
  ASSERT_EQ(curves.size(), 4u);
  ExpectSegment(curves[0], 0, -5, 0, -6);
  ExpectSegment(curves[1], 2, 0, 3, 0);
  ExpectSegment(curves[2], 100, -10, 100, -12);  // y scale 2
  ExpectSegment(curves[3], 102, 0, 103, 0);
}

TEST_F(CadDxfFlatten, DimensionsBecomeTextsAtTheirTextPosition) {
  const CReadDxfData data = ReadDrawing(Drawing(
      Block("B", "0\nDIMENSION\n11\n1\n21\n1\n70\n32\n"),
      "0\nTEXT\n10\n0\n20\n0\n1\nLabel\n0\nDIMENSION\n11\n4\n21\n5\n70\n32\n" + Insert("B", 10, 10)));
  const std::vector<CTextData> texts(data.m_TextList.begin(), data.m_TextList.end());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].m_strText, u"Label");
  EXPECT_TRUE(texts[1].m_strText.IsEmpty());
  ExpectPoint(texts[1].m_Point, 4, -5);
  EXPECT_EQ(texts[1].m_nType, -1);
  ExpectPoint(texts[2].m_Point, 11, -11);
}

TEST_F(CadDxfFlatten, SelfInsertingBlocksAreExpandedOnce) {
  const CReadDxfData data = ReadDrawing(Drawing(
      Block("SELF", Line(0, 0, 1, 0) + Insert("SELF", 10, 0)) + Block("A", Line(0, 0, 0, 1) + Insert("B", 0, 10)) +
          Block("B", Line(0, 0, 2, 0) + Insert("A", 0, 10)),
      Insert("SELF", 0, 0) + Insert("A", 0, 0)));
  const std::vector<CCurveNotchInfor> curves = CurvesOf(data);
  ASSERT_EQ(curves.size(), 3u);
  ExpectSegment(curves[0], 0, 0, 1, 0);
  ExpectSegment(curves[1], 0, 0, 0, -1);
  ExpectSegment(curves[2], 0, -10, 2, -10);
}

TEST_F(CadDxfFlatten, NestingStopsAtItsDepthLimit) {
  std::string blocks;
  const int chain = kMaxBlockNesting + 6;
  for (int i = 0; i < chain; ++i) {
    const std::string name = "N" + std::to_string(i), next = "N" + std::to_string(i + 1);
    blocks += Block(name.c_str(), Line(0, 0, 1, 0) + Insert(next.c_str(), 0, 1));
  }
  const CReadDxfData data = ReadDrawing(Drawing(blocks, Insert("N0", 0, 0)));
  ASSERT_EQ(data.m_CurveList.GetCount(), kMaxBlockNesting);
  ExpectSegment(data.m_CurveList.GetTail(), 0, -(kMaxBlockNesting - 1), 1, -(kMaxBlockNesting - 1));
}

TEST_F(CadDxfFlatten, BlockBasePointGoesToTheInsertionPoint) {
  const std::string block = "0\nBLOCK\n2\nB\n70\n0\n10\n2\n20\n1\n30\n0\n" + Line(2, 1, 3, 1) + "0\nENDBLK\n";
  const CReadDxfData data = ReadDrawing(Drawing(block, Insert("B", 10, 10) + Insert("B", 10, 10, "50\n90\n")));
  const std::vector<CCurveNotchInfor> curves = CurvesOf(data);
  ASSERT_EQ(curves.size(), 2u);
  ExpectSegment(curves[0], 10, -10, 11, -10);
  ExpectSegment(curves[1], 10, -10, 10, -11);
}

TEST_F(CadDxfFlatten, GridInsertPlacesEveryCell) {
  // Two columns 10 apart and three rows 20 apart, turned with the insert but not scaled by it.
  const CReadDxfData data = ReadDrawing(Drawing(
      Block("B", Line(0, 0, 1, 0)),
      Insert("B", 5, 5, "41\n2\n42\n2\n70\n2\n71\n3\n44\n10\n45\n20\n") +
          Insert("B", 100, 0, "50\n90\n70\n2\n71\n1\n44\n10\n") +
          Insert("B", 200, 0, "70\n5\n71\n4\n44\n0\n45\n0\n")));  // no spacing: one cell
  const std::vector<CCurveNotchInfor> curves = CurvesOf(data);
  ASSERT_EQ(curves.size(), 9u);
  ExpectSegment(curves[0], 5, -5, 7, -5);
  ExpectSegment(curves[1], 15, -5, 17, -5);
  ExpectSegment(curves[2], 5, -25, 7, -25);
  ExpectSegment(curves[5], 15, -45, 17, -45);
  ExpectSegment(curves[6], 100, 0, 100, -1);
  ExpectSegment(curves[7], 100, -10, 100, -11);
  ExpectSegment(curves[8], 200, 0, 201, 0);
}

TEST_F(CadDxfFlatten, TextsInInsertsTakeTheirScaleAndTurn) {
  const std::string text = "0\nTEXT\n8\nNotes\n10\n1\n20\n0\n40\n1.5\n50\n10\n1\nleaf\n";
  const CReadDxfData data = ReadDrawing(Drawing(
      Block("B", text), Insert("B", 0, 0, "41\n2\n42\n2\n50\n30\n") + Insert("B", 0, 0, "41\n-1\n")));
  const std::vector<CTextData> texts(data.m_TextList.begin(), data.m_TextList.end());
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_NEAR(texts[0].m_dHeight, 3.0, 1e-9);
  EXPECT_NEAR(texts[0].m_dAngle, 40.0, 1e-9);
  ExpectPoint(texts[0].m_Point, 2 * std::cos(3.14159265358979 / 6), -2 * std::sin(3.14159265358979 / 6), 1e-9);
  // Mirrored, the base line runs the other way.
  EXPECT_NEAR(texts[1].m_dHeight, 1.5, 1e-9);
  EXPECT_NEAR(texts[1].m_dAngle, 170.0, 1e-9);
  EXPECT_EQ(texts[1].m_strLayer, u"Notes");
}

TEST_F(CadDxfFlatten, InchesFeetCentimetresAndMetresBecomeMillimetres) {
  const auto drawing = [](const char* units) {
    std::string header = "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n";
    if (units) header += "9\n$INSUNITS\n70\n" + std::string(units) + "\n";
    return header + "0\nENDSEC\n" +
           EntitiesSection(Line(1, 2, 3, 2) + "0\nTEXT\n10\n1\n20\n1\n40\n0.5\n1\nA\n");
  };
  const struct {
    const char* units;
    double scale;
  } cases[] = {{"1", 25.4}, {"2", 304.8}, {"5", 10}, {"6", 1000}, {"4", 1}, {"0", 1}, {"3", 1}, {nullptr, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units ? c.units : "none");
    const CReadDxfData data = ReadDrawing(drawing(c.units));
    ASSERT_EQ(data.m_CurveList.GetCount(), 1);
    ExpectSegment(data.m_CurveList.GetHead(), c.scale, -2 * c.scale, 3 * c.scale, -2 * c.scale);
    ASSERT_EQ(data.m_TextList.GetCount(), 1);
    ExpectPoint(data.m_TextList.GetHead().m_Point, c.scale, -c.scale);
    EXPECT_DOUBLE_EQ(data.m_TextList.GetHead().m_dHeight, 0.5 * c.scale);
  }
}

TEST_F(CadDxfFlatten, DrawingsThatWouldExpandBeyondTheLimitsAreRefused) {
  // Each level inserts the one below twice: forty levels make a trillion lines.
  std::string blocks = Block("L0", Line(0, 0, 1, 0));
  for (int level = 1; level < 40; ++level) {
    const std::string name = "L" + std::to_string(level), below = "L" + std::to_string(level - 1);
    blocks += Block(name.c_str(), Insert(below.c_str(), 0, 0) + Insert(below.c_str(), 1, 0));
  }
  const std::string cases[] = {
      Drawing(blocks, Insert("L39", 0, 0)),
      Drawing(Block("B", Line(0, 0, 1, 0)), Insert("B", 0, 0, "70\n100000\n71\n100000\n44\n1\n45\n1\n")),
      Drawing(Block("B", Line(0, 0, 1e6, 0)), Insert("B", 0, 0, "41\n1e9\n")),  // beyond every coordinate
  };
  for (const std::string& text : cases) {
    CReadDxfData data;
    EXPECT_EQ(data.Read(files.Write(text), 0, 0), 0);
    EXPECT_FALSE(data.m_strError.IsEmpty());
    EXPECT_TRUE(data.m_CurveList.IsEmpty());
  }
  // Within the limits the same blocks expand in full: ten levels, 1024 lines.
  const CReadDxfData data = ReadDrawing(Drawing(blocks, Insert("L10", 0, 0)));
  EXPECT_EQ(data.m_CurveList.GetCount(), 1024);
}

TEST_F(CadDxfFlatten, FailedReadLeavesTheDataReset) {
  CReadDxfData data;
  data.m_nReadMode = 1;
  data.m_CurveList.AddTail(CCurveNotchInfor());
  EXPECT_EQ(data.Read(u"/nonexistent/folder/drawing.dxf", 0, 0), 0);
  EXPECT_FALSE(data.m_strError.IsEmpty());
  EXPECT_TRUE(data.m_CurveList.IsEmpty());
  EXPECT_EQ(data.m_nReadMode, 0);
  EXPECT_TRUE(data.m_StyleInfo.m_strSampleSize.IsEmpty());
}

}  // namespace
}  // namespace kuv
