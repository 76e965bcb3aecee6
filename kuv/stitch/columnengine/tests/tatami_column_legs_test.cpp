#include "kuv/stitch/columnengine/tatami_column_legs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace kuv::columnengine {
namespace {

using XY = std::pair<double, double>;

StitchPointList Points(std::initializer_list<XY> xy, BYTE role = 6) {
  StitchPointList list;
  for (const auto& [x, y] : xy) {
    tagSTITCH_PT s = StitchPointAt(x, y);
    s.role = role;
    list.AddTail(s);
  }
  return list;
}

std::vector<XY> Places(const StitchPointList& list) {
  std::vector<XY> places;
  for (const tagSTITCH_PT& s : list) places.emplace_back(std::round(s.x * 1e6) / 1e6, std::round(s.y * 1e6) / 1e6);
  return places;
}

using LegSeen = std::tuple<XY, XY, WORD>;
std::vector<LegSeen> Legs(const StitchPointList& out, const GroupIndexList& legs) {
  std::vector<LegSeen> seen;
  for (const tagGROUP_INFO& leg : legs) {
    const tagSTITCH_PT& a = out.GetAt(leg.first);
    const tagSTITCH_PT& b = out.GetAt(leg.last);
    seen.emplace_back(XY{a.x, a.y}, XY{b.x, b.y}, leg.flags);
  }
  return seen;
}

// Stitch length 4 mm and no offsets: the first row starts its needle points 1 mm in.
void SetTatami(tagStitchParamBlock& param, BYTE tip, double minimum) {
  param.m_Tatami.m_byTipType = tip;
  param.m_Tatami.m_dLength = 4.0;
  param.m_Tatami.m_dMinSpacing = minimum;
  param.m_Tatami.m_dOffsetA = 0;
  param.m_Tatami.m_dOffsetB = 0;
}

TEST(FillTatamiColumnLegs, SquareTipRowsAreLegsAndAnOddLastPointFollowsAlone) {
  tagStitchParamBlock param;
  SetTatami(param, 1, 0.4);
  const StitchPointList part1 = Points({{0, 0}, {0, 100}, {10, 100}, {10, 0}, {20, 0}});
  StitchPointList out;
  GroupIndexList legs;
  FillTatamiColumnLegs(StitchPointList(), legs, part1, StitchPointList(), param, out);
  EXPECT_EQ(Places(out), (std::vector<XY>{{0, 0}, {0, 10}, {0, 50}, {0, 90}, {0, 100}, {10, 100}, {10, 90},
                                          {10, 50}, {10, 10}, {10, 0}, {20, 0}}));
  EXPECT_EQ(Legs(out, legs), (std::vector<LegSeen>{{{0, 0}, {0, 100}, 0}, {{10, 100}, {10, 0}, 0x100}}));
}

TEST(FillTatamiColumnLegs, AShortChiselReturnRowStillGetsAClampedPointAndALeg) {
  tagStitchParamBlock param;
  SetTatami(param, 0, 1.2);
  const StitchPointList part1 = Points({{0, 0}, {0, 100}, {10, 100}, {10, 80}});
  StitchPointList out;
  GroupIndexList legs;
  FillTatamiColumnLegs(StitchPointList(), legs, part1, StitchPointList(), param, out);
  EXPECT_EQ(Places(out), (std::vector<XY>{{0, 0}, {0, 12}, {0, 50}, {0, 88}, {0, 100}, {10, 88}}));
  EXPECT_EQ(Legs(out, legs), (std::vector<LegSeen>{{{0, 0}, {0, 100}, 0}, {{10, 88}, {10, 88}, 0x100}}));
}

TEST(FillTatamiColumnLegs, ThePartSewnLastReadsForwardsAfterTheTravelRun) {
  tagStitchParamBlock param;
  SetTatami(param, 1, 0.4);
  StitchPointList out;
  GroupIndexList legs;
  FillTatamiColumnLegs(Points({{20, 0}, {20, 100}}), legs, Points({{0, 0}, {0, 100}}), Points({{5, 50}}, 3), param,
                       out);
  EXPECT_EQ(Places(out), (std::vector<XY>{{0, 0}, {0, 10}, {0, 50}, {0, 90}, {0, 100}, {5, 50}, {20, 0}, {20, 10},
                                          {20, 50}, {20, 90}, {20, 100}}));
  EXPECT_EQ(Legs(out, legs), (std::vector<LegSeen>{{{0, 0}, {0, 100}, 0}, {{20, 0}, {20, 100}, 0x101}}));
}

TEST(FillTatamiColumnLegs, AStitchLengthThatIsNotPositiveMakesNothing) {
  for (double length : {0.0, -1.0, double(NAN)}) {
    tagStitchParamBlock param;
    SetTatami(param, 0, 0.4);
    param.m_Tatami.m_dLength = length;
    StitchPointList out;
    GroupIndexList legs;
    FillTatamiColumnLegs(StitchPointList(), legs, Points({{0, 0}, {0, 100}}), StitchPointList(), param, out);
    EXPECT_TRUE(out.IsEmpty());
    EXPECT_TRUE(legs.IsEmpty());
  }
}

TEST(TrimLegEnds, RemovesTheStitchesCrowdingEachEnd) {
  StitchPointList list = Points({{0, 0}, {0, 5}, {0, 10}, {0, 10.5}, {0, 50}, {0, 91}, {0, 95}, {0, 100}, {9, 0},
                                 {9, 3}, {9, 6}, {9, 8}});
  GroupIndexList legs;
  tagGROUP_INFO leg;
  leg.first = list.GetHeadPosition();
  leg.last = list.FindIndex(7);
  legs.AddTail(leg);
  leg.first = list.FindIndex(8);
  leg.last = list.GetTailPosition();
  legs.AddTail(leg);
  TrimLegEnds(legs, list, 10);
  EXPECT_EQ(Places(list), (std::vector<XY>{{0, 0}, {0, 10.5}, {0, 50}, {0, 100}, {9, 0}, {9, 8}}));
}

}  // namespace
}  // namespace kuv::columnengine
