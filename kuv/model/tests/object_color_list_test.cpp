// The object colour list follows the chain and keeps its entries in place.
#include "kuv/model/object_color_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/stitch_line.h"
#include "kuv/model/tests/line_test_util.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::Numbered;

std::vector<tagObjColorEntry*> Entries(tagDocEditState& state) {
  std::vector<tagObjColorEntry*> entries;
  for (tagObjColorEntry* entry : state.m_ObjColorList) entries.push_back(entry);
  return entries;
}

tagSTITCH_PT ColourChange(INT colour) {
  tagSTITCH_PT s = StitchAtPoint(0, 0);
  s.funcCode = 1;
  s.color = BYTE(colour + 1);
  return s;
}

TEST(ObjectColorList, AnEmptyDesignLeavesAnEmptyList) {
  LineDesign d;
  d.state.m_ObjColorList.AddTail(new tagObjColorEntry);
  EXPECT_FALSE(d.canvas.RebuildObjectColorList(d.state));
  EXPECT_TRUE(d.state.m_ObjColorList.IsEmpty());
}

TEST(ObjectColorList, DeletingTheLastOfFiveKeepsTheFirstFourInPlace) {
  LineDesign d;
  for (INT n = 1; n <= 5; ++n) d.Add(n, Numbered(n, 2));
  ASSERT_TRUE(d.canvas.RebuildObjectColorList(d.state));
  const std::vector<tagObjColorEntry*> before = Entries(d.state);
  ASSERT_EQ(before.size(), 5u);

  CDrawObjectNew* last = d.canvas.m_pTail;
  d.canvas.m_pTail = last->pPrev;
  d.canvas.m_pTail->pNext = nullptr;
  d.canvas.m_Objects.RemoveTail();
  last->pPrev = nullptr;
  FreeObjectChain(last);

  ASSERT_TRUE(d.canvas.RebuildObjectColorList(d.state));
  const std::vector<tagObjColorEntry*> after = Entries(d.state);
  ASSERT_EQ(after.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(after[i], before[i]);
    EXPECT_EQ(after[i]->m_pObject->ObjectNumber, INT(i) + 1);
    EXPECT_EQ(after[i]->m_pNode->pObject, after[i]->m_pObject);
  }
}

TEST(ObjectColorList, AShapeWithoutStitchesShowsItsOwnColour) {
  LineDesign d;
  test::LineObject* shape = d.Add(1, {});
  shape->Kind = 2;  // rectangle
  shape->ObjType = 3;
  shape->ColorNumber = 6;
  ASSERT_TRUE(d.canvas.RebuildObjectColorList(d.state));
  const tagObjColorEntry& entry = *d.state.m_ObjColorList.GetHead();
  EXPECT_TRUE(entry.m_Colors.IsEmpty());
  EXPECT_EQ(entry.m_nShapeColor, 6);
  EXPECT_EQ(entry.m_pShapeObject, shape);
  EXPECT_EQ(entry.m_pObject, shape);
  EXPECT_EQ(entry.m_nObjType, 3);
  EXPECT_EQ(entry.m_pStitches, nullptr);
  EXPECT_EQ(entry.m_pEntryStitches, nullptr);
  EXPECT_EQ(entry.m_pInputPoints, nullptr);
}

TEST(ObjectColorList, ColourChangesBackAndForthListEveryChange) {
  LineDesign d;
  d.state.m_pColorSelPals = std::make_unique<ColorSelPalList>();
  for (INT i = 0; i < 16; ++i) {
    tagCOLOR_SELPAL entry;
    entry.m_byPosition = BYTE(i);
    entry.m_byRed = BYTE(10 * i);
    d.state.m_pColorSelPals->AddTail(entry);
  }
  auto* line = new CStitchLine(&d.state);
  line->m_LineData.m_Parm.m_nObjAttr3 = 2;
  StitchPointList& stitches = line->m_LineData.m_StitchList;
  stitches.AddTail(StitchAtPoint(0, 0));
  stitches.AddTail(ColourChange(5));
  stitches.AddTail(StitchAtPoint(1, 0));
  stitches.AddTail(ColourChange(2));
  line->SetHasStitchData(true);
  line->Select(d.state, true);
  d.Adopt(line);

  ASSERT_TRUE(d.canvas.RebuildObjectColorList(d.state));
  const tagObjColorEntry& entry = *d.state.m_ObjColorList.GetHead();
  std::vector<INT> colours;
  std::vector<COLORREF> threads;
  for (const tagOBJ_COLOR& c : entry.m_Colors) {
    colours.push_back(c.m_nIndex);
    threads.push_back(c.m_Color);
  }
  EXPECT_EQ(colours, (std::vector<INT>{2, 5, 2}));
  EXPECT_EQ(threads, (std::vector<COLORREF>{RGB(20, 0, 0), RGB(50, 0, 0), RGB(20, 0, 0)}));
  EXPECT_EQ(entry.m_pStitches, &stitches);
  EXPECT_EQ(entry.m_nObjType, 16);
  EXPECT_EQ(entry.m_bSelected, 1);
  EXPECT_EQ(entry.m_bVisible, 1);
  EXPECT_EQ(entry.m_pShapeObject, nullptr);
}

}  // namespace
}  // namespace kuv
