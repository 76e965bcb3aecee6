#include "kuv/model/drawing/outline_regions.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/drawing/node_insertion.h"
#include "kuv/model/drawing/tests/drawing_test_util.h"
#include "platform/gfx/region.h"

namespace kuv {
namespace {

using test::Outline;
using test::Pt;

TEST(OutlineToRegion, ASquareContainsItsCentreAtTheZoom) {
  test::RecordingView view;
  view.state.m_dZoom = 0.5;
  const DesignPointList square = Outline({Pt(0, 0), Pt(100, 0), Pt(100, 100), Pt(0, 100)});
  CRgn region;
  ASSERT_TRUE(OutlineToRegion(view.state, square, region));
  EXPECT_TRUE(region.PtInRegion(25, 25));
  EXPECT_FALSE(region.PtInRegion(60, 25));
  RECT box;
  region.GetRgnBox(&box);
  EXPECT_EQ(box.right, 50);

  CRgn untouched;
  EXPECT_FALSE(OutlineToRegion(view.state, DesignPointList(), untouched));
  view.state.m_pCurDC = nullptr;
  EXPECT_FALSE(OutlineToRegion(view.state, square, untouched));
}

TEST(OutlineToRegion, BeziersAndArcsBulgeTheRegion) {
  test::RecordingView view;
  // A half disc: the arc from (0, 0) over (50, -50) to (100, 0), closed by the line back.
  const DesignPointList halfDisc = Outline({Pt(0, 0, 4), Pt(50, -50, 5), Pt(100, 0)});
  CRgn disc;
  ASSERT_TRUE(OutlineToRegion(view.state, halfDisc, disc));
  EXPECT_TRUE(disc.PtInRegion(50, -45));
  EXPECT_TRUE(disc.PtInRegion(15, -30));
  EXPECT_FALSE(disc.PtInRegion(50, 5));

  // A Bezier whose controls pull the top edge up to y = -75, closed by the line back to the head.
  const DesignPointList bulge = Outline({Pt(0, 0, 1), Pt(0, -100, 3), Pt(100, -100, 3), Pt(100, 0)});
  CRgn lens;
  ASSERT_TRUE(OutlineToRegion(view.state, bulge, lens));
  EXPECT_TRUE(lens.PtInRegion(50, -60));
  EXPECT_FALSE(lens.PtInRegion(50, -80));

  // Without a fourth point the Bezier ends at the head: a loop spanning x 10 to 40 at y = -50.
  const DesignPointList loop = Outline({Pt(0, 0, 1), Pt(0, -100, 3), Pt(100, -100, 3)});
  CRgn drop;
  ASSERT_TRUE(OutlineToRegion(view.state, loop, drop));
  EXPECT_TRUE(drop.PtInRegion(25, -50));
  EXPECT_FALSE(drop.PtInRegion(50, -50));
}

TEST(RunsToRegion, SeveralRunsMakeOneRegionAndRunsOutsideTheListAreLeftOut) {
  test::RecordingView view;
  const DesignPointList points = Outline({Pt(0, 0), Pt(10.6, 0), Pt(10.6, 10), Pt(0, 10), Pt(20, 0), Pt(30, 0),
                                          Pt(30, 10), Pt(20, 10)});
  GroupIndexList runs;
  for (const auto& range : {std::pair{0, 3}, std::pair{4, 7}, std::pair{6, 9}}) {
    tagGROUP_INDEX run;
    run.first = OrdinalToSlot(range.first);
    run.last = OrdinalToSlot(range.second);
    runs.AddTail(run);
  }
  CRgn region;
  ASSERT_TRUE(RunsToRegion(&view.dc, points, runs, region));
  EXPECT_TRUE(region.PtInRegion(5, 5));
  EXPECT_TRUE(region.PtInRegion(25, 5));
  EXPECT_TRUE(region.PtInRegion(10, 5));  // 10.6 rounds up to 11
  EXPECT_FALSE(region.PtInRegion(15, 5));
}

// --- node insertion ---

class NodeInsertion : public ::testing::Test {
 protected:
  std::vector<tagsu_dPOINT> Insert(DesignPointList outline, int pieceIndex, BYTE convert, double t) {
    InsertOutlineNode(outline, outline.GetTailPosition(), outline.FindIndex(pieceIndex), convert, t,
                      outline.GetHeadPosition(), view.state);
    return std::vector<tagsu_dPOINT>(outline.begin(), outline.end());
  }
  static std::vector<int> Kinds(const std::vector<tagsu_dPOINT>& points) {
    std::vector<int> kinds;
    for (const tagsu_dPOINT& p : points) kinds.push_back(p.kind);
    return kinds;
  }
  static std::vector<double> Xs(const std::vector<tagsu_dPOINT>& points) {
    std::vector<double> xs;
    for (const tagsu_dPOINT& p : points) xs.push_back(p.x);
    return xs;
  }

