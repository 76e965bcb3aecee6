#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dxf_test_files.h"
#include "kuv/cad/dxf_curve_readers.h"

namespace kuv {
namespace {

using test::DxfFiles;
using test::ExpectPoint;
using test::PointsOf;

std::string Arc(const char* radius, const char* start, const char* end) {
  return std::string("0\nARC\n8\nL1\n62\n3\n10\n2\n20\n3\n30\n0\n40\n") + radius + "\n50\n" + start + "\n51\n" + end +
         "\n";
}

class CadDxfCurveReaders : public ::testing::Test {
 protected:
  DxfFiles files;
};

TEST_F(CadDxfCurveReaders, ArcsTooSmallOrTooShortAreDropped) {
  const CAuBlockInfor block = files.ReadEntities(Arc("0.0005", "0", "90") + Arc("1", "30", "30.005") +
                                                 Arc("1", "350", "10"));
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  const CCurveInfor& arc = block.m_CurveList.GetHead().m_Curve;
  EXPECT_EQ(arc.m_strLayer, u"L1");
  EXPECT_EQ(arc.m_strColor, u"3");
  EXPECT_EQ(arc.m_bClosed, 0);
  const std::vector<CPointData> points = PointsOf(arc.m_PointList);
  ASSERT_EQ(points.size(), 3u);
  ExpectPoint(points[1], 3, -3);  // crosses 0 degrees
  EXPECT_EQ(points[0].m_nIndex, 0);
  EXPECT_EQ(points[1].m_nIndex, -1);
  EXPECT_EQ(points[2].m_nIndex, 0);
}

TEST_F(CadDxfCurveReaders, CircleWithDownwardExtrusionIsMirrored) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nCIRCLE\n10\n5\n20\n2\n30\n0\n40\n1\n210\n0\n220\n0\n230\n-1\n"
      "0\nCIRCLE\n10\n5\n20\n2\n30\n0\n40\n1\n"
      "0\nCIRCLE\n10\n5\n20\n2\n40\n0.0005\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 2);
  const CCurveInfor& mirrored = block.m_CurveList.GetHead().m_Curve;
  const CCurveInfor& plain = block.m_CurveList.GetTail().m_Curve;
  ExpectPoint(PointsOf(mirrored.m_PointList)[1], -4, -2);  // (cx + r, cy)
  ExpectPoint(PointsOf(plain.m_PointList)[1], 6, -2);
  EXPECT_EQ(mirrored.m_bClosed, 1);
}

TEST_F(CadDxfCurveReaders, EntitiesSeenFromBehindAreMirrored) {
  // With the extrusion (0, 0, -1) the entity's own x axis points the other way: every point, bulge through-points
  // included, lands mirrored in x; kinds and end marks stay (circles: CircleWithDownwardExtrusionIsMirrored).
  const std::string behind = "210\n0\n220\n0\n230\n-1\n";
  const auto entities = [](const std::string& extrusion) {
    return std::vector<std::string>{
        "0\nARC\n10\n5\n20\n2\n30\n0\n40\n3\n" + extrusion + "50\n20\n51\n140\n",
        "0\nLWPOLYLINE\n90\n3\n70\n1\n10\n1\n20\n1\n42\n0.4\n10\n8\n20\n1\n10\n8\n20\n6\n42\n-0.7\n" + extrusion,
        "0\nPOLYLINE\n66\n1\n70\n0\n" + extrusion +
            "0\nVERTEX\n10\n1\n20\n1\n42\n0.5\n0\nVERTEX\n10\n6\n20\n1\n0\nVERTEX\n10\n6\n20\n4\n0\nSEQEND\n",
    };
  };
  const std::vector<std::string> front = entities(""), back = entities(behind);
  for (std::size_t i = 0; i < front.size(); ++i) {
    SCOPED_TRACE(front[i].substr(0, 12));
    const CAuBlockInfor seen = files.ReadEntities(front[i]), mirrored = files.ReadEntities(back[i]);
    ASSERT_EQ(seen.m_CurveList.GetCount(), 1);
    ASSERT_EQ(mirrored.m_CurveList.GetCount(), 1);
    const std::vector<CPointData> a = PointsOf(seen.m_CurveList.GetHead().m_Curve.m_PointList);
    const std::vector<CPointData> b = PointsOf(mirrored.m_CurveList.GetHead().m_Curve.m_PointList);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
      ExpectPoint(b[k], -a[k].m_dX, a[k].m_dY);
      EXPECT_EQ(b[k].m_nType, a[k].m_nType);
      EXPECT_EQ(b[k].m_nIndex, a[k].m_nIndex);
    }
  }
}

