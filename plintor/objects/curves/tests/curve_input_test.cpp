#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/gfx/raster_dc.h"
#include "plintor/objects/curves/tests/draw_fixture.h"

namespace plintor::test {
namespace {

using Points = std::vector<CPoint>;
using Types = std::vector<BYTE>;

constexpr int kLineTool = 0;
constexpr int kSplineTool = 1;
constexpr int kArcTool = 2;
constexpr int kQuadraticTool = 3;
constexpr int kCubicTool = 4;

// The view's curve tool, replayed in its calling order: first click, mouse moves, clicks, keys and the end.
class ToolReplay {
 public:
  ToolReplay(CCurve& curve, tagDRAW_CONTEXT* dc) : m_curve(curve), m_dc(dc) {}

  void FirstClick(int tool, int x, int y) {
    m_tool = tool;
    m_curve.AppendAutoPoint(tool, 0, x, y);
    m_curve.SetEditMode(1);
    m_curve.DrawOutline(m_dc, 0);
    m_curve.DrawNodes(m_dc);
    m_count = m_curve.CountOpenSegmentPoints();
    m_band = 0;
  }
  void Move(int x, int y) {
    if (m_curve.GetLastPoint().x == x && m_curve.GetLastPoint().y == y) return;
    if (m_band || !m_curve.IsLastNodeLine()) m_curve.FinishSegment(m_dc, 1, m_band, 1);
    if (m_band)
      m_curve.SetLastPoint(x, y, 0, 0, 0);
    else
      m_curve.AppendAutoPoint(m_tool, m_count, x, y);
    m_curve.UpdateTangentArcPoint(m_dc, -1);
    m_curve.FinishSegment(m_dc, 1, 1, 1);
    m_band = 1;
  }
  void Click(int x, int y) {
    Move(x, y);
    if (m_curve.IsLastNodeLine()) m_curve.FinishSegment(m_dc, 0, 0, 1);
    m_curve.SetLastPoint(x, y, 0, 0, 0);
    m_count = m_curve.CountOpenSegmentPoints();
    m_band = 0;
    m_curve.ClearTangentFlag();
  }
  void ChangeTool(int tool) {
    m_tool = tool;
    m_curve.ChangeInputNodeType(m_dc, m_band, m_curve.ChoosePointType(tool, m_count, 0));
  }
  // 1 when the input is to end.
  int Backspace() { return m_curve.DeleteLastPoint(m_dc, &m_band, m_curve.ChoosePointType(m_tool, m_count, 0)); }
  void End() {
    if (m_band) {
      m_curve.FinishSegment(m_dc, 1, m_band, 1);
      m_curve.DropUnfinishedSegment(m_dc);
    }
    m_curve.DrawNodes(m_dc);  // erases the marks; the outline drawn step by step stays
  }

