// What an edit ends with: the stitch counters, the view's read-outs and panes, and the links of the selection.
#include "kuv/model/design_notifications.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/link_recalc.h"
#include "kuv/model/tests/line_test_util.h"
#include "kuv/model/ui_hooks.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

using test::LineDesign;
using test::Numbered;

struct PaneSink : IViewNotify {
  explicit PaneSink(CDesignContent& content) : content(content) {}
  LRESULT SendToView(CWnd&, UINT message, WPARAM, LPARAM) override {
    messages.push_back(message);
    return 0;
  }
  void UpdateColorListPane(CWnd&, INT code, INT) override {
    paneCodes.push_back(code);
    drawingDuringRefresh = content.m_bDrawEnabled;
  }
  bool HasStitchListDialog(CWnd&) override { return dialogOpen; }
  void RefreshStitchListDialog(CWnd&) override { ++dialogRefreshes; }

  CDesignContent& content;
  std::vector<UINT> messages;
  std::vector<INT> paneCodes;
  bool dialogOpen = false;
  int dialogRefreshes = 0;
  BYTE drawingDuringRefresh = 1;
};

struct NotifiedDesign : LineDesign {
  NotifiedDesign() : sink(canvas) {
    Add(1, Numbered(1, 3));
    Add(2, Numbered(2, 3));
    Add(3, Numbered(3, 2));
    InstallViewNotifySink(&sink);
  }
  ~NotifiedDesign() { InstallViewNotifySink(nullptr); }
  void WithView() {
    state.m_pView = &view;
    state.m_nColorPaneFlag = 1;
  }
  CWnd view;
  PaneSink sink;
};

TEST(AfterEdit, WithoutAViewTheCountersFollowAndNothingIsSent) {
  NotifiedDesign d;
  d.state.m_nColorPaneFlag = 1;
  d.sink.dialogOpen = true;
  OnDesignChanged(kDesignEdited, d.canvas, d.state);
  EXPECT_EQ(d.state.m_nStitchCount, 8);
  EXPECT_EQ(d.state.m_nCurStitch, 8);
  EXPECT_TRUE(d.sink.messages.empty());
  EXPECT_TRUE(d.sink.paneCodes.empty());
  EXPECT_EQ(d.sink.dialogRefreshes, 0);
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 1);
}

TEST(AfterEdit, CodeElevenKeepsTheCountersButRefreshesTheReadouts) {
  NotifiedDesign d;
  d.WithView();
  d.state.m_nStitchCount = 40;
  d.state.m_nCurStitch = 12;
  OnDesignChanged(kDesignNoRecount, d.canvas, d.state);
  EXPECT_EQ(d.state.m_nStitchCount, 40);
  EXPECT_EQ(d.state.m_nCurStitch, 12);
  EXPECT_EQ(d.sink.messages, (std::vector<UINT>{kViewMsgStitchTotalChanged}));
  EXPECT_EQ(d.sink.paneCodes, (std::vector<INT>{11}));
  EXPECT_EQ(d.sink.drawingDuringRefresh, 0);  // nothing renders while the panes refresh
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 1);
}

TEST(AfterEdit, CodeTenKeepsTheCurrentStitchOnItsStitch) {
  NotifiedDesign d;
  d.WithView();
  ASSERT_TRUE(d.canvas.LocateStitchIndex(5));  // the second object's stitch 1
  CDrawObject* current = d.canvas.m_pCurStitchObj;
  auto* first = static_cast<test::LineObject*>(d.canvas.m_pHead->pObject);
  first->stitches.AddTail(StitchAtPoint(103, 1));  // the first object grows by two stitches
  first->stitches.AddTail(StitchAtPoint(104, 1));

  OnDesignChanged(kDesignKeepCurrentStitch, d.canvas, d.state);
  EXPECT_EQ(d.state.m_nStitchCount, 10);
  EXPECT_EQ(d.state.m_nCurStitch, 7);
  EXPECT_EQ(d.canvas.m_pCurStitchObj, current);
  EXPECT_EQ(d.canvas.m_nCurStitch, 1);

  OnDesignChanged(kDesignEdited, d.canvas, d.state);  // a plain edit puts it on the end
  EXPECT_EQ(d.state.m_nCurStitch, 10);
}

TEST(AfterEdit, WithoutRepaintTheCurrentStitchGoesToTheEndEveryTime) {
  NotifiedDesign d;
  d.WithView();
  for (BYTE code : {kDesignEdited, kDesignKeepCurrentStitch, kDesignNoRecount}) {
    d.state.m_nCurStitch = 2;
    d.canvas.m_bDrawEnabled = 0;
    OnDesignChangedNoRepaint(code, d.state, d.canvas);
    EXPECT_EQ(d.state.m_nCurStitch, 8) << int(code);
    EXPECT_EQ(d.state.m_nStitchCount, 8);
    EXPECT_EQ(d.canvas.m_bDrawEnabled, 0);  // untouched
  }
  EXPECT_EQ(d.sink.messages.size(), 3u);
}

TEST(AfterEdit, TheColourPaneAndTheStitchListFollowTheirSwitches) {
  NotifiedDesign d;
  d.WithView();
  OnDesignChanged(kDesignEdited, d.canvas, d.state);
  OnDesignChanged(kDesignColorsChanged, d.canvas, d.state);
  EXPECT_EQ(d.sink.paneCodes, (std::vector<INT>{kColorPaneWhole, 3}));
  EXPECT_EQ(d.sink.dialogRefreshes, 0);

  d.state.m_nColorPaneFlag = 0;
  d.sink.dialogOpen = true;
  OnDesignChanged(12, d.canvas, d.state);
  EXPECT_EQ(d.sink.paneCodes.size(), 2u);
  EXPECT_EQ(d.sink.dialogRefreshes, 1);
}

TEST(AfterEdit, SelectedLinksAreRecalculatedOnlyForVisibleSelectedObjects) {
  NotifiedDesign d;
  EXPECT_FALSE(RecalcSelectedObjectLinks(d.state));
  CDrawObject* second = d.canvas.m_pHead->pNext->pObject;
  second->SetSelected(true);
  second->SetObjHidden(true);
  EXPECT_FALSE(RecalcSelectedObjectLinks(d.state));
  second->SetObjHidden(false);
  d.canvas.m_bDrawEnabled = 0;
  EXPECT_TRUE(RecalcSelectedObjectLinks(d.state));
  EXPECT_TRUE(d.state.m_LinkMarkSet.empty());  // the marks were consumed
  EXPECT_EQ(d.canvas.m_bDrawEnabled, 1);
}

}  // namespace
}  // namespace kuv