TEST_F(CadDxfCurveReaders, EllipseSeenFromBehindRunsTheOtherWay) {
  // A quarter from the major axis end: counterclockwise it ends on the minor axis above the centre, seen from
  // behind below it; the centre and the axis are the drawing's own either way.
  const std::string quarter = "0\nELLIPSE\n10\n1\n20\n2\n11\n10\n21\n0\n40\n0.5\n41\n0\n42\n1.5707963267948966\n";
  const CAuBlockInfor front = files.ReadEntities(quarter);
  const CAuBlockInfor back = files.ReadEntities(quarter + "210\n0\n220\n0\n230\n-1\n");
  for (const CAuBlockInfor* block : {&front, &back}) {
    ASSERT_EQ(block->m_CurveList.GetCount(), 1);
    const CPointDataList& points = block->m_CurveList.GetHead().m_Curve.m_PointList;
    ExpectPoint(points.GetHead(), 11, -2, 1e-9);
    ExpectPoint(points.GetTail(), 1, block == &front ? -7 : 3, 1e-9);
    EXPECT_EQ(points.GetHead().m_nType, 0);
    EXPECT_EQ(points.GetTail().m_nType, 0);
  }
}

TEST_F(CadDxfCurveReaders, EllipseParametersCountInTurns) {
  // Whole turns more or less are the same ellipse; a start so large that a step hardly moves it still ends.
  const auto ellipse = [](double t0, double t1) {
    char text[160];
    std::snprintf(text, sizeof text, "0\nELLIPSE\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n41\n%.17g\n42\n%.17g\n", t0, t1);
    return std::string(text);
  };
  const double turn = 2 * 3.141592653589793;
  const double big = 1e9;
  const CAuBlockInfor block = files.ReadEntities(ellipse(0.5, 1.5) + ellipse(0.5 + 2 * turn, 1.5 + 2 * turn) +
                                                 ellipse(big, big + 1.0));
  const std::vector<CCurveNotchInfor> curves(block.m_CurveList.begin(), block.m_CurveList.end());
  ASSERT_EQ(curves.size(), 3u);
  const std::vector<CPointData> plain = PointsOf(curves[0].m_Curve.m_PointList);
  const std::vector<CPointData> turned = PointsOf(curves[1].m_Curve.m_PointList);
  ASSERT_EQ(plain.size(), turned.size());
  for (std::size_t i = 0; i < plain.size(); ++i) ExpectPoint(turned[i], plain[i].m_dX, plain[i].m_dY, 1e-6);
  EXPECT_EQ(curves[2].m_Curve.m_PointList.GetCount(), 6);  // one radian in steps of a 28th of a turn
}

TEST_F(CadDxfCurveReaders, LinesNeedTwoDistinctEnds) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nLINE\n10\n1\n20\n1\n11\n1.0005\n21\n1.0009\n"
      "0\nLINE\n8\nEdges\n10\n1\n20\n2\n11\n3\n21\n4\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  const std::vector<CPointData> points = PointsOf(block.m_CurveList.GetHead().m_Curve.m_PointList);
  ASSERT_EQ(points.size(), 2u);
  ExpectPoint(points[0], 1, -2);
  ExpectPoint(points[1], 3, -4);
  EXPECT_EQ(points[0].m_nIndex, 0);
  EXPECT_EQ(points[1].m_nIndex, 0);
  EXPECT_EQ(block.m_CurveList.GetHead().m_Curve.m_strLayer, u"Edges");
}

TEST_F(CadDxfCurveReaders, LwPolylineWithFewerThanTwoVerticesIsDropped) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nLWPOLYLINE\n90\n0\n70\n0\n10\n1\n20\n1\n10\n2\n20\n2\n"
      "0\nLWPOLYLINE\n90\n1\n70\n0\n10\n1\n20\n1\n"
      "0\nLWPOLYLINE\n90\n2\n70\n0\n10\n1\n20\n1\n10\n2\n20\n1\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  const std::vector<CPointData> points = PointsOf(block.m_CurveList.GetHead().m_Curve.m_PointList);
  ASSERT_EQ(points.size(), 2u);
  ExpectPoint(points[1], 2, -1);
}

