// The view's frame: when a paint composes and when it hands over to the incremental redraw, the order of the
// overlays over the design buffer, the one copy to the window, what the last frame keeps, and the read-outs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kuv/model/content.h"
#include "kuv/model/design_repaint.h"
#include "kuv/model/drawing/scratch_image.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/view_frame.h"
#include "kuv/objects/shapes/draw_brect.h"
#include "platform/gfx/raster_dc.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr INT kWidth = 40;
constexpr INT kHeight = 30;

// Writes its name into the DC it is drawn on.
template <class Base>
class Named : public Base {
 public:
  explicit Named(const char16_t* name) : name_(name) {}
  void Draw(tagDocEditState& ctx) override {
    if (ctx.m_pCurDC != nullptr) ctx.m_pCurDC->TextOut(0, 0, name_, int(std::char_traits<char16_t>::length(name_)));
  }

 private:
  const char16_t* name_;
};

struct IncrementalLog {
  static inline int calls = 0;
  static inline int blitsBefore = -1;  // window copies made before the last call
  static inline plat::RecordingDC* output = nullptr;
  static void Run(CDesignContent&, tagDocEditState&) {
    ++calls;
    blitsBefore = output->Count("BitBlt");
  }
};

class Compose : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int surface : {CDesignContent::kComposeSurface, CDesignContent::kLastFrameSurface,
                        CDesignContent::kDesignSurface, CDesignContent::kOverlaySurface}) {
      PrepareImageScratch(&screen, canvas.m_aSurfaces[surface], kWidth, kHeight, kWhite);
    }
    PrepareImageScratch(&screen, canvas.m_aSurfaces[CDesignContent::kOriginMarkSurface], 5, 5, kWhite);
    PrepareImageScratch(&screen, canvas.m_aSurfaces[CDesignContent::kStitchMarkSurface], 7, 7, kWhite);
    state.m_pCanvas = &canvas;
    state.m_pCurDC = &output;
    state.m_clrBackground = kWhite;
    state.m_rcClient = RECT{0, 0, kWidth, kHeight};
    IncrementalLog::calls = 0;
    IncrementalLog::blitsBefore = -1;
    IncrementalLog::output = &output;
    g_pfnIncrementalRedraw = &IncrementalLog::Run;
  }
  void TearDown() override {
    g_pfnIncrementalRedraw = nullptr;
    g_bSolidCrosshair = 0;
  }

  plat::RasterDC screen{kWidth, kHeight};
  tagDocEditState state;
  CDesignContent canvas;
  tagViewFrame frame;
  plat::RecordingDC output{kWidth, kHeight};
};

TEST_F(Compose, WithoutAnOutputDcNothingHappens) {
  state.m_pCurDC = nullptr;
  canvas.m_bComposing = 3;
  frame.bPendingRedraw = 1;
  frame.nPendingCode = 100;
  ComposeViewFrame(state, canvas, frame);
  EXPECT_EQ(canvas.m_bComposing, 3);
  EXPECT_EQ(frame.bPendingRedraw, 1);
  EXPECT_EQ(IncrementalLog::calls, 0);
}

TEST_F(Compose, PendingCodesChooseBetweenCompositionAndIncrementalRedraw) {
  struct Case {
    BYTE code;
    int blits;        // copies to the window
    int incremental;  // incremental redraws
    int blitsBeforeIncremental;
  };
  const Case cases[] = {{0, 1, 0, -1}, {5, 1, 0, -1}, {2, 1, 1, 1}, {100, 0, 1, 0}, {121, 0, 1, 0}};
  for (const Case& c : cases) {
    output.ClearRecords();
    IncrementalLog::calls = 0;
    IncrementalLog::blitsBefore = -1;
    frame.bPendingRedraw = 1;
    frame.nPendingCode = c.code;
    ComposeViewFrame(state, canvas, frame);
    EXPECT_EQ(output.Count("BitBlt"), c.blits) << int(c.code);
    EXPECT_EQ(IncrementalLog::calls, c.incremental) << int(c.code);
    EXPECT_EQ(IncrementalLog::blitsBefore, c.blitsBeforeIncremental) << int(c.code);
    EXPECT_EQ(canvas.m_bComposing, 0) << int(c.code);
    // Codes 0 and 5 stay pending for the incremental redraw's own handling; the others are done.
    EXPECT_EQ(frame.bPendingRedraw, c.incremental == 0 ? 1 : 0) << int(c.code);
  }
}

TEST_F(Compose, ThePaintComposesWithTheFrameRecordTheViewAttached) {
  frame.bPendingRedraw = 1;
  frame.nPendingCode = 110;
  {
    ViewFrameAttachment attached(state, frame);
    EXPECT_EQ(ViewFrameOf(state), &frame);
    ComposeViewFrame(state, canvas);
  }
  EXPECT_EQ(IncrementalLog::calls, 1);
  EXPECT_EQ(frame.bPendingRedraw, 0);
  EXPECT_EQ(ViewFrameOf(state), nullptr);
  // Without a record the paint composes plainly.
  ComposeViewFrame(state, canvas);
  EXPECT_EQ(output.Count("BitBlt"), 1);
}

