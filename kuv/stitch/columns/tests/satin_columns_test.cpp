#include "kuv/stitch/columns/satin_columns.h"

#include <gtest/gtest.h>

#include <cmath>

#include "kuv/geometry/columns/centre_path_satin.h"
#include "kuv/model/column_paths.h"
#include "kuv/stitch/columns/tests/column_test_util.h"

namespace kuv {
namespace {

using namespace test;

void GenerateCentre(Column& c) { GenerateSatinCentreColumn(nullptr, c.input, c.geometry, c.settings, c.parm, c.out); }
void GenerateRails(Column& c, INT split = 0) {
  GenerateSatinRailColumn(c.geometry, c.settings, c.input, c.parm, c.out, split);
}

TEST(SatinCentreColumn, TheWidthPathModeLaysTheCentrePathSatinAsPlainStitches) {
  StraightPath column;
  column.input = Polyline({{0, 0}, {200, 0}, {200, 150}});
  column.settings.m_AngleEffect.m_bNewCorner = 1;
  GenerateCentre(column);

  DesignPointList flat, expected;
  PathToFlatPolyline(flat, column.input, 0, 0.4);
  tagCentrePathSettings centrePath;
  centrePath.bEnabled = 1;
  centrePath.dCornerAngle = column.settings.m_AngleEffect.m_dMiterAngle;
  GenerateCentrePathSatin(centrePath, flat, column.geometry.m_Midline.m_dWidth, expected);
  ASSERT_FALSE(expected.IsEmpty());
  ExpectPoints(PointsOf(column.out), PointsOf(expected));
  for (const tagSTITCH_PT& s : column.out) {
    EXPECT_EQ(s.role, 0);
    EXPECT_EQ(s.angle, -1000.0);
  }
}

TEST(SatinCentreColumn, TheDenseRailEffectSamplesEveryTenthOfAMillimetreWhateverTheSpacing) {
  StraightPath coarse, fine;
  for (Column* c : {static_cast<Column*>(&coarse), static_cast<Column*>(&fine)}) {
    c->settings.m_Degrade.m_bOn = 1;
    c->settings.m_Underlay.m_bOn = 1;
    c->settings.m_Underlay.m_bContour = 1;
  }
  coarse.parm.m_Satin.m_dSpacing = 2.0;
  fine.parm.m_Satin.m_dSpacing = 0.3;
  GenerateCentre(coarse);
  GenerateCentre(fine);
  ASSERT_FALSE(coarse.out.IsEmpty());
  EXPECT_TRUE(SameStitches(coarse.out, fine.out));
}

TEST(SatinCentreColumn, WithoutTravelRunsTheFirstListHoldsOnlyTheUnderlay) {
  StraightPath withRuns, without, underlaid;
  for (Column* c : {static_cast<Column*>(&withRuns), static_cast<Column*>(&without), static_cast<Column*>(&underlaid)})
    c->StartEnd({100, 0}, {200, 0});
  without.geometry.m_Midline.m_nUnderlayLine = 0;
  underlaid.geometry.m_Midline.m_nUnderlayLine = 0;
  underlaid.settings.m_Underlay.m_bOn = 1;
  underlaid.settings.m_Underlay.m_bContour = 1;
  GenerateCentre(withRuns);
  GenerateCentre(without);
  GenerateCentre(underlaid);

  const auto travel = [](const StitchPointList& list) {
    int n = 0;
    for (const tagSTITCH_PT& s : list) n += s.role == 3;
    return n;
  };
  EXPECT_GT(travel(withRuns.out), 0);
  EXPECT_EQ(travel(without.out), 0);
  // The underlaid column is the underlay followed by exactly the stitches of the column without it.
  ASSERT_GT(underlaid.out.GetCount(), without.out.GetCount());
  StitchPointList tail;
  POSITION pos = underlaid.out.FindIndex(underlaid.out.GetCount() - without.out.GetCount());
  while (pos != nullptr) tail.AddTail(underlaid.out.GetNext(pos));
  EXPECT_TRUE(SameStitches(tail, without.out));
}

TEST(SatinCentreColumn, ItRepeatsLegsEvenWithSequinsOn) {
  LentSchemes schemes;
  StraightPath once, thrice;
  schemes.Sequins(once.settings, {1});
  schemes.Sequins(thrice.settings, {1});
  thrice.parm.m_Satin.m_byRepeatCount = 3;
  GenerateCentre(once);
  GenerateCentre(thrice);
  EXPECT_GT(thrice.out.GetCount(), once.out.GetCount());
}

TEST(SatinCentreColumn, WithSequinsTheColumnStillLeavesByItsOverlapAndIsRepeated) {
  // Unlike two rails (WithSequinsTheColumnIsEnteredAtItsEndAndNotRepeated), a widened path keeps both.
  LentSchemes schemes;
  StraightPath plain, overlapped, repeated;
  for (Column* c : {static_cast<Column*>(&plain), static_cast<Column*>(&overlapped), static_cast<Column*>(&repeated)}) {
    c->StartEnd({0, 0}, {100, 0});
    schemes.Sequins(c->settings, {1});
  }
  overlapped.parm.m_Satin.m_byOverlapExit = 4;
  repeated.parm.m_Satin.m_byRepeatCount = 3;
  GenerateCentre(plain);
  GenerateCentre(overlapped);
  GenerateCentre(repeated);
  ASSERT_FALSE(plain.out.IsEmpty());
  EXPECT_FALSE(SameStitches(plain.out, overlapped.out));
  EXPECT_GT(repeated.out.GetCount(), plain.out.GetCount());
}

TEST(SatinRailColumn, RepeatCountsBelowTwoRepeatNothingAndEvenCountsAreRaised) {
  StraightRails one, two, three;
  for (Column* c : {static_cast<Column*>(&one), static_cast<Column*>(&two), static_cast<Column*>(&three)}) {
    c->parm.m_Satin.m_nNewSatin = 0;
  }
  one.parm.m_Satin.m_byRepeatCount = 1;
  two.parm.m_Satin.m_byRepeatCount = 2;
  three.parm.m_Satin.m_byRepeatCount = 3;
  StraightRails zero;
  zero.parm.m_Satin.m_nNewSatin = 0;
  zero.parm.m_Satin.m_byRepeatCount = 0;
  GenerateRails(one);
  GenerateRails(two);
  GenerateRails(three);
  GenerateRails(zero);
  ASSERT_FALSE(one.out.IsEmpty());
  EXPECT_TRUE(SameStitches(zero.out, one.out));
  EXPECT_TRUE(SameStitches(two.out, three.out));
  EXPECT_GT(two.out.GetCount(), one.out.GetCount());
}

TEST(SatinRailColumn, WithSequinsTheColumnIsEnteredAtItsEndAndNotRepeated) {
  LentSchemes schemes;
  StraightRails plain, repeated;
  for (Column* c : {static_cast<Column*>(&plain), static_cast<Column*>(&repeated)}) {
    c->parm.m_Satin.m_nNewSatin = 0;
    c->StartEnd({0, 0}, {100, 0});
    schemes.Sequins(c->settings, {1});
  }
  repeated.parm.m_Satin.m_byRepeatCount = 3;
  repeated.parm.m_Satin.m_byOverlapExit = 4;
  GenerateRails(plain);
  GenerateRails(repeated);
  ASSERT_FALSE(plain.out.IsEmpty());
  EXPECT_TRUE(SameStitches(plain.out, repeated.out));
}

TEST(SatinRailColumn, WithUnderlayTheCoverStartsAtTheEndNearerTheUnderlaysLastPoint) {
  for (XY start : {XY{0, 0}, XY{200, 40}}) {
    StraightRails bare, underlaid;
    for (Column* c : {static_cast<Column*>(&bare), static_cast<Column*>(&underlaid)}) {
      c->parm.m_Satin.m_nNewSatin = 0;
      c->parm.m_Satin.m_nCentreUnderlay = 0;  // the whole column in one part, no travel runs
      c->StartEnd(start, start);
    }
    underlaid.settings.m_Underlay.m_bOn = 1;
    underlaid.settings.m_Underlay.m_bContour = 1;
    GenerateRails(bare);
    GenerateRails(underlaid);
    const auto cover = PointsOf(bare.out);
    const auto all = PointsOf(underlaid.out);
    ASSERT_GT(all.size(), cover.size());
    const std::size_t underlayCount = all.size() - cover.size();
    const XY last = all[underlayCount - 1];
    const auto distance = [&last](XY p) { return std::hypot(p.x - last.x, p.y - last.y); };
    const bool reversed = distance(cover.back()) < distance(cover.front());
    for (std::size_t k = 0; k < cover.size(); ++k) {
      const XY want = reversed ? cover[cover.size() - 1 - k] : cover[k];
      EXPECT_NEAR(all[underlayCount + k].x, want.x, 1e-9);
      EXPECT_NEAR(all[underlayCount + k].y, want.y, 1e-9);
    }
  }
}

TEST(SatinRailColumn, TheRailGroupsOfTheInputKeepTheirPoints) {
  for (bool threePoints : {false, true}) {
    StraightRails column;
    // Three points a rail are written back into the input where they stand; two are left alone.
    if (!threePoints) {
      column.input.RemoveAt(column.input.FindIndex(4));
      column.input.RemoveAt(column.input.FindIndex(1));
    }
    const DesignPointList before = column.input;
    const POSITION second = column.input.FindIndex(1);
    GenerateRails(column);
    ASSERT_EQ(column.input.GetCount(), before.GetCount());
    EXPECT_EQ(column.input.FindIndex(1), second);
    POSITION a = column.input.GetHeadPosition(), b = before.GetHeadPosition();
    while (a != nullptr) {
      const tagsu_dPOINT& x = column.input.GetNext(a);
      const tagsu_dPOINT& y = before.GetNext(b);
      EXPECT_TRUE(x.x == y.x && x.y == y.y && x.kind == y.kind && x.mark == y.mark);
    }
  }
}

TEST(SatinRailColumn, ARailSplitCutsTheOutlineIntoTheRails) {
  Column column(GeometryKind::OppositeEdge);
  column.parm.m_Satin.m_nNewSatin = 0;
  column.input = Closed({{0, 0}, {200, 0}, {200, 40}, {0, 40}});
  GenerateRails(column, 0x00030001);  // the rails run from point 1 to point 3 and back round
  ASSERT_FALSE(column.out.IsEmpty());
  for (const tagSTITCH_PT& s : column.out) {
    EXPECT_GE(s.y, -1e-6);
    EXPECT_LE(s.y, 40 + 1e-6);
  }
}

TEST(Satin19RailColumn, TheDenseRailEffectSamplesEveryTenthOfAMillimetreWhateverTheSpacing) {
  StraightRails coarse(GeometryKind::OppositeEdge, StitchType::Zigzag), fine(GeometryKind::OppositeEdge, StitchType::Zigzag);
  for (Column* c : {static_cast<Column*>(&coarse), static_cast<Column*>(&fine)}) c->settings.m_Degrade.m_bOn = 1;
  coarse.parm.m_Zigzag.m_dSpacing = 2.0;
  fine.parm.m_Zigzag.m_dSpacing = 0.3;
  GenerateSatin19RailColumn(coarse.geometry, coarse.out, coarse.parm, coarse.input, coarse.settings, 0);
  GenerateSatin19RailColumn(fine.geometry, fine.out, fine.parm, fine.input, fine.settings, 0);
  ASSERT_FALSE(coarse.out.IsEmpty());
  EXPECT_TRUE(SameStitches(coarse.out, fine.out));
}

}  // namespace
}  // namespace kuv
