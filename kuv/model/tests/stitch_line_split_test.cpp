#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "kuv/model/editstate.h"
#include "kuv/model/stitch_line.h"
#include "kuv/model/tests/stitch_line_test_util.h"
#include "kuv/objects/adjust/link_line.h"

namespace kuv {
namespace {

using test::Fill;
using test::Points;
using test::PointsOf;

void SetKnife(tagDocEditState& state, double x) {
  tagsu_dPOINT a, b;
  a.x = x;
  a.y = -100;
  b.x = x;
  b.y = 100;
  state.m_CutPath.RemoveAll();
  state.m_CutPath.AddTail(a);
  state.m_CutPath.AddTail(b);
  state.m_KnifeBox[0] = {x, -100};
  state.m_KnifeBox[1] = {x, 100};
}

struct Made {
  std::vector<CStitchLine*> objects;
  ~Made() {
    for (CStitchLine* o : objects) delete o;
  }
};

TEST(StitchLineSplit, KnifeCrossingMakesTwoPiecesSharingTheBreak) {
  tagDocEditState state;
  CStitchLine source(&state);
  source.m_LineData.m_Parm.m_nObjAttr3 = 3;
  Fill(source, {{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  SetKnife(state, 15);
  Made made;
  CStitchLine::SplitAtBreaks(source, state, made.objects);
  ASSERT_EQ(made.objects.size(), 2u);
  EXPECT_EQ(PointsOf(made.objects[0]->m_LineData.m_StitchList), (Points{{0, 0}, {10, 0}, {15, 0}}));
  EXPECT_EQ(PointsOf(made.objects[1]->m_LineData.m_StitchList), (Points{{15, 0}, {20, 0}, {30, 0}}));
  EXPECT_EQ(PointsOf(made.objects[1]->m_RefStitches), (Points{{15, 0}, {20, 0}, {30, 0}}));
  EXPECT_EQ(made.objects[1]->GetParmColorNumber(), 3);
  EXPECT_EQ(source.GetStitchCount(), 4);  // the source stays
  EXPECT_EQ(state.m_pCurObject, nullptr);
}

TEST(StitchLineSplit, NothingWithoutCrossingOrWithOneStitch) {
  tagDocEditState state;
  SetKnife(state, 50);
  CStitchLine source(&state);
  Fill(source, {{0, 0}, {10, 0}, {20, 0}});
  Made made;
  CStitchLine::SplitAtBreaks(source, state, made.objects);
  EXPECT_TRUE(made.objects.empty());

  SetKnife(state, 5);
  CStitchLine single(&state);
  Fill(single, {{5, 0}});
  CStitchLine::SplitAtBreaks(single, state, made.objects);
  EXPECT_TRUE(made.objects.empty());
}

TEST(StitchLineCopyObjects, CopiesBecomeSelectedObjectsUntilTheCountEnds) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, {{0, 0}, {10, 0}});
  line.HandleKind = 4;
  line.SetCopyGrid(1, 0, 0, 0);  // two copies: the object and one below it
  line.BuildCopies(state);
  tagsu_dBOX frame;
  tagsu_dPOINT cursor;
  cursor.y = 5;
  line.LayoutCopies(frame, cursor, 4);

  CStitchLine* made = nullptr;
  ASSERT_TRUE(line.CreateCopyObjectAt(state, 1, made));
  std::unique_ptr<CStitchLine> owned(made);
  EXPECT_EQ(PointsOf(made->m_LineData.m_StitchList), (Points{{0, 10}, {10, 10}}));
  EXPECT_TRUE(made->IsSelected());
  EXPECT_NE(made->GetEntryLink(), nullptr);

  EXPECT_FALSE(line.CreateCopyObject(state, 2));
  EXPECT_EQ(line.m_bCopiesBuilt, 0);
  line.BuildCopies(state);
  EXPECT_FALSE(line.CreateCopyObject(state, 0));
  EXPECT_EQ(line.GetCopyStitches(0), nullptr);
}

TEST(StitchLineClones, BackUpCopyIsTheSameObject) {
  tagDocEditState state;
  CStitchLine line(&state);
  Fill(line, {{0, 0}, {10, 5}, {20, 0}});
  line.GetEntryLink()->SetStitchesOutdated(1);
  line.TakeBackUpCopy(state);
  auto* copy = dynamic_cast<CStitchLine*>(line.BackUpCopy);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(line.IsSameAs(*copy));
  EXPECT_EQ(PointsOf(copy->m_LineData.m_StitchList), PointsOf(line.m_LineData.m_StitchList));
  EXPECT_TRUE(copy->GetEntryLink()->AreStitchesOutdated());
  EXPECT_TRUE(copy->GetEntryLink()->IsEntryLink());
}

}  // namespace
}  // namespace kuv
