#include "kuv/stitch/regionfill/underlay_layers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/stitch/regionfill/fill_params_copy.h"
#include "kuv/stitch/regionfill/tatami_region.h"
#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"
#include "kuv/stitch/regionfill/underlay_contours.h"

namespace kuv::regionfill {
namespace {

using test::FillInputs;

using Routine = std::function<void(FillInputs&)>;

struct Named {
  std::string name;
  Routine lay;
};

std::vector<Named> Routines() {
  return {
      {"tatami",
       [](FillInputs& in) {
         LayUnderlayForTatami(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
       }},
      {"satin",
       [](FillInputs& in) {
         LayUnderlayForSatin(in.outline.groups, in.block, in.outline.points, in.effects, in.output);
       }},
      {"other",
       [](FillInputs& in) {
         LayUnderlayForOther(in.block, in.outline.groups, in.outline.points, in.effects, in.output);
       }},
  };
}

void AllLayersOn(tagUnderlayParm& underlay) {
  underlay.m_bOn = 1;
  underlay.m_bContour = 1;
  underlay.m_bTatami = 1;
  underlay.m_bSawtooth = 1;
  underlay.m_bGrid = 1;
}

// How many stitches longer than 10 run more along x than along y, and how many the other way.
std::pair<int, int> LongStitchDirections(const StitchPointList& output) {
  std::pair<int, int> counts;
  const tagSTITCH_PT* previous = nullptr;
  for (const tagSTITCH_PT& s : output) {
    if (previous && std::hypot(s.x - previous->x, s.y - previous->y) > 10)
      ++(std::fabs(s.x - previous->x) > std::fabs(s.y - previous->y) ? counts.first : counts.second);
    previous = &s;
  }
  return counts;
}

TEST(UnderlayLayers, WithEveryLayerOffNothingIsAdded) {
  for (const Named& routine : Routines()) {
    FillInputs inputs;
    inputs.effects.m_Underlay.m_bOn = 1;
    inputs.output.AddTail(test::NeedleAt(5, 5));
    routine.lay(inputs);
    ASSERT_EQ(inputs.output.GetCount(), 1) << routine.name;
    EXPECT_EQ(inputs.output.GetHead().subCode, 0) << routine.name;
  }
}

TEST(UnderlayLayers, TheRecordsComeBackAsTheyWere) {
  for (const Named& routine : Routines()) {
    SCOPED_TRACE(routine.name);
    FillInputs inputs;
    AllLayersOn(inputs.effects.m_Underlay);
    std::vector<tagGROUP_INFO> groups(inputs.outline.groups.m_GroupInfo.begin(),
                                      inputs.outline.groups.m_GroupInfo.end());
    const DesignPointList outline(inputs.outline.points);
    routine.lay(inputs);
    EXPECT_GT(inputs.output.GetCount(), 100);
    // The underlay switch, the groups and the outline (the direction line turned back).
    EXPECT_EQ(inputs.effects.m_Underlay.m_bOn, 1);
    ASSERT_EQ(size_t(inputs.outline.groups.m_GroupInfo.GetCount()), groups.size());
    size_t i = 0;
    for (const tagGROUP_INFO& group : inputs.outline.groups.m_GroupInfo) {
      EXPECT_EQ(group.first, groups[i].first);
      EXPECT_EQ(group.last, groups[i].last);
      EXPECT_EQ(group.flags, groups[i].flags);
      ++i;
    }
    POSITION at = outline.GetHeadPosition();
    for (const tagsu_dPOINT& p : inputs.outline.points) {
      const tagsu_dPOINT& q = outline.GetNext(at);
      EXPECT_NEAR(p.x, q.x, 1e-9);
      EXPECT_NEAR(p.y, q.y, 1e-9);
    }
  }
}

TEST(UnderlayLayers, TheTatamiSatinAndGridLayersLieInTheRegion) {
  for (const Named& routine : Routines()) {
    FillInputs inputs;
    AllLayersOn(inputs.effects.m_Underlay);
    inputs.effects.m_Underlay.m_bContour = 0;
    routine.lay(inputs);
    EXPECT_GT(inputs.output.GetCount(), 100) << routine.name;
    EXPECT_TRUE(inputs.AllInside()) << routine.name;
  }
}

TEST(UnderlayLayers, ATatamiLayerAtAngleZeroKeepsTheFillDirection) {
  for (const Named& routine : Routines()) {
    SCOPED_TRACE(routine.name);
    for (const double angle : {0.0, 90.0}) {
      FillInputs inputs;
      inputs.effects.m_Underlay.m_bTatami = 1;
      inputs.effects.m_Underlay.m_dOffsetAngle = angle;
      routine.lay(inputs);
      const auto [alongX, alongY] = LongStitchDirections(inputs.output);
      // The fill runs along x; so do the layer's rows at 0 degrees, and across at 90.
      EXPECT_GT(angle == 0 ? alongX : alongY, 2 * (angle == 0 ? alongY : alongX)) << angle;
    }
  }
  // At 0 degrees the tatami drivers' layer is their own fill, inset, with the layer's values.
  FillInputs underlaid;
  tagUnderlayParm& underlay = underlaid.effects.m_Underlay;
  underlay.m_bTatami = 1;
  underlay.m_dOffsetAngle = 0;
  LayUnderlayForTatami(underlaid.outline.points, underlaid.outline.groups, underlaid.effects, underlaid.block,
                       underlaid.output);
  FillInputs direct;
  direct.block.m_Tatami.m_dSpacing = underlay.m_dTatamiSpacing;
  direct.block.m_Tatami.m_dLength = underlay.m_dTatamiLength;
  direct.block.m_InnerLine.m_dRunLength = underlay.m_dTatamiLength;
  FillTatamiRegion(direct.outline.points, direct.outline.groups, direct.effects, direct.block, direct.output, 1,
                   underlay.m_dMargin * 10);
  EXPECT_EQ(underlaid.Points().size(), direct.Points().size());
  EXPECT_TRUE(std::equal(underlaid.output.begin(), underlaid.output.end(), direct.output.begin(),
                         [](const tagSTITCH_PT& a, const tagSTITCH_PT& b) { return a.x == b.x && a.y == b.y; }));
}

TEST(UnderlayLayers, MarkingTakesInTheStitchThatWasLastBefore) {
  for (const BYTE importing : {0, 1}) {
    FillInputs inputs;
    inputs.effects.m_Underlay.m_bContour = 1;
    inputs.effects.m_Underlay.m_bJump = 1;
    inputs.output.AddTail(test::NeedleAt(1, 1));
    inputs.output.AddTail(test::NeedleAt(2, 2));
    g_bMachineImport = importing;
    LayUnderlayForOther(inputs.block, inputs.outline.groups, inputs.outline.points, inputs.effects, inputs.output);
    g_bMachineImport = 0;
    ASSERT_GT(inputs.output.GetCount(), 10);
    std::vector<BYTE> marks;
    for (const tagSTITCH_PT& s : inputs.output) marks.push_back(s.subCode);
    // Machine data being read keeps every sub-kind byte as it is.
    EXPECT_EQ(marks[0], 0);
    for (size_t i = 1; i < marks.size(); ++i) EXPECT_EQ(marks[i], importing ? 0 : 1) << i;
  }
}

TEST(UnderlayLayers, ALayerThroughAPatternSequenceFillKeepsTheLayersBeforeIt) {
  FillInputs contourOnly;
  contourOnly.effects.m_Underlay.m_bContour = 1;
  LayUnderlayForSatin(contourOnly.outline.groups, contourOnly.block, contourOnly.outline.points, contourOnly.effects,
                      contourOnly.output);
  FillInputs both;
  both.effects.m_SequinSchemes.m_bOn = 1;
  both.effects.m_Underlay.m_bContour = 1;
  both.effects.m_Underlay.m_bSawtooth = 1;
  LayUnderlayForSatin(both.outline.groups, both.block, both.outline.points, both.effects, both.output);
  ASSERT_GT(both.output.GetCount(), contourOnly.output.GetCount());
  EXPECT_TRUE(std::equal(contourOnly.output.begin(), contourOnly.output.end(), both.output.begin(),
                         [](const tagSTITCH_PT& a, const tagSTITCH_PT& b) { return a.x == b.x && a.y == b.y; }));
}

TEST(CopyFillParams, CopiesEveryRecordButTheMotif) {
  tagStitchParamBlock source;
  source.m_byStitchType = 4;
  source.m_Grid.m_dSpacing = 2.5;
  source.m_Cross.m_byMode = 3;
  source.m_Texture.m_Points.AddTail(tagsu_dPOINT{});
  source.m_Motif.m_Points.AddTail(tagsu_dPOINT{});
  source.m_dExtB3 = 7;
  tagStitchParamBlock target;
  CopyFillParams(target, source);
  EXPECT_EQ(target.m_byStitchType, 4);
  EXPECT_EQ(target.m_Grid.m_dSpacing, 2.5);
  EXPECT_EQ(target.m_Cross.m_byMode, 3);
  EXPECT_EQ(target.m_Texture.m_Points.GetCount(), 1);
  EXPECT_EQ(target.m_dExtB3, 7);
  EXPECT_TRUE(target.m_Motif.m_Points.IsEmpty());
}

TEST(CopyRegionContours, InsetsOutsetsAndTurnsTheDirectionLine) {
  FillInputs inputs;
  DesignPointList points;
  GroupIndexList groups;
  CopyRegionContours(inputs.outline.points, inputs.outline.groups, points, groups, 1, 5, 90);
  ASSERT_EQ(groups.GetCount(), 4);
  std::vector<std::vector<tagsu_dPOINT>> contours;
  for (const tagGROUP_INFO& group : groups) {
    contours.emplace_back();
    for (POSITION at = group.first; at;) {
      const POSITION current = at;
      contours.back().push_back(points.GetNext(at));
      if (current == group.last) break;
    }
  }
  // The direction line (0, 0)-(100, 0): its end turned about its start by 90 degrees.
  ASSERT_EQ(contours[0].size(), 2u);
  EXPECT_NEAR(std::fabs(contours[0][1].y), 100, 1e-9);
  EXPECT_NEAR(contours[0][1].x, 0, 1e-9);
  // The outer square shrinks to 5..95, the holes grow by 5.
  const auto box = [](const std::vector<tagsu_dPOINT>& c) {
    double lo = 1e9, hi = -1e9;
    for (const tagsu_dPOINT& p : c) lo = std::min(lo, p.x), hi = std::max(hi, p.x);
    return std::pair{lo, hi};
  };
  EXPECT_NEAR(box(contours[1]).first, 5, 1e-6);
  EXPECT_NEAR(box(contours[1]).second, 95, 1e-6);
  EXPECT_NEAR(box(contours[2]).first, 10, 1e-6);
  EXPECT_NEAR(box(contours[2]).second, 40, 1e-6);
  EXPECT_EQ(GroupKindOf(groups.GetAt(groups.FindIndex(2))), kGroupHole);
}

}  // namespace
}  // namespace kuv::regionfill
