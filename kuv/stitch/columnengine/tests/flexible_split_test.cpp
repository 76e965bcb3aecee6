#include "kuv/stitch/columnengine/flexible_split.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "kuv/stitch/columnengine/flexible_split_shape.h"
#include "kuv/stitch/columnengine/flexible_split_tiling.h"

namespace kuv::columnengine {
namespace {

using XY = std::pair<double, double>;

tagsu_dPOINT Pt(double x, double y, BYTE kind = 0, BYTE mark = 0) {
  tagsu_dPOINT p;
  p.x = x;
  p.y = y;
  p.kind = kind;
  p.mark = mark;
  return p;
}

void AddFigure(tagTextureEffectParm& shape, std::initializer_list<XY> xy, BYTE kind) {
  const INT first = INT(shape.m_Points.GetCount());
  for (const auto& [x, y] : xy) shape.m_Points.AddTail(Pt(x, y));
  tagGROUP_INDEX figure;
  figure.first = OrdinalToSlot(first);
  figure.last = OrdinalToSlot(INT(shape.m_Points.GetCount()) - 1);
  figure.flags = kind;
  shape.m_Groups.AddTail(figure);
}

std::vector<std::pair<XY, BYTE>> Marked(const DesignPointList& list) {
  std::vector<std::pair<XY, BYTE>> seen;
  for (const tagsu_dPOINT& p : list) seen.push_back({{p.x, p.y}, p.mark});
  return seen;
}

TEST(FlattenSplitShape, CopiesFiguresAndClosesClosedOnes) {
  tagEffectParamBlock effects;
  AddFigure(effects.m_TextureEffect, {{0, 0}, {10, 0}, {10, 10}}, 0);
  AddFigure(effects.m_TextureEffect, {{20, 0}, {30, 0}, {30, 10}}, 1);
  tagGROUP_INDEX outside;
  outside.first = OrdinalToSlot(1);
  outside.last = OrdinalToSlot(9);
  effects.m_TextureEffect.m_Groups.AddTail(outside);
  DesignPointList out;
  out.AddTail(Pt(99, 99));
  FlattenSplitShape(effects, out);
  const std::vector<std::pair<XY, BYTE>> expected = {
      {{0, 0}, 0},   {{10, 0}, 0},  {{10, 10}, 255},  // open
      {{20, 0}, 0},  {{30, 0}, 0},  {{30, 10}, 255}, {{20, 0}, 255},  // closed
  };
  EXPECT_EQ(Marked(out), expected);
}

TEST(FlattenSplitShape, ABezierFigureComesOutAsShortSegments) {
  tagEffectParamBlock effects;
  AddFigure(effects.m_TextureEffect, {{0, 0}, {0, 300}, {600, 300}, {600, 0}}, 0);
  effects.m_TextureEffect.m_Points.GetHead().kind = kPointBezier;
  DesignPointList out;
  FlattenSplitShape(effects, out);
  ASSERT_GE(out.GetCount(), 3);
  EXPECT_EQ(out.GetHead().x, 0);
  // The figure's end point follows the flattened piece with its mark.
  EXPECT_EQ(out.GetTail().mark, kFigureEnd);
  EXPECT_DOUBLE_EQ(out.GetTail().x, 600);
  const tagsu_dPOINT* last = nullptr;
  for (const tagsu_dPOINT& p : out) {
    if (last != nullptr) {
      EXPECT_LE(std::hypot(p.x - last->x, p.y - last->y), 200 + 1e-9);
    }
    last = &p;
  }
}

TEST(ExpandShapeFigures, AFigureEndingBeforeItStartsCopiesNothing) {
  DesignPointList points;
  for (double x : {0, 1, 2}) points.AddTail(Pt(x, 0));
  GroupIndexList figures;
  tagGROUP_INDEX backwards;
  backwards.first = OrdinalToSlot(2);
  backwards.last = OrdinalToSlot(0);
  figures.AddTail(backwards);
  DesignPointList out;
  ExpandShapeFigures(points, figures, out);
  EXPECT_TRUE(out.IsEmpty());
}

TEST(SubdivideBezierChain, ShortGroupsAreThinnedAndLongOnesHalved) {
  DesignPointList chain, out;
  for (int i = 0; i <= 7; ++i) chain.AddTail(Pt(i * 10, 0, 0, BYTE(i)));
  SubdivideBezierChain(chain, out);
  // Every third point, then the trailing pair whole.
  std::vector<double> xs;
  for (const tagsu_dPOINT& p : out) xs.push_back(p.x);
  EXPECT_EQ(xs, (std::vector<double>{0, 30, 60, 70}));
  EXPECT_EQ(out.GetHead().mark, 0);

  chain.RemoveAll();
  for (int i = 0; i <= 3; ++i) chain.AddTail(Pt(i * 300, 0));
  SubdivideBezierChain(chain, out);
  xs.clear();
  for (const tagsu_dPOINT& p : out) xs.push_back(p.x);
  EXPECT_EQ(xs, (std::vector<double>{0, 112.5, 225, 337.5, 450, 562.5, 675, 787.5, 900}));
}

StitchPointList LegStitches(std::initializer_list<std::pair<XY, BYTE>> points) {
  StitchPointList list;
  for (const auto& [xy, role] : points) {
    tagSTITCH_PT s = StitchPointAt(xy.first, xy.second);
    s.role = role;
    list.AddTail(s);
  }
  return list;
}

std::vector<std::tuple<double, double, WORD>> LegsSeen(const StitchPointList& stitches, const GroupIndexList& legs) {
  std::vector<std::tuple<double, double, WORD>> seen;
  for (const tagGROUP_INFO& leg : legs)
    seen.emplace_back(stitches.GetAt(leg.first).x, stitches.GetAt(leg.last).x, leg.flags);
  return seen;
}

TEST(CollectColumnLegs, PairsConsecutiveLegStitchesAndResumesAfterTheLastLeg) {
  StitchPointList stitches = LegStitches({{{0, 0}, 3}, {{1, 0}, 6}, {{2, 0}, 6}, {{3, 0}, 6}, {{4, 0}, 1},
                                          {{5, 0}, 6}, {{6, 0}, 6}});
  GroupIndexList legs;
  CollectColumnLegs(stitches, legs, 0);
  EXPECT_EQ(LegsSeen(stitches, legs), (std::vector<std::tuple<double, double, WORD>>{
                                          {1, 2, 0}, {2, 3, 0x100}, {5, 6, 0}}));
  for (double x : {7.0, 8.0}) {
    tagSTITCH_PT s = StitchPointAt(x, 0);
    s.role = 6;
    stitches.AddTail(s);
  }
  CollectColumnLegs(stitches, legs, 1);
  EXPECT_EQ(LegsSeen(stitches, legs), (std::vector<std::tuple<double, double, WORD>>{
                                          {1, 2, 0}, {2, 3, 0x100}, {5, 6, 0}, {7, 8, 1}}));
}

// A straight satin column 8 mm wide from x = 0 to 100, with legs every 5 across it.
struct SatinColumn {
  DesignPointList first, second;
  StitchPointList stitches;
  GroupIndexList legs;

