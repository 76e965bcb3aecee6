#include "kuv/stitch/regions/skeleton_tatami_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/dispatch/tests/generation_test_util.h"
#include "platform/base/crand.h"

namespace kuv {
namespace {

using namespace test;

Sk_Point V(double x, double y, BYTE kind = 1, INT id = 0) {
  Sk_Point p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.vertexId = id;
  return p;
}

class SkeletonTatami : public ::testing::Test {
 protected:
  SkeletonTatami() {
    parm.m_Tatami.m_byOffsetType = 0;
    parm.m_Tatami.m_dOffsetA = parm.m_Tatami.m_dOffsetB = 0;
  }
  ~SkeletonTatami() override {
    for (Sk_DirLine& line : lines) delete line.points;
    for (Sk_Region& region : regions) {
      delete region.rows;
      delete region.rowStarts;
      delete region.rowEnds;
      delete region.vertexTable;
      delete region.neighbours;
    }
  }

  SkPointList* AddLine(INT index, std::initializer_list<Sk_Point> points) {
    auto* list = new SkPointList;
    for (const Sk_Point& p : points) list->AddTail(p);
    lines.AddTail(Sk_DirLine{index, list});
    return list;
  }
  // A sub-region whose rows run along the whole of the given lines.
  void AddRegion(BYTE id, BYTE type, const std::vector<std::pair<INT, SkPointList*>>& rows) {
    Sk_Region region;
    region.id = id;
    region.type = type;
    region.rows = new CList<Sk_Row, Sk_Row>;
    region.rowStarts = new CList<POSITION, POSITION>;
    region.rowEnds = new CList<POSITION, POSITION>;
    region.vertexTable = new CList<BYTE, BYTE>;
    region.neighbours = new CList<BYTE, BYTE>;
    for (const auto& [index, list] : rows) {
      region.rows->AddTail(Sk_Row{index, list});
      region.rowStarts->AddTail(list->GetHeadPosition());
      region.rowEnds->AddTail(list->GetTailPosition());
    }
    regions.AddTail(region);
  }
  void Fill() { SkeletonTatamiFill(settings, parm, regions, lines, out); }

