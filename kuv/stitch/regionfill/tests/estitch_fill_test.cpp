#include "kuv/stitch/regionfill/estitch_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/estitch_rhinestones.h"
#include "kuv/stitch/regionfill/estitch_stages.h"
#include "kuv/stitch/regionfill/rhinestone_cycle.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"

namespace kuv::regionfill {
namespace {

using test::FillInputs;
using test::NeedleAt;
using test::OwnedPoints;
using test::OwnedRuns;
using test::OwnedSpans;
using test::RegionOutline;

constexpr BYTE kToothType = 6;

struct Tooth {
  double y = 0;
  double from = 0;  // the smaller x of P and Q
  double to = 0;
};

// The teeth of an output: three type-6 needle points P, Q, P in a row.
std::vector<Tooth> Teeth(const StitchPointList& output) {
  std::vector<tagSTITCH_PT> s(output.begin(), output.end());
  std::vector<Tooth> teeth;
  for (size_t i = 0; i + 2 < s.size(); ++i) {
    if (s[i].role != kToothType || s[i + 1].role != kToothType || s[i + 2].role != kToothType) continue;
    if (s[i].x != s[i + 2].x || s[i].y != s[i + 2].y) continue;
    teeth.push_back({s[i].y, std::min(s[i].x, s[i + 1].x), std::max(s[i].x, s[i + 1].x)});
    i += 2;
  }
  return teeth;
}

// A band 200 long and 50 wide along x, its direction line from (0, 0) to (200, 0) unless given.
struct Band {
  RegionOutline outline;
  tagEffectParamBlock effects;
  tagStitchParamBlock block;
  StitchPointList output;
  explicit Band(std::pair<double, double> from = {0, 0}, std::pair<double, double> to = {200, 0}) {
    outline.AddGroup(kGroupDirectionLine, {from, to});
    outline.AddGroup(kGroupOuterContour, {{0, 0}, {200, 0}, {200, 50}, {0, 50}});
    block.m_EStitch.m_dSpacing = 1;
  }
  void Fill() { FillRegionEStitch(outline.points, outline.groups, effects, block, output); }
};

TEST(FillRegionEStitch, ABandGetsOneToothPerLineEveryTenUnitsFromItsUpperEdge) {
  Band band;
  band.Fill();
  std::map<double, int> perLine;
  for (const Tooth& tooth : Teeth(band.output)) {
    ++perLine[std::round(tooth.y * 1e6) / 1e6];
    EXPECT_NEAR(tooth.from, 0, 1e-9);
    EXPECT_NEAR(tooth.to, 200, 1e-9);
  }
  for (const double y : {10.0, 20.0, 30.0, 40.0}) EXPECT_EQ(perLine[y], 1) << y;
  for (const auto& [y, count] : perLine) EXPECT_NEAR(std::fmod(y, 10), 0, 1e-6) << y;
}

TEST(MakeEStitchFrame, ARightToLeftLineFoldsAndRunsAlongTheLowerEdge) {
  struct Case {
    std::pair<double, double> from, to;
    double directionY;  // the new direction line's edge
  };
  for (const Case& c : {Case{{0, 0}, {200, 0}, 50}, Case{{200, 0}, {0, -0.0001}, 0}}) {
    Band band(c.from, c.to);
    FillWorkSet work(band.outline.groups);
    GatherLineFillContours(band.outline.points, band.outline.groups, work);
    GatherDirectionLine(band.outline.points, work.direction, band.outline.groups);
    EFrame frame{};
    MakeEStitchFrame(work.outer, work.direction, frame);
    ASSERT_EQ(work.direction.count, 2);
    EXPECT_NEAR(PointOf(work.direction.head)->y, c.directionY, 1e-3);
    EXPECT_NEAR(PointOf(work.direction.head)->x, -5, 1e-3);
    EXPECT_NEAR(PointOf(work.direction.tail)->x, 205, 1e-3);
    // The lines start at corner 1, the upper edge, whichever edge the direction line took.
    EXPECT_NEAR(frame[1].y, 50, 1e-3);
    EXPECT_NEAR(frame[0].y, 0, 1e-3);
    LayEStitchLines(frame, work.direction, work.scanPoints, work.scanRuns, 11);
    ASSERT_EQ(work.scanRuns.count, 5);
    EXPECT_NEAR(PointOf(work.scanPoints.head)->y, 50, 1e-3);
    EXPECT_NEAR(PointOf(work.scanPoints.tail)->y, 6, 1e-3);
  }
}

TEST(CrossEStitchLines, ALineThatKeepsNoCrossingTakesNoNumber) {
  // A diamond; the line y = 100 only touches its top corner.
  OwnedPoints outer{{50, 0}, {100, 50}, {50, 100}, {0, 50}, {50, 0}};
  OwnedPoints points;
  OwnedSpans lines;
  for (const double y : {50.0, 100.0, 60.0}) {
    su_CalcNode* first = AppendPointCopy(points.list, CalcPointAt(-10, y));
    su_CalcNode* last = AppendPointCopy(points.list, CalcPointAt(110, y));
    lines.Add(first, last);
  }
  IndexContours(outer.list, {});
  CrossEStitchLines(outer.list, {}, points.list, lines.list);
  ASSERT_EQ(lines.list.count, 2);
  EXPECT_EQ(lines.At(0).index, 0);
  EXPECT_EQ(lines.At(1).index, 1);
  EXPECT_NEAR(PointOf(lines.At(1).first)->y, 60, 1e-9);
}

TEST(OutputEStitchRuns, TeethAreJoinedByTheRunStitchCount) {
  for (const BYTE count : {1, 3}) {
    OwnedRuns laid;
    laid.Row(0, 0, 0, 30, 0);  // the tooth goes from the row's first point whatever its direction
    laid.Row(1, 10, 0, 30, 1);
    laid.Add(kRunTravel, 1, -1, {{0, 10}, {0, 40}});
    laid.Row(2, 40, 0, 30, 1);
    tagStitchParamBlock block;
    block.m_EStitch.m_byRunCount = count;
    StitchPointList output;
    OutputEStitchRuns(output, laid.runs, block);
    std::vector<std::pair<double, double>> xy;
    std::vector<BYTE> types;
    for (const tagSTITCH_PT& s : output) {
      xy.emplace_back(s.x, s.y);
      types.push_back(s.role);
    }
    std::vector<std::pair<double, double>> expected{{0, 0}, {30, 0}, {0, 0}};
    if (count == 3) expected.insert(expected.end(), {{0, 10 / 3.0}, {0, 20 / 3.0}});
    expected.insert(expected.end(), {{0, 10}, {30, 10}, {0, 10}, {0, 10}, {0, 40}, {0, 40}, {30, 40}, {0, 40}});
    ASSERT_EQ(xy.size(), expected.size()) << int(count);
    for (size_t i = 0; i < xy.size(); ++i) {
      EXPECT_NEAR(xy[i].first, expected[i].first, 1e-9) << i;
      EXPECT_NEAR(xy[i].second, expected[i].second, 1e-9) << i;
    }
    // The travel run's points are written as type 3; the last tooth gets no joining points.
    EXPECT_EQ(types[xy.size() - 5], 3);
    EXPECT_EQ(types[xy.size() - 4], 3);
  }
}

TEST(FillRegionEStitch, ASpacingThatIsNotPositiveLaysNothing) {
  for (const double spacing : {0.0, -1.0, std::nan("")}) {
    Band band;
    band.block.m_EStitch.m_dSpacing = spacing;
    band.effects.m_RhinestoneSchemes.m_bOn = 1;
    band.effects.m_RhinestoneSchemes.m_Entries.AppendNew().dSpacing = 2;
    band.output.AddTail(NeedleAt(1, 1));
    band.Fill();
    band.effects.m_RhinestoneSchemes.m_Entries.DeleteAll();
    ASSERT_EQ(band.output.GetCount(), 1);
    EXPECT_EQ(band.output.GetHead().subCode, 0);
  }
}

TEST(FillRegionEStitch, AToothOnEveryInsidePieceOfEveryLine) {
  FillInputs inputs;
  FillRegionEStitch(inputs.outline.points, inputs.outline.groups, inputs.effects, inputs.block, inputs.output);
  EXPECT_TRUE(inputs.AllInside());
  std::map<long, std::vector<std::pair<double, double>>> pieces;
  for (const Tooth& tooth : Teeth(inputs.output))
    pieces[std::lround(tooth.y * 1000)].emplace_back(tooth.from, tooth.to);
  // Lines 4 apart from the upper edge down; those along a hole's edge or the region's upper edge are left out.
  for (int y = 4; y < 100; y += 4) {
    if (y == 20 || y == 40) continue;
    std::vector<std::pair<double, double>> expected{{0, 100}};
    if (y > 20 && y < 40) expected = {{0, 15}, {35, 100}};
    if (y > 55 && y < 75) expected = {{0, 60}, {80, 100}};
    std::vector<std::pair<double, double>> found = pieces[y * 1000];
    std::sort(found.begin(), found.end());
    ASSERT_EQ(found.size(), expected.size()) << y;
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_NEAR(found[i].first, expected[i].first, 1e-6) << y;
      EXPECT_NEAR(found[i].second, expected[i].second, 1e-6) << y;
    }
  }
}

// Rhinestones on one tooth from (0, 0) to (length, 0), entries of empty shapes (lead and trail half the size).
struct ToothStones {
  tagGroupParamBlock region;
  tagEffectParamBlock effects;
  StitchPointList output;

