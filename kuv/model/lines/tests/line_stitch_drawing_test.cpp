#include "kuv/model/lines/line_stitch_drawing.h"

#include <gtest/gtest.h>

#include <vector>

#include "kuv/model/layers.h"
#include "kuv/model/lines/line_stitch_extents.h"
#include "kuv/model/lines/line_stitch_pens.h"
#include "kuv/model/lines/tests/line_test_object.h"
#include "platform/gfx/recording_dc.h"

namespace kuv::test {
namespace {

constexpr COLORREF kThread0 = RGB(10, 0, 0);
constexpr COLORREF kThread2 = RGB(20, 0, 0);
constexpr COLORREF kObject = RGB(0, 0, 99);
constexpr COLORREF kSelected = RGB(0, 99, 0);

// A line object in a 200 x 100 view at zoom 1, drawing into a recording DC, every stitch counting as sewn.
struct StitchView {
  StitchView() {
    ctx.m_pCurDC = &dc;
    ctx.m_dZoom = 1;
    ctx.m_rcClient = RECT{0, 0, 200, 100};
    ctx.m_clrObject = kObject;
    ctx.m_clrSelected = kSelected;
    ctx.m_ThreadColorCache[0] = kThread0;
    ctx.m_ThreadColorCache[2] = kThread2;
    ctx.m_nSimPos = 1000000;
    line.data.m_Parm.m_nObjAttr3 = 0;
  }
  void Stitches(std::initializer_list<tagSTITCH_PT> stitches) {
    SetStitches(line.data, stitches);
    ComputeLineStitchExtent(line.data);
  }
  void Draw(INT running = 0) {
    const INT first = 0, last = INT(line.data.m_StitchList.GetCount()) - 1;
    DrawLineStitchesFull(line.data, ctx, &first, &last, &running, 0);
  }
  std::vector<COLORREF> LineColours() const {
    std::vector<COLORREF> colours;
    for (const plat::DrawRecord* r : dc.Find("LineTo")) colours.push_back(r->penColor);
    return colours;
  }
  std::vector<UINT> LineStyles() const {
    std::vector<UINT> styles;
    for (const plat::DrawRecord* r : dc.Find("LineTo")) styles.push_back(r->penStyle & PS_STYLE_MASK);
    return styles;
  }