  tagEffectParamBlock settings;
  tagStitchParamBlock parm;
  SkRegionList regions;
  SkDirLineList lines;
  StitchPointList out;
};

TEST_F(SkeletonTatami, EmptyListsAppendNothing) {
  out.AddTail(Stitch(1, 2));
  Fill();
  ExpectPoints(PointsOf(out), {{1, 2}});
}

TEST(SkeletonPhases, SlantOfNinetyAndAOneEntryTableKeepTheGrid) {
  tagStitchParamBlock parm;
  SkPhaseValues phases;
  parm.m_Tatami.m_byOffsetType = 1;
  parm.m_Tatami.m_dSplitAngle = 90;
  ASSERT_TRUE(GetSkeletonPhaseValues(parm, 40, phases));
  EXPECT_EQ(SkeletonLinePhase(phases, 0, true), 0);
  EXPECT_EQ(SkeletonLinePhase(phases, 0, false), 1);
  parm.m_Tatami.m_dSplitAngle = 45;
  parm.m_Tatami.m_dSpacing = 2;  // 20 across at 45 degrees: half of 40 along
  ASSERT_TRUE(GetSkeletonPhaseValues(parm, 40, phases));
  EXPECT_NEAR(SkeletonLinePhase(phases, 0, true), 0.5, 1e-12);

  parm.m_Tatami.m_byOffsetType = 2;
  parm.m_Tatami.m_byOffsetCount = 1;
  parm.m_Tatami.m_dOffsets[0] = 0.3;
  ASSERT_TRUE(GetSkeletonPhaseValues(parm, 40, phases));
  for (int line = 1; line < 4; ++line) {
    EXPECT_EQ(SkeletonLinePhase(phases, line % phases.count, true), 1);
    EXPECT_EQ(SkeletonLinePhase(phases, line % phases.count, false), 0);
  }
  parm.m_Tatami.m_byOffsetCount = 3;
  parm.m_Tatami.m_dOffsets[1] = 0.1;
  parm.m_Tatami.m_dOffsets[2] = 0.9;
  ASSERT_TRUE(GetSkeletonPhaseValues(parm, 40, phases));
  EXPECT_NEAR(SkeletonLinePhase(phases, 1, true), 0.2, 1e-12);   // 1 - (0.1 - 0.3)
  EXPECT_NEAR(SkeletonLinePhase(phases, 1, false), 0.8, 1e-12);  // -0.2 + 1
  parm.m_Tatami.m_byOffsetCount = 0;
  EXPECT_FALSE(GetSkeletonPhaseValues(parm, 40, phases));
}

TEST_F(SkeletonTatami, NeedlePointsLineUpAcrossRowsWhenEveryLineKeepsTheGrid) {
  const struct {
    BYTE mode;
    double offset;  // A and B in mode 0, the table's one entry in mode 2
    bool aligned;
  } cases[] = {{1, 0, true}, {2, 0.3, true}, {0, 0.5, false}};
  for (const auto& c : cases) {
    parm.m_Tatami.m_byOffsetType = c.mode;
    parm.m_Tatami.m_dSplitAngle = 90;
    parm.m_Tatami.m_dOffsetA = parm.m_Tatami.m_dOffsetB = c.offset;
    parm.m_Tatami.m_byOffsetCount = 1;
    parm.m_Tatami.m_dOffsets[0] = c.offset;
    parm.m_Tatami.m_dLength = 2.5;
    SkPointList* l0 = AddLine(0, {V(0, 0, 2), V(100, 0)});
    SkPointList* l1 = AddLine(1, {V(-10, 4), V(130, 4)});
    SkPointList* l2 = AddLine(2, {V(-10, 8), V(130, 8)});
    AddRegion(1, 2, {{0, l0}, {1, l1}, {2, l2}});
    out.RemoveAll();
    Fill();
    ASSERT_GT(out.GetCount(), 12);
    bool onGrid = true;
    for (const tagSTITCH_PT& s : out) {
      if (s.role != 0) continue;
      onGrid = onGrid && std::fabs(std::remainder(s.x, 25.0)) < 1e-6;
    }
    EXPECT_EQ(onGrid, c.aligned) << int(c.mode);
    EXPECT_TRUE(lines.IsEmpty() && regions.IsEmpty());
  }
}

TEST_F(SkeletonTatami, RowsRunByTheirLineParityAndReturnRowsChooseWhatBackwardRowsCarry) {
  const std::vector<std::vector<std::pair<XY, int>>> expected = {
      {{{0, 0}, 0}, {{50, 0}, 0}, {{100, 0}, 0}, {{100, 4}, 0}, {{50, 4}, 0}, {{0, 4}, 0}},
      {{{0, 0}, 0}, {{50, 0}, 0}, {{100, 0}, 0}, {{100, 4}, 6}, {{50, 4}, 0}, {{0, 4}, 0}},
      {{{0, 0}, 0}, {{50, 0}, 0}, {{100, 0}, 0}}};
  parm.m_Tatami.m_dLength = 5;
  for (BYTE returnRows = 0; returnRows < 3; ++returnRows) {
    parm.m_Tatami.m_byTipType = returnRows;
    SkPointList* l0 = AddLine(0, {V(0, 0, 2), V(100, 0)});
    SkPointList* l1 = AddLine(1, {V(0, 4), V(100, 4)});
    AddRegion(1, 2, {{0, l0}, {1, l1}});
    out.RemoveAll();
    Fill();
    std::vector<std::pair<XY, int>> got;
    for (const tagSTITCH_PT& s : out) got.push_back({{s.x, s.y}, s.role});
    ASSERT_EQ(got.size(), expected[returnRows].size()) << int(returnRows);
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_NEAR(got[i].first.x, expected[returnRows][i].first.x, 1e-9) << int(returnRows) << " at " << i;
      EXPECT_NEAR(got[i].first.y, expected[returnRows][i].first.y, 1e-9) << int(returnRows) << " at " << i;
      EXPECT_EQ(got[i].second, expected[returnRows][i].second) << int(returnRows) << " at " << i;
    }
  }
}

TEST_F(SkeletonTatami, LinkedSubRegionsJoinByATravelOthersRetraceToTheNearestCorner) {
  parm.m_Tatami.m_dLength = 5;
  const std::vector<XY> secondRegion = {{0, 8}, {50, 8}, {100, 8}, {100, 12}, {50, 12}, {0, 12}};
  for (bool linked : {true, false}) {
    SkPointList* l0 = AddLine(0, {V(0, 0, 2, 1), V(100, 0, 1, 2)});
    SkPointList* l1 = AddLine(1, {V(0, 4, 1, 4), V(100, 4, 1, 3)});
    SkPointList* l2 = AddLine(2, {V(0, 8, 1, 5), V(100, 8, 1, 6)});
    SkPointList* l3 = AddLine(3, {V(0, 12, 1, 8), V(100, 12, 1, 7)});
    AddRegion(1, 2, {{0, l0}, {1, l1}});
    AddRegion(2, 0, {{2, l2}, {3, l3}});
    if (linked) {
      regions.GetHead().neighbours->AddTail(2);
      regions.GetHead().vertexTable->AddTail(5);
    }
    out.RemoveAll();
    Fill();
    std::vector<XY> points = PointsOf(out);
    ASSERT_GT(points.size(), secondRegion.size());
    ExpectPoints(std::vector<XY>(points.end() - secondRegion.size(), points.end()), secondRegion);
    int retraced = 0, connectors = 0;
    for (const tagSTITCH_PT& s : out) {
      retraced += s.x == 50 && s.y == 0;
      connectors += s.role == 6 && s.y == 4;
    }
    EXPECT_EQ(retraced, linked ? 1 : 2) << linked;
    EXPECT_EQ(connectors, linked ? 0 : 2) << linked;
    if (linked) {
      ExpectPoints(std::vector<XY>(points.begin(), points.end() - secondRegion.size()),
                   {{0, 0}, {50, 0}, {100, 0}, {100, 4}, {50, 4}, {0, 4}});
    }
  }
}

TEST_F(SkeletonTatami, ARandomExtensionOfOneStepShortensByHalfTheRange) {
  settings.m_ShortStitch.m_bOn = 1;
  settings.m_ShortStitch.m_byMaxCount = 1;
  settings.m_ShortStitch.m_dCriticalRatio = 2;  // R = 20
  parm.m_Tatami.m_dLength = 20;                 // no needle point inside the row
  const struct {
    BYTE mode;
    XY start, end;
  } cases[] = {{1, {10, 0}, {100, 0}}, {2, {0, 0}, {90, 0}}, {0, {10, 0}, {91, 0}}};
  for (const auto& c : cases) {
    plat::SeedRandomForTest(7);
    settings.m_ShortStitch.m_byType = c.mode;
    SkPointList* row = AddLine(0, {V(0, 0, 2), V(100, 0)});
    AddRegion(1, 2, {{0, row}});
    out.RemoveAll();
    Fill();
    ExpectPoints(PointsOf(out), {c.start, c.end});
  }
}

TEST_F(SkeletonTatami, SettingsThatCannotStepMakeNothing) {
  const auto random = [](tagEffectParamBlock& e, tagStitchParamBlock&) {
    e.m_ShortStitch.m_bOn = 1;
    e.m_ShortStitch.m_byMaxCount = 0;
  };
  const auto noLength = [](tagEffectParamBlock&, tagStitchParamBlock& p) { p.m_Tatami.m_dLength = 0; };
  const auto nanLength = [](tagEffectParamBlock&, tagStitchParamBlock& p) { p.m_Tatami.m_dLength = std::nan(""); };
  const auto noTravel = [](tagEffectParamBlock&, tagStitchParamBlock& p) { p.m_dTravelStitchLength = -1; };
  for (auto spoil : {+random, +noLength, +nanLength, +noTravel}) {
    tagEffectParamBlock effects;
    tagStitchParamBlock block;
    spoil(effects, block);
    SkPointList* row = AddLine(0, {V(0, 0, 2), V(100, 0)});
    AddRegion(1, 2, {{0, row}});
    out.RemoveAll();
    out.AddTail(Stitch(1, 2));
    SkeletonTatamiFill(effects, block, regions, lines, out);
    ExpectPoints(PointsOf(out), {{1, 2}});
    EXPECT_TRUE(lines.IsEmpty() && regions.IsEmpty());
  }
}

}  // namespace
}  // namespace kuv
