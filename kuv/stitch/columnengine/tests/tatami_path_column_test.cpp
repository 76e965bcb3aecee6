#include "kuv/stitch/columnengine/tatami_path_column.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"

namespace kuv::columnengine {
namespace {

using namespace test;

tagSTITCH_PT Leg(double x, double y, BYTE role = 6) {
  tagSTITCH_PT s = StitchPointAt(x, y);
  s.role = role;
  return s;
}

// A straight column 30 wide along x from 0 to 100, rows 1 mm apart.
struct Column {
  explicit Column(BYTE tip, double halfWidth = 15) {
    param.m_byStitchType = 4;
    param.m_Tatami.m_dSpacing = 1.0;
    param.m_Tatami.m_dLength = 4.0;
    param.m_Tatami.m_dMinSpacing = 0.1;
    param.m_Tatami.m_byTipType = tip;
    first = Vertices({{0, halfWidth}, {100, halfWidth}});
    second = Vertices({{0, -halfWidth}, {100, -halfWidth}});
  }
  const StitchPointList& Fill() {
    FillTatamiPathColumn(param, list, first, second, effects);
    return list;
  }
  tagStitchParamBlock param;
  tagEffectParamBlock effects;
  DesignPointList first, second;
  StitchPointList list;
};

bool IsRowEnd(const tagSTITCH_PT& s) { return std::fabs(std::fabs(s.y) - 15) < 1e-9; }

TEST(InsertTatamiTipPoints, PutsTheReturnRowBeforeTheNextRow) {
  StitchPointList list;
  for (const tagSTITCH_PT& s : {Leg(0, 0), Leg(0, 10), Leg(4, 0), Leg(4, 10)}) list.AddTail(s);
  tagStitchParamBlock param;
  param.m_byStitchType = 3;
  InsertTatamiTipPoints(param, list);
  EXPECT_EQ(list.GetCount(), 4);  // satin: nothing

  param.m_byStitchType = 4;
  InsertTatamiTipPoints(param, list);
  ExpectPoints(PointsOf(list), {{0, 0}, {0, 10}, {2, 10}, {2, 0}, {4, 0}, {4, 10}}, 0);
  for (const tagSTITCH_PT& s : list) EXPECT_EQ(s.role, 6);

  StitchPointList travel;
  for (const tagSTITCH_PT& s : {Leg(0, 0, 3), Leg(0, 10, 3), Leg(4, 0, 3), Leg(4, 10, 3)}) travel.AddTail(s);
  InsertTatamiTipPoints(param, travel);
  EXPECT_EQ(travel.GetCount(), 4);
}

TEST(FillTatamiPathColumn, ChiselReturnRowsLeaveOnlyTheirNeedles) {
  Column column(0);
  const StitchPointList& list = column.Fill();
  int rowEnds = 0;
  for (const tagSTITCH_PT& s : list) {
    if (!IsRowEnd(s)) continue;
    ++rowEnds;
    EXPECT_NEAR(std::fmod(s.x, 10), 0, 1e-9) << s.x;  // no return-row end (x = 5, 15, ...) survives
    EXPECT_EQ(s.role, 6);
  }
  EXPECT_EQ(rowEnds, 22);
  EXPECT_GT(list.GetCount(), 22);
}

TEST(FillTatamiPathColumn, ThePhaseIsClampedToTheMinimumFromTheRowStart) {
  // The first row (30 long) starts at 40 and carries -10; the return row takes -10 + 40 x 0.2575 = 0.3, which the
  // minimum length 1 moves to exactly 1 from the return row's start (5, 15).
  Column column(0);
  column.param.m_Tatami.m_dOffsetB = 0.2575;
  const StitchPointList& list = column.Fill();
  ASSERT_GT(list.GetCount(), 3);
  ExpectPoints({PointsOf(list)[2]}, {{5, 14}}, 1e-9);
}

TEST(FillTatamiPathColumn, SegmentsOfOneOrLessTakeNoNeedles) {
  Column column(0, 0.45);
  const StitchPointList& list = column.Fill();
  EXPECT_EQ(list.GetCount(), 22);  // the row ends alone
}

TEST(FillTatamiPathColumn, PointedRowsCarryNeedlesOnTheirDiagonals) {
  Column column(2);
  const StitchPointList& list = column.Fill();
  bool diagonal = false;
  for (const tagSTITCH_PT& s : list) {
    EXPECT_NEAR(std::fmod(std::fabs(s.x), 10) * (IsRowEnd(s) ? 1 : 0), 0, 1e-9);  // no return rows
    if (!IsRowEnd(s) && std::fabs(std::fmod(s.x, 10)) > 1e-6) diagonal = true;
  }
  EXPECT_TRUE(diagonal);
}

TEST(FillTatamiPathColumn, LeavesTravelPointsAndUnusableSettingsAlone) {
  Column travel(0);
  travel.first.RemoveAll();
  travel.second.RemoveAll();
  for (double x : {0.0, 50.0, 100.0}) travel.list.AddTail(Leg(x, 0, 3));
  EXPECT_EQ(PointsOf(travel.Fill()).size(), 3u);

  Column zero(0);
  zero.param.m_Tatami.m_dLength = 0;
  EXPECT_TRUE(zero.Fill().IsEmpty());
}

}  // namespace
}  // namespace kuv::columnengine