  ToothStones(double length, double size, BYTE mode) {
    effects.m_RhinestoneSchemes.m_bOn = 1;
    effects.m_RhinestoneSchemes.m_byFitMode = mode;
    tagRHINESTONE_SCHEME& entry = effects.m_RhinestoneSchemes.m_Entries.AppendNew();
    entry.iType = 1;
    entry.dSpacing = size;
    for (const double x : {0.0, length, 0.0}) output.AddTail(NeedleAt(x, 0, kToothType));
  }
  ~ToothStones() { effects.m_RhinestoneSchemes.m_Entries.DeleteAll(); }  // the effect block only borrows them
  std::vector<double> Place() {
    PlaceRegionRhinestones(region, effects, output);
    std::vector<double> xs;
    for (const tagSTITCH_PT& s : output) xs.push_back(s.x);
    return xs;
  }
};

void ExpectXs(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << i;
}

TEST(PlaceRegionRhinestones, StonesGoBetweenQAndTheReturningPByMode) {
  // Size 20, lead and trail 10: after the first stone at 10, steps of 20 while the rest keeps room.
  ExpectXs(ToothStones(100, 2, kRhinestonesPacked).Place(), {0, 100, 70, 50, 30, 10, 0});
  ExpectXs(ToothStones(100, 2, kRhinestonesSpread).Place(), {0, 100, 90, 190 / 3.0, 110 / 3.0, 10, 0});
  ExpectXs(ToothStones(100, 2, 2).Place(), {0, 100, 90, 70, 50, 30, 10, 0});
  // Room for one stone only: in spread mode it goes to the tooth's middle.
  ExpectXs(ToothStones(40, 3, kRhinestonesSpread).Place(), {0, 40, 20, 0});
  // A tooth shorter than the lead still gets its stone, beyond Q.
  ExpectXs(ToothStones(10, 3, kRhinestonesPacked).Place(), {0, 10, 15, 0});
  // A size of 0 gives no step: the first stone only.
  ExpectXs(ToothStones(100, 0, kRhinestonesPacked).Place(), {0, 100, 0.2, 0});

  ToothStones marked(100, 2, kRhinestonesPacked);
  marked.Place();
  for (const tagSTITCH_PT& s : marked.output) {
    if (GetStitchKindCode(&s) == 10)
      EXPECT_EQ(s.formMask, 1);
    else
      EXPECT_EQ(s.subCode, 1);
  }
}

TEST(PlaceRegionRhinestones, AnEmptyListLeavesTheFillAsItWas) {
  ToothStones tooth(100, 2, kRhinestonesPacked);
  tooth.effects.m_RhinestoneSchemes.m_Entries.DeleteAll();
  EXPECT_EQ(tooth.Place(), (std::vector<double>{0, 100, 0}));
  for (const tagSTITCH_PT& s : tooth.output) EXPECT_EQ(s.subCode, 0);
}

}  // namespace
}  // namespace kuv::regionfill
