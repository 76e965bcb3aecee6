#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/rhinestone_extents.h"
#include "kuv/stitch/regionfill/rhinestone_cycle.h"
#include "kuv/stitch/regionfill/satin_rhinestones.h"

namespace kuv::regionfill {
namespace {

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

tagRHINESTONE_SCHEME Entry(INT code, double size) {
  tagRHINESTONE_SCHEME entry;
  entry.iType = code;
  entry.dSpacing = size;
  return entry;
}

su_Rhinestone Extent(const tagGroupParamBlock& input, INT code, double size) {
  su_Rhinestone result;
  MakeRhinestoneExtent(input, Entry(code, size), result);
  return result;
}

TEST(MakeRhinestoneExtent, ShapeCentredOnItsAnchorReachesHalfTheSizeEachWay) {
  tagGroupParamBlock input;
  // Slot 1 (code 6: bit 1 is the lowest set): a box 10 ... 14 whose inner group is centred at x 12.
  tagSequinForm& form = input.m_SequinForms.m_MoreForms[1];
  AddFormGroup(form, 0, {{10, 0}, {14, 0}, {14, 3}, {10, 3}});
  AddFormGroup(form, 1, {{11, 1}, {13, 1}, {13, 2}, {11, 2}});
  const su_Rhinestone stone = Extent(input, 6, 1.0);
  EXPECT_EQ(stone.code, 6);
  EXPECT_NEAR(stone.before, 5, 1e-9);
  EXPECT_NEAR(stone.after, 5, 1e-9);
}

TEST(MakeRhinestoneExtent, ValuesAtZeroOrBelowRead02) {
  tagGroupParamBlock input;
  // Anchor at the box's left edge: the whole shape lies after it.
  tagSequinForm& form = input.m_SequinForms.m_MoreForms[0];
  AddFormGroup(form, 0, {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
  AddFormGroup(form, 1, {{0, 1}});
  const su_Rhinestone small = Extent(input, 1, 0.2);  // W 2 against a shape 4 wide
  EXPECT_DOUBLE_EQ(small.before, 0.2);
  EXPECT_NEAR(small.after, 3, 1e-9);
  // The last inner group gives the anchor.
  AddFormGroup(form, 1, {{4, 1}});
  const su_Rhinestone moved = Extent(input, 1, 0.2);
  EXPECT_NEAR(moved.before, 3, 1e-9);
  EXPECT_DOUBLE_EQ(moved.after, 0.2);
}

TEST(MakeRhinestoneExtent, CodeWithoutShapeBitsHasAnEmptyShape) {
  tagGroupParamBlock input;
  AddFormGroup(input.m_SequinForms.m_MoreForms[0], 0, {{0, 0}, {40, 0}, {40, 40}});
  const su_Rhinestone stone = Extent(input, 0x100, 1.5);
  EXPECT_NEAR(stone.before, 7.5, 1e-9);
  EXPECT_NEAR(stone.after, 7.5, 1e-9);
  const su_Rhinestone zero = Extent(input, 0, 0);
  EXPECT_DOUBLE_EQ(zero.before, 0.2);
  EXPECT_DOUBLE_EQ(zero.after, 0.2);
}

// Needle points of the given types along y = 0.
StitchPointList Stitches(std::initializer_list<std::pair<double, BYTE>> xType) {
  StitchPointList list;
  for (const auto& [x, type] : xType) {
    tagSTITCH_PT p;
    p.x = x;
    p.role = type;
    list.AddTail(p);
  }
  return list;
}

struct Placed {
  double x;
  bool stone;
  WORD value;
};

std::vector<Placed> Read(const StitchPointList& list) {
  std::vector<Placed> out;
  for (const tagSTITCH_PT& p : list) {
    const bool stone = GetStitchKindCode(&p) == 10;
    out.push_back({p.x, stone, p.formMask});
  }
  return out;
}

// Effects with entries of empty shapes, each 1 mm (lead and trail 5, steps of 10).
struct StoneFixture {
  tagGroupParamBlock region;
  tagEffectParamBlock effects;
  explicit StoneFixture(std::initializer_list<std::pair<INT, double>> entries, BYTE mode = kRhinestonesPacked) {
    effects.m_RhinestoneSchemes.m_bOn = 1;
    effects.m_RhinestoneSchemes.m_byFitMode = mode;
    for (const auto& [code, size] : entries) effects.m_RhinestoneSchemes.m_Entries.AppendNew() = Entry(code, size);
  }
  ~StoneFixture() { effects.m_RhinestoneSchemes.m_Entries.DeleteAll(); }  // the effect block only borrows them
  StoneFixture(const StoneFixture&) = delete;
  StoneFixture& operator=(const StoneFixture&) = delete;
  std::vector<Placed> Place(StitchPointList& list) {
    PlaceSatinTravelRhinestones(region, effects, list);
    return Read(list);
  }
};

std::vector<double> StoneXs(const std::vector<Placed>& placed) {
  std::vector<double> xs;
  for (const Placed& p : placed)
    if (p.stone) xs.push_back(p.x);
  return xs;
}
std::vector<WORD> StoneCodes(const std::vector<Placed>& placed) {
  std::vector<WORD> codes;
  for (const Placed& p : placed)
    if (p.stone) codes.push_back(p.value);
  return codes;
}
void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << "at " << i;
}

TEST(PlaceSatinTravelRhinestones, PackedStonesFollowTheEntriesCyclically) {
  StoneFixture f({{1, 1.0}, {2, 1.0}, {3, 1.0}});
  StitchPointList list = Stitches({{0, 6}, {72, 6}});
  const std::vector<Placed> placed = f.Place(list);
  ASSERT_EQ(placed.size(), 9u);
  EXPECT_FALSE(placed.front().stone);
  EXPECT_FALSE(placed.back().stone);  // every stone comes before the stretch's end
  ExpectNear(StoneXs(placed), {5, 15, 25, 35, 45, 55, 65});
  EXPECT_EQ(StoneCodes(placed), (std::vector<WORD>{1, 2, 3, 1, 2, 3, 1}));
  // The needle points are marked, the stones are not; stones carry no type.
  EXPECT_EQ(list.GetHead().subCode, 1);
  EXPECT_EQ(list.GetTail().subCode, 1);
  EXPECT_EQ(list.GetAt(list.FindIndex(1)).subCode, 0);
  EXPECT_EQ(list.GetAt(list.FindIndex(1)).role, 0);
}

TEST(PlaceSatinTravelRhinestones, SpreadModesFillTheStretch) {
  // Mode 1: six further stones fit; the sixth goes 5 before the end and four share the gaps.
  StoneFixture spread({{1, 1.0}, {2, 1.0}, {3, 1.0}}, kRhinestonesSpread);
  StitchPointList list = Stitches({{0, 6}, {72, 6}});
  std::vector<Placed> placed = spread.Place(list);
  ExpectNear(StoneXs(placed),
             {5, 5 + 62.0 / 6, 5 + 2 * 62.0 / 6, 5 + 3 * 62.0 / 6, 5 + 4 * 62.0 / 6, 5 + 5 * 62.0 / 6, 67});
  EXPECT_EQ(StoneCodes(placed), (std::vector<WORD>{1, 2, 3, 1, 2, 3, 1}));
  // Other modes: an end stone beyond the six, with seven equal gaps.
  StoneFixture end({{1, 1.0}, {2, 1.0}, {3, 1.0}}, 2);
  StitchPointList again = Stitches({{0, 6}, {72, 6}});
  placed = end.Place(again);
  EXPECT_EQ(StoneXs(placed).size(), 8u);
  EXPECT_NEAR(StoneXs(placed)[1], 5 + 62.0 / 7, 1e-9);
  EXPECT_EQ(StoneCodes(placed), (std::vector<WORD>{1, 2, 3, 1, 2, 3, 1, 2}));
  // A stretch no longer than the first size keeps one stone, halfway to the end.
  StoneFixture one({{1, 1.0}}, kRhinestonesSpread);
  StitchPointList shortList = Stitches({{0, 6}, {12, 6}});
  ExpectNear(StoneXs(one.Place(shortList)), {8.5});
}

TEST(PlaceSatinTravelRhinestones, OnlyUnbrokenStretchesBetweenTravelEndsGetStones) {
  StoneFixture f({{1, 1.0}});
  // No type-6 point: no stone, every point marked.
  StitchPointList plain = Stitches({{0, 0}, {50, 1}, {100, 0}});
  std::vector<Placed> placed = f.Place(plain);
  EXPECT_EQ(placed.size(), 3u);
  for (const tagSTITCH_PT& p : plain) EXPECT_EQ(p.subCode, 1);
  // A type-3 point between two type-6 points breaks the stretch; the next one starts at the second.
  StitchPointList broken = Stitches({{0, 6}, {50, 3}, {100, 6}, {130, 6}});
  placed = f.Place(broken);
  ExpectNear(StoneXs(placed), {105, 115, 125});
}

TEST(PlaceSatinTravelRhinestones, StretchesAreMeasuredFromTheirOwnStart) {
  // Mended: plain points before the first travel end do not lengthen its stretch.
  StoneFixture f({{1, 1.0}});
  StitchPointList list = Stitches({{-100, 0}, {0, 6}, {30, 6}});
  ExpectNear(StoneXs(f.Place(list)), {5, 15, 25});
}

TEST(PlaceSatinTravelRhinestones, CodesOutsideTheRangeAreWrittenAsOne) {
  StoneFixture f({{0, 1.0}, {9000, 1.0}});
  StitchPointList list = Stitches({{0, 6}, {30, 6}});
  EXPECT_EQ(StoneCodes(f.Place(list)), (std::vector<WORD>{1, 1, 1}));
}

TEST(PlaceSatinTravelRhinestones, EmptyListChangesNothing) {
  StoneFixture f({});
  StitchPointList list = Stitches({{0, 6}, {72, 6}});
  f.Place(list);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetHead().subCode, 0);
}

TEST(PlaceSatinTravelRhinestones, StretchShorterThanTheLeadGetsItsStoneBeyondTheEnd) {
  StoneFixture f({{1, 1.0}});
  StitchPointList list = Stitches({{0, 6}, {3, 6}});
  const std::vector<Placed> placed = f.Place(list);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_TRUE(placed[1].stone);
  EXPECT_NEAR(placed[1].x, 5, 1e-9);
}

TEST(PlaceSatinTravelRhinestones, SizeZeroEndsTheStretch) {
  // Mended: a step of 0 never shrinks the rest; one stone is placed and the pass ends.
  for (BYTE mode : {BYTE(kRhinestonesPacked), BYTE(kRhinestonesSpread), BYTE(2)}) {
    StoneFixture f({{1, 0.0}}, mode);
    StitchPointList list = Stitches({{0, 6}, {100, 6}});
    EXPECT_LE(StoneXs(f.Place(list)).size(), 2u);
  }
  StoneFixture nan({{1, std::nan("")}});
  StitchPointList list = Stitches({{0, 6}, {100, 6}});
  EXPECT_LE(StoneXs(nan.Place(list)).size(), 1u);
}

TEST(PlaceSatinTravelRhinestones, MachineImportWritesNoCodes) {
  StoneFixture f({{1, 1.0}});
  StitchPointList list = Stitches({{0, 6}, {30, 6}});
  g_bMachineImport = 1;
  PlaceSatinTravelRhinestones(f.region, f.effects, list);
  g_bMachineImport = 0;
  ASSERT_EQ(list.GetCount(), 5);
  for (const tagSTITCH_PT& p : list) {
    EXPECT_EQ(p.subCode, 0);
    EXPECT_EQ(p.kind, 0);
  }
  EXPECT_EQ(list.GetAt(list.FindIndex(1)).formMask, 1);  // the size value is still written
}

}  // namespace
}  // namespace kuv::regionfill
