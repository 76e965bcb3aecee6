// The links between neighbouring objects and the recalculation that follows an edit.
#include "kuv/model/link_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/current_stitch.h"
#include "kuv/model/globals.h"
#include "kuv/model/link_marks.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/tests/store_test_util.h"
#include "kuv/model/ui_hooks.h"
#include "kuv/operations/sewing_neighbours.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::LineObject;
using test::Numbered;

// The link's stitches as (x, y) pairs.
test::Points Stitches(CLinkLine& link) {
  test::Points points;
  for (const tagSTITCH_PT& s : *link.GetStitchList()) points.emplace_back(s.x, s.y);
  return points;
}

TEST(Links, TheFirstObjectsLeadOutCarriesTheTravelToTheSecond) {
  LineDesign d;
  LineObject* first = d.Add(1, Numbered(1, 3));
  LineObject* second = d.Add(2, Numbered(2, 3));
  LineObject::FillLink(second->entry, {{5, 5}});
  d.canvas.RecalcNodeLinks(d.state, second->ChainEntry);
  EXPECT_EQ(Stitches(first->exit), (test::Points{{102, 1}, {200, 2}}));
  EXPECT_TRUE(Stitches(second->entry).empty());
  EXPECT_EQ(Stitches(second->exit), (test::Points{{202, 2}, {202, 2}}));  // nothing follows: it stays on the end
}

TEST(Links, ABranchStartsAndEndsAtItsParentsStitch) {
  LineDesign d;
  LineObject* parent = d.Add(1, Numbered(1, 9));
  LineObject* branch = d.Add(2, Numbered(2, 3), parent, 5);
  d.canvas.RecalcNodeLinks(d.state, branch->ChainEntry);
  EXPECT_EQ(Stitches(branch->entry), (test::Points{{105, 1}, {200, 2}}));
  EXPECT_EQ(Stitches(branch->exit), (test::Points{{202, 2}, {105, 1}}));
  EXPECT_TRUE(Stitches(parent->exit).empty());
}

TEST(Links, AMiddleObjectWithoutStitchesLetsThePreviousLeadOutReachTheNext) {
  LineDesign d;
  LineObject* first = d.Add(1, Numbered(1, 3));
  LineObject* middle = d.Add(2, Numbered(2, 3));
  LineObject* last = d.Add(3, Numbered(3, 3));
  LineObject::FillLink(middle->entry, {{1, 1}});
  LineObject::FillLink(middle->exit, {{1, 1}});
  LineObject::FillLink(last->entry, {{1, 1}});
  last->outline.AddTail(tagsu_dPOINT{290, 3});
  middle->SetHasStitchData(false);
  d.canvas.RecalcNodeLinks(d.state, middle->ChainEntry);
  EXPECT_TRUE(Stitches(middle->entry).empty());
  EXPECT_TRUE(Stitches(middle->exit).empty());
  EXPECT_EQ(Stitches(first->exit), (test::Points{{102, 1}, {290, 3}}));  // to the next object's first input point
  EXPECT_TRUE(Stitches(last->entry).empty());
}

TEST(Links, DesignStartPointByModeWithTheOffsetInMillimetres) {
  LineDesign d;
  d.Add(1, {{10, 20}, {50, 80}});
  d.Add(2, {{-30, 40}, {0, 0}});
  d.state.m_aStartEndPts[0].x = 1.0;
  d.state.m_aStartEndPts[0].y = -2.0;
  const struct {
    INT mode;
    double x;
    double y;
  } cases[] = {{5, 60, 60}, {1, -20, -20}, {9, 20, 20}, {-1, 20, 0}, {-2, 10, -20}, {42, 10, -20}};
  for (const auto& c : cases) {
    d.state.m_nStartMode = c.mode;
    const tagsu_dPOINT p = tagDocEditState::GetDesignStartPoint(d.state, d.canvas);
    EXPECT_EQ(p.x, c.x) << c.mode;
    EXPECT_EQ(p.y, c.y) << c.mode;
  }
  // Without its own end setting the design ends where it starts.
  d.state.m_nStartMode = 5;
  EXPECT_EQ(tagDocEditState::GetDesignEndPoint(d.state, d.canvas).x, 60);
}

TEST(Links, EditPhase13DropsTheMarksWithoutLinkChanges) {
  LineDesign d;
  LineObject* first = d.Add(1, Numbered(1, 3));
  LineObject* second = d.Add(2, Numbered(2, 3));
  LineObject::FillLink(second->entry, {{5, 5}});
  MarkObjectNode(second, d.state, d.canvas.m_pHead);
  ASSERT_FALSE(d.state.m_LinkMarkSet.empty());
  g_byEditPhase = 13;
  d.canvas.RecalcPendingLinks(d.state);
  EXPECT_EQ(g_byEditPhase, 0);
  EXPECT_TRUE(d.state.m_LinkMarkSet.empty());
  EXPECT_EQ(Stitches(second->entry), (test::Points{{5, 5}}));
  EXPECT_TRUE(Stitches(first->exit).empty());

  MarkObjectNode(second, d.state, d.canvas.m_pHead);  // without the phase the marked node is recomputed
  d.canvas.RecalcPendingLinks(d.state);
  EXPECT_EQ(Stitches(first->exit), (test::Points{{102, 1}, {200, 2}}));
}