  test::RecordingView view;
};

TEST_F(NodeInsertion, AStraightPieceTakesTheCurveType) {
  const DesignPointList line = Outline({Pt(0, 0), Pt(100, 0), Pt(100, 50)});
  view.state.m_nCurveType = 2;
  std::vector<tagsu_dPOINT> arc = Insert(line, 0, 1, 0.5);
  EXPECT_EQ(Kinds(arc), (std::vector<int>{4, 5, 0, 0}));
  EXPECT_EQ(Xs(arc), (std::vector<double>{0, 50, 100, 100}));
  EXPECT_GT(view.dc.Count("LineTo"), 0);  // the triangle mark

  view.state.m_nCurveType = 1;
  std::vector<tagsu_dPOINT> bezier = Insert(line, 0, 1, 0.5);
  EXPECT_EQ(Kinds(bezier), (std::vector<int>{1, 3, 3, 2, 3, 3, 0, 0}));
  EXPECT_EQ(Xs(bezier), (std::vector<double>{0, 25, 25, 50, 75, 75, 100, 100}));

  view.state.m_nCurveType = 4;
  view.dc.ClearRecords();
  EXPECT_EQ(Insert(line, 0, 1, 0.5).size(), 3u);
  EXPECT_TRUE(view.dc.Records().empty());

  view.state.m_nCurveType = 5;
  view.state.m_ptCursor = Pt(40, 7);
  std::vector<tagsu_dPOINT> spline = Insert(line, 0, 1, 0.5);
  EXPECT_EQ(Kinds(spline), (std::vector<int>{0, 16, 0, 0}));
  EXPECT_EQ(spline[1].y, 7);

  std::vector<tagsu_dPOINT> corner = Insert(line, 0, 0, 0.5);  // without convert: the cursor as a corner
  EXPECT_EQ(Kinds(corner), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(Xs(corner), (std::vector<double>{0, 40, 100, 100}));
}

TEST_F(NodeInsertion, TheLastPieceTakesItsEndFromTheHead) {
  view.state.m_nCurveType = 2;
  const std::vector<tagsu_dPOINT> closed = Insert(Outline({Pt(0, 0), Pt(100, 0), Pt(100, 60)}), 2, 1, 0.5);
  EXPECT_EQ(Kinds(closed), (std::vector<int>{0, 0, 4, 5}));
  EXPECT_EQ(closed[3].x, 50);
  EXPECT_EQ(closed[3].y, 30);
}

TEST_F(NodeInsertion, ABezierIsSplitKeepingItsShape) {
  const DesignPointList curve = Outline({Pt(0, 0, 1), Pt(0, 100, 3), Pt(100, 100, 3), Pt(100, 0), Pt(50, -50)});
  const std::vector<tagsu_dPOINT> split = Insert(curve, 0, 1, 0.5);
  EXPECT_EQ(Kinds(split), (std::vector<int>{1, 3, 3, 2, 3, 3, 0, 0}));
  EXPECT_EQ(Xs(split), (std::vector<double>{0, 0, 25, 50, 75, 100, 100, 50}));
  EXPECT_EQ(split[3].y, 75);

  // Without convert a run's first Bezier becomes a line to the split point, which is drawn.
  view.dc.ClearRecords();
  const std::vector<tagsu_dPOINT> straight = Insert(curve, 0, 0, 0.5);
  EXPECT_EQ(Kinds(straight), (std::vector<int>{0, 1, 3, 3, 0, 0}));
  EXPECT_EQ(straight[1].y, 75);
  EXPECT_EQ(view.dc.DevicePoints("LineTo").front().y, 75);
}

TEST_F(NodeInsertion, AnArcIsSplitWithOrWithoutConvert) {
  const DesignPointList arc = Outline({Pt(0, 0, 4), Pt(50, 50, 5), Pt(100, 0), Pt(50, -80)});
  const std::vector<tagsu_dPOINT> kept = Insert(arc, 0, 0, 0.5);
  EXPECT_EQ(Kinds(kept), (std::vector<int>{0, 4, 5, 0, 0}));
  EXPECT_NEAR(kept[1].x, 50, 1e-9);
  EXPECT_NEAR(kept[1].y, 50, 1e-9);

  const std::vector<tagsu_dPOINT> converted = Insert(arc, 0, 1, 0.5);
  EXPECT_EQ(Kinds(converted), (std::vector<int>{4, 5, 4, 5, 0, 0}));
  EXPECT_NEAR(converted[2].x, 50, 1e-9);
  EXPECT_LT(converted[1].x, 50);
  EXPECT_GT(converted[3].x, 50);

  // Other kinds change nothing.
  view.dc.ClearRecords();
  EXPECT_EQ(Insert(Outline({Pt(0, 0, 3), Pt(9, 9)}), 0, 1, 0.5).size(), 2u);
  EXPECT_TRUE(view.dc.Records().empty());
}

}  // namespace
}  // namespace kuv