  SatinColumn() {
    for (int x = 0; x <= 100; x += 10) {
      first.AddTail(Pt(x, 0));
      second.AddTail(Pt(x, 80));
    }
    for (int i = 0; i <= 20; ++i) {
      tagSTITCH_PT s = StitchPointAt(i * 5, i % 2 == 0 ? 0 : 80);
      s.role = 6;
      stitches.AddTail(s);
    }
    CollectColumnLegs(stitches, legs, 0);
  }
};

void SetSquareShape(tagEffectParamBlock& effects) {
  tagTextureEffectParm& split = effects.m_TextureEffect;
  split.m_bOn = 1;
  AddFigure(split, {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 1);
  split.m_dSizeX = 2.0;
  split.m_dSizeY = 2.0;
  // Copies abut; the inset keeps their edges off the legs.
  split.m_dColumnSpacing = 2.0;
  split.m_dInset = 0.5;
  split.m_dRowSpacing = 6.0;
}

std::vector<XY> Places(const StitchPointList& stitches) {
  std::vector<XY> places;
  for (const tagSTITCH_PT& s : stitches) places.emplace_back(s.x, s.y);
  return places;
}

TEST(ApplyFlexibleSplit, CutsEveryLegWhereTheShapeCrossesItInLegOrder) {
  SatinColumn column;
  tagEffectParamBlock effects;
  SetSquareShape(effects);
  ApplyFlexibleSplit(column.legs, column.first, column.second, effects, column.stitches);
  int cuts = 0;
  const tagSTITCH_PT* legStart = nullptr;
  std::vector<const tagSTITCH_PT*> pending;
  for (const tagSTITCH_PT& s : column.stitches) {
    if (s.role == kCutStitch) {
      ++cuts;
      EXPECT_EQ(s.angle, kStitchAngleUnset);
      EXPECT_EQ(s.kind, 0);
      pending.push_back(&s);
      continue;
    }
    // The cuts of a leg lie on it, ordered from its first stitch to its last.
    double walked = -1;
    for (const tagSTITCH_PT* c : pending) {
      ASSERT_NE(legStart, nullptr);
      const double along = std::hypot(c->x - legStart->x, c->y - legStart->y);
      const double whole = std::hypot(s.x - legStart->x, s.y - legStart->y);
      const double cross = (s.x - legStart->x) * (c->y - legStart->y) - (s.y - legStart->y) * (c->x - legStart->x);
      EXPECT_NEAR(cross / whole, 0, 1e-6);
      EXPECT_GT(along, walked);
      EXPECT_LE(along, whole);
      walked = along;
    }
    pending.clear();
    legStart = &s;
  }
  // Abutting squares 2 mm high across the middle: every leg is crossed by two horizontal edges at least.
  EXPECT_GE(cuts, 2 * 20);
  EXPECT_EQ(column.stitches.GetCount(), 21 + cuts);
}

TEST(ApplyFlexibleSplit, ZeroSizesAFlatShapeOrAMissedCentreChangeNothing) {
  for (int which = 0; which < 6; ++which) {
    SatinColumn column;
    tagEffectParamBlock effects;
    SetSquareShape(effects);
    tagTextureEffectParm& split = effects.m_TextureEffect;
    if (which == 0) split.m_dRowSpacing = 0;
    if (which == 1) split.m_dColumnSpacing = 1e-8;
    if (which == 2) split.m_dSizeX = 0;
    if (which == 3) split.m_dSizeY = NAN;
    if (which == 4) {
      // A shape with no height.
      split.m_Points.RemoveAll();
      split.m_Groups.RemoveAll();
      AddFigure(split, {{0, 0}, {100, 0}}, 0);
    }
    if (which == 5) column.stitches.GetAt(column.stitches.FindIndex(19)).y = 30;  // an even leg stops short
    const std::vector<XY> before = Places(column.stitches);
    ApplyFlexibleSplit(column.legs, column.first, column.second, effects, column.stitches);
    EXPECT_EQ(Places(column.stitches), before) << which;
    EXPECT_EQ(column.stitches.GetCount(), 21) << which;
  }
}

TEST(ApplyFlexibleSplit, RailsOfDifferentLengthsOrNoLegsChangeNothing) {
  SatinColumn column;
  tagEffectParamBlock effects;
  SetSquareShape(effects);
  column.second.RemoveTail();
  ApplyFlexibleSplit(column.legs, column.first, column.second, effects, column.stitches);
  EXPECT_EQ(column.stitches.GetCount(), 21);
  SatinColumn again;
  ApplyFlexibleSplit(GroupIndexList(), again.first, again.second, effects, again.stitches);
  EXPECT_EQ(again.stitches.GetCount(), 21);
}

// Column space with even legs running across v from -40 to 40 at the given u.
struct ColumnSpace {
  DesignPointList points;
  GroupIndexList groups;

  explicit ColumnSpace(std::initializer_list<double> us) {
    for (double u : us) {
      tagGROUP_INDEX g;
      g.first = points.AddTail(Pt(u, -40));
      g.last = points.AddTail(Pt(u, 40));
      groups.AddTail(g);
    }
  }

  std::vector<double> CutsOfLeg(int index) const {
    const tagGROUP_INDEX& g = groups.GetAt(groups.FindIndex(index));
    std::vector<double> vs;
    POSITION pos = g.first;
    points.GetNext(pos);
    while (pos != g.last) {
      const tagsu_dPOINT& p = points.GetNext(pos);
      EXPECT_EQ(p.mark, kCutPoint);
      vs.push_back(p.y);
    }
    return vs;
  }
};

void ExpectNear(const std::vector<double>& seen, const std::vector<double>& expected) {
  ASSERT_EQ(seen.size(), expected.size());
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6) << i;
}

TEST(TileSplitShapeOverLegs, RotationTurnsTheShapeAboutItsBoxCentre) {
  for (double rotation : {0.0, 90.0}) {
    tagEffectParamBlock effects;
    tagTextureEffectParm& split = effects.m_TextureEffect;
    AddFigure(split, {{0, 0}, {100, 0}, {0, 100}}, 1);
    split.m_dSizeX = split.m_dSizeY = 2.0;
    split.m_dColumnSpacing = 10.0;
    split.m_dRotation = rotation;
    ColumnSpace space({0, 5, 100});
    TileSplitShapeOverLegs(effects, space.points, space.groups);
    // The copy spans u 0..20 and v -10..10; the leg at u = 5 meets the slanted side and the side drawn first (the
    // closing side starts at a figure end and never cuts): the bottom unturned, the right side when turned.
    ExpectNear(space.CutsOfLeg(1), rotation == 0 ? std::vector<double>{-10, 5} : std::vector<double>{-5});
    EXPECT_TRUE(space.CutsOfLeg(2).empty());
  }
}

TEST(CutLegByShape, ASegmentOnTheLegAddsBothEndsInLegOrder) {
  ColumnSpace space({0});
  DesignPointList shape;
  shape.AddTail(Pt(0, 10));
  shape.AddTail(Pt(0, -10, 0, kFigureEnd));
  shape.AddTail(Pt(-5, 0));  // starts at a figure end: never a segment
  const tagGROUP_INDEX& g = space.groups.GetHead();
  CutLegByShape(g.first, g.last, shape, space.points);
  ExpectNear(space.CutsOfLeg(0), {-10, 10});
}

TEST(IntersectSegments, TellsApartCrossingAndCoincident) {
  tagsu_dPOINT at;
  EXPECT_EQ(IntersectSegments(at, {Pt(0, 0), Pt(10, 10)}, {Pt(0, 10), Pt(10, 0)}), 0);
  EXPECT_NEAR(at.x, 5, 1e-12);
  EXPECT_EQ(IntersectSegments(at, {Pt(0, 0), Pt(10, 0)}, {Pt(5, 0), Pt(20, 0)}), -1);
  EXPECT_EQ(IntersectSegments(at, {Pt(0, 0), Pt(10, 0)}, {Pt(0, 5), Pt(10, 5)}), 1);
  EXPECT_EQ(IntersectSegments(at, {Pt(0, 0), Pt(10, 10)}, {Pt(0, 10), Pt(4, 6.5)}), 1);
  tagsu_dBOX box;
  box.max.x = box.max.y = 10;
  EXPECT_EQ(SegmentMissesBox(box, {Pt(-5, 5), Pt(5, 15)}), 0);  // through a corner region
  EXPECT_EQ(SegmentMissesBox(box, {Pt(-5, 8), Pt(2, 15)}), 1);
  EXPECT_EQ(SegmentMissesBox(box, {Pt(-5, -5), Pt(-1, 20)}), 1);
}

}  // namespace
}  // namespace kuv::columnengine
