#include "kuv/stitch/columnengine/single_path_rails.h"

#include <gtest/gtest.h>

#include <limits>

#include "kuv/model/globals.h"
#include "kuv/model/lines/line_request_blocks.h"
#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

struct Rails {
  AngleList angles;
  DesignPointList centre, first, second;
};

class BuildColumnRailsTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = g_dColumnWidthTwice; }
  void TearDown() override { g_dColumnWidthTwice = saved_; }

  Rails Build(const DesignPointList& outline, BYTE centred, BYTE closed = 0, const DividingLineList* cuts = nullptr) {
    geometry_.m_byFlags[kGeometryClosedFlag] = closed;
    Rails rails;
    BuildColumnRails(outline, geometry_, effects_, rails.angles, rails.centre, rails.first, rails.second, centred,
                     cuts);
    return rails;
  }

  tagGroupParamBlock geometry_;
  tagEffectParamBlock effects_;

 private:
  double saved_ = 0;
};

std::vector<double> Ys(const DesignPointList& list) {
  std::vector<double> ys;
  for (const tagsu_dPOINT& p : list) ys.push_back(p.y);
  return ys;
}

TEST_F(BuildColumnRailsTest, SidesFollowTheWidthAndItsSplit) {
  const DesignPointList line = Outline({Pt(0, 0), Pt(100, 0)});
  struct Case {
    double split;
    double centre, first, second;
  } cases[] = {{0.5, 0, 15, -15}, {0.0, 15, 30, 0}, {1.0, -15, 0, -30}};
  for (const Case& c : cases) {
    geometry_.m_Midline.m_dOffsetRatio = c.split;
    for (const BYTE centred : {BYTE(0), BYTE(1)}) {
      const Rails rails = Build(line, centred);
      ExpectNear(Ys(rails.centre), {c.centre, c.centre}, 1e-9);
      ExpectNear(Ys(rails.first), {c.first, c.first}, 1e-9);
      ExpectNear(Ys(rails.second), {c.second, c.second}, 1e-9);
      ExpectNear(Xs(rails.first), {0, 100}, 1e-9);
      ExpectNear(Values(rails.angles), {1.5707963267948966}, 1e-12);
      EXPECT_EQ(g_dColumnWidthTwice, 60);
    }
  }
}

TEST_F(BuildColumnRailsTest, CompensationWidensOrNarrowsTheChosenSides) {
  const DesignPointList line = Outline({Pt(0, 0), Pt(100, 0)});
  effects_.m_Compensate.m_bOn = 1;
  struct Case {
    BYTE side;
    double amount, first, second;
  } cases[] = {{0, 0.5, 20, -20}, {1, -2.0, 15, 0}, {2, 1.0, 25, -15}, {7, 1.0, 15, -15}};
  for (const Case& c : cases) {
    effects_.m_Compensate.m_byType = c.side;
    effects_.m_Compensate.m_dValue = c.amount;
    for (const BYTE centred : {BYTE(0), BYTE(1)}) {
      const Rails rails = Build(line, centred);
      ExpectNear(Ys(rails.first), {c.first, c.first}, 1e-9);
      ExpectNear(Ys(rails.second), {c.second, c.second}, 1e-9);
      ExpectNear(Ys(rails.centre), {(c.first + c.second) / 2, (c.first + c.second) / 2}, 1e-9);
    }
  }
}

TEST_F(BuildColumnRailsTest, ClosedRailsEndOnTheirFirstPoint) {
  const Rails rails = Build(Outline({Pt(0, 0), Pt(100, 0), Pt(100, 100), Pt(0, 100)}), 0, 1);
  EXPECT_EQ(rails.angles.GetCount(), 4);
  for (const DesignPointList* rail : {&rails.centre, &rails.first, &rails.second}) {
    ASSERT_FALSE(rail->IsEmpty());
    EXPECT_EQ(rail->GetHead().x, rail->GetTail().x);
    EXPECT_EQ(rail->GetHead().y, rail->GetTail().y);
  }
}

TEST_F(BuildColumnRailsTest, DividingLinesAreMarkedOnCentredRails) {
  DividingLineList cuts;
  DividingLine cut;
  cut.start = Pt(50, -50);
  cut.end = Pt(50, 50);
  cuts.AddTail(cut);
  const Rails rails = Build(Outline({Pt(0, 0), Pt(100, 0)}), 1, 0, &cuts);
  for (const DesignPointList* rail : {&rails.centre, &rails.first, &rails.second}) {
    ASSERT_EQ(rail->GetCount(), 4);
    EXPECT_EQ(At(*rail, 1).x, 50);
    EXPECT_EQ(At(*rail, 2).x, 50);
    EXPECT_EQ(At(*rail, 1).kind, kPointBezier);
  }
}

TEST_F(BuildColumnRailsTest, UnusableWidthsOrEmptyOutlinesMakeNothing) {
  for (const double width : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN()}) {
    geometry_.m_Midline.m_dWidth = width;
    const Rails rails = Build(Outline({Pt(0, 0), Pt(100, 0)}), 0);
    EXPECT_TRUE(rails.first.IsEmpty() && rails.angles.IsEmpty()) << width;
  }
  geometry_.m_Midline.m_dWidth = 3.0;
  const Rails rails = Build(DesignPointList(), 1);
  EXPECT_TRUE(rails.first.IsEmpty() && rails.centre.IsEmpty() && rails.angles.IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
