#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "plintor/geometry/regionfill/tests/ceed_fixture.h"

namespace plintor {
namespace {

std::pair<int, int> XY(POINT p) { return {p.x, p.y}; }

struct Box {
  int x0, y0, x1, y1;
  bool Inside(double x, double y) const { return x > x0 && x < x1 && y > y0 && y < y1; }
  // Distance to the box's outline.
  double EdgeDistance(double x, double y) const {
    const double dx = std::max({x0 - x, 0.0, x - x1}), dy = std::max({y0 - y, 0.0, y - y1});
    if (dx > 0 || dy > 0) return std::hypot(dx, dy);
    return std::min({x - x0, x1 - x, y - y0, y1 - y});
  }
};

class CeedContourRun : public CeedWithBlock {
 protected:
  CeedContourRun() {
    e_.SetUnderlayStep(10);
    e_.SetStepLimits(1, 50);
  }

  // The border of the boxes (the first the outer one) with rows 2 apart.
  void Build(const std::vector<Box>& boxes) {
    Reset();
    input_.clear();
    for (size_t c = 0; c < boxes.size(); ++c)
      AddSquare(input_, boxes[c].x0, boxes[c].y0, boxes[c].x1, boxes[c].y1, static_cast<int>(c));
    Run([&] { ASSERT_GT(e_.BuildBoundary(input_.data(), static_cast<int>(input_.size()), 2.0), 0); });
  }
  std::vector<POINT> Stitch() {
    e_.m_pOut = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
    e_.m_nOut = 0;
    int n = 0;
    Run([&] { n = e_.StitchContours(); });
    std::vector<POINT> out;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(e_.m_pOut[i].byFlag, 1);
      out.push_back(POINT{e_.m_pOut[i].x, e_.m_pOut[i].y});
    }
    return out;
  }
  POINT BorderPoint(int i) const { return POINT{e_.m_pBorder[i].x, e_.m_pBorder[i].y}; }

  std::vector<tagCEED_POINT> input_;
};

TEST_F(CeedContourRun, RegionWithoutHolesIsOneLoopFromTheNearestBorderPoint) {
  const Box square{0, 0, 300, 200};
  Build({square});
  e_.SetStartEnd(-40, 100, 0, 0);
  const std::vector<POINT> out = Stitch();
  ASSERT_GT(out.size(), 50u);
  EXPECT_EQ(XY(out[0]), XY(POINT{-40, 100}));
  EXPECT_EQ(out[1].x, 0);
  EXPECT_NEAR(out[1].y, 100, 2);
  // Edge 0: the stitcher's points lie on the border, once round, back to the border point.
  EXPECT_EQ(XY(out.back()), XY(out[1]));
  double walked = 0;
  for (size_t i = 1; i < out.size(); ++i) {
    EXPECT_LT(square.EdgeDistance(out[i].x, out[i].y), 1.5) << i;
    walked += std::hypot(out[i].x - out[i - 1].x, out[i].y - out[i - 1].y);
  }
  EXPECT_NEAR(walked, 40 + 1000, 20);
}

TEST_F(CeedContourRun, StartOnTheBorderIsAddedOnceAndAStartLockAddsNothing) {
  Build({Box{0, 0, 300, 200}});
  const POINT corner = BorderPoint(0);
  e_.SetStartEnd(corner.x, corner.y, 0, 0);
  // The start, then the loop from it.
  std::vector<POINT> out = Stitch();
  ASSERT_GT(out.size(), 3u);
  EXPECT_EQ(XY(out[0]), XY(corner));
  EXPECT_EQ(XY(out[1]), XY(corner));
  EXPECT_NE(XY(out[2]), XY(corner));
  // Off the border: the start, its border point, then the loop from that.
  e_.SetStartEnd(corner.x - 30, corner.y, 0, 0);
  out = Stitch();
  ASSERT_GT(out.size(), 3u);
  EXPECT_EQ(XY(out[1]), XY(corner));
  EXPECT_EQ(XY(out[2]), XY(corner));
  EXPECT_NE(XY(out[3]), XY(corner));

  tagLOCK_STITCH_PARA lock{};
  lock.nStartKind = 1;
  e_.SetLockOptions(lock);
  e_.SetStartEnd(-40, 100, 0, 0);
  out = Stitch();
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0].x, 0);  // straight onto the border
}

