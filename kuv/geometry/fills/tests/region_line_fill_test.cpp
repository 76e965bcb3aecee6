#include "kuv/geometry/fills/region_line_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "kuv/geometry/tests/geometry_test_util.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/wait_cursor.h"

namespace kuv {
namespace {

using test::Pt;

// A control-point path with one group per contour.
struct Region {
  DesignPointList points;
  GroupIndexList groups;

  void AddContour(std::initializer_list<test::XY> corners, BYTE kind = kGroupPlain) {
    tagGROUP_INDEX group;
    for (const test::XY& c : corners) {
      const POSITION pos = points.AddTail(Pt(c.x, c.y));
      if (group.first == nullptr) group.first = pos;
      group.last = pos;
    }
    group.flags = WORD(1 | (kind << 8));
    groups.AddTail(group);
  }
};

Region Square() {
  Region r;
  r.AddContour({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
  return r;
}

Region SquareWithHole() {
  Region r = Square();
  r.AddContour({{40, 40}, {60, 40}, {60, 60}, {40, 60}});
  return r;
}

LineFillValues Values(double spacing, double runStep, double angle, double jump) {
  LineFillValues v;
  v.spacing = spacing;
  v.runStep = runStep;
  v.angle = angle;
  v.jump = jump;
  return v;
}

std::vector<tagSTITCH_PT> Fill(const Region& region, const LineFillValues& values, BYTE mode) {
  LineFillContext context;
  StitchPointList out;
  EXPECT_EQ(FillRegionWithLineValues(out, context, region.points, region.groups, values, mode), 0);
  EXPECT_EQ(LineFillShared().mode, 0);  // cleared again
  return test::Items(out);
}

// Direction of a segment in degrees, folded into [0, 180).
double LineAngle(double x0, double y0, double x1, double y1) {
  double a = std::atan2(y1 - y0, x1 - x0) * 180 / 3.141592653589793;
  while (a < 0) a += 180;
  while (a >= 180 - 1e-9) a -= 180;
  return a;
}

TEST(RegionLineFill, SatinRegionLaysOnePassOfLinesAlongXEachFromItsSmallerX) {
  tagStitchParmSet parameters;
  tagSatinParm& satin = EnsureRecord(parameters.m_pSatin);
  satin.m_dSpacing = 1.0;      // 10 design units
  satin.m_dSplitLength = 0.3;  // a run step and jump that other modes would divide and split with
  const Region region = Square();
  LineFillContext context;
  StitchPointList filled;
  EXPECT_EQ(FillRegionWithLines(filled, context, region.points, region.groups, parameters, kLineFillSatinRegion), 0);
  const std::vector<tagSTITCH_PT> out = test::Items(filled);
  ASSERT_EQ(out.size(), 22u);  // 11 lines, two needle points each, nothing else
  std::set<double> lines;
  for (std::size_t i = 0; i < out.size(); i += 2) {
    EXPECT_NEAR(out[i].y, out[i + 1].y, 1e-6) << i;
    EXPECT_NEAR(out[i].x, 0, 0.02) << i;
    EXPECT_NEAR(out[i + 1].x, 100, 0.02) << i;
    EXPECT_NEAR(out[i].y, 10.0 * double(i / 2), 1e-6) << i;
    EXPECT_TRUE(lines.insert(std::round(out[i].y)).second) << "one pass only";
    EXPECT_EQ(out[i].funcCode, 0);
  }
}

TEST(RegionLineFill, EachModeReadsItsOwnRecord) {
  tagStitchParmSet parameters;
  LineFillValues values;
  for (BYTE mode : {kLineFillSatinRegion, kLineFillSimpleTowel, kLineFillTowel}) {
    EXPECT_FALSE(LineFillValuesOf(parameters, mode, values)) << int(mode);
  }
  EnsureRecord(parameters.m_pSatin).m_dSpacing = 0.5;
  tagSimpleTowelParm& simple = EnsureRecord(parameters.m_pSimpleTowel);
  simple.m_dSpacing = 1.5;
  simple.m_dTowelLength = 0.7;
  tagTowelParm& towel = EnsureRecord(parameters.m_pTowel);
  towel.m_dRowInterval = 1.2;
  towel.m_dColumnInterval = 0.8;
  towel.m_dAngle = 30;
  towel.m_dLinkStep = 2.5;

  ASSERT_TRUE(LineFillValuesOf(parameters, kLineFillSatinRegion, values));
  EXPECT_DOUBLE_EQ(values.spacing, 5);
  EXPECT_EQ(values.angle, 0);
  ASSERT_TRUE(LineFillValuesOf(parameters, kLineFillSimpleTowel, values));
  EXPECT_DOUBLE_EQ(values.spacing, 15);
  EXPECT_DOUBLE_EQ(values.runStep, 7);
  EXPECT_DOUBLE_EQ(values.jump, 15);
  EXPECT_EQ(values.angle, 90);
  ASSERT_TRUE(LineFillValuesOf(parameters, kLineFillTowel, values));
  EXPECT_DOUBLE_EQ(values.spacing, 12);
  EXPECT_DOUBLE_EQ(values.runStep, 8);
  EXPECT_DOUBLE_EQ(values.angle, 30);
  EXPECT_DOUBLE_EQ(values.jump, 25);

  // Without its record a mode only empties the output.
  tagStitchParmSet empty;
  const Region region = Square();
  LineFillContext context;
  StitchPointList out;
  out.AddTail(tagSTITCH_PT());
  FillRegionWithLines(out, context, region.points, region.groups, empty, kLineFillTowel);
  EXPECT_TRUE(out.IsEmpty());
}


TEST(RegionLineFill, AGenerationBlockGivesTheValuesOfItsRecords) {
  tagStitchParmSet parameters;
  tagStitchParamBlock block;
  block.m_Satin.m_dSpacing = 0.5;
  block.m_SimpleTowel.m_dTowelLength = 0.7;
  block.m_Towel.m_dAngle = 30;
  EnsureRecord(parameters.m_pSatin) = block.m_Satin;
  EnsureRecord(parameters.m_pSimpleTowel) = block.m_SimpleTowel;
  EnsureRecord(parameters.m_pTowel) = block.m_Towel;
  for (BYTE mode : {kLineFillSatinRegion, kLineFillSimpleTowel, kLineFillTowel}) {
    LineFillValues fromSet;
    LineFillValues fromBlock;
    ASSERT_TRUE(LineFillValuesOf(parameters, mode, fromSet));
    ASSERT_TRUE(LineFillValuesOf(block, mode, fromBlock));
    EXPECT_EQ(fromBlock.spacing, fromSet.spacing) << int(mode);
    EXPECT_EQ(fromBlock.runStep, fromSet.runStep) << int(mode);
    EXPECT_EQ(fromBlock.angle, fromSet.angle) << int(mode);
    EXPECT_EQ(fromBlock.jump, fromSet.jump) << int(mode);
  }
}
TEST(RegionLineFill, TheTowelFillCrossesItsSecondPassAtNinetyDegreesMore) {
  tagStitchParmSet parameters;
  tagTowelParm& towel = EnsureRecord(parameters.m_pTowel);
  towel.m_dRowInterval = 1.0;
  towel.m_dColumnInterval = 0.3;
  towel.m_dAngle = 30;
  towel.m_dLinkStep = 2.0;
  LineFillValues values;
  ASSERT_TRUE(LineFillValuesOf(parameters, kLineFillTowel, values));

  const Region region = Square();
  LineFillContext context;
  LineFillPasses passes;
  BuildFillPasses(context, region.points, region.groups, values, kLineFillTowel, passes);
  ASSERT_EQ(passes.passes.size(), 2u);
  for (std::size_t p = 0; p < 2; ++p) {
    const std::vector<tagStitch_Fill> records = test::Items(passes.passes[p]);
    ASSERT_FALSE(records.empty());
    int segments = 0;
    for (std::size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].passMark, p + 1);
      if (records[i].lineMarker == kLineMarkerStart && i + 1 < records.size() &&
          records[i + 1].lineMarker == kLineMarkerEnd) {
        ++segments;
        EXPECT_NEAR(LineAngle(records[i].x, records[i].y, records[i + 1].x, records[i + 1].y), p == 0 ? 30 : 120,
                    0.05);
      }
    }
    EXPECT_GT(segments, 8) << p;
  }
  // Only one fill at a time: the mode is published for the passes and cleared afterwards.
  EXPECT_EQ(LineFillShared().mode, 0);

  // Finishing clears the marks and writes the needle points of both passes.
  StitchPointList out;
  FillRegionWithLines(out, context, region.points, region.groups, parameters, kLineFillTowel);
  EXPECT_GT(out.GetCount(), 40);
  for (const tagSTITCH_PT& p : out) {
    EXPECT_GE(p.x, -0.5);
    EXPECT_LE(p.x, 100.5);
    EXPECT_GE(p.y, -0.5);
    EXPECT_LE(p.y, 100.5);
  }
}

TEST(RegionLineFill, AHoleIsLeftOutOfTheRegionAndTheLines) {
  const Region region = SquareWithHole();
  LineFillContext context;
  LineFillPasses passes;
  BuildFillPasses(context, region.points, region.groups, Values(10, 3, 0, 20), kLineFillSatinRegion, passes);
  EXPECT_TRUE(passes.region.Contains(20.5, 50.5));
  EXPECT_FALSE(passes.region.Contains(50.5, 50.5));
  EXPECT_FALSE(passes.region.Contains(150, 50));

  ASSERT_EQ(passes.passes.size(), 1u);
  const std::vector<tagStitch_Fill> records = test::Items(passes.passes[0]);
  int throughHole = 0, segments = 0;
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    if (records[i].lineMarker != kLineMarkerStart || records[i + 1].lineMarker != kLineMarkerEnd) continue;
    ++segments;
    const double y = records[i].y;
    const double lo = std::min(records[i].x, records[i + 1].x), hi = std::max(records[i].x, records[i + 1].x);
    EXPECT_NEAR(records[i + 1].y, y, 1e-6);
    if (y > 39.5 && y < 60.5) {
      ++throughHole;
      // A segment ends at the hole or starts at it, never runs across it.
      EXPECT_TRUE(hi <= 40.02 || lo >= 59.98) << y << ": " << lo << " .. " << hi;
    } else {
      EXPECT_NEAR(lo, 0, 0.02);
      EXPECT_NEAR(hi, 100, 0.02);
    }
  }
  EXPECT_EQ(segments, 14);  // 11 lines, three of them (on the hole's edges and through it) split in two
  EXPECT_EQ(throughHole, 6);
}

TEST(RegionLineFill, NoContourEntryGivesNoStitches) {
  Region region;
  region.AddContour({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, kGroupConnection);
  LineFillContext context;
  StitchPointList out;
  out.AddTail(tagSTITCH_PT());
  FillRegionWithLineValues(out, context, region.points, region.groups, Values(10, 3, 0, 20), kLineFillTowel);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(RegionLineFill, SimpleTowelMarksEveryLineStart13AndEnd14) {
  // The values ask for 0 degrees; the simple towel fill always runs its lines at 90.
  const std::vector<tagSTITCH_PT> out = Fill(Square(), Values(10, 3, 0, 20), kLineFillSimpleTowel);
  int lines = 0;
  std::size_t start = 0;
  bool open = false;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const tagSTITCH_PT& p = out[i];
    if (p.funcCode == 13) {
      EXPECT_FALSE(open) << i;
      open = true;
      start = i;
      ++lines;
    } else if (p.funcCode == 14) {
      ASSERT_TRUE(open) << i;
      open = false;
      // A line along y with run stitches every 3 units or so, all between its two marked ends.
      EXPECT_GE(i - start, 3u);
      for (std::size_t j = start + 1; j <= i; ++j) {
        EXPECT_NEAR(out[j].x, out[start].x, 1e-6);
        EXPECT_LE(std::fabs(out[j].y - out[j - 1].y), 3.5);
      }
    } else {
      EXPECT_EQ(p.funcCode, 0);
    }
  }
  EXPECT_FALSE(open);
  EXPECT_GE(lines, 9);
}

TEST(RegionLineFill, ShowsTheWaitCursorWhileItRuns) {
  struct Counting : WaitCursorHook {
    void BeginWait() override { ++begun; }
    void EndWait() override { ++ended; }
    int begun = 0, ended = 0;
  } hook;
  InstallWaitCursorHook(&hook);
  Fill(Square(), Values(10, 3, 0, 20), kLineFillTowel);
  Fill(Square(), Values(10, 3, 0, 20), kLineFillSatinRegion);
  InstallWaitCursorHook(nullptr);
  EXPECT_EQ(hook.begun, 2);
  EXPECT_EQ(hook.ended, 2);
  Fill(Square(), Values(10, 3, 0, 20), kLineFillTowel);
  EXPECT_EQ(hook.begun, 2);
}

TEST(RegionLineFill, ASpacingOfZeroGivesNoStitches) {
  for (double spacing : {0.0, -5.0}) {
    EXPECT_TRUE(Fill(Square(), Values(spacing, 3, 0, 20), kLineFillTowel).empty());
    EXPECT_TRUE(Fill(Square(), Values(spacing, 3, 0, 20), kLineFillSatinRegion).empty());
  }
}

// Finishing one pass on hand-made records.
class FillFinishing : public testing::Test {
 protected:
  FillFinishing() {
    DesignPointList square = test::Closed({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    const DesignPointList* contours[] = {&square};
    region.Build(contours, 0, 0);
  }
  static tagStitch_Fill Segment(double x, double y, BYTE marker) {
    tagStitch_Fill r;
    r.x = x;
    r.y = y;
    r.lineMarker = marker;
    r.kind = kFillSegmentEnd;
    r.passMark = 1;
    return r;
  }
  std::vector<tagSTITCH_PT> Finish(std::initializer_list<tagStitch_Fill> records, BYTE mode, double runStep) {
    StitchFillList list;
    for (const tagStitch_Fill& r : records) list.AddTail(r);
    StitchPointList out;
    FinishFillPass(list, 0, mode, 10, runStep, region, out);
    EXPECT_TRUE(list.IsEmpty());
    return test::Items(out);
  }
  LineFillRegion region;
};

TEST_F(FillFinishing, ASegmentOneRunStepLongGetsNoInsertedPoint) {
  EXPECT_EQ(Finish({Segment(10, 10, 90), Segment(20, 10, 91)}, kLineFillTowel, 10).size(), 2u);
  const std::vector<tagSTITCH_PT> divided = Finish({Segment(10, 10, 90), Segment(20, 10, 91)}, kLineFillTowel, 4);
  ASSERT_EQ(divided.size(), 4u);
  EXPECT_NEAR(divided[1].x, 10 + 10.0 / 3, 1e-9);
  EXPECT_NEAR(divided[2].x, 10 + 20.0 / 3, 1e-9);
}

TEST_F(FillFinishing, ConnectionsOutsideTheRegionGoExceptInMode10) {
  tagStitch_Fill outside = Segment(150, 10, 0);
  outside.kind = kFillLinkThrough;
  tagStitch_Fill inside = Segment(50, 10, 0);
  inside.kind = kFillLinkThrough;
  EXPECT_EQ(Finish({Segment(10, 10, 90), Segment(20, 10, 91), outside, inside}, kLineFillTowel, 10).size(), 3u);
  EXPECT_EQ(Finish({Segment(10, 10, 90), Segment(20, 10, 91), outside, inside}, kLineFillSatinRegion, 1).size(), 4u);
}

TEST_F(FillFinishing, AttributeBytesGoIntoTheNeedlePoint) {
  tagStitch_Fill r = Segment(10, 10, 0);
  r.attr1 = 7;
  r.attr3 = 1;
  r.attr4 = 2;
  r.attr5 = 3;
  const std::vector<tagSTITCH_PT> out = Finish({r}, kLineFillTowel, 10);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0].role, 0);
  EXPECT_EQ(out[0].funcCode, 1);
  EXPECT_EQ(out[0].kind, 2);
  EXPECT_EQ(out[0].subCode, 3);
  EXPECT_EQ(out[0].angle, kStitchAngleUnset);
}

TEST_F(FillFinishing, ALongJumpInsideTheRegionIsSplitAtWholeJumps) {
  StitchPointList out;
  tagSTITCH_PT a, b;
  a.x = 10;
  a.y = 10;
  b.x = 35;
  b.y = 10;
  out.AddTail(a);
  out.AddTail(b);
  SplitLongJumps(out, 10, region);
  const std::vector<tagSTITCH_PT> points = test::Items(out);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_NEAR(points[1].x, 20, 1e-5);
  EXPECT_NEAR(points[2].x, 30, 1e-5);
  EXPECT_NEAR(points[1].y, 10, 1e-9);
}

TEST_F(FillFinishing, AJumpPointOutsideTheRegionMovesBackInsideAlongTheShorterAxis) {
  // A U-shaped region: the straight jump from the bottom bar into the right arm crosses the open middle.
  DesignPointList u = test::Closed({{0, 0}, {100, 0}, {100, 100}, {70, 100}, {70, 20}, {30, 20}, {30, 100},
                                    {0, 100}});
  const DesignPointList* contours[] = {&u};
  LineFillRegion uRegion;
  uRegion.Build(contours, 0, 0);
  StitchPointList out;
  tagSTITCH_PT a, b;
  a.x = 40;
  a.y = 10;
  b.x = 85;
  b.y = 90;
  out.AddTail(a);
  out.AddTail(b);
  SplitLongJumps(out, 25, uRegion);
  const std::vector<tagSTITCH_PT> points = test::Items(out);
  ASSERT_EQ(points.size(), 5u);
  const double ux = 45 / std::hypot(45.0, 80.0), uy = 80 / std::hypot(45.0, 80.0);
  // The first point falls into the gap: down into the bar is 12 units, across to the arm 18, so it moves down.
  EXPECT_NEAR(points[1].x, 40 + 25 * ux, 1e-4);
  EXPECT_NEAR(points[1].y, 10 + 25 * uy - 12, 1e-4);
  EXPECT_TRUE(uRegion.Contains(points[1].x, points[1].y));
  // The third lies in the arm and stays.
  EXPECT_NEAR(points[3].x, 40 + 75 * ux, 1e-4);
  EXPECT_NEAR(points[3].y, 10 + 75 * uy, 1e-4);
  for (std::size_t i = 1; i <= 3; ++i) EXPECT_TRUE(uRegion.Contains(points[i].x, points[i].y)) << i;
}

}  // namespace
}  // namespace kuv