TEST_F(Compose, RubberBandAndFastPathSkipTheComposition) {
  frame.nRubberBandMode = 1;
  ComposeViewFrame(state, canvas, frame);
  EXPECT_EQ(IncrementalLog::calls, 1);
  EXPECT_EQ(output.Count("BitBlt"), 0);

  frame.nRubberBandMode = 0;
  frame.nFastPathMode = 1;
  frame.ptLastBlit = POINT{4, 6};
  frame.ptLinePreview[0] = POINT{1, 2};
  frame.ptLinePreview[1] = POINT{20, 12};
  ComposeViewFrame(state, canvas, frame);
  ASSERT_EQ(output.Count("BitBlt"), 1);
  EXPECT_EQ(output.Last("BitBlt")->logical.front().x, 4);
  EXPECT_EQ(output.Last("BitBlt")->logical.front().y, 6);
  ASSERT_EQ(output.Count("LineTo"), 1);
  EXPECT_EQ(output.Last("LineTo")->logical.front().x, 20);
  EXPECT_EQ(frame.nFastPathMode, 0);
  EXPECT_EQ(IncrementalLog::calls, 1);
}

TEST_F(Compose, OverlaysComeInOrderAndTheFrameGoesToTheWindowOnce) {
  plat::RecordingDC composeDc{kWidth, kHeight};
  frame.pComposeDc = &composeDc;
  Named<CDrawObject> current(u"current");
  current.Kind = 9;
  state.m_pCurObject = &current;
  Named<CDrawBRect> frameObject(u"frame");
  state.m_pFrameRect = &frameObject;
  state.m_FramePlacement.bFlag1 = 1;
  state.m_FramePlacement.fWidth = 1;
  state.m_FramePlacement.fHeight = 1;
  canvas.m_StitchPts.AddTail(tagSTITCH_PT{1, 1});
  canvas.m_ptCurStitch.x = 10;
  canvas.m_ptCurStitch.y = 10;
  state.m_bCrossHairCursor = 1;
  frame.bCrosshairShown = 1;
  state.m_ptCursor.x = 12;
  state.m_ptCursor.y = 8;
  state.m_nRecordedScrollX = 7;
  state.m_nRecordedScrollY = 3;

  ComposeViewFrame(state, canvas, frame);

  std::vector<std::string> steps;
  for (const plat::DrawRecord& r : composeDc.Records()) {
    if (r.op == "MoveTo") continue;
    std::string step = r.op;
    if (r.op == "TextOut") step = std::string(r.text.begin(), r.text.end());
    if (r.op == "TransparentBlt") step += " " + std::to_string(r.values.at(3)) + "x" + std::to_string(r.values.at(4));
    if (r.op == "LineTo") step = r.rop2 == R2_NOT ? "crosshair" : "placement";
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  // The design copy, the current object, the overlay layer, the frame object, the insert-point mark (7 x 7), the
  // origin mark (5 x 5), the frame placement and the crosshair.
  const std::vector<std::string> expected = {"BitBlt", "current", "TransparentBlt 40x30", "frame", "TransparentBlt 7x7",
                                             "TransparentBlt 5x5", "placement", "crosshair"};
  EXPECT_EQ(steps, expected);
  ASSERT_EQ(output.Count("BitBlt"), 1);
  EXPECT_EQ(output.Last("BitBlt")->logical.front().x, 7);
  EXPECT_EQ(output.Last("BitBlt")->logical.front().y, 3);
  EXPECT_EQ(frame.ptLastBlit.x, 7);
  EXPECT_EQ(state.m_pCurDC, &output);
  EXPECT_EQ(state.m_pBackBuffer, nullptr);
}

TEST_F(Compose, TheLastFrameKeepsTheCrosshairOnlyWhenItIsInverted) {
  state.m_bCrossHairCursor = 1;
  frame.bCrosshairShown = 1;
  frame.clrCrosshair = RGB(0, 0, 255);
  state.m_ptCursor.x = 10;
  state.m_ptCursor.y = 10;
  CDC& last = canvas.m_aSurfaces[CDesignContent::kLastFrameSurface].Dc;
  CDC& composed = canvas.m_aSurfaces[CDesignContent::kComposeSurface].Dc;

  g_bSolidCrosshair = 1;
  ComposeViewFrame(state, canvas, frame);
  EXPECT_EQ(composed.GetPixel(10, 5), RGB(0, 0, 255));
  EXPECT_EQ(last.GetPixel(10, 5), kWhite);

  g_bSolidCrosshair = 0;
  ComposeViewFrame(state, canvas, frame);
  EXPECT_EQ(last.GetPixel(10, 5), RGB(0, 0, 0));
  EXPECT_EQ(last.GetPixel(5, 10), RGB(0, 0, 0));
  EXPECT_EQ(last.GetPixel(5, 5), kWhite);
}

TEST(OppositeEdgeReadouts, ShowMillimetresToTwoDigitsRightOfTheCursor) {
  plat::RecordingDC dc;
  tagDocEditState state;
  state.m_pCurDC = &dc;
  dc.SetTextColor(RGB(0, 128, 0));
  tagsu_dPOINT last;
  last.x = 100;
  last.y = 200;
  tagsu_dPOINT cursor;
  cursor.x = 100 + 123.4;  // 12.34 mm right
  cursor.y = 200 - 50;     // 5 mm above
  DrawOppositeEdgeReadouts(state, cursor, last);

  const std::vector<const plat::DrawRecord*> texts = dc.Find("TextOut");
  ASSERT_EQ(texts.size(), 3u);
  const char16_t* expected[] = {u"L:13", u"X:12", u"Y:-5"};
  LONG previousTop = 0;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(texts[i]->text, expected[i]);
    EXPECT_EQ(texts[i]->textColor, RGB(255, 0, 0));
    EXPECT_EQ(texts[i]->bkMode, TRANSPARENT);
    EXPECT_EQ(texts[i]->logical.front().x, 223 + 35);
    if (i > 0) EXPECT_GT(texts[i]->logical.front().y, previousTop);
    previousTop = texts[i]->logical.front().y;
  }
  EXPECT_EQ(texts[0]->logical.front().y, 150 + 10);
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 128, 0));
}

}  // namespace
}  // namespace kuv
