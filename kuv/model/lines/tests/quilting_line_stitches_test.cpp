#include "kuv/model/lines/quilting_line_stitches.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "kuv/model/lines/line_stitch_computation.h"
#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/model/parm/default_table.h"

namespace kuv {
namespace {

using test::LineObject;
using test::SetStitches;
using test::PathOf;
using test::Polyline;
using test::Stitch;
using test::Xs;

std::vector<BYTE> Jumps(const StitchPointList& list) {
  std::vector<BYTE> jumps;
  for (const tagSTITCH_PT& s : list) jumps.push_back(s.subCode);
  return jumps;
}

class QuiltingLink : public ::testing::Test {
 protected:
  QuiltingLink() : link(ObjectType::None, ObjectKind::None) {
    link.host = &host;
    host.data.m_Parm.m_OuterLine.m_dJumpLength = 1.0;  // a step of 10 design units
    link.data.m_LastStitch.x = 0;
    link.data.m_RunEndStitch.x = 100;
  }
  void Compute() { ComputeQuiltingLineStitches(link.data, ctx, nullptr); }

  tagDocEditState ctx;
  LineObject host;
  LineObject link;
};

TEST_F(QuiltingLink, ALinkTenStepsLongGetsItsNineInnerPointsAsJumps) {
  Compute();
  EXPECT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 80, 90}));
  EXPECT_EQ(Jumps(link.data.m_StitchList), std::vector<BYTE>(9, 1));
}

TEST_F(QuiltingLink, ALinkShorterThanAStepGetsOneJumpAtItsStart) {
  link.data.m_LastStitch.x = 95;
  Compute();
  EXPECT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{95}));
  EXPECT_EQ(Jumps(link.data.m_StitchList), std::vector<BYTE>{1});
}

TEST_F(QuiltingLink, WithoutAHostTheStepIsTwoAndAHalfMillimetres) {
  link.host = nullptr;
  Compute();
  EXPECT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{25, 50, 75}));
}

TEST_F(QuiltingLink, AnEntryLinkKeepsWhatItHas) {
  link.entry = true;
  SetStitches(link.data, {Stitch(1, 1)});
  Compute();
  EXPECT_EQ(Xs(link.data.m_StitchList), (std::vector<double>{1}));
}

TEST(QuiltingRuns, CornerModeZeroMakesEveryPointAStitch) {
  const double bend = 100 + 100 * std::cos(std::numbers::pi / 6);  // the path turns by 30 degrees: 150 at the corner
  const DesignPointList gentle = Polyline({{0, 0}, {100, 0}, {bend, 50}});
  const DesignPointList corner = Polyline({{0, 0}, {100, 0}, {100, 100}});
  struct Case {
    const char* name;
    const DesignPointList& path;
    BYTE mode;
    size_t stitches;
  };
  for (const Case& c : {Case{"every point", gentle, 0, 3}, Case{"150 degrees runs on", gentle, 1, 2},
                        Case{"90 degrees ends the piece", corner, 1, 3}}) {
    SCOPED_TRACE(c.name);
    StitchPointList out;
    RunAlongPathPieces(c.path, c.mode, out, 1000);
    EXPECT_EQ(size_t(out.GetCount()), c.stitches);
  }
}

TEST(QuiltingRuns, PiecesAreResampledWithoutRepeatingTheirJoints) {
  StitchPointList out;
  RunAlongPathPieces(Polyline({{0, 0}, {30, 0}, {30, 30}}), 0, out, 10);
  EXPECT_EQ(out.GetCount(), 7);
  EXPECT_EQ(out.GetTail().y, 30);
  // An arc piece: start, middle and end, flattened and resampled as one piece.
  StitchPointList arc;
  RunAlongPathPieces(PathOf({{0, 0, 4}, {50, 50, 5}, {100, 0, 0}}), 1, arc, 10);
  EXPECT_GT(arc.GetCount(), 10);
  EXPECT_NEAR(arc.GetTail().x, 100, 1e-6);
}

class QuiltingObject : public ::testing::Test {
 protected:
  QuiltingObject() {
    object.input = Polyline({{0, 0}, {100, 0}});
    object.groups.AddTail(test::Group(0, 1));
    EnsureRecord(object.data.m_Parm.m_pRun).m_dLength = 4.0;  // the default step of counted runs: 40
  }
  tagDocEditState ctx;
  LineObject object;
};

TEST_F(QuiltingObject, ASegmentCountDividesTheSegmentEvenly) {
  struct Case {
    INT count;
    std::vector<double> xs;
  };
  for (const Case& c : {Case{5, {0, 25, 50, 75, 100}}, Case{1, {0, 100.0 / 3, 200.0 / 3, 100}}}) {
    SCOPED_TRACE(c.count);
    CList<INT, INT> counts;
    counts.AddTail(0);
    counts.AddTail(c.count);
    ComputeQuiltingLineStitches(object.data, ctx, &counts);
    const std::vector<double> xs = Xs(object.data.m_StitchList);
    ASSERT_EQ(xs.size(), c.xs.size());
    for (size_t i = 0; i < xs.size(); ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-9);
  }
}

TEST_F(QuiltingObject, WithoutCountsSubPathsRunAtTheQuiltingLengthJoinedByJumps) {
  ctx.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  ctx.m_pDocDefaults->m_SequinForms.m_Settings.m_dValue3 = 5.0;  // the running stitch length, 5 mm
  object.data.m_Parm.m_OuterLine.m_dJumpLength = 10.0;
  object.input.AddTail(test::Pt(400, 0));
  object.input.AddTail(test::Pt(400, 50));
  object.groups.AddTail(test::Group(2, 3));
  ComputeQuiltingLineStitches(object.data, ctx, nullptr);
  EXPECT_EQ(Xs(object.data.m_StitchList), (std::vector<double>{0, 50, 100, 200, 300, 400, 400}));
  EXPECT_EQ(Jumps(object.data.m_StitchList), (std::vector<BYTE>{0, 0, 0, 1, 1, 0, 0}));
}

TEST_F(QuiltingObject, AManualLineIsSewnInJumps) {
  LineObject manual(ObjectType::Manual, ObjectKind::Manual);
  manual.data.m_Parm.m_OuterLine.m_dJumpLength = 3.0;
  manual.input = Polyline({{0, 0}, {90, 0}});
  manual.groups.AddTail(test::Group(0, 1));
  ComputeQuiltingLineStitches(manual.data, ctx, nullptr);
  EXPECT_EQ(Xs(manual.data.m_StitchList), (std::vector<double>{0, 30, 60, 90}));
  EXPECT_EQ(Jumps(manual.data.m_StitchList), std::vector<BYTE>(4, 1));
}

TEST_F(QuiltingObject, EveryRequestIsConsumedWithoutEffect) {
  for (BYTE request : {kGenerateKeep, kGenerateReverse}) {
    SCOPED_TRACE(int(request));
    SetStitches(object.data, {Stitch(1, 0), Stitch(2, 0)});
    object.data.m_bHasStoredStitches = 0;
    object.data.m_nGenerateMode = request;
    ComputeQuiltingLineStitches(object.data, ctx, nullptr);
    EXPECT_EQ(Xs(object.data.m_StitchList), (std::vector<double>{1, 2}));
    EXPECT_EQ(object.data.m_nGenerateMode, 0);
    EXPECT_EQ(object.data.m_bHasStoredStitches, 1);
  }
}

}  // namespace
}  // namespace kuv