// --- recalculation after edits ---

class RecordingSink : public IViewNotify {
 public:
  LRESULT SendToView(CWnd&, UINT message, WPARAM, LPARAM) override {
    messages.push_back(message);
    return 0;
  }
  std::vector<UINT> messages;
};

class Recalculation : public ::testing::Test {
 protected:
  void SetUp() override { InstallViewNotifySink(&sink); }
  void TearDown() override { InstallViewNotifySink(nullptr); }
  RecordingSink sink;
  CWnd view;
};

TEST_F(Recalculation, ObjectsWithoutStitchListsOnlyRecount) {
  test::Chain chain({1, 2}, false);
  LineDesign d;
  d.canvas.m_pHead = chain.head;
  d.canvas.m_pTail = chain.tail;
  d.state.m_pView = &view;
  d.state.m_nStitchCount = 5;
  RecalcObjectLinks(d.state, 1, 0);
  EXPECT_EQ(d.state.m_nStitchCount, 0);
  EXPECT_EQ(sink.messages, (std::vector<UINT>{kViewMsgStitchTotalChanged}));
  EXPECT_EQ(d.frame.repaints, 0);
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 1);
  d.canvas.m_pHead = d.canvas.m_pTail = nullptr;  // the chain frees its own nodes
}

TEST_F(Recalculation, AnEmptyDesignAnnouncesOnlyAChangedTotal) {
  for (const INT before : {0, 3}) {
    LineDesign d;
    d.state.m_pView = &view;
    d.state.m_nStitchCount = before;
    sink.messages.clear();
    RecalcObjectLinks(d.state, 1, 0);
    EXPECT_EQ(d.state.m_nStitchCount, 0);
    EXPECT_EQ(sink.messages.size(), before == 0 ? 0u : 1u);
  }
}

TEST_F(Recalculation, ARequestDuringARepaintOnlyMarksTheRecalculationBusy) {
  LineDesign d;
  LineObject* object = d.Add(1, Numbered(1, 3));
  object->SetStitchesOutdated(1);
  d.canvas.m_bRepainting = 1;
  RecalcObjectLinks(d.state, 1, 0);
  EXPECT_EQ(d.canvas.m_bLinkRecalcBusy, 1);
  EXPECT_EQ(object->generated, 0);
  EXPECT_EQ(d.state.m_nStitchCount, 0);
}

TEST_F(Recalculation, RegeneratesUnlessMode10AndLinksTheNeighbours) {
  for (const char mode : {char(0), char(10)}) {
    LineDesign d;
    LineObject* first = d.Add(1, Numbered(1, 3));
    LineObject* second = d.Add(2, Numbered(2, 3));
    first->SetStitchesOutdated(1);
    second->MarkEntryLinkOutdated(1);
    RecalcObjectLinks(d.state, 1, mode);
    EXPECT_EQ(first->generated, mode == 10 ? 0 : 1);
    // The second object's entry connection is carried by the first object's exit link.
    EXPECT_EQ(Stitches(first->exit).front(), (std::pair<double, double>{102, 1}));
    EXPECT_EQ(Stitches(first->exit).back(), (std::pair<double, double>{200, 2}));
    EXPECT_TRUE(Stitches(second->entry).empty());
    EXPECT_EQ(d.state.m_nStitchCount, d.canvas.CountDesignStitches());
    EXPECT_EQ(d.state.m_nCurStitch, 1);
  }
}

TEST_F(Recalculation, ForAnObjectOutsideTheChainEqualsAFullRecalculation) {
  const auto run = [](bool forObject) {
    LineDesign d;
    LineObject* first = d.Add(1, Numbered(1, 3));
    LineObject* second = d.Add(2, Numbered(2, 4));
    first->SetStitchesOutdated(1);
    second->MarkEntryLinkOutdated(1);
    d.state.m_nLinkMarkFlags = 3;
    LineObject outside(9, Numbered(9, 2));
    if (forObject) {
      RecalcObjectLinksFor(d.state, &outside);
    } else {
      RecalcObjectLinks(d.state, 1, 0);
      d.state.m_nLinkMarkFlags = 0;
    }
    return std::make_tuple(first->generated, d.state.m_nStitchCount, Stitches(first->exit), Stitches(second->entry),
                           d.state.m_nLinkMarkFlags);
  };
  EXPECT_EQ(run(true), run(false));
}

