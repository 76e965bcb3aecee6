#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "kuv/model/chain_drawing.h"
#include "kuv/model/content.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/layers.h"
#include "kuv/model/link_recalc.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/store.h"
#include "kuv/model/tools/grid_line.h"
#include "platform/gfx/recording_dc.h"
#include "platform/ui/wnd.h"

namespace kuv {
namespace {

using Log = std::vector<std::string>;

// An object that writes its name into the DC it draws on ("o3", a picture "p3") and logs its outline and stitch
// drawing with the offsets in force.
class PaintObject : public CDrawObject {
 public:
  PaintObject(INT number, INT kind, Log* log, INT stitches) : log_(log) {
    ObjectNumber = number;
    Kind = kind;
    HasStitchData = stitches > 0;
    for (INT i = 0; i < stitches; ++i) list_.AddTail(tagSTITCH_PT{double(10 * i), double(10 * i)});
  }
  void Draw(tagDocEditState& ctx) override {
    if (ctx.m_pCurDC != nullptr) ctx.m_pCurDC->TextOut(0, 0, Name(u"o"));
    log_->push_back("draw " + std::to_string(ObjectNumber) + " " + std::to_string(ctx.m_nScrollPosX) + "," +
                    std::to_string(ctx.m_nScrollPosY));
  }
  void DrawImageContent(tagDocEditState& ctx) override {
    if (ctx.m_pCurDC != nullptr) ctx.m_pCurDC->TextOut(0, 0, Name(u"p"));
  }
  void DrawStitchRange(tagDocEditState& ctx, INT first, INT last, INT running, BYTE) override {
    log_->push_back("run " + std::to_string(ObjectNumber) + " " + std::to_string(first) + "-" + std::to_string(last) +
                    " @" + std::to_string(running) + " " +
                    std::to_string(INT(ctx.m_RepeatPreview.dStitchOffsetX)) + "," +
                    std::to_string(INT(ctx.m_RepeatPreview.dStitchOffsetY)));
  }
  StitchPointList* GetStitchList() override { return HasStitchData ? &list_ : nullptr; }
  tagsu_dBOX* GetObjectBox() override { return &box; }

  tagsu_dBOX box{};

