#include "kuv/stitch/columnengine/texture_column.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "kuv/stitch/columnengine/tests/column_rail_test_points.h"
#include "platform/base/crand.h"

namespace kuv::columnengine {
namespace {

using XY = std::pair<double, double>;

StitchPointList Points(std::initializer_list<XY> xy) {
  StitchPointList list;
  for (const auto& [x, y] : xy) {
    tagSTITCH_PT s = StitchPointAt(x, y);
    s.role = 6;
    list.AddTail(s);
  }
  return list;
}

// Each two points a leg.
GroupIndexList PairLegs(const StitchPointList& list) {
  GroupIndexList legs;
  for (POSITION pos = list.GetHeadPosition(); pos != nullptr;) {
    tagGROUP_INFO leg;
    leg.first = pos;
    list.GetNext(pos);
    leg.last = pos;
    list.GetNext(pos);
    legs.AddTail(leg);
  }
  return legs;
}

std::vector<XY> Places(const StitchPointList& list) {
  std::vector<XY> places;
  for (const tagSTITCH_PT& s : list) places.emplace_back(std::round(s.x * 1e6) / 1e6, std::round(s.y * 1e6) / 1e6);
  return places;
}

void SetTexture(tagTextureParm& t, double length, double minimum, double offset, double random = 0) {
  t.m_byType = 1;
  t.m_dStitchLength = length;
  t.m_dMinStep = minimum;
  t.m_dOffset = offset;
  t.m_dRandom = random;
}

TEST(SplitTextureLegsRegularly, CutsShiftFromLegToLegAndBackLegsLoseTheirEnds) {
  tagTextureParm texture;
  SetTexture(texture, 3.0, 0.5, 0.5);
  StitchPointList out = Points({{0, 0}, {0, 80}, {5, 80}, {5, 0}, {10, 0}, {10, 80}, {15, 80}, {15, 0}});
  SplitTextureLegsRegularly(texture, PairLegs(out), out);
  EXPECT_EQ(Places(out), (std::vector<XY>{{0, 0}, {0, 30}, {0, 60}, {0, 80}, {5, 75}, {5, 45}, {5, 15}, {10, 0},
                                          {10, 30}, {10, 60}, {10, 80}, {15, 75}, {15, 45}, {15, 15}}));
}

TEST(SplitTextureLegsRegularly, ShortLegsAndUnusableLengths) {
  struct Case {
    double length, minimum, legLength;
    std::vector<double> cuts;
  };
  const Case cases[] = {
      {3.0, 4.0, 60, {40}},  // q = 30 < M: at M
      {5.0, 4.0, 60, {20}},  // q = 50: at D - M
      {3.0, 0.4, 1, {}},     // 0.1 mm: no cut
      {3.0, 8.0, 60, {}},    // M longer than the leg
      {0.0, 0.4, 60, {}},    // no stitch length: nothing, ends kept
      {NAN, 0.4, 60, {}},
  };
  for (const Case& c : cases) {
    tagTextureParm texture;
    SetTexture(texture, c.length, c.minimum, 0.5);
    StitchPointList out = Points({{0, 0}, {0, c.legLength}});
    SplitTextureLegsRegularly(texture, PairLegs(out), out);
    std::vector<XY> expected{{0, 0}};
    for (double y : c.cuts) expected.emplace_back(0, y);
    expected.emplace_back(0, c.legLength);
    EXPECT_EQ(Places(out), expected) << c.length << " " << c.minimum << " " << c.legLength;
  }
}

TEST(SplitTextureLegsRegularly, RandomStepsLieBetweenTheBaseAndTheStitchLength) {
  plat::SeedRandomForTest(7);
  tagTextureParm texture;
  SetTexture(texture, 4.0, 0.4, 0.5, 0.3);
  StitchPointList out = Points({{0, 0}, {0, 1000}});
  SplitTextureLegsRegularly(texture, PairLegs(out), out);
  std::vector<double> ys;
  for (const tagSTITCH_PT& s : out) ys.push_back(s.y);
  ASSERT_GT(ys.size(), 30u);
  bool shorter = false;
  // Between the first cut and the last one clamped before the end.
  for (std::size_t i = 2; i + 2 < ys.size(); ++i) {
    const double step = ys[i] - ys[i - 1];
    EXPECT_GE(step, 28 - 1e-9);
    EXPECT_LE(step, 40 + 1e-9);
    shorter = shorter || step < 39;
  }
  EXPECT_TRUE(shorter);
}

TEST(TrimPatternCutLegs, ClearsCutsNearTheRailsOfEverySecondLeg) {
  tagTextureParm texture;
  texture.m_byType = 0;
  texture.m_dStitchLength = 3.0;
  texture.m_dMinStep = 0.5;
  StitchPointList out = Points({{0, 0}, {0, 80}, {5, 0}, {5, 2}, {5, 60}, {5, 80}});
  GroupIndexList legs;
  tagGROUP_INFO leg;
  leg.first = out.GetHeadPosition();
  leg.last = out.FindIndex(1);
  legs.AddTail(leg);
  leg.first = out.FindIndex(2);
  leg.last = out.GetTailPosition();
  legs.AddTail(leg);
  TrimPatternCutLegs(texture, legs, out);
  // The cut 0.2 mm from the rail goes; the next one lies more than 3 mm off, so a point comes at 0.5 mm.
  EXPECT_EQ(Places(out), (std::vector<XY>{{0, 0}, {0, 80}, {5, 5}, {5, 60}}));
}

TEST(FillTextureTwoRailColumn, OutLegsRunRailToRailAndBackLegsKeepOff) {
  tagStitchParamBlock params;
  SetTexture(params.m_Texture, 3.0, 0.4, 0.5);
  const StitchPointList first = Points({{0, 0}, {0, 80}, {4, 80}, {4, 0}, {8, 0}});
  const StitchPointList second = Points({{20, 0}, {20, 80}, {24, 80}, {24, 0}});
  StitchPointList run = Points({{10, 40}});
  run.GetHead().role = 3;
  StitchPointList out;
  GroupIndexList legs;
  FillTextureTwoRailColumn(legs, out, first, run, second, params);
  ASSERT_EQ(legs.GetCount(), 4);
  std::vector<WORD> words;
  for (const tagGROUP_INFO& leg : legs) {
    words.push_back(leg.flags);
    const tagSTITCH_PT& a = out.GetAt(leg.first);
    const tagSTITCH_PT& b = out.GetAt(leg.last);
    const bool back = (leg.flags & 0x100) != 0;
    for (const tagSTITCH_PT* end : {&a, &b}) {
      const bool onRail = end->y == 0 || end->y == 80;
      EXPECT_EQ(onRail, !back) << end->x << "," << end->y;
    }
    // A leg's points follow one another in out.
    for (POSITION pos = leg.first; pos != leg.last;) {
      const tagSTITCH_PT& s = out.GetNext(pos);
      EXPECT_EQ(s.x, a.x);
    }
  }
  EXPECT_EQ(words, (std::vector<WORD>{0, 0x100, 1, 0x101}));
  // The odd last point of the first part, the travel run, then the second part in its own order.
  std::vector<double> xs;
  for (const tagSTITCH_PT& s : out) xs.push_back(s.x);
  const auto travel = std::find(xs.begin(), xs.end(), 10.0);
  ASSERT_NE(travel, xs.end());
  EXPECT_EQ(*(travel - 1), 8);
  EXPECT_TRUE(std::is_sorted(travel, xs.end()));
}

TEST(FillTexturePathColumn, RowsAndReturnRowsOfAnEightMillimetreColumnTakeShiftedCuts) {
  tagStitchParamBlock params;
  params.m_byStitchType = 11;
  SetTexture(params.m_Texture, 3.0, 0.5, 0.5);
  params.m_Texture.m_dRowSpacing = 0;  // no pattern rows: only the regular cuts
  tagEffectParamBlock effects;
  const DesignPointList first = test::Vertices({{0, 40}, {100, 40}});
  const DesignPointList second = test::Vertices({{0, -40}, {100, -40}});
  StitchPointList out;
  FillTexturePathColumn(effects, params, first, second, out);
  const std::vector<XY> seen = Places(out);
  ASSERT_GE(seen.size(), 14u);
  const double y0 = seen[0].second;
  ASSERT_EQ(std::abs(y0), 40);
  // Rows 0.4 mm apart with return rows half-way: out legs keep their rail points and are cut at 3 and 6 mm,
  // back legs lose theirs and are cut at 0.5, 3.5 and 6.5 mm.
  const double k = y0 > 0 ? -1 : 1;  // the way the rows run
  const std::vector<XY> expected = {
      {0, y0}, {0, y0 + k * 30}, {0, y0 + k * 60}, {0, -y0}, {2, -y0 - k * 5}, {2, -y0 - k * 35}, {2, -y0 - k * 65},
      {4, y0}, {4, y0 + k * 30}, {4, y0 + k * 60}, {4, -y0}, {6, -y0 - k * 5}, {6, -y0 - k * 35}, {6, -y0 - k * 65},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(seen[i].first, expected[i].first, 1e-6) << i;
    EXPECT_NEAR(seen[i].second, expected[i].second, 1e-6) << i;
  }
}

}  // namespace
}  // namespace kuv::columnengine
