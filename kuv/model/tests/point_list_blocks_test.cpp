// Point-list blocks, the closest design colour and outlines built from imported runs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "kuv/geometry/points/byte_scrambling.h"
#include "kuv/model/closest_color.h"
#include "kuv/model/colors.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/imported_outline.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/point_list_blocks.h"
#include "parm_test_util.h"
#include "platform/testkit/archive_bytes.h"

namespace kuv {
namespace {

using testing::Group;
using testing::Pt;
using Block = std::unique_ptr<BYTE, decltype(&std::free)>;

DesignPointList SamplePoints() {
  DesignPointList points;
  for (int i = 0; i < 5; ++i) {
    tagsu_dPOINT p = Pt(i * 1.5, -i, BYTE(i % 3), BYTE(i));
    p.mark = BYTE(10 + i);
    points.AddTail(p);
  }
  return points;
}

void ExpectSamePoints(const DesignPointList& a, const DesignPointList& b) {
  ASSERT_EQ(a.GetCount(), b.GetCount());
  POSITION pa = a.GetHeadPosition(), pb = b.GetHeadPosition();
  while (pa) {
    const tagsu_dPOINT& x = a.GetNext(pa);
    const tagsu_dPOINT& y = b.GetNext(pb);
    EXPECT_EQ(x.x, y.x);
    EXPECT_EQ(x.y, y.y);
    EXPECT_EQ(x.mark, y.mark);
    EXPECT_EQ(x.kind, y.kind);
    EXPECT_EQ(x.extra, y.extra);
  }
}

TEST(PointListBlocks, OneListRoundTripsAndHoldsTheScrambledArchive) {
  DesignPointList points = SamplePoints();
  INT length = 0;
  BYTE* raw = nullptr;
  SavePointListToBlock(length, raw, points);
  Block block(raw, &std::free);
  ASSERT_GT(length, 0);

  // The block is the archive of the version and the list, scrambled.
  const auto archive = plat::test::Stored([&](CArchive& ar) {
    double version = g_dDesignFileVersion;
    ar << version;
    SerializeSuDPointList(&points, ar, version);
  });
  ASSERT_EQ(std::size_t(length), archive.size());
  std::vector<BYTE> plain(block.get(), block.get() + length);
  UnscrambleBuffer(plain.data(), length);
  EXPECT_EQ(plain, std::vector<BYTE>(archive.begin(), archive.end()));
  // One byte more is allocated than the archive holds (its last byte zero).
  EXPECT_EQ(block.get()[length], 0);

  DesignPointList loaded;
  loaded.AddTail(Pt(99, 99));
  EXPECT_EQ(LoadPointListFromBlock(length, block.get(), loaded), 1);
  ASSERT_EQ(loaded.GetCount(), 6);  // appended behind what was there
  loaded.RemoveHead();
  ExpectSamePoints(points, loaded);
  // The caller's block stays unscrambled.
  EXPECT_EQ(std::vector<BYTE>(block.get(), block.get() + length), plain);
}

TEST(PointListBlocks, TwoListsRoundTripWithGroups) {
  DesignPointList points = SamplePoints();
  GroupIndexList groups;
  groups.AddTail(Group(OrdinalToSlot(0), OrdinalToSlot(2), 0, 1, 7));
  groups.AddTail(Group(OrdinalToSlot(3), OrdinalToSlot(4), 0, 0, 8));
  INT length = 0;
  BYTE* raw = nullptr;
  SavePointListsToBlock(groups, length, raw, points);
  Block block(raw, &std::free);

  DesignPointList loadedPoints;
  GroupIndexList loadedGroups;
  EXPECT_EQ(LoadPointListsFromBlock(length, block.get(), loadedPoints, loadedGroups), 1);
  ExpectSamePoints(points, loadedPoints);
  ASSERT_EQ(loadedGroups.GetCount(), 2);
  EXPECT_EQ(SlotToOrdinal(loadedGroups.GetHead().first), 0);
  EXPECT_EQ(SlotToOrdinal(loadedGroups.GetHead().last), 2);
  EXPECT_EQ(loadedGroups.GetHead().flags, 1);
  EXPECT_EQ(loadedGroups.GetTail().value, 8);
  ClearGroupIndexList(&groups);
  ClearGroupIndexList(&loadedGroups);
}

TEST(PointListBlocks, NegativeLengthReadsNothing) {
  BYTE bytes[4] = {1, 2, 3, 4};
  DesignPointList points;
  GroupIndexList groups;
  EXPECT_EQ(LoadPointListFromBlock(-1, bytes, points), 0);
  EXPECT_EQ(LoadPointListsFromBlock(-5, bytes, points, groups), 0);
  EXPECT_TRUE(points.IsEmpty());
  EXPECT_EQ(bytes[0], 1);  // not even unscrambled
}

TEST(PointListBlocks, TruncatedBlockRaisesAndKeepsTheList) {
  DesignPointList points = SamplePoints();
  INT length = 0;
  BYTE* raw = nullptr;
  SavePointListToBlock(length, raw, points);
  Block block(raw, &std::free);
  DesignPointList loaded;
  loaded.AddTail(Pt(1, 1));
  EXPECT_THROW(LoadPointListFromBlock(length - 10, block.get(), loaded), CArchiveException);
  EXPECT_EQ(loaded.GetCount(), 1);
}

// --- closest colour ---

void AddColour(tagDocEditState& state, BYTE place, COLORREF colour) {
  tagCOLOR_SELPAL entry;
  entry.m_nIndex = place + 1;
  entry.m_byPosition = place;
  entry.m_byRed = GetRValue(colour);
  entry.m_byGreen = GetGValue(colour);
  entry.m_byBlue = GetBValue(colour);
  state.m_pColorSelPals->AddTail(entry);
}

TEST(ClosestObjectColor, ExactColourThenHueThenSaturation) {
  tagDocEditState state;
  EXPECT_EQ(FindClosestObjectColor(RGB(10, 20, 30), state), 0);  // no list
  state.m_pColorSelPals = std::make_unique<ColorSelPalList>();
  EXPECT_EQ(FindClosestObjectColor(RGB(10, 20, 30), state), 0);  // empty list

  // Same hue (red) in every entry: the exact colour wins even when listed after a closer-looking one.
  AddColour(state, 0, RGB(200, 0, 0));
  AddColour(state, 1, RGB(255, 0, 0));
  AddColour(state, 2, RGB(128, 0, 0));
  EXPECT_EQ(FindClosestObjectColor(RGB(128, 0, 0), state), 2);

  // A hue tie goes to the smaller saturation difference: a greyish red prefers the less saturated entry.
  state.m_pColorSelPals->RemoveAll();
  AddColour(state, 0, RGB(255, 0, 0));    // saturation 240
  AddColour(state, 1, RGB(160, 96, 96));  // red, low saturation
  EXPECT_EQ(FindClosestObjectColor(RGB(150, 100, 100), state), 1);
  // A different hue loses against any entry of nearer hue.
  AddColour(state, 2, RGB(0, 0, 255));
  EXPECT_EQ(FindClosestObjectColor(RGB(10, 10, 250), state), 2);
}

// --- imported outlines ---

class TypedObject : public CDrawObject {
 public:
  explicit TypedObject(INT type) { ObjType = type; }
};

GroupIndexList Runs(std::initializer_list<std::tuple<int, int, BYTE>> runs) {
  GroupIndexList list;
  for (const auto& [first, last, kind] : runs) list.AddTail(Group(OrdinalToSlot(first), OrdinalToSlot(last), kind));
  return list;
}

struct GroupCheck {
  int first, last;  // ordinals in the outline
  WORD flags;
};

void ExpectGroups(const DesignPointList& outline, const GroupIndexList& groups, std::vector<GroupCheck> want) {
  GroupIndexList ordinals;
  GroupIndexToOrdinals(outline, groups, ordinals);
  ASSERT_EQ(ordinals.GetCount(), INT_PTR(want.size()));
  std::size_t i = 0;
  for (const tagGROUP_INDEX& g : ordinals) {
    EXPECT_EQ(SlotToOrdinal(g.first), want[i].first) << i;
    EXPECT_EQ(SlotToOrdinal(g.last), want[i].last) << i;
    EXPECT_EQ(g.flags, want[i].flags) << i;
    ++i;
  }
  ClearGroupIndexList(&ordinals);
}

TEST(ImportedOutline, CompoundFillTakesContourHolesAndOtherRuns) {
  // Outer contour 0..4 (closed), a hole 5..9 (closed), a plain run 10..11.
  DesignPointList imported;
  testing::FillPoints(imported, {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                                 {2, 2}, {4, 2}, {4, 4}, {2, 4}, {2, 2}, {5, 5}, {6, 6}});
  const GroupIndexList runs = Runs({{0, 4, 0}, {5, 9, 1}, {10, 11, 0}, {40, 41, 1}});
  DesignPointList outline;
  GroupIndexList groups;
  TypedObject fill(13);
  EXPECT_EQ(AppendImportedOutline(imported, outline, groups, fill, runs), 0);
  // Closed runs lose their repeated last point; the run beyond the points is skipped.
  EXPECT_EQ(outline.GetCount(), 4 + 4 + 2);
  ExpectGroups(outline, groups, {{0, 3, 1}, {4, 7, 0x101}, {8, 9, 0x200}});

  // An inlay leaves the plain run out.
  DesignPointList inlayOutline;
  GroupIndexList inlayGroups;
  TypedObject inlay(17);
  AppendImportedOutline(imported, inlayOutline, inlayGroups, inlay, runs);
  ExpectGroups(inlayOutline, inlayGroups, {{0, 3, 1}, {4, 7, 0x101}});
}

TEST(ImportedOutline, WholeListsEdgesAndEmptyInput) {
  DesignPointList imported;
  testing::FillPoints(imported, {{0, 0}, {10, 0}, {10, 10}, {0, 0}});
  const GroupIndexList one = Runs({{0, 3, 0}});
  const GroupIndexList two = Runs({{0, 1, 0}, {2, 3, 0}, {0, 3, 0}});
  struct Case {
    INT type;
    const GroupIndexList* runs;
    int result;
    INT points;
    INT groups;
  };
  const Case cases[] = {
      {1, &one, 1, 3, 0},   // polyline: closes
      {4, &one, 1, 3, 0},   // picture: closes
      {7, &one, 0, 4, 0},   // manual: never closes
      {10, &one, 0, 0, 0},  // opposite edges need two runs
      {11, &two, 0, 4, 2},  // two rails, further runs ignored
      {3, &two, 0, 0, 0},   // other types take nothing
  };
  for (const Case& c : cases) {
    DesignPointList outline;
    GroupIndexList groups;
    TypedObject object(c.type);
    EXPECT_EQ(AppendImportedOutline(imported, outline, groups, object, *c.runs), c.result) << c.type;
    EXPECT_EQ(outline.GetCount(), c.points) << c.type;
    EXPECT_EQ(groups.GetCount(), c.groups) << c.type;
  }
  DesignPointList empty, outline;
  GroupIndexList groups;
  TypedObject fill(13);
  EXPECT_EQ(AppendImportedOutline(empty, outline, groups, fill, one), -1);
}

}  // namespace
}  // namespace kuv
