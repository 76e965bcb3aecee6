#include <gtest/gtest.h>

#include <vector>

#include "plintor/base/units.h"
#include "plintor/geometry/outline/path_stitcher.h"
#include "plintor/objects/curves/curve_set.h"
#include "plintor/objects/curves/tests/curve_fixture.h"
#include "plintor/stitch/needlestitch.h"
#include "plintor/stitch/objects/run.h"

namespace plintor::test {
namespace {

// The route sews its pieces in the frame's buffer, which the fixture installs.
class RunWordRouteTest : public WorkBufferTest {
 protected:
  RunWordRouteTest() {
    g_pFrameWorkBuffer = &m_buffer;
    m_run.m_RunPara.dStep = 50;
    m_run.m_RunPara.dMinStep = 1;
    m_run.m_RunPara.dMaxStep = 1000;
    m_run.m_RunPara.nRepeat = 1;
    m_run.m_RunPara.nDivisionType = 2;
  }
  ~RunWordRouteTest() override { g_pFrameWorkBuffer = nullptr; }

  // The word stitcher of the run with one straight curve through the points, the route's ends given.
  std::unique_ptr<CPathStitcher> Route(std::vector<POINT> nodes, POINT start, POINT end) {
    auto stitcher = std::make_unique<CPathStitcher>(&m_run, -1);
    auto* curve = new CCurve;
    for (POINT p : nodes) curve->m_points.AddTail(CCurvePoint(p, 0, 0));
    stitcher->GetCurves()->m_curves.AddTail(curve);
    stitcher->m_ptStart = start;
    stitcher->m_ptEnd = end;
    return stitcher;
  }

  static std::vector<std::pair<int, int>> Xy(const CNeedleStitch& run) {
    std::vector<std::pair<int, int>> out;
    for (const CStitchPos& p : run.m_listPos) out.emplace_back(p.x, p.y);
    return out;
  }

  CRun m_run;
};

TEST_F(RunWordRouteTest, OneCurveGoesToTheEndBackAndToTheEndAgain) {
  auto route = Route({{0, 0}, {100, 0}}, {0, 0}, {100, 0});
  CNeedleStitch* run = route->StitchRunWord();
  ASSERT_NE(run, nullptr);
  // Linked to the start, there and back, once more there, linked to the end.
  const std::vector<std::pair<int, int>> want = {{0, 0}, {0, 0}, {50, 0},  {100, 0}, {50, 0},
                                                 {0, 0}, {50, 0}, {100, 0}, {100, 0}};
  EXPECT_EQ(Xy(*run), want);
  ASSERT_EQ(m_run.m_stitch.m_listNeedle.GetCount(), 1);
  EXPECT_EQ(m_run.m_stitch.m_listNeedle.GetTail(), run);
}

TEST_F(RunWordRouteTest, RepeatsTheRoundTripBeforeTheLastWay) {
  m_run.m_RunPara.nRepeat = 2;
  auto route = Route({{0, 0}, {100, 0}}, {0, 0}, {100, 0});
  CNeedleStitch* run = route->StitchRunWord();
  ASSERT_NE(run, nullptr);
  const std::vector<std::pair<int, int>> want = {{0, 0}, {0, 0},  {50, 0}, {100, 0}, {50, 0}, {0, 0}, {50, 0},
                                                 {100, 0}, {50, 0}, {0, 0}, {50, 0}, {100, 0}, {100, 0}};
  EXPECT_EQ(Xy(*run), want);
  EXPECT_EQ(route->para.nRepeat, 2);
}

TEST_F(RunWordRouteTest, EndsInsideASegmentGetANodeThere) {
  auto route = Route({{0, 0}, {200, 0}}, {0, 3}, {100, 0});
  CNeedleStitch* run = route->StitchRunWord();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(Xy(*run).back(), std::make_pair(100, 0));
  EXPECT_EQ(route->GetCurves()->m_curves.GetHead()->m_points.GetCount(), 3);
}

TEST_F(RunWordRouteTest, RoutesThatCannotBeSewnGiveNothing) {
  {
    auto far = Route({{0, 0}, {100, 0}, {200, 0}}, {0, 50}, {100, 0});
    EXPECT_EQ(far->StitchRunWord(), nullptr);
  }
  {
    CPathStitcher empty(&m_run, -1);
    EXPECT_EQ(empty.StitchRunWord(), nullptr);
  }
  {
    // The same point for both ends: the decision leaves a single loop unsewn.
    auto same = Route({{0, 0}, {100, 0}, {200, 0}}, {100, 0}, {100, 0});
    EXPECT_EQ(same->StitchRunWord(), nullptr);
  }
  {
    g_pFrameWorkBuffer = nullptr;
    auto unbuffered = Route({{0, 0}, {100, 0}}, {0, 0}, {100, 0});
    EXPECT_EQ(unbuffered->StitchRunWord(), nullptr);
    EXPECT_EQ(unbuffered->StitchCurvePiece(unbuffered->GetCurves()->m_curves.GetHead(), nullptr, nullptr), nullptr);
  }
  EXPECT_TRUE(m_run.m_stitch.m_listNeedle.IsEmpty());
}

TEST_F(RunWordRouteTest, WithoutMarkersTheEndsAreTheBoundsCorners) {
  CPathStitcher stitcher(&m_run, -1);
  auto* curve = new CCurve;
  curve->m_points.AddTail(CCurvePoint(10, 40, 0, 0));
  curve->m_points.AddTail(CCurvePoint(90, 5, 0, 0));
  curve->m_head.m_rcBound = RECT{10, 5, 90, 40};  // the set's bounds are made of its curves' bounds
  CCurveSet& set = *stitcher.GetCurves();
  set.m_curves.AddTail(curve);
  stitcher.CollectRunOutlines(nullptr, -1, set);
  EXPECT_EQ(stitcher.m_ptStart.x, 10);
  EXPECT_EQ(stitcher.m_ptStart.y, 5);
  EXPECT_EQ(stitcher.m_ptEnd.x, 90);
  EXPECT_EQ(stitcher.m_ptEnd.y, 40);
}

}  // namespace
}  // namespace plintor::test