TEST_F(CeedContourRun, SinglePointRunNeedsNoStitcher) {
  Build({Box{0, 0, 300, 200}});
  e_.m_pOut = reinterpret_cast<tagCEED_POINT*>(e_.GetBottom());
  e_.m_nOut = 0;
  tagPATH_STITCH_PARA para{};
  para.dStep = 0;  // a stitcher run would make nothing of it
  Run([&] { e_.StitchPointRun(e_.m_pBorder, 3, 3, para, 0, 10); });
  ASSERT_EQ(e_.m_nOut, 1);
  EXPECT_EQ(e_.m_pOut[0].x, e_.m_pBorder[3].x);
  EXPECT_EQ(e_.m_pOut[0].y, e_.m_pBorder[3].y);
  EXPECT_EQ(e_.m_pOut[0].byFlag, 1);
}

// Runs of output points near p: how often the run passes there.
int Visits(const std::vector<POINT>& out, POINT p, double reach) {
  int visits = 0;
  bool near = false;
  for (const POINT& q : out) {
    const bool now = std::hypot(q.x - p.x, q.y - p.y) < reach;
    if (now && !near) ++visits;
    near = now;
  }
  return visits;
}

TEST_F(CeedContourRun, HolesSharingTheirOuterPointAreJoinedByAFullLoop) {
  // A border laid by hand: both holes come nearest to outer point 1.
  Reset();
  const std::vector<POINT> outer = {{0, 0}, {100, 0}, {200, 0}, {200, 200}, {0, 200}};
  const std::vector<POINT> hole1 = {{90, 20}, {110, 20}, {110, 40}, {90, 40}};
  const std::vector<POINT> hole2 = {{95, 60}, {105, 60}, {105, 80}, {95, 80}};
  std::vector<tagCEED_POINT> border;
  for (const auto& [contour, points] : {std::pair{0, &outer}, {1, &hole1}, {2, &hole2}})
    for (const POINT& p : *points) border.push_back(Pt(p.x, p.y, contour));
  const auto lay = [&](int contours) {
    Reset();
    const int count = contours == 3 ? static_cast<int>(border.size()) : 9;
    LayBorder(std::vector<tagCEED_POINT>(border.begin(), border.begin() + count));
    Run([&] {
      e_.m_nContours = contours;
      e_.BuildContourStarts(e_.m_pBorder, count, contours);
    });
  };
  e_.SetStartEnd(0, 0, 0, 0);

  lay(3);
  std::vector<POINT> out = Stitch();
  EXPECT_EQ(XY(out[0]), XY(POINT{0, 0}));
  EXPECT_EQ(Visits(out, POINT{200, 200}, 8), 2);
  EXPECT_EQ(Visits(out, POINT{100, 70}, 16), 1);

  lay(2);
  out = Stitch();
  EXPECT_EQ(Visits(out, POINT{200, 200}, 8), 1);
  EXPECT_EQ(Visits(out, POINT{100, 30}, 16), 1);
  EXPECT_EQ(XY(out.back()), XY(POINT{0, 0}));
}

TEST_F(CeedContourRun, OffsetRunsLieInsideTheRegion) {
  const Box square{0, 0, 400, 400}, hole{150, 150, 250, 250};
  Build({square, hole});
  const int d = 10;
  e_.SetUnderlayEdge(d);
  e_.SetStartEnd(200, 0, 0, 0);
  const std::vector<POINT> out = Stitch();
  ASSERT_GT(out.size(), 100u);
  // Only the ends of the open stretches, offset square to their first and last stitch, may touch the border;
  // corners lie sqrt(2) d away.
  int nearHole = 0, offCourse = 0;
  for (size_t i = 2; i < out.size(); ++i) {
    const double x = out[i].x, y = out[i].y;
    const double fromSquare = square.EdgeDistance(x, y), fromHole = hole.EdgeDistance(x, y);
    EXPECT_FALSE(!square.Inside(x, y) && fromSquare > 0) << i << ": " << x << ", " << y;
    EXPECT_FALSE(hole.Inside(x, y)) << i << ": " << x << ", " << y;
    if (fromHole < fromSquare) ++nearHole;
    const double from = std::min(fromSquare, fromHole);
    if (from < d - 1 || from > 1.5 * d) ++offCourse;
  }
  EXPECT_GT(nearHole, 20);
  EXPECT_LE(offCourse, 4);
}

}  // namespace
}  // namespace plintor
