#include "kuv/stitch/columnengine/satin_decorations.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/leg_decorations.h"
#include "kuv/stitch/columnengine/sequin_extents.h"
#include "kuv/stitch/columnengine/tests/decoration_test_points.h"

namespace kuv::columnengine {
namespace {

using test::Decorations;
using test::ExpectSeen;
using test::kNoShape;
using test::SeenAlongX;
using test::Stitch;

// Adds a group of the kind over new points of the form, in the ordinal form the forms keep.
void AddFormGroup(tagSequinForm& form, BYTE kind, std::initializer_list<std::pair<double, double>> xy) {
  const INT first = INT(form.m_Points.GetCount());
  for (const auto& [x, y] : xy) {
    tagsu_dPOINT p;
    p.x = x;
    p.y = y;
    form.m_Points.AddTail(p);
  }
  tagGROUP_INDEX group;
  group.first = OrdinalToSlot(first);
  group.last = OrdinalToSlot(INT(form.m_Points.GetCount()) - 1);
  group.flags = WORD(kind << 8);
  form.m_Groups.AddTail(group);
}

// A shape from x0 to x1 whose hole is centred at xHole.
void AddShape(tagSequinForm& form, double x0, double x1, double xHole) {
  AddFormGroup(form, 0, {{x0, -1}, {x1, -1}, {x1, 1}, {x0, 1}});
  AddFormGroup(form, 1, {{xHole - 0.5, -0.5}, {xHole + 0.5, 0.5}});
}

su_Sequin Extents(const tagGroupParamBlock& geometry, INT code, double sizeMm) {
  tagSEQUIN_SCHEME scheme;
  scheme.iType = code;
  scheme.dSpacing = sizeMm;
  su_Sequin extents;
  GetSequinExtents(geometry, scheme, extents);
  return extents;
}

TEST(GetSequinExtents, WithoutAShapeEachSideGetsHalfTheSize) {
  tagGroupParamBlock geometry;
  const su_Sequin half = Extents(geometry, kNoShape, 0.4);
  EXPECT_EQ(half.code, kNoShape);
  EXPECT_NEAR(half.before, 2, 1e-12);
  EXPECT_NEAR(half.after, 2, 1e-12);
  const su_Sequin none = Extents(geometry, kNoShape, 0);
  EXPECT_DOUBLE_EQ(none.before, 0.2);
  EXPECT_DOUBLE_EQ(none.after, 0.2);
}

TEST(GetSequinExtents, AShapeWiderThanTheSizeKeepsNoExtentBelow02) {
  tagGroupParamBlock geometry;
  AddShape(geometry.m_SequinForms.m_Forms[0], -10, 10, 8);  // -18 .. 2 about its hole, 20 wide against 10
  const su_Sequin wide = Extents(geometry, 1, 1.0);
  EXPECT_NEAR(wide.before, 13, 1e-9);
  EXPECT_DOUBLE_EQ(wide.after, 0.2);
}

TEST(GetSequinExtents, CompositeCodesTakeTheirOwnFormOnly) {
  tagGroupParamBlock geometry;
  AddShape(geometry.m_SequinForms.m_Forms[0], -40, 40, 0);
  AddShape(geometry.m_SequinForms.m_Forms[12], -40, 40, 0);
  AddShape(geometry.m_SequinForms.m_Forms[11], -3, 3, 1);  // -4 .. 2 about its hole
  const su_Sequin composite = Extents(geometry, 0x1001, 1.0);
  EXPECT_NEAR(composite.before, 6, 1e-9);
  EXPECT_NEAR(composite.after, 4, 1e-9);
  // As a plain mask a code joins forms 0 and 12, both centred on their holes.
  const su_Sequin mask = Extents(geometry, 0x1003, 1.0);
  EXPECT_NEAR(mask.before, 5, 1e-9);
  EXPECT_NEAR(mask.after, 5, 1e-9);
}

// A first part of one leg of length 10 along x, between two leg points.
StitchPointList OneLeg() {
  StitchPointList part;
  part.AddTail(Stitch(0, 0, 6));
  part.AddTail(Stitch(10, 0, 6));
  return part;
}

TEST(DecorateSatinWithSequins, SpacingModesOnALegOfTen) {
  const struct {
    BYTE mode;
    std::initializer_list<double> at;
  } cases[] = {{0, {4}}, {1, {5}}, {2, {4, 6}}, {7, {4}}};
  for (const auto& c : cases) {
    Decorations d;
    d.AddSequin(kNoShape, 0.4);  // extents 2 and 2
    d.effects.m_SequinSchemes.m_byFitMode = c.mode;
    StitchPointList out;
    DecorateSatinWithSequins({}, {}, OneLeg(), d.geometry, d.effects, out);
    std::vector<double> xs;
    for (const tagSTITCH_PT& s : out)
      if (s.kind == kSequinPoint) xs.push_back(s.x);
    EXPECT_EQ(xs, std::vector<double>(c.at)) << "mode " << int(c.mode);
    EXPECT_EQ(out.GetCount(), 2 + INT_PTR(c.at.size()));
  }
}

TEST(DecorateSatinWithSequins, SchemeCodesOutsideTheRangeAreStoredAsOne) {
  Decorations d;
  d.AddSequin(0, 0.4);
  d.AddSequin(9000, 0.4);  // bits of forms without shapes: half the size on each side
  StitchPointList out;
  StitchPointList part = OneLeg();
  part.AddTail(Stitch(20, 0, 6));
  DecorateSatinWithSequins({}, {}, part, d.geometry, d.effects, out);
  ExpectSeen(SeenAlongX(out), {{0, 0, 0, 0}, {4, 3, 0, 1}, {10, 0, 0, 0}, {14, 3, 0, 1}, {20, 0, 0, 0}});
}

TEST(DecorateSatinWithSequins, WithoutSchemesNothingIsCopied) {
  Decorations d;
  StitchPointList out;
  out.AddTail(Stitch(-5, 0, 1));
  DecorateSatinWithSequins(OneLeg(), OneLeg(), OneLeg(), d.geometry, d.effects, out);
  ExpectSeen(SeenAlongX(out), {{-5, 0, 0, 0}});
}

TEST(DecorateSatinWithRhinestones, MarksEveryStitchAndRunsTheCycleOnIntoTheLastPart) {
  Decorations d;
  d.AddStone(0x100, 0.4);  // no shape bit: extents 2 and 2
  d.AddStone(0x200, 1.0);  // extents 5 and 5: never fits a leg of 10
  d.effects.m_RhinestoneSchemes.m_byFitMode = 0;
  StitchPointList out;
  out.AddTail(Stitch(-5, 0, 1));
  StitchPointList travel;
  travel.AddTail(Stitch(10, 5, 3));
  travel.AddTail(Stitch(10, 10, 3));
  // The last part is measured from its tail: its leg runs from x = 30 back to x = 20, then a short one to 19.
  StitchPointList last;
  last.AddTail(Stitch(19, 0, 6));
  last.AddTail(Stitch(20, 0, 6));
  last.AddTail(Stitch(30, 0, 6));
  DecorateSatinWithRhinestones(travel, last, OneLeg(), d.geometry, d.effects, out);
  // The first leg takes the small stone (cursor to the large one); the large one does not fit the last part's
  // legs, so the cursor stays there and nothing more is placed.
  ExpectSeen(SeenAlongX(out), {{-5, 0, 1, 0},
                               {0, 0, 1, 0},
                               {4, 2, 1, 0x100},
                               {10, 0, 1, 0},
                               {10, 0, 1, 0},
                               {10, 0, 1, 0},
                               {19, 0, 1, 0},
                               {20, 0, 1, 0},
                               {30, 0, 1, 0}});
}

TEST(DecorateSatinWithRhinestones, LastPartKeepsItsOrderWhileItsLegsRunFromTheTail) {
  Decorations d;
  d.AddStone(0x100, 0.4);
  d.effects.m_RhinestoneSchemes.m_byFitMode = 0;
  StitchPointList last;
  last.AddTail(Stitch(0, 0, 6));
  last.AddTail(Stitch(10, 0, 6));
  StitchPointList out;
  DecorateSatinWithRhinestones({}, last, {}, d.geometry, d.effects, out);
  // Measured from x = 10 towards 0: the stone lies 4 from the tail.
  ExpectSeen(SeenAlongX(out), {{0, 0, 1, 0}, {6, 2, 1, 0x100}, {10, 0, 1, 0}});
}

TEST(DecorateSatinWithSequins, TravelStitchesCarryNothingButALegPointBesideOneDoes) {
  Decorations d;
  d.AddSequin(kNoShape, 0.4);
  StitchPointList part;
  part.AddTail(Stitch(0, 0, 3));
  part.AddTail(Stitch(10, 0, 3));  // travel to travel: no leg
  part.AddTail(Stitch(20, 0, 6));  // travel to leg point: a leg
  StitchPointList out;
  DecorateSatinWithSequins({}, {}, part, d.geometry, d.effects, out);
  ExpectSeen(SeenAlongX(out), {{0, 0, 0, 0}, {10, 0, 0, 0}, {14, 3, 0, 1}, {20, 0, 0, 0}});
}

TEST(DecorateSatinWithSequins, MachineImportWritesNoKindCodes) {
  Decorations d;
  d.AddSequin(5, 0.4);
  const BYTE saved = g_bMachineImport;
  g_bMachineImport = 1;
  StitchPointList out;
  DecorateSatinWithSequins({}, {}, OneLeg(), d.geometry, d.effects, out);
  g_bMachineImport = saved;
  ExpectSeen(SeenAlongX(out), {{0, 0, 0, 0}, {4, 0, 0, 5}, {10, 0, 0, 0}});
}

}  // namespace
}  // namespace kuv::columnengine
