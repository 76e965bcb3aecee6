#include "kuv/stitch/regionfill/motif_fill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/motif_outline.h"
#include "kuv/stitch/regionfill/tests/integer_fill_test_util.h"
#include "kuv/stitch/regionfill/tests/region_fill_test_util.h"

namespace kuv::regionfill {
namespace {

using test::FillInputs;
using XY = std::pair<double, double>;

tagsu_dPOINT At(double x, double y, BYTE kind = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.extra = 7;
  return p;
}

void AddGroup(tagMotifParm& motif, int first, int last, BYTE low) {
  tagGROUP_INDEX group;
  group.first = OrdinalToSlot(first);
  group.last = OrdinalToSlot(last);
  group.flags = low;
  motif.m_Groups.AddTail(group);
}

std::vector<XY> XYs(const DesignPointList& list) {
  std::vector<XY> xy;
  for (const tagsu_dPOINT& p : list) xy.emplace_back(p.x, p.y);
  return xy;
}

TEST(BuildMotifOutline, AClosedGroupIsClosedByARepeatOfItsFirstPoint) {
  tagStitchParamBlock parm;
  for (const XY& p : {XY{0, 0}, {10, 0}, {10, 10}, {0, 10}, {20, 20}, {30, 20}, {30, 30}})
    parm.m_Motif.m_Points.AddTail(At(p.first, p.second));
  AddGroup(parm.m_Motif, 0, 3, 1);
  AddGroup(parm.m_Motif, 4, 6, 1);
  AddGroup(parm.m_Motif, 9, 9, 1);  // names no point: passed over
  DesignPointList flat;
  BuildMotifOutline(parm, flat);
  EXPECT_EQ(XYs(flat),
            (std::vector<XY>{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {20, 20}, {30, 20}, {30, 30}, {20, 20}}));
  for (const tagsu_dPOINT& p : flat) EXPECT_EQ(p.extra, 0);
}

TEST(BuildMotifOutline, ABezierGroupComesOutWithoutItsEndPoint) {
  tagStitchParamBlock parm;
  for (const tagsu_dPOINT& p : {At(0, 0, kPointBezier), At(0, 40, 3), At(40, 40, 3), At(40, 0)})
    parm.m_Motif.m_Points.AddTail(p);
  DesignPointList flat;
  BuildMotifOutline(parm, flat);
  ASSERT_GT(flat.GetCount(), 4);
  EXPECT_EQ(XYs(flat).front(), (XY{0, 0}));
  for (const tagsu_dPOINT& p : flat) EXPECT_FALSE(p.x == 40 && p.y == 0);
  // The points lie on the curve: the middle one at (20, 30).
  bool middle = false;
  for (const tagsu_dPOINT& p : flat) middle |= std::fabs(p.x - 20) < 1e-9 && std::fabs(p.y - 30) < 1e-9;
  EXPECT_TRUE(middle);
}

TEST(BuildMotifOutline, AFlatGroupIsNotSplitAndGivesItsStartPointAlone) {
  tagStitchParamBlock parm;
  for (const tagsu_dPOINT& p : {At(0, 0, kPointBezier), At(10, 5, 3), At(20, 10, 3), At(30, 15)})
    parm.m_Motif.m_Points.AddTail(p);
  DesignPointList flat;
  BuildMotifOutline(parm, flat);
  EXPECT_EQ(XYs(flat), (std::vector<XY>{{0, 0}}));
}

TEST(GetStitchListBoxRounded, RoundsARestAboveOneHalfAwayFromZeroAndAnythingElseTowardIt) {
  StitchPointList list;
  list.AddTail(StitchPointAt(-2.7, 2.6));
  list.AddTail(StitchPointAt(2.5, -0.6));
  const RECT box = GetStitchListBoxRounded(list);
  EXPECT_EQ(box.left, -2);
  EXPECT_EQ(box.top, 0);
  EXPECT_EQ(box.right, 2);
  EXPECT_EQ(box.bottom, 3);
}

TEST(FitStitchListToBox, StretchesTheBoxToTheSizeOneUnitDownAndLeft) {
  StitchPointList list;
  list.AddTail(StitchPointAt(0, 0));
  list.AddTail(StitchPointAt(10, 5));
  FitStitchListToBox(40, 20, list);
  EXPECT_EQ(test::XYsOf(list), (std::vector<XY>{{-1, -1}, {39, 19}}));
  for (const tagSTITCH_PT& s : list) EXPECT_EQ(s.kind, 255);
}

TEST(FitStitchListToBox, AnAxisWithoutExtentKeepsItsScaleAndIsCentred) {
  StitchPointList line;
  for (double y : {0.0, 4.0, 8.0}) line.AddTail(StitchPointAt(3, y));
  FitStitchListToBox(10, 16, line);
  // x: the room of 10 halved, less one; y: 8 stretched to 16.
  EXPECT_EQ(test::XYsOf(line), (std::vector<XY>{{7, -1}, {7, 7}, {7, 15}}));
  StitchPointList single;
  single.AddTail(StitchPointAt(2, 2));
  FitStitchListToBox(10, 10, single);
  EXPECT_EQ(test::XYsOf(single), (std::vector<XY>{{6, 6}}));
}

TEST(FillRegionMotif, AnotherModeAddsNothingButTheShortStitchesAreStillRemoved) {
  FillInputs in;
  in.block.m_Motif.m_byMode = 2;
  for (const XY& p : {XY{0, 0}, {10, 10}, {10, 0}, {0, 10}}) in.block.m_Motif.m_Points.AddTail(At(p.first, p.second));
  AddGroup(in.block.m_Motif, 0, 3, 1);
  for (double x : {0.0, 1.0, 10.0}) in.output.AddTail(StitchPointAt(x, 0));
  EXPECT_EQ(FillRegionMotif(in.outline.points, in.outline.groups, in.effects, in.block, in.output), 0);
  EXPECT_EQ(in.output.GetCount(), 2);
}

// A closed 1 x 1 mm square as the motif, 1.5 mm apart along and across the rows.
void SmallSquareMotif(tagMotifParm& motif) {
  for (const XY& p : {XY{0, 0}, {10, 0}, {10, 10}, {0, 10}}) motif.m_Points.AddTail(At(p.first, p.second));
  AddGroup(motif, 0, 3, 1);
  motif.m_dSizeX = motif.m_dSizeY = 1.0;
  motif.m_dRowSpacing = motif.m_dColumnSpacing = 1.5;
}

TEST(FillRegionMotif, CopiesStayInTheRegionAndCoverIt) {
  FillInputs in;
  SmallSquareMotif(in.block.m_Motif);
  FillRegionMotif(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
  ASSERT_GT(in.output.GetCount(), 200);
  EXPECT_TRUE(in.AllInside());
  EXPECT_EQ(in.square.Uncovered(in.Points(), 15), 0);
}

TEST(FillRegionMotif, AMotifOfOneVerticalLineGivesFiniteStitches) {
  FillInputs in;
  for (double y : {0.0, 5.0, 10.0}) in.block.m_Motif.m_Points.AddTail(At(4, y));
  in.block.m_Motif.m_dRowSpacing = in.block.m_Motif.m_dColumnSpacing = 1.5;
  FillRegionMotif(in.outline.points, in.outline.groups, in.effects, in.block, in.output);
  ASSERT_FALSE(in.output.IsEmpty());
  for (const tagSTITCH_PT& s : in.output) EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
  EXPECT_TRUE(in.AllInside());
}

}  // namespace
}  // namespace kuv::regionfill
