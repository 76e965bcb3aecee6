#include "kuv/stitch/regionfill/sequin_region_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "kuv/model/editstate.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/tests/integer_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/region_outline_test_util.h"

namespace kuv::regionfill {
namespace {

using test::NeedlesOf;
using test::RegionOutline;

constexpr BYTE kSequin = 3;

struct SequinFillFixture : ::testing::Test {
  SequinFillFixture() {
    region.AddSquare(0, 0, 0, 100);
    settings.SequinFillRowSpacing = 2;  // rows 20 apart
    settings.SequinFillColumnSpacing = 1;  // a sequin every 10
    object.m_pSequinFillParm = &settings;
  }
  RegionOutline region;
  tagSequinFillParm settings;
  tagDocEditState object;
  tagEffectParamBlock context;
  StitchPointList out;
};

TEST_F(SequinFillFixture, RowsAtTheAngleDropSequinsInsideTheRegion) {
  for (const double angle : {0.0, 90.0, 30.0, -45.0, 200.0}) {
    settings.SequinFillAngle = angle;
    out.RemoveAll();
    EXPECT_EQ(FillRegionSubtype6Pre(&object, region.points, region.groups, context, out), 0);
    int sequins = 0;
    for (const auto& n : NeedlesOf(out)) {
      EXPECT_GE(n.x, -0.1) << angle;
      EXPECT_LE(n.x, 100.1) << angle;
      EXPECT_GE(n.y, -0.1) << angle;
      EXPECT_LE(n.y, 100.1) << angle;
      if (n.kind == kSequin) ++sequins;
    }
    EXPECT_GT(sequins, 40) << angle;
  }
}

TEST_F(SequinFillFixture, AtAngleZeroTheRowsAreLevelAndTheFirstOnTheWidenedFrameFindsNothing) {
  FillRegionSubtype6Pre(&object, region.points, region.groups, context, out);
  std::set<double> rowYs;
  for (const auto& n : NeedlesOf(out)) rowYs.insert(n.y);
  // The widened frame runs from y = 150 down to -50: ten rows 20 apart from its top edge, five of them inside.
  EXPECT_EQ(rowYs, (std::set<double>{90, 70, 50, 30, 10}));
}

TEST_F(SequinFillFixture, NothingWithoutSettingsOrWithSettingsThatAreNotNumbers) {
  object.m_pSequinFillParm = nullptr;
  FillRegionSubtype6Pre(&object, region.points, region.groups, context, out);
  FillRegionSubtype6Pre(nullptr, region.points, region.groups, context, out);
  object.m_pSequinFillParm = &settings;
  settings.SequinFillAngle = std::nan("");
  FillRegionSubtype6Pre(&object, region.points, region.groups, context, out);
  EXPECT_TRUE(out.IsEmpty());
}

}  // namespace
}  // namespace kuv::regionfill
