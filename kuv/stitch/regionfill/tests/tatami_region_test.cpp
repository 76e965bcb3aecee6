#include "kuv/stitch/regionfill/tatami_region.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/tests/live_allocations.h"
#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/driver_routines.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"
#include "kuv/stitch/regionfill/tests/square_region_test_util.h"
#include "kuv/stitch/regionfill/underlay_layers.h"

namespace kuv::regionfill {
namespace {

using test::RegionOutline;
using test::Square;
using test::SquareRegion;
using test::SquareWithTwoHoles;

constexpr double kPi = 3.141592653589793;
// The default tatami values in internal units: stitch length, shortest stitch, travel step, row spacing.
constexpr double kLength = 40;
constexpr double kShortest = 4;
constexpr double kTravel = 30;
constexpr double kRowSpacing = 2;

// A region in internal units with its fill direction at the given angle, default tatami values, options off.
struct TatamiRegion {
  RegionOutline outline;
  tagEffectParamBlock effects;
  tagStitchParamBlock block;
  StitchPointList output;

  explicit TatamiRegion(double degrees, bool withDirection = true) {
    block.m_byStitchType = 4;
    const double a = degrees * kPi / 180;
    if (withDirection) outline.AddGroup(kGroupDirectionLine, {{0, 0}, {100 * std::cos(a), 100 * std::sin(a)}});
  }
  void Fill() { FillTatamiRegion(outline.points, outline.groups, effects, block, output, 0, 0); }
  void Lay(FillWorkSet& work) { LayTatamiRuns(outline.points, outline.groups, effects, block, 0, 0, work); }
};

// The points of a run in stitching order.
std::vector<const su_CalcPoint*> StitchOrder(const su_StitchRun& run) {
  std::vector<const su_CalcPoint*> points;
  for (const su_CalcNode* at = run.first; at; at = at->next) {
    points.push_back(PointOf(at));
    if (at == run.last) break;
  }
  if (run.kind == kRunRow && !run.forward) std::reverse(points.begin(), points.end());
  return points;
}

double Distance(const su_CalcPoint* a, const su_CalcPoint* b) { return std::hypot(b->x - a->x, b->y - a->y); }

TEST(ReadTatamiDriverValues, TinySpacingsCountAsTheDefault) {
  struct Case {
    double spacing;
    double expected;
  };
  for (const Case& c : {Case{0, 2}, Case{0.0009, 2}, Case{0.001, 0.005}, Case{0.4, 2}, Case{1.0, 5}}) {
    tagStitchParamBlock block;
    block.m_Tatami.m_dSpacing = c.spacing;
    EXPECT_DOUBLE_EQ(ReadTatamiDriverValues(block).rowSpacing, c.expected) << c.spacing;
  }
  tagStitchParamBlock block;
  EXPECT_DOUBLE_EQ(ReadTatamiDriverValues(block).travelStep, kTravel);
  EXPECT_DOUBLE_EQ(ReadTatamiDriverValues(block).minTravelEnd, kShortest);
}

TEST(LayTatamiRuns, HoleListsAreAllocatedOnlyForHoles) {
  for (int holes : {0, 2}) {
    TatamiRegion region(0);
    SquareRegion square = SquareWithTwoHoles();
    square.holes.resize(size_t(holes));
    square.AddTo(region.outline);
    region.block.m_Tatami.m_dSpacing = 0;  // rows 2 apart
    FillWorkSet work(region.outline.groups);
    region.Lay(work);
    EXPECT_EQ(work.holeCount, holes);
    EXPECT_EQ(work.holeLists != nullptr, holes > 0);
    // Rows lie on the scan lines 0.4, 2.4, 4.4 ...
    for (const su_CalcNode* node = work.runs.head; node; node = node->next) {
      const auto& run = *static_cast<const su_StitchRun*>(node->data);
      if (run.kind != kRunRow) continue;
      const double line = (PointOf(run.last)->y - 0.4) / kRowSpacing;
      EXPECT_NEAR(line, std::round(line), 1e-9);
    }
  }
}

TEST(FillTatamiRegion, RectangleRowsAlternateWithNeedlesAStitchApart) {
  TatamiRegion region(0);
  region.outline.AddGroup(kGroupOuterContour, {{0, 0}, {200, 0}, {200, 30}, {0, 30}});
  FillWorkSet work(region.outline.groups);
  region.Lay(work);
  int rows = 0;
  int lastDirection = 0;
  for (const su_CalcNode* node = work.runs.head; node; node = node->next) {
    const auto& run = *static_cast<const su_StitchRun*>(node->data);
    if (run.kind != kRunRow) {
      lastDirection = 0;
      continue;
    }
    ++rows;
    const std::vector<const su_CalcPoint*> points = StitchOrder(run);
    const int direction = points.back()->x > points.front()->x ? 1 : -1;
    EXPECT_NE(direction, lastDirection) << "row " << run.rowIndex;
    lastDirection = direction;
    // Needles (not the row ends on the contour) follow each other a stitch length apart.
    int needles = 0;
    for (size_t k = 1; k < points.size(); ++k) {
      if (points[k]->stitchType == kCrossingStitchType) continue;
      ++needles;
      if (points[k - 1]->stitchType != kCrossingStitchType) {
        EXPECT_NEAR(Distance(points[k - 1], points[k]), kLength, 1e-9);
      }
    }
    EXPECT_GE(needles, 4);
  }
  EXPECT_EQ(rows, 15);
}

TEST(DropStitchesNearTravelEnds, DropsOnePlainNeighbourOfATravelPointPerStep) {
  struct Case {
    std::vector<std::pair<double, BYTE>> stitches;  // x along a line, type
    std::vector<double> kept;
  };
  const BYTE t = kCrossingStitchType;
  for (const Case& c : {
           // After a travel point: the first close plain point goes, the walk goes on after it.
           Case{{{0, t}, {2, 0}, {3, 0}}, {0, 3}},
           // Before a travel point: the plain point goes and the walk goes on at the travel point.
           Case{{{0, 0}, {2, t}, {4, 0}}, {2}},
           // Only closer than the shortest stitch less 0.01.
           Case{{{0, t}, {3.99, 0}, {7.99, 0}}, {0, 7.99}},
           Case{{{0, t}, {3.995, 0}}, {0, 3.995}},
           Case{{{0, t}, {2, t}, {4, 0}, {6, 0}}, {0, 2, 6}},
           Case{{{0, 0}, {2, 0}}, {0, 2}},
           Case{{}, {}},
       }) {
    StitchPointList stitches;
    for (const auto& [x, type] : c.stitches) {
      tagSTITCH_PT s;
      s.x = x;
      s.role = type;
      stitches.AddTail(s);
    }
    DropStitchesNearTravelEnds(stitches, kShortest);
    std::vector<double> kept;
    for (const tagSTITCH_PT& s : stitches) kept.push_back(s.x);
    EXPECT_EQ(kept, c.kept);
  }
}

TEST(FillTatamiRegion, ReleasesEveryListItMade) {
  struct Case {
    const char* name;
    bool withDirection;
    double side;
  };
  // A square with holes, a region too small for any row and one without a fill direction (no blocks).
  for (const Case& c : {Case{"filled", true, 100}, Case{"tiny", true, 0.3}, Case{"no direction", false, 100}}) {
    SCOPED_TRACE(c.name);
    TatamiRegion region(0, c.withDirection);
    SquareRegion square = SquareWithTwoHoles();
    square.outer = Square(0, 0, c.side);
    square.AddTo(region.outline);
    region.Fill();  // once, so that anything made once per program is made
    const long long before = kuv::test::LiveAllocations();
    long long stitches = 0;
    {
      StitchPointList output;
      FillTatamiRegion(region.outline.points, region.outline.groups, region.effects, region.block, output, 0, 0);
      stitches = output.GetCount();
    }
    const long long after = kuv::test::LiveAllocations();
    EXPECT_EQ(after, before);
    EXPECT_EQ(stitches > 0, c.side == 100 && c.withDirection);
  }
}

TEST(FillTatamiRegion, UnderlayMovesTheStartToItsLastNeedle) {
  // The contour run underlay alone, as the fill lays it first.
  TatamiRegion alone(0);
  SquareWithTwoHoles().AddTo(alone.outline);
  alone.effects.m_Underlay.m_bContour = 1;
  LayUnderlayForTatami(alone.outline.points, alone.outline.groups, alone.effects, alone.block, alone.output);
  ASSERT_GT(alone.output.GetCount(), 10);
  const tagSTITCH_PT underlayEnd = alone.output.GetTail();

  TatamiRegion underlaid(0);
  SquareWithTwoHoles().AddTo(underlaid.outline);
  underlaid.effects.m_Underlay.m_bOn = 1;
  underlaid.effects.m_Underlay.m_bContour = 1;
  underlaid.Fill();
  // The fill starts where a fill whose start point is the underlay's last needle starts, not at the start point:
  // the underlaid output ends with that fill.
  TatamiRegion fromThere(0);
  SquareWithTwoHoles().AddTo(fromThere.outline);
  fromThere.outline.groups.m_Points[kGeometryStartPointSlot].x = underlayEnd.x;
  fromThere.outline.groups.m_Points[kGeometryStartPointSlot].y = underlayEnd.y;
  fromThere.Fill();
  ASSERT_GT(underlaid.output.GetCount(), fromThere.output.GetCount() + 10);
  POSITION at = underlaid.output.FindIndex(underlaid.output.GetCount() - fromThere.output.GetCount());
  const tagSTITCH_PT firstFill = underlaid.output.GetAt(at);
  for (const tagSTITCH_PT& s : fromThere.output) {
    const tagSTITCH_PT& u = underlaid.output.GetNext(at);
    EXPECT_EQ(u.x, s.x);
    EXPECT_EQ(u.y, s.y);
  }
  TatamiRegion plain(0);
  SquareWithTwoHoles().AddTo(plain.outline);
  plain.Fill();
  const auto away = [&](const tagSTITCH_PT& s) { return std::hypot(s.x - underlayEnd.x, s.y - underlayEnd.y); };
  EXPECT_LT(away(firstFill), away(plain.output.GetHead()));
}

// The fill of the square with two holes, end to end.
class SquareWithHoles : public testing::TestWithParam<double> {};

TEST_P(SquareWithHoles, StitchesStayInTheRegionWithinTheirLengthsAndCoverIt) {
  const double degrees = GetParam();
  const SquareRegion square = SquareWithTwoHoles();
  TatamiRegion region(degrees);
  square.AddTo(region.outline);
  region.Fill();
  ASSERT_GT(region.output.GetCount(), 100);

  std::vector<tagxypoint> stitches;
  for (const tagSTITCH_PT& s : region.output) stitches.push_back({s.x, s.y});
  for (size_t k = 0; k < stitches.size(); ++k) {
    EXPECT_TRUE(square.Contains(stitches[k].x, stitches[k].y)) << stitches[k].x << " " << stitches[k].y;
    if (degrees == 0 && k > 0) {
      const double mx = (stitches[k - 1].x + stitches[k].x) / 2;
      const double my = (stitches[k - 1].y + stitches[k].y) / 2;
      EXPECT_TRUE(square.Contains(mx, my)) << "midpoint " << mx << " " << my;
    }
  }

  // Every point of a 5-unit grid in the region lies within a row spacing of a stitch (two along the contours).
  EXPECT_EQ(square.Uncovered(stitches, kRowSpacing), 0);

  // Stitch lengths, run by run: the notch tip leaves out needles within 5 of a row end, so a row stitch reaches
  // at most L + 5; travel stitches reach at most T, but for the last of each run, which division leaves whole.
  FillWorkSet work(region.outline.groups);
  region.Lay(work);
  int travelRuns = 0;
  for (const su_CalcNode* node = work.runs.head; node; node = node->next) {
    const auto& run = *static_cast<const su_StitchRun*>(node->data);
    const std::vector<const su_CalcPoint*> points = StitchOrder(run);
    travelRuns += run.kind == kRunTravel;
    for (size_t k = 1; k < points.size(); ++k) {
      const double length = Distance(points[k - 1], points[k]);
      if (run.kind == kRunRow) {
        EXPECT_LE(length, kLength + 5 + 1e-9);
      } else if (k + 1 < points.size()) {
        EXPECT_LE(length, kTravel + 1e-9);
      }
    }
  }
  EXPECT_GT(travelRuns, 1);
}

INSTANTIATE_TEST_SUITE_P(FillTatamiRegion, SquareWithHoles, testing::Values(0.0, 30.0));

}  // namespace
}  // namespace kuv::regionfill
