#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "kuv/model/tests/live_allocations.h"
#include "kuv/stitch/regionfill/estitch_fill.h"
#include "kuv/stitch/regionfill/grid_fill.h"
#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"
#include "kuv/stitch/regionfill/towel_fill.h"
#include "kuv/stitch/regionfill/underlay_layers.h"

namespace kuv::regionfill {
namespace {

using test::FillInputs;

struct Fill {
  std::string name;
  std::function<void(FillInputs&)> run;
};

std::vector<Fill> Fills() {
  const auto grid = [](BYTE crossing, BYTE mode) {
    return [=](FillInputs& in) {
      in.block.m_Grid.m_bSecondLayer = crossing;
      in.block.m_Grid.m_byPointType = mode;
      FillRegionGrid(in.outline.points, in.effects, in.outline.groups, in.block, in.output);
    };
  };
  return {
      {"grid", grid(0, 0)},
      {"grid mode 0", grid(1, 0)},
      {"grid mode 1", grid(1, 1)},
      {"grid mode 2", grid(1, 2)},
      {"E-stitch with rhinestones",
       [](FillInputs& in) {
         in.effects.m_RhinestoneSchemes.m_bOn = 1;
         in.effects.m_RhinestoneSchemes.m_Entries.AppendNew().dSpacing = 0.5;
         FillRegionEStitch(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
         in.effects.m_RhinestoneSchemes.m_Entries.DeleteAll();  // the effect block only borrows its entries
       }},
      {"towel",
       [](FillInputs& in) { FillRegionTowel(in.outline.points, in.outline.groups, in.effects, in.block, in.output); }},
      {"underlay",
       [](FillInputs& in) {
         tagUnderlayParm& underlay = in.effects.m_Underlay;
         underlay.m_bContour = underlay.m_bTatami = underlay.m_bSawtooth = underlay.m_bGrid = 1;
         LayUnderlayForOther(in.block, in.outline.groups, in.outline.points, in.effects, in.output);
       }},
  };
}

TEST(LineAndLayerFills, GiveBackEverythingTheyTook) {
  for (const Fill& fill : Fills()) {
    FillInputs warm;
    fill.run(warm);  // once, so that anything made once per program is made
    EXPECT_GT(warm.output.GetCount(), 20) << fill.name;
    const long long before = kuv::test::LiveAllocations();
    {
      FillInputs inputs;
      fill.run(inputs);
    }
    EXPECT_EQ(kuv::test::LiveAllocations(), before) << fill.name;
  }
}

}  // namespace
}  // namespace kuv::regionfill