TEST_F(CadDxfCurveReaders, LwPolylineBulgesAddThroughPointsWithMarkedNeighbours) {
  // A closed square whose last vertex bulges back to the first.
  const CAuBlockInfor block = files.ReadEntities(
      "0\nLWPOLYLINE\n90\n3\n70\n1\n10\n0\n20\n0\n42\n1\n10\n10\n20\n0\n10\n10\n20\n10\n42\n-1\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  const CCurveInfor& curve = block.m_CurveList.GetHead().m_Curve;
  EXPECT_EQ(curve.m_bClosed, 1);
  const std::vector<CPointData> points = PointsOf(curve.m_PointList);
  ASSERT_EQ(points.size(), 5u);
  ExpectPoint(points[1], 5, 5);  // counterclockwise in the file from (0,0) to (10,0): below the chord there
  EXPECT_EQ(points[1].m_nType, 2);
  EXPECT_EQ(points[0].m_nIndex, 0);
  EXPECT_EQ(points[2].m_nIndex, 0);
  EXPECT_EQ(points[3].m_nIndex, -1);
  EXPECT_EQ(points[4].m_nType, 2);  // the closing arc
}

TEST_F(CadDxfCurveReaders, ClosingBulgeAfterTheLastVertexsWidthsIsKept) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nLWPOLYLINE\n90\n3\n70\n1\n10\n0\n20\n0\n40\n1\n41\n2\n10\n10\n20\n0\n40\n2\n41\n1\n"
      "10\n10\n20\n10\n40\n1\n41\n1\n42\n1\n91\n7\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  const std::vector<CPointData> points = PointsOf(block.m_CurveList.GetHead().m_Curve.m_PointList);
  ASSERT_EQ(points.size(), 4u);
  ExpectPoint(points[3], 0, -10);  // the half circle from (10, 10) back to (0, 0)
  EXPECT_EQ(points[3].m_nType, 2);
}

TEST_F(CadDxfCurveReaders, ClosedPolylineBulgeOnItsLastVertexClosesWithAHalfCircle) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nPOLYLINE\n66\n1\n70\n1\n"
      "0\nVERTEX\n10\n0\n20\n0\n0\nVERTEX\n10\n10\n20\n0\n0\nVERTEX\n10\n10\n20\n10\n"
      "0\nVERTEX\n10\n0\n20\n10\n42\n1\n0\nSEQEND\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  const std::vector<CPointData> points = PointsOf(block.m_CurveList.GetHead().m_Curve.m_PointList);
  ASSERT_EQ(points.size(), 5u);
  ExpectPoint(points[3], 0, -10);
  ExpectPoint(points[4], -5, -5);
  EXPECT_EQ(points[4].m_nType, 2);
}

TEST_F(CadDxfCurveReaders, SplineFitPolylineKeepsOnlyItsFittedVertices) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nPOLYLINE\n66\n1\n70\n4\n"
      "0\nVERTEX\n10\n0\n20\n0\n70\n16\n0\nVERTEX\n10\n1\n20\n1\n70\n8\n"
      "0\nVERTEX\n10\n2\n20\n1\n42\n1\n70\n8\n0\nVERTEX\n10\n3\n20\n0\n70\n16\n"
      "0\nVERTEX\n10\n4\n20\n0\n0\nSEQEND\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 1);
  const std::vector<CPointData> points = PointsOf(block.m_CurveList.GetHead().m_Curve.m_PointList);
  ASSERT_EQ(points.size(), 3u);  // no bulge point either
  ExpectPoint(points[0], 1, -1);
  ExpectPoint(points[1], 2, -1);
  ExpectPoint(points[2], 4, 0);
  for (const CPointData& point : points) EXPECT_EQ(point.m_nType, 0);
}