 private:
  CString Name(const char16_t* prefix) const {
    CString s;
    s.Format(u"%s%d", prefix, ObjectNumber);
    return s;
  }
  Log* log_;
  StitchPointList list_{10};
};

constexpr INT kPicture = INT(ObjectKind::Picture);
constexpr INT kPlain = INT(ObjectKind::Polyline);

// A state with its content drawing into a recording DC, a registered view window, and a chain the test builds.
class Repaint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(view_.CreateEx(0, nullptr, u"view", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
    state_.m_pCanvas = &canvas_;
    state_.m_pView = &view_;
    state_.m_bViewNotReady = 0;
    state_.m_rcClient = RECT{0, 0, 200, 100};
    state_.m_pGridLine = &grid_;
    state_.m_dGridSpacingX = 5;  // 50 pixels at zoom 1
    state_.m_dGridSpacingY = 5;
    canvas_.m_pDesignBufferDc = &dc_;
  }
  void TearDown() override {
    FreeObjectChain(canvas_.m_pHead);
    canvas_.m_pHead = canvas_.m_pTail = nullptr;
  }

  PaintObject* Add(INT number, INT kind, INT stitches = 0, bool hidden = false) {
    auto* node = new CDrawObjectNew;
    auto* object = new PaintObject(number, kind, &log_, stitches);
    object->Hidden = hidden;
    node->pObject = object;
    object->ChainEntry = node;
    node->pPrev = canvas_.m_pTail;
    if (canvas_.m_pTail != nullptr) canvas_.m_pTail->pNext = node;
    if (canvas_.m_pHead == nullptr) canvas_.m_pHead = node;
    canvas_.m_pTail = node;
    return object;
  }
  static void AddBranch(CDrawObject* parent, CDrawObject* branch, INT insertIndex) {
    CDrawObjectNew* p = parent->ChainEntry;
    if (p->pBranches == nullptr) p->pBranches = new NodeList(10);
    p->pBranches->AddTail(branch->ChainEntry);
    branch->ChainEntry->nParentNo = parent->ObjectNumber;
    branch->ChainEntry->nInsertIndex = insertIndex;
  }

  // The buffer's drawing in order: object and picture names, "grid copy" / "grid not" for each run of grid lines.
  std::vector<std::string> Painted() const {
    std::vector<std::string> out;
    for (const plat::DrawRecord& r : dc_.Records()) {
      if (r.op == "TextOut") {
        out.emplace_back(r.text.begin(), r.text.end());
      } else if (r.op == "LineTo") {
        const std::string grid = r.rop2 == R2_NOT ? "grid not" : "grid copy";
        if (out.empty() || out.back() != grid) out.push_back(grid);
      }
    }
    return out;
  }

  CWnd view_;
  tagDocEditState state_;
  CDesignContent canvas_;
  CGridLine grid_;
  plat::RecordingDC dc_{200, 100};
  Log log_;
};

TEST_F(Repaint, GridAndPictureOrder) {
  state_.m_bShowGrid = 1;
  state_.m_bPictureOrder = 1;
  struct Case {
    std::vector<INT> kinds;  // hidden pictures as -kPicture
    std::vector<std::string> painted;
  };
  const std::vector<Case> cases = {
      // A picture behind an object: every object in chain order, the grid inverted over them.
      {{kPicture, kPlain, kPicture}, {"p1", "o2", "p3", "grid not"}},
      // Leading pictures, the grid with the copy pen, then the objects.
      {{kPicture, kPicture, kPlain}, {"p1", "p2", "grid copy", "o3"}},
      // A hidden picture neither counts for the order nor draws.
      {{kPicture, kPlain, -kPicture}, {"p1", "grid copy", "o2"}},
  };
  for (const Case& c : cases) {
    TearDown();
    dc_.ClearRecords();
    INT number = 0;
    for (INT kind : c.kinds) Add(++number, kind < 0 ? -kind : kind, 0, kind < 0);
    RepaintDesignRect(nullptr, state_, canvas_, nullptr);
    EXPECT_EQ(Painted(), c.painted);
  }
}

TEST_F(Repaint, GridOffDrawsEveryPictureInChainOrder) {
  Add(1, kPlain);
  Add(2, kPicture);
  RepaintDesignRect(nullptr, state_, canvas_, nullptr);
  EXPECT_EQ(Painted(), (std::vector<std::string>{"o1", "p2"}));
}

// Records the update rectangle that the repaint stored before the object pass.
class UpdateProbe : public CWnd, public IDeferredRenderView {
 public:
  CWnd& RenderWindow() override { return *this; }
};

TEST_F(Repaint, RectOutsideTheClientGivesAnInvertedUpdateYetRepaintsWhole) {
  Add(1, kPlain);
  const RECT outside{300, 200, 400, 300};
  // The stored update rectangle, seen before the render (a deferred view that never paints).
  UpdateProbe probe;
  state_.m_pDeferredView = &probe;
  RepaintDesignRect(nullptr, state_, canvas_, &outside);
  EXPECT_EQ(state_.m_rcUpdate.left, 300);
  EXPECT_EQ(state_.m_rcUpdate.right, 200);
  EXPECT_EQ(state_.m_rcUpdate.top, 200);
  EXPECT_EQ(state_.m_rcUpdate.bottom, 100);
  // Rendered directly, the whole buffer is filled and drawn.
  state_.m_pDeferredView = nullptr;
  RepaintDesignRect(nullptr, state_, canvas_, &outside);
  ASSERT_FALSE(dc_.Records().empty());
  const plat::DrawRecord& fill = dc_.Records().front();
  ASSERT_EQ(fill.device.size(), 2u);
  EXPECT_EQ(fill.device[0].x, 0);
  EXPECT_EQ(fill.device[1].x, 200);
  EXPECT_EQ(fill.device[1].y, 100);
  EXPECT_EQ(Painted(), std::vector<std::string>{"o1"});
  EXPECT_EQ(canvas_.m_bRepainting, 0);
}

TEST_F(Repaint, NothingIsRenderedWhileBlocked) {
  Add(1, kPlain);
  state_.m_bViewNotReady = 1;
  RepaintDesignRect(nullptr, state_, canvas_, nullptr);
  state_.m_bViewNotReady = 0;
  canvas_.m_bDrawEnabled = 0;
  RepaintDesignRect(nullptr, state_, canvas_, nullptr);
  EXPECT_TRUE(dc_.Records().empty());
}

// A link recalculation asked for during the repaint is run once when the repaint ends.
class RecalcDuringPaint : public PaintObject {
 public:
  using PaintObject::PaintObject;
  void Draw(tagDocEditState& ctx) override {
    PaintObject::Draw(ctx);
    ++draws;
    if (draws == 1) RecalcObjectLinks(ctx, 1, 0);
  }
  int draws = 0;
};

TEST_F(Repaint, TurnedAwayLinkRecalculationRunsOnceAfterwards) {
  auto* object = Add(1, kPlain, 2);
  // Replace the plain object with one that asks for a recalculation while it is drawn.
  auto* asking = new RecalcDuringPaint(1, kPlain, &log_, 2);
  asking->ChainEntry = object->ChainEntry;
  object->ChainEntry->pObject = asking;
  delete object;
  RepaintDesignRect(nullptr, state_, canvas_, nullptr);
  // The deferred recalculation ran (it clears the busy flag) and rendering is not left suppressed.
  EXPECT_EQ(canvas_.m_bLinkRecalcBusy, 0);
  EXPECT_EQ(canvas_.m_bRepainting, 0);
  dc_.ClearRecords();
  RepaintDesignRect(nullptr, state_, canvas_, nullptr);
  EXPECT_EQ(Painted(), std::vector<std::string>{"o1"});
}

TEST(VisibleWindow, WholeOriginAndThreadWidth) {
  tagDocEditState state;
  state.m_rcClient = RECT{0, 0, 100, 50};
  state.m_dZoom = 1.0;
  for (const auto& [origin, expected] : std::vector<std::pair<double, INT>>{{3.0, 0}, {2.0, 2}, {-2.0, -2}}) {
    state.m_ptScrollOrigin.x = origin;
    UpdateVisibleWindow(state);
    EXPECT_EQ(state.m_VisibleWindow.nOriginX, expected) << origin;
    EXPECT_EQ(state.m_VisibleWindow.nRight, expected + 100);
  }
  state.m_nRecordedScrollX = 5;  // scrolled: the origin is kept
  state.m_ptScrollOrigin.x = 3.0;
  UpdateVisibleWindow(state);
  EXPECT_EQ(state.m_VisibleWindow.nOriginX, 3);

  for (const auto& [zoom, width] : std::vector<std::pair<double, double>>{{0.1, 1.0}, {0.5, 4.0}}) {
    state.m_dZoom = zoom;
    UpdateRealisticMetrics(state);
    EXPECT_DOUBLE_EQ(state.m_dThreadWidth, width) << zoom;
  }
}

// The deferred path: the view paints at once and its paint renders the buffer.
class DeferredView : public CWnd, public IDeferredRenderView {
 public:
  CWnd& RenderWindow() override { return *this; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT && state != nullptr) {
      ++paints;
      if (m_bRenderOnNextPaint != 0) {
        m_bRenderOnNextPaint = 0;
        RenderAndComposeOnPaint(*state, *state->m_pCanvas, paintDc);
      }
      ValidateRect(nullptr);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  tagDocEditState* state = nullptr;
  plat::RecordingDC paintDc;
  int paints = 0;
};

TEST_F(Repaint, DeferredPathRendersInTheViewsPaint) {
  DeferredView deferred;
  ASSERT_TRUE(deferred.CreateEx(0, nullptr, u"deferred", WS_OVERLAPPED, CRect(0, 0, 200, 100), nullptr, 0));
  deferred.state = &state_;
  state_.m_pDeferredView = &deferred;
  Add(1, kPlain);
  RepaintDesignRect(nullptr, state_, canvas_, nullptr);
  EXPECT_EQ(deferred.paints, 1);
  EXPECT_EQ(deferred.m_bRenderOnNextPaint, 0);
  EXPECT_EQ(Painted(), std::vector<std::string>{"o1"});
  EXPECT_EQ(state_.m_pCurDC, nullptr);  // the paint DC was only borrowed
}

// --- the chain walk ---

class ChainDrawing : public Repaint {};

TEST_F(ChainDrawing, RepeatPreviewCellsWithOwnPositionLast) {
  Add(1, kPlain, 2);
  tagRepeatPreview& preview = state_.m_RepeatPreview;
  preview.bOn = preview.bEnabled = 1;
  preview.nColumns = 3;
  preview.nRows = 2;
  preview.dColumnSpacing = 10;  // 100 units, 100 pixels at zoom 1
  preview.dRowSpacing = 5;
  DrawObjectChain(canvas_, state_, 0);
  // Outline copies shift the offsets the other way; the object's own place comes last.
  const Log expected = {
      "draw 1 -100,0", "draw 1 100,0", "draw 1 0,-50", "draw 1 -100,-50", "draw 1 100,-50", "draw 1 0,0",
      "run 1 0-1 @0 100,0", "run 1 0-1 @0 -100,0", "run 1 0-1 @0 0,50", "run 1 0-1 @0 100,50",
      "run 1 0-1 @0 -100,50", "run 1 0-1 @0 0,0"};
  EXPECT_EQ(log_, expected);
}

TEST_F(ChainDrawing, HiddenParentStillDrawsItsVisibleBranches) {
  PaintObject* parent = Add(1, kPlain, 4, true);
  PaintObject* branch = Add(2, kPlain, 2);
  PaintObject* after = Add(3, kPlain, 1);
  AddBranch(parent, branch, 1);
  DrawObjectChain(canvas_, state_, 0);
  // The branch is drawn once, through its parent, and the walk goes on after it.
  EXPECT_EQ(log_, (Log{"draw 2 0,0", "run 2 0-1 @0 0,0", "draw 3 0,0", "run 3 0-0 @2 0,0"}));
  EXPECT_EQ(after->ChainEntry->nDrawSeq, 3);
}

TEST_F(ChainDrawing, BranchesAreSplicedIntoTheParentsRun) {
  PaintObject* parent = Add(1, kPlain, 5);
  PaintObject* branch = Add(2, kPlain, 2);
  AddBranch(parent, branch, 2);
  DrawObjectChain(canvas_, state_, 0);
  EXPECT_EQ(log_, (Log{"draw 1 0,0", "run 1 0-2 @0 0,0", "draw 2 0,0", "run 2 0-1 @2 0,0", "run 1 2-4 @3 0,0"}));
}

TEST_F(ChainDrawing, LayerIndexBeyondTheTableNeverHides) {
  LayerArray layers;
  tagLayerInfo hidden;
  hidden.bVisible = 0;
  layers.Add(&hidden);
  state_.m_aLayers = &layers;
  Add(1, kPlain)->Layer = 0;
  Add(2, kPlain)->Layer = 5;
  DrawObjectChain(canvas_, state_, 0);
  EXPECT_EQ(log_, Log{"draw 2 0,0"});
  state_.m_aLayers = nullptr;
}

TEST_F(ChainDrawing, SelectedLabelTakesTheComplementaryColour) {
  const BYTE savedShow = g_bShowObjectNumbers;
  const COLORREF savedColour = g_crLabelColor;
  g_bShowObjectNumbers = 1;
  g_crLabelColor = RGB(10, 100, 200);
  state_.m_pCurDC = &dc_;
  PaintObject* plain = Add(1, kPlain, 2);
  PaintObject* selected = Add(2, kPlain, 2);
  selected->Selected = true;
  plain->box = selected->box = tagsu_dBOX{{0, 0}, {10, 40}, {5, 20}};
  DrawObjectChain(canvas_, state_, 0);
  std::vector<COLORREF> labels;
  for (const plat::DrawRecord* r : dc_.Find("TextOut")) {
    if (r->text == u"1" || r->text == u"2") labels.push_back(r->textColor);
  }
  EXPECT_EQ(labels, (std::vector<COLORREF>{RGB(10, 100, 200), RGB(245, 155, 55)}));
  g_bShowObjectNumbers = savedShow;
  g_crLabelColor = savedColour;
  state_.m_pCurDC = nullptr;
}

}  // namespace
}  // namespace kuv
