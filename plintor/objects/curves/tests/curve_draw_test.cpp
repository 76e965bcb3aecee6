#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/raster_dc.h"
#include "platform/gfx/recording_dc.h"
#include "plintor/objects/common/shape_draw_scope.h"
#include "plintor/objects/curves/node_marks.h"
#include "plintor/objects/curves/tests/draw_fixture.h"

namespace plintor::test {
namespace {

using Points = std::vector<CPoint>;

Points AsPoints(const std::vector<POINT>& in) { return Points(in.begin(), in.end()); }

// The marks drawn: one name per mark shape call.
std::vector<std::string> Shapes(const plat::RecordingDC& dc) {
  std::vector<std::string> out;
  for (const plat::DrawRecord& r : dc.Records())
    if (r.op == "Polygon" || r.op == "Rectangle" || r.op == "Ellipse") out.push_back(r.op);
  return out;
}

class CurveDrawTest : public DrawTest {};

TEST_F(CurveDrawTest, NodeMarksDrawnTwiceLeaveTheSurfaceAsItWas) {
  CCurve curve;
  Make(curve, {{10, 10}, {40, 12, NODE_CUBIC}, {60, 30, NODE_CUBIC}, {80, 40}, {50, 70, NODE_SPLINE}, {20, 60}});
  curve.m_points.GetAt(curve.m_points.FindIndex(1)).bySelected = 1;
  plat::RasterDC dc(100, 100, RGB(200, 220, 240));
  const std::vector<std::uint32_t> before(dc.Pixels().Data(), dc.Pixels().Data() + 100 * 100);
  curve.DrawNodes(&Into(dc));
  const std::vector<std::uint32_t> once(dc.Pixels().Data(), dc.Pixels().Data() + 100 * 100);
  EXPECT_NE(once, before);
  curve.DrawNodes(&Into(dc));
  const std::vector<std::uint32_t> twice(dc.Pixels().Data(), dc.Pixels().Data() + 100 * 100);
  EXPECT_EQ(twice, before);
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
}

TEST_F(CurveDrawTest, ClosedCurveMarksSkipTheTail) {
  CCurve curve;
  Make(curve, {{0, 0}, {100, 0}, {100, 100}}, true);
  ASSERT_EQ(curve.m_points.GetCount(), 4);
  plat::RecordingDC dc;
  curve.DrawNodes(&Into(dc));
  EXPECT_EQ(Shapes(dc), (std::vector<std::string>{"Polygon", "Rectangle", "Rectangle"}));

  dc.ClearRecords();
  const POSITION tail = curve.m_points.GetTailPosition();
  curve.DrawNodesRange(&Into(dc), tail, tail);
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(CurveDrawTest, MarkShapesByPointType) {
  struct Case {
    BYTE type;
    int positionClass;
    std::vector<std::string> calls;
    Points points;  // of the first call
  };
  const Case cases[] = {
      {NODE_STRAIGHT, NODE_AT_HEAD, {"Polygon"},
       {{94, 194}, {97, 194}, {100, 200}, {103, 194}, {106, 194}, {106, 206}, {94, 206}}},
      {NODE_STRAIGHT, NODE_INSIDE, {"Rectangle"}, {{95, 195}, {105, 205}}},
      {NODE_STRAIGHT, NODE_AT_TAIL, {"Rectangle"}, {{95, 195}, {105, 205}}},
      {NODE_ARC, NODE_INSIDE, {"Ellipse", "MoveTo", "LineTo"}, {{94, 194}, {106, 206}}},
      {NODE_QUADRATIC, NODE_INSIDE, {"Ellipse", "MoveTo", "LineTo"}, {{94, 194}, {106, 206}}},
      {NODE_CUBIC, NODE_INSIDE, {"Ellipse", "MoveTo", "LineTo", "MoveTo", "LineTo"}, {{94, 194}, {106, 206}}},
      {NODE_SPLINE, NODE_INSIDE, {"Ellipse"}, {{94, 194}, {106, 206}}},
  };
  for (const Case& c : cases) {
    plat::RecordingDC dc;
    DrawNodeMarkShape(Into(dc), dc, POINT{100, 200}, c.type, c.positionClass);
    std::vector<std::string> calls;
    for (const plat::DrawRecord& r : dc.Records()) calls.push_back(r.op);
    EXPECT_EQ(calls, c.calls) << int(c.type);
    ASSERT_FALSE(dc.Records().empty());
    EXPECT_EQ(AsPoints(dc.Records()[0].logical), c.points) << int(c.type);
  }
  // The bars: horizontal for an arc point, vertical for a quadratic control point.
  plat::RecordingDC arc;
  DrawNodeMarkShape(Into(arc), arc, POINT{100, 200}, NODE_ARC, NODE_INSIDE);
  EXPECT_EQ(AsPoints(arc.DevicePoints("MoveTo")), (Points{{95, 200}}));
  EXPECT_EQ(AsPoints(arc.DevicePoints("LineTo")), (Points{{106, 200}}));
  plat::RecordingDC quadratic;
  DrawNodeMarkShape(Into(quadratic), quadratic, POINT{100, 200}, NODE_QUADRATIC, NODE_INSIDE);
  EXPECT_EQ(AsPoints(quadratic.DevicePoints("MoveTo")), (Points{{100, 195}}));
  EXPECT_EQ(AsPoints(quadratic.DevicePoints("LineTo")), (Points{{100, 206}}));
}

TEST_F(CurveDrawTest, CubicHandlesRunFromTheNodesToTheirControls) {
  CCurve curve;
  Make(curve, {{0, 0}, {0, 100, NODE_CUBIC}, {200, 100, NODE_CUBIC}, {200, 0}});
  plat::RecordingDC dc;
  curve.DrawHandles(&Into(dc));
  // Each dashed line starts with a move to its first point and ends with a move to its last.
  const Points moves = AsPoints(dc.DevicePoints("MoveTo"));
  ASSERT_GE(moves.size(), 4u);
  EXPECT_EQ(moves.front(), CPoint(0, 0));
  EXPECT_NE(std::find(moves.begin(), moves.end(), CPoint(0, 100)), moves.end());
  EXPECT_NE(std::find(moves.begin(), moves.end(), CPoint(200, 100)), moves.end());
  EXPECT_EQ(moves.back(), CPoint(200, 0));
  for (const plat::DrawRecord& r : dc.Records()) EXPECT_EQ(r.rop2, R2_XORPEN);
  // No line joins the two controls.
  for (const CPoint& p : AsPoints(dc.DevicePoints("LineTo"))) EXPECT_TRUE(p.x == 0 || p.x == 200) << p.x;
}

TEST_F(CurveDrawTest, LibraryBuildDrawsNoOutlineAndNoMarks) {
  CCurve curve;
  Make(curve, {{0, 0}, {100, 0}, {100, 100}});
  g_bLibraryBuild = 1;
  plat::RecordingDC dc;
  curve.DrawOutline(&Into(dc), 0);
  curve.DrawOutline(&Into(dc), 1);
  curve.DrawNodes(&Into(dc));
  curve.DrawNodesRange(&Into(dc), curve.m_points.GetHeadPosition(), curve.m_points.GetTailPosition());
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(CurveDrawTest, EmbroideryRepeatsDrawCopiesBesideTheCurveAndPutItBack) {
  CCurve curve;
  Make(curve, {{0, 0}, {100, 50}});
  m_out.nc.nType = MACHINE_EMBROIDERY;
  m_out.embroidery.nDisplayRepNum = 5;
  m_out.embroidery.nRatio = 2;
  m_out.embroidery.NeedleSpace = 1.5;
  ShowRepeats();
  const std::vector<CPoint> points = PointsOf(curve);
  const tagOBJ_HEAD head = curve.m_head;
  plat::RecordingDC dc;
  curve.DrawOutline(&Into(dc), 1);
  EXPECT_EQ(AsPoints(dc.DevicePoints("MoveTo")), (Points{{-300, 0}, {300, 0}, {-600, 0}, {600, 0}, {0, 0}}));
  EXPECT_EQ(PointsOf(curve), points);
  EXPECT_EQ(std::memcmp(&curve.m_head, &head, sizeof head), 0);
  EXPECT_EQ(m_para.m_bDrawDuplication, 1);
  EXPECT_EQ(m_para.m_bCopyStyle, 0);

  m_out.embroidery.nDisplayRepNum = 1;
  dc.ClearRecords();
  curve.DrawOutline(&Into(dc), 1);
  EXPECT_EQ(AsPoints(dc.DevicePoints("MoveTo")), (Points{{0, 0}}));
}

TEST_F(CurveDrawTest, AutoCloseShowsTheCurveClosedAndKeepsItsPoints) {
  CCurve curve;
  Make(curve, {{0, 0}, {100, 0}, {100, 100}});
  curve.m_nAutoClose = 1;
  plat::RecordingDC dc;
  curve.DrawOutline(&Into(dc), 1);
  EXPECT_EQ(AsPoints(dc.DevicePoints("LineTo")), (Points{{100, 0}, {100, 100}, {0, 0}}));
  EXPECT_EQ(curve.m_points.GetCount(), 3);
}

TEST_F(CurveDrawTest, EqualWindowPointsGiveNoZeroLengthLine) {
  CCurve curve;
  Make(curve, {{0, 0}, {1, 0}, {2, 1}, {400, 0}});
  m_ctx->m_xform.m_dNum = 1.0;
  m_ctx->m_xform.m_dDen = 100.0;  // the first three points fall on one pixel
  plat::RecordingDC dc;
  curve.DrawOutline(&Into(dc), 1);
  EXPECT_EQ(AsPoints(dc.DevicePoints("MoveTo")), (Points{{0, 0}}));
  EXPECT_EQ(AsPoints(dc.DevicePoints("LineTo")), (Points{{4, 0}}));
}

TEST_F(CurveDrawTest, WideFilledOutlineFillsItsPathThenDrawsWithItsOwnPen) {
  CCurve curve;
  Make(curve, {{0, 0}, {400, 0}, {400, 400}}, true);
  curve.m_attr.m_nRole = 0;
  curve.m_attr.m_dFactor = 1.5;  // 0.5 mm wider than a pixel: 50 pixels here
  curve.m_attr.m_crLine = RGB(0, 0, 255);
  curve.m_attr.m_nSubRecord[0] = SHAPE_FILL_SOLID;
  curve.m_attr.m_nSubRecord[1] = static_cast<int>(RGB(0, 255, 0));
  plat::RecordingDC dc;
  curve.DrawOutline(&Into(dc), 0);
  std::vector<std::string> calls;
  for (const plat::DrawRecord& r : dc.Records())
    if (r.op != "LineTo") calls.push_back(r.op);
  EXPECT_EQ(calls, (std::vector<std::string>{"BeginPath", "MoveTo", "EndPath", "FillPath", "MoveTo"}));
  const plat::DrawRecord* fill = dc.Last("FillPath");
  ASSERT_NE(fill, nullptr);
  EXPECT_EQ(fill->brushColor, RGB(0, 255, 0));
  const plat::DrawRecord* last = dc.Last("LineTo");
  EXPECT_EQ(last->penWidth, 50);
  EXPECT_EQ(last->penColor, RGB(0, 0, 255));
  EXPECT_FALSE(last->inPath);
}

TEST_F(CurveDrawTest, ControlPolygonInTheAttributeColourOverTheBackground) {
  CCurve curve;
  Make(curve, {{0, 0}, {10, 50, NODE_CUBIC}, {90, 50, NODE_CUBIC}, {100, 0}, {200, 0}});
  curve.m_attr.m_crLine = RGB(255, 0, 0);
  plat::RecordingDC dc;
  // From a node starting a cubic piece: the polygon of that piece only.
  curve.DrawAfterEdit(&Into(dc), curve.m_points.GetHeadPosition(), curve.m_points.GetTailPosition(), 0, 0, 1);
  EXPECT_EQ(AsPoints(dc.DevicePoints("LineTo")), (Points{{10, 50}, {90, 50}, {100, 0}}));
  const plat::DrawRecord* line = dc.Last("LineTo");
  EXPECT_EQ(line->penColor, RGB(255, 0, 0) ^ m_sysBackColor);
  EXPECT_EQ(line->rop2, R2_XORPEN);
  // Outside edit mode the DC stays in XOR mode; in edit mode the mode is put back.
  EXPECT_EQ(dc.GetROP2(), R2_XORPEN);
  dc.SetROP2(R2_COPYPEN);
  curve.m_nEditMode = 1;
  curve.DrawControlPolygon(&Into(dc), curve.m_points.GetHeadPosition(), curve.m_points.GetTailPosition());
  EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
  // A straight piece has no control polygon.
  dc.ClearRecords();
  POSITION straight = curve.m_points.FindIndex(3);
  curve.DrawAfterEdit(&Into(dc), straight, curve.m_points.GetTailPosition(), 0, 0, 1);
  EXPECT_TRUE(dc.Records().empty());
}

}  // namespace
}  // namespace plintor::test
