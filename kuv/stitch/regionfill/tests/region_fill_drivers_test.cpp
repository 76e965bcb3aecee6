#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kuv/model/tests/live_allocations.h"
#include "kuv/stitch/regionfill/fill_frame.h"
#include "kuv/stitch/regionfill/hole_aware_runs.h"
#include "kuv/stitch/regionfill/satin_region.h"
#include "kuv/stitch/regionfill/tatami_region.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"
#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/run_test_util.h"
#include "kuv/stitch/regionfill/texture_region.h"
#include "kuv/stitch/regionfill/underlay_layer_fills.h"
#include "kuv/stitch/regionfill/underlay_layers.h"

namespace kuv::regionfill {
namespace {

using test::FillInputs;
using test::OwnedPoints;
using test::OwnedRuns;

// The motif and grid drivers with the region's direction line, their point and run lists kept.
struct RunDriver {
  FillInputs inputs;
  OwnedPoints direction;
  OwnedPoints motif{{0, 0}, {12, 0}, {12, 12}, {0, 12}, {0, 0}};
  OwnedRuns laid;

  RunDriver() { GatherDirectionLine(inputs.outline.points, direction.list, inputs.outline.groups); }
  void Motif() {
    LayMotifRegionRuns(inputs.outline.points, motif.list, inputs.outline.groups, inputs.effects, inputs.block,
                       direction.list, laid.points, laid.runs);
  }
  void Grid(BYTE toEnd = 1) {
    GridLayer layer{inputs.effects, inputs.block, 0, toEnd, {}, direction.list, laid.points, laid.runs};
    LayGridLayerRuns(inputs.outline.points, inputs.outline.groups, layer);
  }
  bool AllInside() const {
    for (const su_CalcNode* node = laid.points.head; node; node = node->next) {
      if (!inputs.square.Contains(PointOf(node)->x, PointOf(node)->y)) return false;
    }
    return true;
  }
};

// The gaps between consecutive needle points.
std::vector<double> Gaps(const StitchPointList& output) {
  std::vector<double> gaps;
  const tagSTITCH_PT* previous = nullptr;
  for (const tagSTITCH_PT& s : output) {
    if (previous) gaps.push_back(std::hypot(s.x - previous->x, s.y - previous->y));
    previous = &s;
  }
  return gaps;
}

struct Driver {
  std::string name;
  std::function<void(tagStitchParamBlock&)> spoil;  // gives the driver a negative row spacing
  std::function<size_t(FillInputs&)> run;           // the points it made
};

std::vector<Driver> Drivers() {
  const auto fill = [](auto driver) {
    return [driver](FillInputs& in) {
      driver(in);
      return size_t(in.output.GetCount());
    };
  };
  const auto runs = [](bool motif) {
    return [motif](FillInputs& in) {
      RunDriver driver;
      driver.inputs.block.m_Motif.m_dRowSpacing = in.block.m_Motif.m_dRowSpacing;
      driver.inputs.block.m_Grid.m_dSpacing = in.block.m_Grid.m_dSpacing;
      motif ? driver.Motif() : driver.Grid();
      return size_t(driver.laid.points.count + driver.laid.runs.count);
    };
  };
  return {
      {"texture", [](auto& b) { b.m_Texture.m_dStitchSpacing = -0.4; }, fill([](FillInputs& in) {
         FillTexture(in.outline.groups, in.outline.points, in.effects, in.block, in.output);
       })},
      {"satin", [](auto& b) { b.m_Satin.m_dSpacing = -2; }, fill([](FillInputs& in) {
         FillSatinRegion(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
       })},
      {"satin sequence", [](auto& b) { b.m_Satin.m_dSpacing = -2; }, fill([](FillInputs& in) {
         FillSatinRegionSequence(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
       })},
      {"tatami sequence", [](auto& b) { b.m_Tatami.m_dSpacing = -0.4; }, fill([](FillInputs& in) {
         FillTatamiRegionSequence(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
       })},
      {"motif", [](auto& b) { b.m_Motif.m_dRowSpacing = -4; }, runs(true)},
      {"grid", [](auto& b) { b.m_Grid.m_dSpacing = -1.6; }, runs(false)},
  };
}

TEST(RegionFillDrivers, ANegativeRowSpacingEndsTheDriverWithNothing) {
  for (const Driver& driver : Drivers()) {
    FillInputs plain;
    EXPECT_GT(driver.run(plain), 10u) << driver.name;
    FillInputs spoilt;
    driver.spoil(spoilt.block);
    EXPECT_EQ(driver.run(spoilt), 0u) << driver.name;
  }
}

TEST(RegionFillDrivers, EveryDriverGivesBackEverythingItTook) {
  for (const Driver& driver : Drivers()) {
    FillInputs warm;
    driver.run(warm);  // once, so that anything made once per program is made
    const long long before = kuv::test::LiveAllocations();
    {
      FillInputs inputs;
      driver.run(inputs);
    }
    EXPECT_EQ(kuv::test::LiveAllocations(), before) << driver.name;
  }
}

TEST(FillSatinRegion, AnEmptyResultIsNeitherRespacedNorGivenStones) {
  // No fill direction: no blocks, no rows.
  test::RegionOutline outline;
  test::SquareWithTwoHoles().AddTo(outline);
  tagEffectParamBlock effects;
  effects.m_RhinestoneSchemes.m_bOn = 1;
  effects.m_RhinestoneSchemes.m_Entries.AppendNew().iType = 3;
  tagStitchParamBlock block;
  StitchPointList output;
  FillSatinRegion(outline.points, outline.groups, effects, block, output);
  EXPECT_TRUE(output.IsEmpty());
}

TEST(FillSequenceDrivers, OnlyTheSatinTwinRespacesWithoutAnUnderlay) {
  // Pattern sequences without shapes: the rows come out as laid.
  FillInputs tatami;
  tatami.effects.m_SequinSchemes.m_bOn = 1;
  FillTatamiRegionSequence(tatami.outline.points, tatami.outline.groups, tatami.effects, tatami.block, tatami.output);
  const std::vector<double> tatamiGaps = Gaps(tatami.output);
  ASSERT_FALSE(tatamiGaps.empty());
  // Row ends 2 apart on neighbouring scan lines stay: no respacing to 45.
  EXPECT_LT(*std::min_element(tatamiGaps.begin(), tatamiGaps.end()), 3);

  FillInputs satin;
  FillSatinRegionSequence(satin.outline.points, satin.outline.groups, satin.effects, satin.block, satin.output);
  std::vector<double> satinGaps = Gaps(satin.output);
  ASSERT_GT(satinGaps.size(), 10u);
  satinGaps.pop_back();  // the list's last point is never removed
  // Respaced from the first needle point to 45: no gap below three quarters of it.
  EXPECT_GE(*std::min_element(satinGaps.begin(), satinGaps.end()), 0.75 * 45 - 1e-9);
}

TEST(FillTatamiRegionSequence, RespacesFromTheUnderlaysLastNeedle) {
  FillInputs inputs;
  inputs.effects.m_SequinSchemes.m_bOn = 1;
  inputs.effects.m_Underlay.m_bOn = 1;
  inputs.effects.m_Underlay.m_bContour = 1;
  FillTatamiRegionSequence(inputs.outline.points, inputs.outline.groups, inputs.effects, inputs.block, inputs.output);
  // The contour run alone, as the fill laid it first.
  FillInputs underlay;
  underlay.effects.m_Underlay.m_bContour = 1;
  LayUnderlayForTatami(underlay.outline.points, underlay.outline.groups, underlay.effects, underlay.block,
                       underlay.output);
  std::vector<double> gaps = Gaps(inputs.output);
  ASSERT_GT(gaps.size(), size_t(underlay.output.GetCount()) + 10);
  gaps.pop_back();  // the list's last point is never removed
  // From the underlay's last needle on, no gap below three quarters of 45: the row ends 2 apart are gone.
  gaps.erase(gaps.begin(), gaps.begin() + underlay.output.GetCount() - 1);
  EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 0.75 * 45 - 1e-9);
}

TEST(UnderlayLayerFills, LayTheInsetContoursRespaced) {
  tagStitchParamBlock spacing;
  spacing.m_Tatami.m_dSpacing = 0;
  EXPECT_EQ(UnderlayLayerSpacing(spacing), 8);
  spacing.m_Tatami.m_dSpacing = 0.4;
  EXPECT_EQ(UnderlayLayerSpacing(spacing), 4);

  using Layer =
      void (*)(const DesignPointList&, const tagGroupParamBlock&, const tagStitchParamBlock&, StitchPointList&, double);
  for (const Layer layer : {&LayUnderlayTextureLayer, &LayUnderlayDirectContourLayer, &LayUnderlayContourLayer}) {
    FillInputs inputs;
    inputs.output.AddTail(test::NeedleAt(0, 0));
    layer(inputs.outline.points, inputs.outline.groups, inputs.block, inputs.output, 5);
    ASSERT_GT(inputs.output.GetCount(), 10);
    // The needle point that was there stays first; the respacing to 40 runs on from it.
    EXPECT_EQ(inputs.output.GetHead().x, 0);
    EXPECT_TRUE(inputs.AllInside());
    std::vector<double> gaps = Gaps(inputs.output);
    gaps.pop_back();
    EXPECT_GE(*std::min_element(gaps.begin(), gaps.end()), 0.75 * 40 - 1e-9);
  }
  // The contour layer reaches the holes by travel and rings them from where it arrives: more points than the
  // direct layers, which jump from contour to contour.
  FillInputs direct;
  LayUnderlayDirectContourLayer(direct.outline.points, direct.outline.groups, direct.block, direct.output, 5);
  FillInputs travelled;
  LayUnderlayContourLayer(travelled.outline.points, travelled.outline.groups, travelled.block, travelled.output, 5);
  EXPECT_GT(travelled.output.GetCount(), direct.output.GetCount());
}

TEST(HoleAwareRunDrivers, RunsStayInTheRegion) {
  RunDriver motif;
  motif.Motif();
  EXPECT_GT(motif.laid.points.count, 40);
  EXPECT_TRUE(motif.AllInside());

  RunDriver grid;
  grid.Grid();
  EXPECT_GT(grid.laid.runs.count, 10);
  EXPECT_TRUE(grid.AllInside());
  // The last run leads along the outer contour towards the end point.
  EXPECT_EQ(static_cast<const su_StitchRun*>(grid.laid.runs.tail->data)->kind, kRunTravel);
}

}  // namespace
}  // namespace kuv::regionfill
