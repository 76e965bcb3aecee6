#include "kuv/stitch/regionfill/boring_holes.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/boring_steps.h"
#include "kuv/stitch/regionfill/tests/integer_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::RegionOutline;

TEST(BoringSteps, ClampsTheColumnSpacingToItsOddLowerValueAndBothToTwelvePointOne) {
  tagChongKongParm parm;
  const struct {
    double columns, rows, pitch, step;
  } cases[] = {{0.05, 0.005, 0.1, 0.1}, {15, 20, 121, 121}, {2, 0.5, 20, 5}};
  for (const auto& c : cases) {
    parm.m_dColumnSpacing = c.columns;
    parm.m_dRowSpacing = c.rows;
    const BoringSteps steps = BoringStepsOf(parm);
    EXPECT_DOUBLE_EQ(steps.rowPitch, c.pitch) << c.columns;
    EXPECT_DOUBLE_EQ(steps.pointStep, c.step) << c.rows;
  }
}

TEST(MergeNearCrossings, CrossingsUnderFiveApartInBothXAndYAreOne) {
  std::vector<CPoint> crossings{{0, 0}, {4, 4}, {100, 0}, {104, 6}, {8, 7}};
  MergeNearCrossings(crossings);
  // {8, 7} is near {4, 4}, which went: it is still measured against it.
  EXPECT_EQ(crossings, (std::vector<CPoint>{{0, 0}, {100, 0}, {104, 6}}));
}

void SetBoring(tagStitchParamBlock& parm, double columns, double rows, double angle) {
  parm.m_ChongKong.m_dColumnSpacing = columns;
  parm.m_ChongKong.m_dRowSpacing = rows;
  parm.m_ChongKong.m_dAngle = angle;
}

TEST(PrepareChongKongFill, ARowThatOnlyTouchesTheRegionIsDropped) {
  RegionOutline diamond;
  diamond.AddGroup(0, {{50, 0}, {100, 50}, {50, 100}, {0, 50}});
  tagStitchParamBlock parm;
  SetBoring(parm, 2, 1, 0);  // rows 20 apart from y = 0, holes every 10
  tagEffectParamBlock context;
  StitchPointList out;
  EXPECT_EQ(PrepareChongKongFill(diamond.points, diamond.groups, context, parm, out), 0);
  std::set<double> rowYs;
  for (const tagSTITCH_PT& p : out)
    if (p.subCode == 0) rowYs.insert(p.y);
  EXPECT_EQ(rowYs, (std::set<double>{20, 40, 60, 80}));
}

TEST(PrepareChongKongFill, RowsAcrossAHoleGoToTheBlockWriterSegmentBySegment) {
  RegionOutline region;
  region.AddGroup(0, {{0, 5}, {100, 5}, {100, 95}, {0, 95}});
  region.AddSquare(1, 35, 35, 30);
  tagStitchParamBlock parm;
  SetBoring(parm, 1, 1, 0);  // rows 10 apart from y = 5
  tagEffectParamBlock context;
  StitchPointList out;
  PrepareChongKongFill(region.points, region.groups, context, parm, out);
  // Which side of the hole each run inside the hole's height is on, in stitching order; at angle 0 the
  // crossings run from right to left, so the right part is segment 0.
  std::vector<std::pair<double, char>> stretches;
  for (const tagSTITCH_PT& p : out) {
    if (p.subCode != 0 || p.y <= 35 || p.y >= 65) continue;
    const std::pair<double, char> stretch{p.y, p.x >= 65 ? 'R' : 'L'};
    if (stretches.empty() || stretches.back() != stretch) stretches.push_back(stretch);
  }
  EXPECT_EQ(stretches, (std::vector<std::pair<double, char>>{
                           {45, 'R'}, {55, 'R'}, {55, 'L'}, {45, 'L'}}));
}

TEST(PrepareChongKongFill, NoContoursWriteNothing) {
  RegionOutline region;
  region.AddGroup(2, {{0, 0}, {10, 10}});
  tagStitchParamBlock parm;
  SetBoring(parm, 1, 1, 30);
  tagEffectParamBlock context;
  StitchPointList out;
  PrepareChongKongFill(region.points, region.groups, context, parm, out);
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace kuv::regionfill
