#include "kuv/model/lines/line_colors.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/globals.h"
#include "kuv/model/lines/tests/line_test_object.h"

namespace kuv {
namespace {

using test::LineObject;
using test::SetStitches;
using test::Stitch;

tagSTITCH_PT Change(double x, INT colour) {
  tagSTITCH_PT s = Stitch(x, 0);
  s.funcCode = 1;
  s.color = BYTE(colour + 1);
  return s;
}

std::vector<int> ColourBytes(const StitchPointList& list) {
  std::vector<int> bytes;
  for (const tagSTITCH_PT& s : list) bytes.push_back(s.color);
  return bytes;
}

TEST(LineColors, RecolouringStopsAtTheNextColourChange) {
  LineObject object;
  object.data.m_Parm.m_nObjAttr3 = 2;
  SetStitches(object.data, {Stitch(0, 0), Stitch(1, 0), Change(2, 7), Stitch(3, 0)});
  EXPECT_TRUE(SetLineStitchColorFrom(nullptr, object.data, 4));
  EXPECT_EQ(ColourBytes(object.data.m_StitchList), (std::vector<int>{5, 5, 8, 0}));
  EXPECT_EQ(object.data.m_Parm.m_nObjAttr3, 2);

  // From the stitch after the change to the end: the object takes the colour; 100 and beyond are stored as none.
  POSITION fourth = object.data.m_StitchList.FindIndex(3);
  EXPECT_FALSE(SetLineStitchColorFrom(fourth, object.data, 100));
  EXPECT_EQ(ColourBytes(object.data.m_StitchList), (std::vector<int>{5, 5, 8, 0}));
  EXPECT_EQ(object.data.m_Parm.m_nObjAttr3, 100);
  EXPECT_FALSE(SetLineStitchColorFrom(fourth, object.data, 99));
  EXPECT_EQ(object.data.m_StitchList.GetTail().color, 100);

  tagLineObjData empty;
  EXPECT_TRUE(SetLineStitchColorFrom(nullptr, empty, 3));
}

TEST(LineColors, AnInlayRecoloursItsThreeChangeStitchesAndOtherObjectsDropALeadingChange) {
  LineObject inlay(ObjectType::Inlay, ObjectKind::Inlay);
  tagSTITCH_PT marked = Change(1, 0);
  marked.role = 10;
  SetStitches(inlay.data, {Stitch(0, 0), marked, Stitch(2, 0), marked});
  SetLineColor(inlay.data, 6);
  EXPECT_EQ(ColourBytes(inlay.data.m_StitchList), (std::vector<int>{0, 9, 0, 8}));
  EXPECT_EQ(inlay.data.m_Parm.m_nObjAttr3, 6);

  LineObject line;
  SetStitches(line.data, {Change(0, 3), Stitch(1, 0)});
  {
    test::ScopedFlag importing(g_bMachineImport);
    SetLineColor(line.data, 5);
    EXPECT_EQ(line.data.m_StitchList.GetHead().funcCode, 1);
  }
  SetLineColor(line.data, 5);
  EXPECT_EQ(line.data.m_StitchList.GetHead().funcCode, 0);
  EXPECT_EQ(line.data.m_Parm.m_nObjAttr3, 5);
}

TEST(LineColors, TheColourInEffectAtAStitchAndAtTheEnd) {
  LineObject object;
  object.data.m_Parm.m_nObjAttr3 = 2;
  SetStitches(object.data, {Stitch(0, 0), Change(1, 5), Stitch(2, 0), Change(3, 8), Stitch(4, 0)});
  const StitchPointList& list = object.data.m_StitchList;
  EXPECT_EQ(GetColorAtStitch(object.data, list.FindIndex(0)), 2);
  EXPECT_EQ(GetColorAtStitch(object.data, list.FindIndex(1)), 5);
  EXPECT_EQ(GetColorAtStitch(object.data, list.FindIndex(2)), 5);
  EXPECT_EQ(GetLineLastStitchColor(object.data), 8);

  object.HasStitchData = false;
  object.Kind = INT(ObjectKind::Adjust);  // answers the stored byte
  EXPECT_EQ(GetLineLastStitchColor(object.data), -1);
  tagLineObjData orphan;
  SetStitches(orphan, {Change(1, 5)});
  EXPECT_EQ(GetLineLastStitchColor(orphan), -1);
}

TEST(LineColors, UsesTheColourNumberUntilTheStitchesAreStored) {
  LineObject object;
  object.data.m_Parm.m_nObjAttr3 = 2;
  SetStitches(object.data, {Change(1, 5), Stitch(2, 0)});
  EXPECT_TRUE(LineUsesColor(object.data, 2));
  EXPECT_FALSE(LineUsesColor(object.data, 5));
  object.data.m_bHasStoredStitches = 1;
  EXPECT_TRUE(LineUsesColor(object.data, 5));
  EXPECT_FALSE(LineUsesColor(object.data, 2));
}

TEST(LineColors, TheSequenceListsEachNewColourOnce) {
  LineObject object;
  tagDocEditState state;
  object.data.m_Parm.m_nObjAttr3 = 2;
  SetStitches(object.data, {Stitch(0, 0), Change(1, 2), Change(2, 4), Stitch(3, 0), Change(4, 4), Change(5, 1)});
  ObjColorList list;
  list.AddTail(tagOBJ_COLOR{9, 9});
  CollectLineColorSequence(list, object.data, state);
  std::vector<INT> colours;
  for (const tagOBJ_COLOR& c : list) colours.push_back(c.m_nIndex);
  EXPECT_EQ(colours, (std::vector<INT>{2, 4, 1}));

  SetStitches(object.data, {Change(0, 7)});
  CollectLineColorSequence(list, object.data, state);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetHead().m_nIndex, 7);
  object.data.m_StitchList.RemoveAll();
  CollectLineColorSequence(list, object.data, state);
  EXPECT_TRUE(list.IsEmpty());
}

TEST(LineColors, AStartColourChangeIsACopyOfTheFirstStitchInFront) {
  struct Case {
    INT colour;
    INT number;
    int colourByte;
  };
  const Case cases[] = {{0, 5, 1}, {99, 5, 100}, {100, 5, 0}, {-1, 5, 6}, {-1, 100, 0}, {-2, 5, 0}};
  for (const Case& c : cases) {
    tagLineObjData data;
    data.m_Parm.m_nObjAttr3 = c.number;
    tagSTITCH_PT first = Stitch(3, 4);
    first.role = 2;
    first.subCode = 1;
    first.kind = 5;
    SetStitches(data, {first});
    const POSITION added = InsertStartColorChange(c.colour, data);
    ASSERT_EQ(added, data.m_StitchList.GetHeadPosition());
    const tagSTITCH_PT& s = data.m_StitchList.GetHead();
    EXPECT_EQ(s.color, c.colourByte) << c.colour << " " << c.number;
    EXPECT_EQ((std::vector<int>{s.role, s.funcCode, s.subCode, s.kind}), (std::vector<int>{0, 1, 0, 5}));
    EXPECT_EQ(data.m_StitchList.GetCount(), 2);
    EXPECT_EQ(InsertStartColorChange(c.colour, data), nullptr);  // already starts with one
  }
  tagLineObjData empty;
  EXPECT_EQ(InsertStartColorChange(3, empty), nullptr);
}

}  // namespace
}  // namespace kuv