 private:
  CCurve& m_curve;
  tagDRAW_CONTEXT* m_dc;
  int m_tool = 0;
  int m_count = 0;
  int m_band = 0;
};

// The types after each click of a tool's input, clicks at x = 0, 10, 20 ...
Types ClickedTypes(int tool, int clicks) {
  CCurve curve;
  ToolReplay tool_(curve, nullptr);
  tool_.FirstClick(tool, 0, 0);
  for (int i = 1; i < clicks; ++i) tool_.Click(10 * i, (i % 2) * 10);
  return TypesOf(curve);
}

class InputTest : public DrawTest {};

TEST_F(InputTest, EachToolTypesItsPoints) {
  EXPECT_EQ(ClickedTypes(kCubicTool, 7), (Types{0, 4, 4, 0, 4, 4, 0}));
  EXPECT_EQ(ClickedTypes(kQuadraticTool, 5), (Types{0, 3, 0, 3, 0}));
  EXPECT_EQ(ClickedTypes(kArcTool, 3), (Types{0, 2, 0}));
  EXPECT_EQ(ClickedTypes(kSplineTool, 4), (Types{0, 1, 1, 1}));
  EXPECT_EQ(ClickedTypes(kLineTool, 3), (Types{0, 0, 0}));
}

TEST_F(InputTest, EndTypesFollowThePointBefore) {
  struct Case {
    Types before;
    BYTE last;
    BYTE fixed;
    int changed;
  };
  const Case cases[] = {
      {{0, 0}, 3, 3, 0},     // after a corner the type stays
      {{0, 1}, 0, 1, 1},     // the spline run goes on
      {{0, 2}, 2, 0, 1},     // an arc ends
      {{0, 3}, 3, 0, 1},     // a quadratic piece ends
      {{0, 0, 4}, 0, 4, 1},  // the second cubic control
      {{0, 4, 4}, 4, 0, 1},  // the cubic's end node
  };
  for (const Case& c : cases) {
    CCurve curve;
    int x = 0;
    for (BYTE t : c.before) curve.AddPoint(x += 10, 0, t, 0);
    curve.AddPoint(x + 10, 5, c.last, 0);
    EXPECT_EQ(curve.FixEndType(), c.changed);
    EXPECT_EQ(curve.m_points.GetTail().byType, c.fixed);
  }
  CCurve curve;
  curve.AddPoint(0, 0, 0, 0);
  curve.AddPoint(10, 0, 4, 0);
  EXPECT_EQ(curve.GetEndType(), 4);
  curve.AddPoint(20, 0, 0, 0);
  EXPECT_EQ(curve.GetEndType(), 4);
  EXPECT_EQ(curve.ChangeInputNodeType(nullptr, 1, 0), 0);  // inside a cubic piece
}

TEST_F(InputTest, BackspaceArmsThenStepsBack) {
  CCurve curve;
  ToolReplay tool(curve, m_ctx);
  tool.FirstClick(kLineTool, 0, 0);
  tool.Click(50, 0);
  tool.Click(50, 50);
  EXPECT_EQ(tool.Backspace(), 0);  // the band is off: the last click becomes the band, nothing goes
  EXPECT_EQ(curve.m_points.GetCount(), 3);
  EXPECT_EQ(tool.Backspace(), 0);
  EXPECT_EQ(PointsOf(curve), (Points{{0, 0}, {50, 50}}));
  EXPECT_EQ(tool.Backspace(), 1);  // two points with the band on: the input ends
}

TEST_F(InputTest, EndingDropsOnlyTheUnfinishedSegment) {
  CCurve only;
  ToolReplay tool(only, nullptr);
  tool.FirstClick(kCubicTool, 0, 0);
  tool.Click(0, 50);
  tool.Click(50, 50);
  tool.Move(60, 0);
  tool.End();
  EXPECT_TRUE(only.m_points.IsEmpty());

  CCurve longer;
  ToolReplay second(longer, nullptr);
  second.FirstClick(kLineTool, 0, 0);
  second.Click(100, 0);
  second.ChangeTool(kCubicTool);
  second.Click(100, 50);
  second.Click(150, 50);
  second.Move(160, 0);
  second.End();
  EXPECT_EQ(PointsOf(longer), (Points{{0, 0}, {100, 0}}));

  // A line followed by one control of an unfinished cubic keeps the line.
  CCurve line;
  ToolReplay third(line, nullptr);
  third.FirstClick(kLineTool, 0, 0);
  third.Click(100, 0);
  third.ChangeTool(kCubicTool);
  third.Click(100, 50);
  third.Move(150, 50);
  third.End();
  EXPECT_EQ(PointsOf(line), (Points{{0, 0}, {100, 0}}));
}

TEST_F(InputTest, SnappingTo45Degrees) {
  CCurve curve;
  curve.AddPoint(0, 0, 0, 0);
  POINT p{87, -50};  // 30 degrees, 100 away
  ASSERT_EQ(curve.SnapPoint45(&p), 0);
  curve.AddPoint(87, -50, 0, 0);
  ASSERT_EQ(curve.SnapPoint45(&p), 1);
  EXPECT_EQ(p.x, 71);
  EXPECT_EQ(p.y, -71);
  POINT q{};
  ASSERT_EQ(curve.SnapLastPoint(&q), 1);
  EXPECT_EQ(q.x, 71);
  EXPECT_EQ(curve.GetLastPoint().x, 87);  // the curve keeps its point
}

TEST_F(InputTest, TangentArcs) {
  CCurve curve;
  // After a straight segment arriving along +x, an end straight ahead has no tangent arc.
  const POINT straight[3] = {{0, 0}, {0, 0}, {100, 0}};
  POINT a{};
  EXPECT_EQ(curve.ComputeTangentArcPoint(straight, 200, 0, -1, &a), 0);

  POINT zero{}, one{}, ahead{};
  ASSERT_EQ(curve.ComputeTangentArcPoint(straight, 200, -100, 0, &zero), 1);
  ASSERT_EQ(curve.ComputeTangentArcPoint(straight, 200, -100, 1, &one), 1);
  ASSERT_EQ(curve.ComputeTangentArcPoint(straight, 200, -100, -1, &ahead), 1);
  EXPECT_FALSE(zero.x == one.x && zero.y == one.y);
  // The circle is centred at (100, -100): the two arcs' middle points are mirrored through it.
  EXPECT_EQ(zero.x + one.x, 200);
  EXPECT_EQ(zero.y + one.y, -200);
  // Mode -1 goes on forwards: its middle point lies ahead of the node.
  EXPECT_GT(ahead.x, 100);
  EXPECT_NEAR(std::hypot(ahead.x - 100, ahead.y + 100), 100.0, 1.0);

  // Inserting the tangent arc of an arc tool's rubber band marks the node, and the marker goes when it ends.
  CCurve input;
  input.AddPoint(0, 0, 0, 0);
  input.AddPoint(100, 0, 0, 0);
  input.AddPoint(200, -100, NODE_ARC, 0);
  ASSERT_EQ(input.InsertTangentArcPoint(nullptr, -1), 1);
  EXPECT_EQ(TypesOf(input), (Types{0, 0, 2, 0}));
  EXPECT_EQ(PointsOf(input)[2], CPoint(ahead.x, ahead.y));
  EXPECT_EQ(input.GetTangentFlag(), 1);
  input.SetLastPoint(200, 100, 0, 0, 0);
  ASSERT_EQ(input.UpdateTangentArcPoint(nullptr, -1), 1);
  EXPECT_GT(PointsOf(input)[2].y, 0);
  input.ClearTangentFlag();
  EXPECT_EQ(input.GetTangentFlag(), 0);
}

TEST_F(InputTest, ScriptedInputLeavesOnlyTheOutlineDrawn) {
  plat::RasterDC dc(200, 200, RGB(255, 255, 255));
  CCurve curve;
  curve.m_pWorkOwner = &m_buffer;
  curve.m_attr.m_crLine = RGB(200, 0, 0);
  ToolReplay tool(curve, &Into(dc));
  tool.FirstClick(kLineTool, 20, 20);
  tool.Move(60, 30);
  tool.Click(80, 20);
  tool.ChangeTool(kCubicTool);
  tool.Move(90, 60);
  tool.Click(100, 80);
  tool.Move(140, 90);
  tool.Click(150, 60);
  tool.Move(170, 30);
  tool.Click(180, 20);
  tool.ChangeTool(kLineTool);
  tool.Move(150, 150);
  tool.Click(100, 170);
  tool.Move(60, 160);
  EXPECT_EQ(tool.Backspace(), 0);
  tool.Move(40, 150);
  tool.End();
  const std::vector<std::uint32_t> drawn(dc.Pixels().Data(), dc.Pixels().Data() + 200 * 200);

  curve.NormaliseNodes(nullptr, &m_buffer);
  EXPECT_EQ(curve.m_nEditMode, 0);
  EXPECT_EQ(curve.m_points.GetHead().byType, NODE_STRAIGHT);
  EXPECT_EQ(curve.m_points.GetTail().byType, NODE_STRAIGHT);

  // The same outline drawn once on a clean surface gives the same pixels.
  plat::RasterDC clean(200, 200, RGB(255, 255, 255));
  EXPECT_NE(std::vector<std::uint32_t>(clean.Pixels().Data(), clean.Pixels().Data() + 200 * 200), drawn);
  curve.SetEditMode(1);
  curve.DrawOutline(&Into(clean), 0);
  EXPECT_EQ(std::vector<std::uint32_t>(clean.Pixels().Data(), clean.Pixels().Data() + 200 * 200), drawn);
}

}  // namespace
}  // namespace plintor::test
