#include "kuv/stitch/columns/line_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "kuv/stitch/columnengine/outline_column.h"
#include "kuv/stitch/columns/column_steps.h"
#include "kuv/stitch/columns/satin_columns.h"
#include "kuv/stitch/columns/tests/column_test_util.h"
#include "kuv/stitch/paths/path_entries.h"
#include "platform/base/crand.h"

namespace kuv {
namespace {

using namespace test;

double MinX(const StitchPointList& list) {
  double x = 1e9;
  for (const tagSTITCH_PT& s : list) x = std::min(x, s.x);
  return x;
}
double MaxX(const StitchPointList& list) {
  double x = -1e9;
  for (const tagSTITCH_PT& s : list) x = std::max(x, s.x);
  return x;
}

TEST(EStitchCentreColumn, ItsStitchesDoNotDependOnASatinColumnMadeBefore) {
  StraightPath before, after, satin;
  before.parm.m_byStitchType = after.parm.m_byStitchType = BYTE(StitchType::EStitch);
  GenerateEStitchCentreColumn(before.settings, before.input, before.geometry, before.parm, before.out);
  satin.parm.m_byStitchType = BYTE(StitchType::Satin);
  GenerateSatinCentreColumn(nullptr, satin.input, satin.geometry, satin.settings, satin.parm, satin.out);
  GenerateEStitchCentreColumn(after.settings, after.input, after.geometry, after.parm, after.out);
  ASSERT_FALSE(before.out.IsEmpty());
  EXPECT_TRUE(SameStitches(before.out, after.out));
}

TEST(EStitchRailColumn, TheFixedExtensionWidensATwoRailColumn) {
  StraightRails plain, extended;
  extended.settings.m_Compensate.m_bOn = 1;
  GenerateEStitchRailColumn(0, plain.settings, plain.input, plain.geometry, plain.parm, plain.out);
  GenerateEStitchRailColumn(0, extended.settings, extended.input, extended.geometry, extended.parm, extended.out);
  ASSERT_EQ(plain.out.GetCount(), extended.out.GetCount());
  double plainMin = 1e9, extendedMin = 1e9;
  for (const tagSTITCH_PT& s : plain.out) plainMin = std::min(plainMin, s.y);
  for (const tagSTITCH_PT& s : extended.out) extendedMin = std::min(extendedMin, s.y);
  EXPECT_NEAR(plainMin - extendedMin, 1.7, 1e-6);
}

TEST(EStitchCentreColumn, TheFixedExtensionOnlyWidensThePathAndIsNotAddedToTheRails) {
  // The widened path takes the extension into its side widths, as for every widened column; unlike two rails
  // (TheFixedExtensionWidensATwoRailColumn) the sampled rails get no second extension on top.
  StraightPath extended, wider;
  extended.settings.m_Compensate.m_bOn = 1;
  ASSERT_EQ(extended.settings.m_Compensate.m_byType, 0);  // both sides
  wider.geometry.m_Midline.m_dWidth += 2 * extended.settings.m_Compensate.m_dValue;
  for (Column* c : {static_cast<Column*>(&extended), static_cast<Column*>(&wider)}) {
    c->parm.m_byStitchType = BYTE(StitchType::EStitch);
    GenerateEStitchCentreColumn(c->settings, c->input, c->geometry, c->parm, c->out);
  }
  ASSERT_FALSE(extended.out.IsEmpty());
  ExpectPoints(PointsOf(extended.out), PointsOf(wider.out), 1e-9);
}

TEST(OutlineColumns, TheFixedExtensionLengthensOpenColumnsByItsSide) {
  const struct {
    BYTE side;
    double lengthened, lengthenedEnd;
  } cases[] = {{0, 1.7, 1.7}, {1, 1.7, 0}, {2, 0, 1.7}, {3, 0, 0}};
  for (const auto& c : cases) {
    StraightPath path;
    StraightRails rails;
    rails.MarkClosed();  // two rails are lengthened whatever the closed flag says
    for (Column* column : {static_cast<Column*>(&path), static_cast<Column*>(&rails)}) {
      column->settings.m_Compensate.m_bOn = 1;
      column->settings.m_Compensate.m_byType = c.side;
    }
    GenerateOutlineCentreColumn(path.geometry, path.settings, path.input, path.parm, path.out);
    GenerateOutlineRailColumn(rails.geometry, rails.settings, rails.parm, rails.out, rails.input);
    EXPECT_NEAR(MinX(path.out), -c.lengthened, 1e-6) << int(c.side);
    EXPECT_NEAR(MinX(rails.out), -c.lengthened, 1e-6) << int(c.side);
    EXPECT_NEAR(MaxX(path.out), 200 + c.lengthenedEnd, 1e-6) << int(c.side);
    EXPECT_NEAR(MaxX(rails.out), 200 + c.lengthenedEnd, 1e-6) << int(c.side);
  }
}

TEST(OutlineCentreColumn, AClosedPathIsNotLengthened) {
  Column loop(GeometryKind::CentreLine);
  loop.input = Closed({{0, 0}, {200, 0}, {200, 200}, {0, 200}});
  loop.MarkClosed();
  loop.settings.m_Compensate.m_bOn = 1;
  plat::crt_srand(7);  // the stitch lengths vary at random
  GenerateOutlineCentreColumn(loop.geometry, loop.settings, loop.input, loop.parm, loop.out);

  DesignPointList rail1, rail2;
  columns::SampleCentreLineRails(loop.input, loop.geometry, loop.settings, columns::kDefaultSmoothing, 4, rail1,
                                 rail2);
  StitchPointList expected;
  plat::crt_srand(7);
  columnengine::ComputeOutlineColumn(rail1, rail2, expected, loop.settings, loop.parm);
  ASSERT_FALSE(expected.IsEmpty());
  EXPECT_TRUE(SameStitches(loop.out, expected));
}

TEST(OutlineRailColumn, SelectedRailPointsMakeNoCorners) {
  StraightRails plain, selected;
  for (tagsu_dPOINT& p : selected.input) p.mark = 1;
  plat::crt_srand(7);  // the stitch lengths vary at random
  GenerateOutlineRailColumn(plain.geometry, plain.settings, plain.parm, plain.out, plain.input);
  plat::crt_srand(7);
  GenerateOutlineRailColumn(selected.geometry, selected.settings, selected.parm, selected.out, selected.input);
  ASSERT_FALSE(plain.out.IsEmpty());
  EXPECT_TRUE(SameStitches(plain.out, selected.out));
}

TEST(StraightCentreColumn, AClosedPathStartsNearTheStitchStartPoint) {
  for (XY start : {XY{200, 100}, XY{0, 150}}) {
    Column loop(GeometryKind::CentreLine);
    loop.input = Closed({{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    loop.MarkClosed();
    loop.StartEnd(start, start);
    GenerateStraightCentreColumn(loop.input, loop.settings, loop.out, loop.geometry, loop.parm);
    ASSERT_FALSE(loop.out.IsEmpty());
    const tagSTITCH_PT& first = loop.out.GetHead();
    EXPECT_LT(std::hypot(first.x - start.x, first.y - start.y), 20) << start.x << "," << start.y;
  }
}

TEST(StraightRailColumn, ItStartsAtTheRungNearestTheStartPoint) {
  StraightRails column;
  column.MarkClosed();
  column.StartEnd({200, 0}, {200, 0});
  GenerateStraightRailColumn(0, column.out, column.parm, column.input, column.geometry);
  ASSERT_FALSE(column.out.IsEmpty());
  EXPECT_NEAR(column.out.GetHead().x, 200, 1e-6);
}

TEST(RunningOnRails, WithoutASecondGroupTheFirstIsSewnAsAClosedPath) {
  Column column(GeometryKind::OppositeEdge);
  column.Rail({{0, 0}, {100, 0}, {100, 100}});
  column.parm.m_byStitchType = BYTE(StitchType::Running);
  GenerateRunningOnRails(column.settings, column.parm, column.input, column.geometry, column.out);

  tagGroupParamBlock closed;
  closed.m_byGeomKind = column.geometry.m_byGeomKind;
  closed.m_byFlags[kGeometryClosedFlag] = 1;
  StitchPointList expected;
  GenerateRunningStitchesCal(nullptr, column.input, nullptr, closed, column.settings, column.parm, expected, 0);
  ASSERT_FALSE(expected.IsEmpty());
  EXPECT_TRUE(SameStitches(column.out, expected));
  // It runs back to its first point.
  EXPECT_NEAR(column.out.GetTail().x, 0, 1e-6);
  EXPECT_NEAR(column.out.GetTail().y, 0, 1e-6);
}

TEST(RunningOnRails, TheSecondGroupFollowsTheFirst) {
  StraightRails column;
  column.parm.m_byStitchType = BYTE(StitchType::Running);
  GenerateRunningOnRails(column.settings, column.parm, column.input, column.geometry, column.out);
  ASSERT_FALSE(column.out.IsEmpty());
  bool reachedSecond = false;
  for (const tagSTITCH_PT& s : column.out) reachedSecond = reachedSecond || s.y == 40;
  EXPECT_TRUE(reachedSecond);
}

}  // namespace
}  // namespace kuv