  plat::RecordingDC dc;
  tagDocEditState ctx;
  LineObject line;
};

// Ten stitches 10 units apart along the x axis.
void TenStitches(StitchView& view) {
  view.line.data.m_StitchList.RemoveAll();
  for (int i = 0; i < 10; ++i) view.line.data.m_StitchList.AddTail(Stitch(10.0 * i, 0));
  ComputeLineStitchExtent(view.line.data);
}

TEST(LineStitchDrawing, StitchesBeforeTheSimulationPositionAreSewn) {
  StitchView view;
  TenStitches(view);
  view.ctx.m_nSimPos = 100;
  view.Draw(95);
  const std::vector<COLORREF> expected = {kThread0, kThread0, kThread0, kThread0, kObject,
                                          kObject,  kObject,  kObject,  kObject};
  EXPECT_EQ(view.LineColours(), expected);
  EXPECT_EQ(view.ctx.m_nRepaintCount, 1);
}

TEST(LineStitchDrawing, JumpSegmentsAreDottedOnlyWhileJumpsAreShown) {
  tagSTITCH_PT jump = Stitch(10, 10);
  jump.subCode = 1;
  StitchView hidden;
  hidden.Stitches({Stitch(0, 0), jump, Stitch(20, 0), Stitch(30, 0)});
  hidden.Draw();
  EXPECT_EQ(hidden.LineStyles(), (std::vector<UINT>{PS_SOLID}));  // only the segment after the jump run

  StitchView shown;
  shown.ctx.m_bShowJumps = 1;
  shown.Stitches({Stitch(0, 0), jump, Stitch(20, 0), Stitch(30, 0)});
  shown.Draw();
  EXPECT_EQ(shown.LineStyles(), (std::vector<UINT>{PS_DOT, PS_DOT, PS_SOLID}));
}

TEST(LineStitchDrawing, AColourChangeSwitchesTheColourAndIsDotted) {
  tagSTITCH_PT change = Stitch(10, 0);
  change.funcCode = 1;
  change.color = 3;
  StitchView view;
  view.Stitches({Stitch(0, 0), change, Stitch(20, 0), Stitch(30, 0)});
  view.Draw();
  EXPECT_EQ(view.LineColours(), (std::vector<COLORREF>{kThread0, kThread2, kThread2}));
  EXPECT_EQ(view.LineStyles(), (std::vector<UINT>{PS_SOLID, PS_DOT, PS_SOLID}));
}

TEST(LineStitchDrawing, ALayerColourColoursEverySegment) {
  StitchView view;
  tagLayerInfo layer;
  layer.crColor = RGB(0, 200, 0);
  LayerArray layers;
  layers.Add(&layer);
  view.ctx.m_aLayers = &layers;
  view.line.Selected = true;
  view.ctx.m_nSimPos = 2;
  tagSTITCH_PT change = Stitch(10, 0);
  change.funcCode = 1;
  change.color = 3;
  view.Stitches({Stitch(0, 0), change, Stitch(20, 0), Stitch(30, 0)});
  view.Draw();
  EXPECT_EQ(view.LineColours(), (std::vector<COLORREF>(3, RGB(0, 200, 0))));
}

TEST(LineStitchDrawing, SelectedObjectsAndMarkedSegmentsTakeTheSelectionColour) {
  StitchView view;
  view.Stitches({Stitch(0, 0), Stitch(10, 0), Stitch(20, 0)});
  view.line.Selected = true;
  view.Draw();
  EXPECT_EQ(view.LineColours(), (std::vector<COLORREF>(2, kSelected)));

  StitchView dragged;  // a stitch drag leaves the marked segments to the stitch editing
  tagSTITCH_PT marked = Stitch(20, 0);
  marked.mark = 1;
  dragged.Stitches({Stitch(0, 0), Stitch(10, 0), marked, Stitch(30, 0), Stitch(40, 0)});
  dragged.ctx.m_nSelectSubMode = 10;
  dragged.ctx.m_nDragState = 2;
  dragged.Draw();
  EXPECT_EQ(dragged.LineColours(), (std::vector<COLORREF>{kThread0, kThread0}));
}

TEST(LineStitchDrawing, AnObjectOutsideTheViewOrHiddenDrawsNothing) {
  StitchView outside;
  outside.Stitches({Stitch(1000, 1000), Stitch(1010, 1000)});
  outside.Draw();
  EXPECT_TRUE(outside.dc.Records().empty());

  StitchView hidden;
  hidden.Stitches({Stitch(0, 0), Stitch(10, 0)});
  hidden.line.Hidden = true;
  hidden.Draw();
  EXPECT_TRUE(hidden.dc.Records().empty());

  StitchView link;  // a connecting line while connecting lines are hidden
  link.Stitches({Stitch(0, 0), Stitch(10, 0)});
  link.line.ObjType = 0;
  link.Draw();
  EXPECT_TRUE(link.dc.Records().empty());
}

TEST(LineStitchDrawing, NeedlePointStyleByZoom) {
  struct Case {
    double zoom, base;
    INT form, style;
  };
  for (const Case& c : {Case{0.5, 1, 1, 1}, Case{0.8, 1, 1, 2}, Case{1.7, 1, 1, 3}, Case{2, 1, 0, 7},
                        Case{4.5, 1, 0, 8}, Case{9, 1, 0, 9}, Case{0.5, 1, 0, 4}, Case{3, 0, 0, 5}, Case{4, 0, 0, 6},
                        Case{1, 1, 2, 0}}) {
    EXPECT_EQ(NeedlePointStyle(c.zoom, c.base, c.form), c.style) << c.zoom << " " << c.form;
  }
}

TEST(LineStitchDrawing, ThePlaybackWindowNarrowsTheRange) {
  StitchView view;
  TenStitches(view);
  view.ctx.m_bPlayback = 1;
  view.ctx.m_bShowLink = 1;
  view.ctx.m_nPlaybackStart = 13;  // design numbers 11 to 20 in this object
  view.ctx.m_nPlaybackPos = 16;
  view.ctx.m_nPlaybackEnd = 30;
  view.Draw(10);
  // Stitches 13 to 16: list positions 2 to 5.
  const std::vector<POINT> points = view.dc.DevicePoints("LineTo");
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points.back().x, 50);

  view.dc.ClearRecords();
  view.ctx.m_nPlaybackStart = 25;  // the range ends before the window
  view.Draw(10);
  EXPECT_TRUE(view.dc.Records().empty());
}

TEST(LineStitchDrawing, TheInvertedRedrawDrawsTheSegmentsOfMarkedStitchesOnce) {
  StitchView view;
  tagSTITCH_PT a = Stitch(10, 0), b = Stitch(20, 0);
  a.mark = b.mark = 1;
  view.Stitches({Stitch(0, 0), a, b, Stitch(30, 0)});
  tagsu_dPOINT offset;
  offset.x = 1;
  DrawLineStitches(view.line.data, view.ctx, &offset);
  const std::vector<const plat::DrawRecord*> lines = view.dc.Find("LineTo");
  ASSERT_EQ(lines.size(), 3u);  // 0-a, a-b, b-30
  for (const plat::DrawRecord* r : lines) EXPECT_EQ(r->rop2, R2_NOTXORPEN);
  EXPECT_EQ(view.dc.DevicePoints("LineTo")[0].x, 11);  // a moved by the offset
  EXPECT_EQ(view.dc.DevicePoints("LineTo")[2].x, 30);

  view.dc.ClearRecords();
  view.ctx.m_bRealisticView = 1;
  DrawLineStitches(view.line.data, view.ctx, nullptr);
  EXPECT_TRUE(view.dc.Records().empty());
}

}  // namespace
}  // namespace kuv::test
