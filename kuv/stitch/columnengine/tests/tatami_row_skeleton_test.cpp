#include "kuv/stitch/columnengine/tatami_row_skeleton.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/parm/parm_set.h"

namespace kuv::columnengine {
namespace {

tagsu_dPOINT Pt(double x, double y) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  return p;
}

// Rungs 10 apart along y, each from the first rail (x = slant * i) to the second (x = 100 + slant * i); the
// outer rails hold the same rails at half the spacing.
struct Column {
  Column(int rungs, double slant) {
    for (int i = 0; i < rungs; ++i) {
      first.AddTail(Pt(slant * i, 10.0 * i));
      second.AddTail(Pt(100 + slant * i, 10.0 * i));
    }
    for (int j = 0; j <= 2 * (rungs - 1); ++j) {
      outerFirst.AddTail(Pt(slant * j / 2, 5.0 * j));
      outerSecond.AddTail(Pt(100 + slant * j / 2, 5.0 * j));
    }
  }
  DesignPointList first, second, outerFirst, outerSecond;
};

struct Skeleton {
  StitchPointList run1, run2;
  CList<double, double> phases1, phases2;
};

tagStitchParmSet TatamiSet(BYTE stitchType, BYTE tip) {
  tagStitchParmSet set;
  set.m_byStitchType = stitchType;
  EnsureRecord(stitchType == 20 ? set.m_pCurveTatami : set.m_pTatami).m_byTipType = tip;
  return set;
}

Skeleton Build(const Column& column, const tagStitchParmSet& set, RailEntryExit entryExit, BYTE plain) {
  Skeleton s;
  BuildTatamiRowSkeleton(column.first, column.second, column.outerFirst, column.outerSecond, set, entryExit, s.run1,
                         s.phases1, s.run2, s.phases2, plain);
  return s;
}

RailEntryExit WholeBlock(int lastRung) {
  RailEntryExit range;
  range.firstEntry = 0;
  range.secondExit = lastRung;
  return range;
}

std::vector<double> Values(const CList<double, double>& list) { return {list.begin(), list.end()}; }

TEST(RowStartShift, IsZeroAlongParallelRailsWithSquareRungs) {
  EXPECT_EQ(RowStartShift(Pt(0, 10), Pt(100, 10), Pt(100, 0), Pt(0, 0)), 0);
  EXPECT_EQ(RowStartShift(Pt(0, 0), Pt(100, 0), Pt(100, 0), Pt(0, 0)), 0);  // the start on the reference's start
  EXPECT_DOUBLE_EQ(RowStartShift(Pt(3, 10), Pt(103, 10), Pt(100, 0), Pt(0, 0)), 3);
  // Coincident row ends measure along +x.
  EXPECT_DOUBLE_EQ(RowStartShift(Pt(5, 10), Pt(5, 10), Pt(100, 0), Pt(0, 0)), 195);

  for (BYTE tip : {BYTE(0), BYTE(2)}) {
    const Skeleton s = Build(Column(6, 0), TatamiSet(20, tip), WholeBlock(5), 0);
    ASSERT_FALSE(s.phases1.IsEmpty());
    for (double shift : Values(s.phases1)) EXPECT_NEAR(shift, 0, 1e-12) << int(tip);
  }
}

TEST(BuildTatamiRowSkeleton, ASlantingColumnShiftsEveryRowBySlantOrHalfOfIt) {
  const double slant = 4;
  const Skeleton pointed = Build(Column(5, slant), TatamiSet(20, 2), WholeBlock(4), 0);
  const std::vector<double> rows = Values(pointed.phases1);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0], 0);
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_NEAR(rows[i], slant, 1e-9) << i;

  const Skeleton chisel = Build(Column(5, slant), TatamiSet(20, 0), WholeBlock(4), 0);
  const std::vector<double> withReturns = Values(chisel.phases1);
  ASSERT_EQ(withReturns.size(), 9u);  // five rows and four return rows
  for (std::size_t i = 1; i < withReturns.size(); ++i) EXPECT_NEAR(withReturns[i], slant / 2, 1e-9) << i;
  // Return rows run from the second rail back to the first.
  std::vector<tagSTITCH_PT> points(chisel.run1.begin(), chisel.run1.end());
  ASSERT_EQ(points.size(), 18u);
  EXPECT_EQ(points[0].x, 0);
  EXPECT_EQ(points[1].x, 100);
  EXPECT_NEAR(points[2].x, 100 + slant / 2, 1e-9);
  EXPECT_NEAR(points[2].y, 5, 1e-9);
  EXPECT_NEAR(points[3].x, slant / 2, 1e-9);
  EXPECT_EQ(points[0].role, 6);
  EXPECT_EQ(points[0].angle, kStitchAngleUnset);
}

TEST(BuildTatamiRowSkeleton, AnExitAtTheLastRungKeepsEveryRowInTheFirstRun) {
  const Skeleton s = Build(Column(4, 0), TatamiSet(20, 1), WholeBlock(3), 0);
  EXPECT_EQ(s.run1.GetCount(), 4 * 2 + 3 * 2);
  EXPECT_TRUE(s.run2.IsEmpty());
  EXPECT_EQ(s.phases2.GetCount(), 1);  // the last row's shift stays
}

TEST(BuildTatamiRowSkeleton, EntryAndExitAtTheFirstRungPutEveryRowInTheSecondRun) {
  RailEntryExit atStart;
  atStart.firstEntry = 0;
  atStart.firstExit = 0;
  const Skeleton s = Build(Column(4, 0), TatamiSet(20, 2), atStart, 0);
  ASSERT_EQ(s.run1.GetCount(), 1);
  EXPECT_EQ(s.run1.GetHead().x, 0);
  EXPECT_EQ(s.run1.GetHead().y, 0);
  // Rows in reverse order, each read from its end.
  const std::vector<tagSTITCH_PT> run2(s.run2.begin(), s.run2.end());
  ASSERT_EQ(run2.size(), 8u);
  EXPECT_EQ(run2[0].x, 100);
  EXPECT_EQ(run2[0].y, 30);
  EXPECT_EQ(run2[7].x, 0);
  EXPECT_EQ(run2[7].y, 0);
}

TEST(BuildTatamiRowSkeleton, OnlyTatamiStitchTypesOrAPlainColumnGiveRows) {
  tagStitchParmSet line = TatamiSet(4, 0);
  line.m_byStitchType = 12;
  EXPECT_TRUE(Build(Column(4, 0), line, WholeBlock(3), 0).run1.IsEmpty());
  // A plain column reads the tip whatever the stitch type; the pointed tip counts as square (with return rows).
  tagStitchParmSet plain = TatamiSet(4, 2);
  plain.m_byStitchType = 12;
  EXPECT_EQ(Build(Column(4, 0), plain, WholeBlock(3), 1).run1.GetCount(), 14);
  EXPECT_EQ(Build(Column(4, 0), TatamiSet(20, 2), WholeBlock(3), 0).run1.GetCount(), 8);
  // Without the record nothing comes.
  tagStitchParmSet none;
  none.m_byStitchType = 20;
  EXPECT_TRUE(Build(Column(4, 0), none, WholeBlock(3), 1).run1.IsEmpty());
  // Texture columns use the chisel tip without a record.
  tagStitchParmSet texture;
  texture.m_byStitchType = 11;
  EXPECT_EQ(Build(Column(4, 0), texture, WholeBlock(3), 0).run1.GetCount(), 14);
}

}  // namespace
}  // namespace kuv::columnengine
