#include "kuv/stitch/dispatch/column_entries.h"

#include <gtest/gtest.h>

#include "kuv/geometry/fills/direction_tatami.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/object_codes.h"
#include "kuv/stitch/columns/fill_columns.h"
#include "kuv/stitch/columns/satin_columns.h"
#include "kuv/stitch/columns/segmented_columns.h"
#include "kuv/stitch/columns/tests/column_test_util.h"
#include "kuv/stitch/dispatch/stitch_dispatch.h"
#include "kuv/stitch/dispatch/type20_parameters.h"

namespace kuv {
namespace {

using namespace test;

void Cuts(tagRailDivide& divide, int first, int second) {
  for (int i = 0; i < first; ++i) divide.m_FirstRailIndices.Add(WORD(i));
  for (int i = 0; i < second; ++i) divide.m_SecondRailIndices.Add(WORD(i));
}

bool Kind5(Column& c, tagRailDivide* divide) {
  return GenerateStitchesKind5(c.input, c.out, divide, nullptr, c.geometry, c.settings, c.parm, 0);
}

TEST(ColumnEntries, AFigureOfFivePointsIsCrossedAndOneOfFourFallsBackToItsFirstPoint) {
  for (bool five : {false, true}) {
    Column figure(GeometryKind::Figure);
    figure.input = five ? Closed({{10, 10}, {35, 10}, {35, 35}, {10, 35}}) : Polyline({{10, 10}, {35, 10}, {35, 35}, {10, 35}});
    GenerateObjectStitches(figure.settings, figure.parm, nullptr, figure.out, &figure.input, figure.geometry, 0,
                           nullptr, nullptr, 0, nullptr);
    if (five) {
      EXPECT_EQ(figure.out.GetCount(), 26);  // 10 mm round at 0.4 mm: 25 steps
    } else {
      ExpectPoints(PointsOf(figure.out), {{10, 10}});
    }
  }
}

TEST(ColumnEntries, RailCutsOfTwoOnBothRailsMakeASegmentedColumn) {
  const struct {
    int first, second;
    bool segmented;
  } cases[] = {{2, 3, true}, {1, 3, false}, {3, 1, false}};
  for (const auto& c : cases) {
    StraightRails column;
    column.parm.m_byStitchType = BYTE(StitchType::Satin);
    column.parm.m_Satin.m_nNewSatin = 0;
    tagRailDivide divide;
    Cuts(divide, c.first, c.second);
    Kind5(column, &divide);
    StraightRails expected;
    expected.parm.m_byStitchType = BYTE(StitchType::Satin);
    expected.parm.m_Satin.m_nNewSatin = 0;
    if (c.segmented) {
      GenerateSegmentedRailColumn(expected.parm.m_byStitchType, expected.input, expected.geometry, expected.settings,
                                  expected.parm, expected.out, divide);
    } else {
      GenerateSatinRailColumn(expected.geometry, expected.settings, expected.input, expected.parm, expected.out, 0);
    }
    EXPECT_FALSE(column.out.IsEmpty());
    EXPECT_TRUE(SameStitches(column.out, expected.out)) << c.first << " " << c.second;
  }
}

TEST(ColumnEntries, TheOverrideOptionSewsADividedColumnAsTatamiOrSatin) {
  for (BYTE option : {0, 1}) {
    for (BYTE satin : {0, 1}) {
      ScopedValue<BYTE> override(g_byColumnOverride, option);
      StraightRails column;
      column.parm.m_byStitchType = BYTE(StitchType::Running);
      column.parm.m_Satin.m_nNewSatin = 0;
      tagRailDivide divide;
      divide.m_nSplitOverride = 0x00020001;
      divide.m_bSatinColumn = satin;
      Kind5(column, &divide);

      StraightRails expected;
      expected.parm.m_Satin.m_nNewSatin = 0;
      if (option == 0) {
        expected.parm.m_byStitchType = BYTE(StitchType::Running);
        Kind5(expected, nullptr);
      } else if (satin) {
        expected.parm.m_byStitchType = BYTE(StitchType::Satin);
        GenerateSatinRailColumn(expected.geometry, expected.settings, expected.input, expected.parm, expected.out, 0);
      } else {
        expected.parm.m_byStitchType = BYTE(StitchType::Tatami);
        GenerateTatamiRailColumn(expected.parm, expected.out, expected.input, expected.geometry, expected.settings,
                                 divide.m_nSplitOverride);
      }
      EXPECT_TRUE(SameStitches(column.out, expected.out)) << int(option) << " " << int(satin);
      EXPECT_FALSE(column.out.IsEmpty());
    }
  }
}

TEST(ColumnEntries, StitchType20OnRailsNeedsTheGuideLineOfTheCompoundFill) {
  DesignPointList guide = Polyline({{0, -10}, {200, 50}});
  tagDocEditState state;
  for (bool withGuide : {false, true}) {
    StraightRails column(GeometryKind::OppositeEdge, StitchType::CurveTatami);
    state.m_pType20Points = withGuide ? &guide : nullptr;
    GenerateStitchesKind5(column.input, column.out, nullptr, &state, column.geometry, column.settings, column.parm,
                          0);
    StitchPointList expected;
    if (withGuide) {
      tagStitchParmSet parameters;
      Type20Parameters(column.parm, parameters);
      FillColumnTatamiAlongLine(column.input, column.geometry.m_GroupInfo, parameters, expected, guide);
      ASSERT_FALSE(expected.IsEmpty());
    }
    EXPECT_TRUE(SameStitches(column.out, expected)) << withGuide;
  }
}

TEST(ColumnEntries, OnlyStitchType19AsksForTheJumpMarksToBeCleared) {
  StraightPath path;
  path.parm.m_byStitchType = BYTE(StitchType::Zigzag);
  EXPECT_TRUE(GenerateStitchesKind4(path.parm, path.settings, path.input, nullptr, path.geometry, path.out));
  for (GeometryKind kind : {GeometryKind::OppositeEdge, GeometryKind::DoubleEdge}) {
    StraightRails rails(kind);
    rails.parm.m_byStitchType = BYTE(StitchType::Zigzag);
    EXPECT_TRUE(Kind5(rails, nullptr));
    EXPECT_FALSE(rails.out.IsEmpty());
    StraightRails segmented(kind);
    segmented.parm.m_byStitchType = BYTE(StitchType::Zigzag);
    tagRailDivide divide;
    Cuts(divide, 2, 2);
    EXPECT_FALSE(Kind5(segmented, &divide));
  }
  StraightPath satin;
  satin.parm.m_byStitchType = BYTE(StitchType::Satin);
  EXPECT_FALSE(GenerateStitchesKind4(satin.parm, satin.settings, satin.input, nullptr, satin.geometry, satin.out));
}

TEST(ColumnEntries, TheDispatcherClearsTheJumpMarksOfAType19Column) {
  StraightRails rails;
  rails.parm.m_byStitchType = BYTE(StitchType::Zigzag);
  rails.settings.m_AutoJump.m_dMaxLength = 1.0;  // long stitches become jumps, which the request then clears
  GenerateObjectStitches(rails.settings, rails.parm, nullptr, rails.out, &rails.input, rails.geometry, 0, nullptr,
                         nullptr, 0, nullptr);
  ASSERT_FALSE(rails.out.IsEmpty());
  for (const tagSTITCH_PT& s : rails.out) EXPECT_EQ(s.subCode, 0);
}

TEST(ColumnEntries, StitchTypesWithoutAColumnWorkerGiveTheFirstInputPoint) {
  for (int type : {2, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18}) {
    for (GeometryKind kind : {GeometryKind::CentreLine, GeometryKind::OppositeEdge, GeometryKind::DoubleEdge}) {
      StraightRails column(kind);
      column.parm.m_byStitchType = BYTE(type);
      GenerateObjectStitches(column.settings, column.parm, nullptr, column.out, &column.input, column.geometry, 0,
                             nullptr, nullptr, 0, nullptr);
      ExpectPoints(PointsOf(column.out), {{0, 0}});
    }
  }
}

}  // namespace
}  // namespace kuv