TEST_F(CadDxfCurveReaders, SplineKeepsControlPointsOrElseFitPoints) {
  const std::string knots = "40\n0\n40\n0\n40\n0\n40\n0\n40\n1\n40\n1\n40\n1\n40\n1\n";
  const std::string controlPoints = "10\n0\n20\n0\n10\n1\n20\n2\n10\n3\n20\n2\n10\n4\n20\n0\n";
  const std::string fitPoints = "11\n1\n21\n1\n11\n2\n21\n3\n11\n4\n21\n3\n";
  const CAuBlockInfor block = files.ReadEntities(
      "0\nSPLINE\n70\n8\n71\n3\n72\n8\n73\n4\n74\n0\n" + knots + controlPoints +
      // Both kinds: the control points define the curve.
      "0\nSPLINE\n70\n8\n71\n3\n72\n8\n73\n4\n74\n3\n" + knots + controlPoints + fitPoints +
      // Fit points only, with the tangents at the ends.
      "0\nSPLINE\n70\n8\n71\n3\n72\n0\n73\n0\n74\n3\n12\n1\n22\n0\n13\n0\n23\n-1\n" + fitPoints);
  const std::vector<CCurveNotchInfor> curves(block.m_CurveList.begin(), block.m_CurveList.end());
  ASSERT_EQ(curves.size(), 3u);
  for (std::size_t i : {0u, 1u}) {
    const CCurveInfor& control = curves[i].m_Curve;
    EXPECT_EQ(control.m_bCtrlPoints, 1);
    EXPECT_EQ(control.m_nDegree, 3);
    EXPECT_EQ(control.m_KnotList.GetCount(), 8);
    const std::vector<CPointData> points = PointsOf(control.m_CtrlPointList);
    ASSERT_EQ(points.size(), 4u);
    for (const CPointData& point : points) EXPECT_EQ(point.m_nType, 3);
    ExpectPoint(points[1], 1, -2);
  }

  const CCurveInfor& fit = curves[2].m_Curve;
  EXPECT_EQ(fit.m_bCtrlPoints, 0);
  const std::vector<CPointData> points = PointsOf(fit.m_CtrlPointList);
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[0].m_nType, 0);
  EXPECT_EQ(points[1].m_nType, 1);
  EXPECT_EQ(points[2].m_nType, 0);
  ExpectPoint(points[1], 2, -3);
  EXPECT_EQ(fit.m_bEndTangents, 1);
  ExpectPoint(fit.m_StartTangent, 1, 0);
  ExpectPoint(fit.m_EndTangent, 0, 1);
}

TEST_F(CadDxfCurveReaders, OnlyTheWholeEllipseIsClosed) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nELLIPSE\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n41\n0\n42\n6.283185307179586\n"
      "0\nELLIPSE\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n41\n5.5\n42\n0.5\n"
      "0\nELLIPSE\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n41\n0\n42\n1.5\n"
      "0\nELLIPSE\n10\n0\n20\n0\n11\n10\n21\n0\n41\n1\n42\n1\n"
      "0\nELLIPSE\n10\n0\n20\n0\n11\n0.05\n21\n0\n41\n0\n42\n1\n");
  const std::vector<CCurveNotchInfor> curves(block.m_CurveList.begin(), block.m_CurveList.end());
  ASSERT_EQ(curves.size(), 4u);  // t0 = t1 is dropped
  EXPECT_EQ(curves[0].m_Curve.m_bClosed, 1);
  EXPECT_EQ(curves[0].m_Curve.m_PointList.GetCount(), 29);
  for (std::size_t i : {1u, 2u}) {
    SCOPED_TRACE(i);
    const CCurveInfor& arc = curves[i].m_Curve;
    EXPECT_EQ(arc.m_bClosed, 0);
    ASSERT_GT(arc.m_PointList.GetCount(), 2);
    EXPECT_EQ(arc.m_PointList.GetHead().m_nType, 0);
    EXPECT_EQ(arc.m_PointList.GetTail().m_nType, 0);
  }
  EXPECT_TRUE(curves[3].m_Curve.m_PointList.IsEmpty());  // major axis too short: stored without points
}

TEST_F(CadDxfCurveReaders, CountsAreTrustedOnlyAsFarAsThePointsGo) {
  const CAuBlockInfor block = files.ReadEntities(
      "0\nLWPOLYLINE\n90\n2000000000\n70\n0\n10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n"
      "0\nSPLINE\n72\n2000000000\n73\n2000000000\n74\n0\n40\n0\n40\n1\n10\n0\n20\n0\n10\n1\n20\n1\n10\n2\n20\n0\n");
  ASSERT_EQ(block.m_CurveList.GetCount(), 2);
  const std::vector<CPointData> points = PointsOf(block.m_CurveList.GetHead().m_Curve.m_PointList);
  ASSERT_EQ(points.size(), 3u);
  ExpectPoint(points[2], 1, -1);
  EXPECT_EQ(block.m_CurveList.GetTail().m_Curve.m_CtrlPointList.GetCount(), 3);
  EXPECT_EQ(block.m_CurveList.GetTail().m_Curve.m_KnotList.GetCount(), 2);
}

}  // namespace
}  // namespace kuv
