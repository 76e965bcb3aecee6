// The design's stitches in sewing order over the chain, with branches sewn inside their parents, and the current
// stitch that follows them.
#include "kuv/model/sewing_order.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/current_stitch.h"
#include "kuv/model/tests/line_test_util.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::LineObject;
using test::Numbered;

std::vector<double> Xs(const test::Points& points) {
  std::vector<double> xs;
  for (const auto& p : points) xs.push_back(p.first);
  return xs;
}

std::vector<double> Concat(std::initializer_list<std::vector<double>> parts) {
  std::vector<double> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(SewingOrder, BranchesAtOneStitchAreSewnBackToBackInListOrder) {
  LineDesign d;
  LineObject* parent = d.Add(1, Numbered(1, 5));
  d.Add(2, Numbered(2, 2), parent, 2);
  d.Add(3, Numbered(3, 2), parent, 2);
  d.Add(4, Numbered(4, 1));
  EXPECT_EQ(d.SewnX(), (std::vector<double>{100, 101, 102, 200, 201, 300, 301, 103, 104, 400}));
  EXPECT_EQ(d.canvas.CountDesignStitches(), 10);
}

TEST(SewingOrder, ABranchAfterTheParentsLastStitchComesBeforeTheParentsLeadOut) {
  LineDesign d;
  LineObject* parent = d.Add(1, Numbered(1, 3));
  LineObject::FillLink(parent->exit, {{150, 0}, {151, 0}});
  LineObject::FillLink(parent->entry, {{90, 0}});
  d.Add(2, Numbered(2, 2), parent, 10);
  EXPECT_EQ(d.SewnX(), (std::vector<double>{90, 100, 101, 102, 200, 201, 150, 151}));
}

TEST(SewingOrder, LocatingPastTheEndFailsAndKeepsThePosition) {
  LineDesign d;
  LineObject* object = d.Add(1, Numbered(1, 4));
  ASSERT_TRUE(d.canvas.LocateStitchIndex(3));
  EXPECT_EQ(d.canvas.m_pCurStitchObj, object);
  EXPECT_EQ(d.canvas.m_nCurStitch, 2);
  EXPECT_FALSE(d.canvas.LocateStitchIndex(5));
  EXPECT_FALSE(d.canvas.LocateStitchIndex(0));
  EXPECT_EQ(d.canvas.m_nCurStitch, 2);
  EXPECT_EQ(d.canvas.m_ptCurStitch.x, 102);
}

TEST(SewingOrder, ForwardAndBackwardCountsAgreeOnEveryStitchOfNestedBranches) {
  LineDesign d;
  LineObject* a = d.Add(1, Numbered(1, 6));
  LineObject::FillLink(a->entry, {{1, 0}, {2, 0}});
  LineObject* b = d.Add(2, Numbered(2, 4), a, 1);
  LineObject::FillLink(b->exit, {{3, 0}});
  d.Add(3, Numbered(3, 3), b, 2);
  d.Add(4, Numbered(4, 2), a, 4);
  LineObject* e = d.Add(5, Numbered(5, 3));
  LineObject::FillLink(e->entry, {{4, 0}});
  const INT total = d.canvas.CountDesignStitches();
  ASSERT_EQ(total, 2 + 6 + 4 + 1 + 3 + 2 + 1 + 3);
  EXPECT_EQ(d.SewnX(), (std::vector<double>{1, 2, 100, 101, 200, 201, 202, 300, 301, 302, 203, 3, 102, 103, 104, 400,
                                            401, 105, 4, 500, 501, 502}));
  for (INT n = 1; n <= total; ++n) {
    ASSERT_TRUE(d.canvas.LocateStitchIndex(n));
    EXPECT_EQ(d.canvas.GetGlobalIndexOf(), n);
    EXPECT_EQ(d.canvas.CountBackToCurrent(total), n);
  }
}

TEST(SewingOrder, ObjectStartsAndColourChangesAreFoundByGlobalIndex) {
  LineDesign d;
  LineObject* a = d.Add(1, Numbered(1, 3));
  LineObject* b = d.Add(2, Numbered(2, 3));
  LineObject::FillLink(b->entry, {{10, 0}});
  b->stitches.GetAt(b->stitches.FindIndex(1)).funcCode = 1;  // colour change to colour 5
  b->stitches.GetAt(b->stitches.FindIndex(1)).color = 6;
  INT index = 0;
  ASSERT_TRUE(d.canvas.FindNextObjectStart(1, index));
  EXPECT_EQ(index, 5);  // the entry link (4) is no start
  EXPECT_FALSE(d.canvas.FindNextObjectStart(5, index));
  ASSERT_TRUE(d.canvas.FindPreviousObjectStart(6, index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(d.canvas.FindPreviousObjectStart(2, index));
  INT colour = 0;
  ASSERT_TRUE(d.canvas.FindNextColorChange(1, 0, index, colour));
  EXPECT_EQ(index, 6);
  EXPECT_EQ(colour, 5);
  EXPECT_FALSE(d.canvas.FindNextColorChange(5, 0, index, colour));  // the stitch right after is not examined
  (void)a;
}

TEST(SewingOrder, TheLastStitchNodeOfABranchIsItsParent) {
  LineDesign d;
  LineObject* parent = d.Add(1, Numbered(1, 3));
  d.Add(2, Numbered(2, 2), parent, 1);
  CDrawObject* last = nullptr;
  INT number = 0;
  ASSERT_TRUE(FindLastStitchNode(d.canvas.m_pTail, &last, &number));
  EXPECT_EQ(last, parent);
  EXPECT_EQ(number, 1);
}

// --- the current stitch ---

TEST(CurrentStitch, ZeroBecomesTheFirstLeadInStitchOrTheOwnFirstStitch) {
  for (const bool leadIn : {true, false}) {
    LineDesign d;
    LineObject* object = d.Add(1, Numbered(1, 3));
    if (leadIn) LineObject::FillLink(object->entry, {{7, 7}, {8, 8}});
    d.state.m_nStitchCount = d.canvas.CountDesignStitches();
    d.state.m_nCurStitch = 0;
    UpdateCurrentStitchPosition(d.canvas, d.state);
    EXPECT_EQ(d.state.m_nCurStitch, 1);
    EXPECT_EQ(d.state.m_nAnchorStitch, 1);
    EXPECT_EQ(d.canvas.m_pCurStitchObj, object);
    EXPECT_EQ(d.canvas.m_nCurStitchPart, leadIn ? kPartLeadIn : kPartOwn);
    EXPECT_EQ(d.canvas.m_nCurStitch, 0);
    EXPECT_EQ(d.canvas.m_ptCurStitch.x, leadIn ? 7 : 100);
  }
}

TEST(CurrentStitch, AnIndexAboveTheTotalLandsOnTheLastStitch) {
  for (const bool branchLast : {false, true}) {
    LineDesign d;
    d.Add(1, Numbered(1, 2));
    LineObject* last = d.Add(2, Numbered(2, 4));
    if (branchLast) d.Add(3, Numbered(3, 2), last, 1);
    d.state.m_nStitchCount = d.canvas.CountDesignStitches();
    d.state.m_nCurStitch = 99;
    UpdateCurrentStitchPosition(d.canvas, d.state);
    EXPECT_EQ(d.state.m_nCurStitch, d.state.m_nStitchCount);
    EXPECT_EQ(d.canvas.m_pCurStitchObj, last);
    EXPECT_EQ(d.canvas.m_nCurStitchPart, kPartOwn);
    EXPECT_EQ(d.canvas.m_nCurStitch, 3);
    EXPECT_EQ(d.canvas.m_ptCurStitch.x, 203);
    EXPECT_GE(d.frame.repaints, 1);
  }
}

TEST(CurrentStitch, WithoutStitchesBothIndexesAreZero) {
  LineDesign d;
  LineObject* object = d.Add(1, Numbered(1, 3));
  d.state.m_nStitchCount = 3;
  d.state.m_nCurStitch = 2;
  UpdateCurrentStitchPosition(d.canvas, d.state);
  ASSERT_EQ(d.canvas.m_pCurStitchObj, object);
  object->stitches.RemoveAll();
  d.state.m_nStitchCount = 0;
  UpdateCurrentStitchPosition(d.canvas, d.state);
  EXPECT_EQ(d.state.m_nCurStitch, 0);
  EXPECT_EQ(d.state.m_nAnchorStitch, 0);
  EXPECT_EQ(d.canvas.m_pCurStitchObj, nullptr);
}

TEST(CurrentStitch, MovesByObjectAndByColour) {
  LineDesign d;
  d.Add(1, Numbered(1, 3))->ColorNumber = 2;
  LineObject* b = d.Add(2, Numbered(2, 3));
  b->stitches.GetHead().funcCode = 1;  // colour change to colour 4 at stitch 4
  b->stitches.GetHead().color = 5;
  d.state.m_nStitchCount = d.canvas.CountDesignStitches();
  d.state.m_nCurStitch = 2;
  UpdateCurrentStitchPosition(d.canvas, d.state);

  tagDocEditState::MoveCurrentStitch(d.state, d.canvas, 5);  // previous colour from inside the first block
  EXPECT_EQ(d.state.m_nCurStitch, 1);
  tagDocEditState::MoveCurrentStitch(d.state, d.canvas, 4);
  EXPECT_EQ(d.state.m_nCurStitch, 4);
  EXPECT_EQ(d.canvas.GetCurrentStitchColor(), 4);
  tagDocEditState::MoveCurrentStitch(d.state, d.canvas, 1);
  EXPECT_EQ(d.state.m_nCurStitch, 6);
  tagDocEditState::MoveCurrentStitch(d.state, d.canvas, 3);
  EXPECT_EQ(d.state.m_nCurStitch, 3);  // the end of the previous own-stitch run
  tagDocEditState::MoveCurrentStitch(d.state, d.canvas, 2);
  EXPECT_EQ(d.state.m_nCurStitch, 4);
}

TEST(CurrentStitch, AfterTheThirdOfThreeObjectsAllTheirPartsAreCounted) {
  LineDesign d;
  LineObject* objects[3];
  for (INT n = 1; n <= 3; ++n) {
    objects[n - 1] = d.Add(n, Numbered(n, 2 + n));
    LineObject::FillLink(objects[n - 1]->entry, {{1, 1}});
  }
  LineObject::FillLink(objects[1]->exit, {{2, 2}, {3, 3}});
  d.canvas.SetCurrentStitchAfterObject(d.state, objects[2]);
  EXPECT_EQ(d.state.m_nCurStitch, (1 + 3) + (1 + 4 + 2) + (1 + 5));
  EXPECT_EQ(d.canvas.m_ptCurStitch.x, 304);  // the third's lead-out is empty: its last own stitch

  d.canvas.SetCurrentStitchAfterObject(d.state, nullptr);  // an object that is never met: the whole chain
  EXPECT_EQ(d.state.m_nCurStitch, 17);
}

TEST(CurrentStitch, RecountFindsTheCurrentPositionAgain) {
  LineDesign d;
  d.Add(1, Numbered(1, 3));
  LineObject* b = d.Add(2, Numbered(2, 3));
  d.state.m_nStitchCount = 6;
  d.canvas.m_pCurStitchObj = b;
  d.canvas.m_nCurStitchPart = kPartOwn;
  d.canvas.m_nCurStitch = 1;
  tagDocEditState::RecountCurrentStitch(d.state, d.canvas);
  EXPECT_EQ(d.state.m_nCurStitch, 5);
  d.canvas.m_bOrderDirty = 1;
  tagDocEditState::RecountCurrentStitch(d.state, d.canvas);
  EXPECT_EQ(d.state.m_nCurStitch, 5);
  EXPECT_EQ(d.canvas.m_bOrderDirty, 0);
}

}  // namespace
}  // namespace kuv