TEST_F(Recalculation, AMarkedObjectMissingFromTheTouchedObjectsKeepsItsStaleStitches) {
  LineDesign d;
  LineObject* touched = d.Add(1, Numbered(1, 3));
  LineObject* stale = d.Add(2, Numbered(2, 3));
  touched->SetStitchesOutdated(1);
  stale->SetStitchesOutdated(1);
  MarkNodeForLinks(touched->ChainEntry, d.state);
  MarkNodeForLinks(stale->ChainEntry, d.state);
  d.state.m_ChangedObjects.try_emplace(touched->ChainEntry, BYTE(0));
  RecalcMarkedObjectLinks(d.state);
  EXPECT_EQ(touched->generated, 1);
  EXPECT_EQ(stale->generated, 0);
  EXPECT_TRUE(stale->AreStitchesOutdated());
  EXPECT_TRUE(d.state.m_ChangedObjects.empty());
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 0);  // the caller's notification draws again
}

TEST(StitchTotal, ObjectsOutOfTheStitchOrderAndTheirLinksCountNothing) {
  LineDesign d;
  LineObject* counted = d.Add(1, Numbered(1, 3));
  LineObject::FillLink(counted->entry, {{1, 1}, {2, 2}});
  LineObject* outside = d.Add(2, Numbered(2, 4));
  LineObject::FillLink(outside->exit, {{1, 1}});
  outside->SetOutlineOnly(true);
  EXPECT_TRUE(UpdateDesignStitchTotal(d.state));
  EXPECT_EQ(d.state.m_nStitchCount, 5);
  EXPECT_FALSE(UpdateDesignStitchTotal(d.state));
}

TEST(InsertionOrderedMap, WalksKeysInTheOrderTheyWereEntered) {
  InsertionOrderedMap<int*, BYTE> map;
  int a = 0, b = 0, c = 0;
  for (int* key : {&c, &a, &b, &a}) map.try_emplace(key, BYTE(1));
  std::vector<int*> order;
  for (const auto& [key, value] : map) order.push_back(key);
  EXPECT_EQ(order, (std::vector<int*>{&c, &a, &b}));
  EXPECT_EQ(map.erase(&a), 1u);
  EXPECT_FALSE(map.contains(&a));
  EXPECT_EQ(map.size(), 2u);
}

}  // namespace
}  // namespace kuv

namespace kuv {
namespace {

using test::LineDesign;
using test::LineObject;
using test::Numbered;

TEST(SewingNeighbours, ABranchJoinsItsParentAtItsStitchAndSiblingsAtTheirEnds) {
  LineDesign d;
  LineObject* parent = d.Add(1, Numbered(1, 9));
  LineObject* first = d.Add(2, Numbered(2, 3), parent, 4);
  LineObject* second = d.Add(3, Numbered(3, 3), parent, 4);
  LineObject* after = d.Add(4, Numbered(4, 3));
  tagSewingNeighbour found;
  FindSewingPredecessor(d.canvas.m_pTail, 2, found);
  EXPECT_EQ(found.nState, 2);
  EXPECT_EQ(found.pObject, parent);
  EXPECT_EQ(found.nIndex, 4);
  FindSewingSuccessor(d.canvas.m_pHead, 2, found);
  EXPECT_EQ(found.pObject, second);  // sewn at the same stitch, right after it
  EXPECT_LT(found.nIndex, 0);
  FindSewingSuccessor(d.canvas.m_pHead, 3, found);
  EXPECT_EQ(found.pObject, parent);
  EXPECT_EQ(found.nIndex, 4);
  FindSewingSuccessor(d.canvas.m_pHead, 1, found);
  EXPECT_EQ(found.pObject, after);  // the parent's own neighbour, past its branches
  FindSewingPredecessor(d.canvas.m_pTail, 4, found);
  EXPECT_EQ(found.pObject, parent);
  EXPECT_LT(found.nIndex, 0);
  FindSewingPredecessor(d.canvas.m_pTail, 1, found);
  EXPECT_EQ(found.nState, 1);

  EXPECT_TRUE(IsJoinedAtStitch(*first, d.canvas, d.state));
  EXPECT_FALSE(IsJoinedAtStitch(*after, d.canvas, d.state));
  EXPECT_EQ(d.canvas.GetOrderPosition(d.state, *first), 3);
  EXPECT_EQ(d.canvas.GetOrderPosition(d.state, after->exit), 2);
}

TEST(SewingNeighbours, ColoursBeforeAndAfterAnObject) {
  LineDesign d;
  LineObject* parent = d.Add(1, Numbered(1, 9));
  parent->ColorNumber = 2;
  parent->stitches.GetAt(parent->stitches.FindIndex(3)).funcCode = 1;  // colour 6 from stitch 3 on
  parent->stitches.GetAt(parent->stitches.FindIndex(3)).color = 7;
  d.Add(2, Numbered(2, 3), parent, 5);
  LineObject* last = d.Add(3, Numbered(3, 3));
  last->ColorNumber = 8;
  EXPECT_EQ(GetColorBeforeObject(d.canvas, d.state, 2), 6);
  EXPECT_EQ(GetColorAfterObject(d.canvas, d.state, 2), 6);
  EXPECT_EQ(GetColorAfterObject(d.canvas, d.state, 1), 8);
  EXPECT_EQ(GetColorBeforeObject(d.canvas, d.state, 1), -1);
}

}  // namespace
}  // namespace kuv
