#include "kuv/stitch/regionfill/run_output.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/globals.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill {
namespace {

using test::NodeAt;
using test::OwnedPoints;
using test::XYList;

XYList XYsOf(const StitchPointList& stitches) {
  XYList xy;
  for (const tagSTITCH_PT& s : stitches) xy.emplace_back(s.x, s.y);
  return xy;
}

// Points 0 ... 5 on y = 0; every point of type 1.
class RunFixture : public testing::Test {
 protected:
  RunFixture() {
    for (su_CalcNode* node = points.list.head; node; node = node->next) PointOf(node)->stitchType = 1;
  }
  ~RunFixture() override { CalcListDeleteAll<su_StitchRun>(runs); }
  void AddRun(int first, int last, INT kind, BYTE forward) {
    CalcListAddTail(runs, new su_StitchRun{NodeAt(points.list, first), NodeAt(points.list, last), kind, forward});
  }

  OwnedPoints points{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
  su_CalcList runs;
  StitchPointList out;
};

TEST_F(RunFixture, RowsFollowTheirDirectionAndTravelRunsAlwaysGoForward) {
  AddRun(0, 2, kRunRow, 0);     // F, M, E backwards
  AddRun(2, 3, kRunTravel, 0);  // a travel run never goes backwards
  AddRun(3, 5, kRunRowLike, 0);
  AddRun(1, 2, kRunRow, 1);
  EXPECT_EQ(XYsOf(out).size(), 0u);
  WriteRunsToStitchList(out, runs);
  EXPECT_EQ(XYsOf(out), (XYList{{2, 0}, {1, 0}, {0, 0}, {2, 0}, {3, 0}, {5, 0}, {4, 0}, {3, 0}, {1, 0}, {2, 0}}));
  EXPECT_EQ(out.GetHead().role, 1);
  EXPECT_EQ(out.GetHead().angle, kStitchAngleUnset);
}

TEST_F(RunFixture, ALastBeforeTheFirstRunsToTheEndOfTheList) {
  AddRun(4, 1, kRunRow, 1);
  CalcListAddTail(runs, new su_StitchRun{nullptr, NodeAt(points.list, 2), kRunRow, 1});  // passed over
  WriteRunsToStitchList(out, runs);
  EXPECT_EQ(XYsOf(out), (XYList{{4, 0}, {5, 0}}));
}

TEST_F(RunFixture, SatinFormWritesTravelPointsAsTypeThree) {
  PointOf(NodeAt(points.list, 1))->stitchType = 6;
  AddRun(0, 1, kRunRow, 1);
  AddRun(2, 3, kRunTravel, 1);
  WriteSatinRunsToStitchList(out, runs);
  std::vector<int> types;
  for (const tagSTITCH_PT& s : out) types.push_back(s.role);
  EXPECT_EQ(types, (std::vector<int>{1, 6, 3, 3}));

  StitchPointList plain;
  WriteRunsToStitchList(plain, runs);
  EXPECT_EQ(plain.GetTail().role, 1);
}

TEST_F(RunFixture, ACodeKeptOutIsNotTakenOverFromThePointBefore) {
  PointOf(NodeAt(points.list, 0))->funcCode = 15;  // stop
  PointOf(NodeAt(points.list, 1))->funcCode = 3;   // colour change, kept out during the import step
  AddRun(0, 1, kRunRow, 1);
  g_bKeepColourChange = 1;
  WriteRunsToStitchList(out, runs);
  g_bKeepColourChange = 0;
  EXPECT_EQ(out.GetHead().funcCode, 6);
  EXPECT_EQ(out.GetTail().funcCode, 0);
}

}  // namespace
}  // namespace kuv::regionfill
