#include "kuv/stitch/dispatch/column_entries.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/geometry/fills/direction_tatami.h"
#include "kuv/geometry/fills/tatami_boundaries.h"
#include "kuv/geometry/paths/outline_polylines.h"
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
  StraightPath path(StitchType::Zigzag);
  StraightRails opposite(GeometryKind::OppositeEdge, StitchType::Zigzag);
  StraightRails twin(GeometryKind::DoubleEdge, StitchType::Zigzag);
  for (Column* c : {static_cast<Column*>(&path), static_cast<Column*>(&opposite), static_cast<Column*>(&twin)}) {
    c->settings.m_AutoJump.m_dMaxLength = 1.0;  // long stitches become jumps, which the request then clears
    GenerateObjectStitches(c->settings, c->parm, nullptr, c->out, &c->input, c->geometry, 0, nullptr, nullptr, 0,
                           nullptr);
    ASSERT_FALSE(c->out.IsEmpty()) << int(c->geometry.m_byGeomKind);
    for (const tagSTITCH_PT& s : c->out) EXPECT_EQ(s.subCode, 0) << int(c->geometry.m_byGeomKind);
  }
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

// Boundaries the test owns, each made with a copy of `points`.
struct BoundaryList {
  TatamiBoundaryList list;
  BoundaryList() = default;
  BoundaryList(const BoundaryList&) = delete;
  BoundaryList& operator=(const BoundaryList&) = delete;
  ~BoundaryList() { ClearTatamiBoundaries(list); }
  tagTatamiBoundary& Add(INT shapeKind, const DesignPointList* points) {
    auto* boundary = new tagTatamiBoundary();
    list.Add(boundary);
    boundary->shapeKind = shapeKind;
    if (points != nullptr) boundary->points = new DesignPointList(*points);
    return *boundary;
  }
};

TEST(ColumnEntries, EdgeToolsGiveEllipseAndRectangleBoundariesTheirMissingPolyline) {
  DesignPointList curve = Polyline({{0, 0}, {30, 60}, {70, 60}, {100, 0}});
  curve.GetHead().kind = 1;  // one Bezier group
  DesignPointList flattened;
  OutlineToPolyline(curve, flattened, 0.5, 1);
  ASSERT_GT(flattened.GetCount(), curve.GetCount());
  const DesignPointList kept = Polyline({{5, 5}, {6, 6}});

  const struct {
    ToolSubtype subtype;
    GeometryKind kind;
  } tools[] = {{ToolSubtype::OppositeEdgeColumn, GeometryKind::OppositeEdge},
               {ToolSubtype::DoubleEdgeColumn, GeometryKind::DoubleEdge}};
  for (const auto& tool : tools) {
    BoundaryList boundaries;
    tagTatamiBoundary& ellipse = boundaries.Add(kBoundaryEllipse, &curve);
    ellipse.flag = 1;  // closed
    tagTatamiBoundary& rectangle = boundaries.Add(kBoundaryRectangle, &curve);
    tagTatamiBoundary& already = boundaries.Add(kBoundaryEllipse, &curve);
    already.flatPoints = new DesignPointList(kept);
    DesignPointList* const alreadyList = already.flatPoints;
    tagTatamiBoundary& pointless = boundaries.Add(kBoundaryRectangle, nullptr);
    std::vector<tagTatamiBoundary*> others;
    for (INT kind : {0, 3, INT(kBoundaryPolygon), INT(kBoundarySpiral)}) {
      others.push_back(&boundaries.Add(kind, &curve));
    }

    tagDocEditState state;
    state.m_bySubtype = BYTE(tool.subtype);
    state.m_pSubtypeArray = &boundaries.list;
    StraightRails column(tool.kind);
    GenerateObjectStitches(column.settings, column.parm, &state, column.out, &column.input, column.geometry, 0,
                           nullptr, nullptr, 0, nullptr);
    ExpectPoints(PointsOf(column.out), {{0, 0}});  // no stitches of their own

    ASSERT_NE(ellipse.flatPoints, nullptr);
    ExpectPoints(PointsOf(*ellipse.flatPoints), PointsOf(flattened));
    DesignPointList open;
    OutlineToPolyline(curve, open, 0.5, 0);
    ASSERT_NE(rectangle.flatPoints, nullptr);
    ExpectPoints(PointsOf(*rectangle.flatPoints), PointsOf(open));
    EXPECT_EQ(already.flatPoints, alreadyList);
    ExpectPoints(PointsOf(*already.flatPoints), PointsOf(kept));
    EXPECT_EQ(pointless.flatPoints, nullptr);
    for (const tagTatamiBoundary* other : others) EXPECT_EQ(other->flatPoints, nullptr) << other->shapeKind;
    ExpectPoints(PointsOf(*ellipse.points), PointsOf(curve));
  }

  // Without boundaries, or without an editing state, there is nothing to do.
  tagDocEditState bare;
  StraightRails column;
  GenerateStitchesKind5Subtype34(&bare, column.input, column.geometry);
  GenerateStitchesKind6Subtype35(column.geometry, nullptr);
}

}  // namespace
}  // namespace kuv
