#include "kuv/model/lines/line_sequin_forms.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "kuv/model/content.h"
#include "kuv/model/drawing/scratch_image.h"
#include "kuv/model/lines/tests/line_test_object.h"
#include "kuv/model/parm/sequin.h"
#include "platform/gfx/raster_dc.h"
#include "platform/gfx/recording_dc.h"

namespace kuv::test {
namespace {

COLORREF FormColour(int k) { return RGB(10 * k + 5, 0, 0); }

// Every table form a 10 x 10 square in its own colour; a view of 200 x 100 at zoom 1 showing function codes.
class SequinFormView : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int k = 0; k < 15; ++k) {
      tagSequinForm& form = g_SequinForms[k];
      for (auto [x, y] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {10.0, 10.0}, {0.0, 10.0}}) {
        tagsu_dPOINT p;
        p.x = x;
        p.y = y;
        form.m_Points.AddTail(p);
      }
      form.m_Groups.AddTail(Group(0, 3, 1, 1));
      form.m_nColor = INT(FormColour(k));
    }
    ctx.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
    ctx.m_pCurDC = &dc;
    ctx.m_dZoom = 1;
    ctx.m_rcClient = RECT{0, 0, 200, 100};
    ctx.m_bShowFuncMarks = 1;
    ctx.m_nInputTool = 0;
  }
  void TearDown() override {
    for (tagSequinForm& form : g_SequinForms) {
      form.m_Points.RemoveAll();
      form.m_Groups.RemoveAll();
    }
  }

  static tagSTITCH_PT SequinAt(double x, double y, WORD mask) {
    tagSTITCH_PT s = Stitch(x, y);
    s.kind = 3;
    s.formMask = mask;
    return s;
  }
  void DrawRange() {
    DrawLineSequinForms(ctx, line.data, line.data.m_StitchList.GetHeadPosition(),
                        line.data.m_StitchList.GetTailPosition(), 0, 0);
  }

  plat::RecordingDC dc;
  tagDocEditState ctx;
  LineObject line;
};

TEST_F(SequinFormView, MaskSelectsSingleFormsOrOneFormPerBit) {
  ctx.m_nSimPos = 10;  // sewn: the forms' own colours
  SetStitches(line.data, {SequinAt(50, 50, 4100)});
  DrawRange();
  std::vector<COLORREF> colours;
  for (const plat::DrawRecord* r : dc.Find("Polyline")) colours.push_back(r->penColor);
  EXPECT_EQ(colours, (std::vector<COLORREF>{FormColour(13)}));

  dc.ClearRecords();
  SetStitches(line.data, {SequinAt(50, 50, 0x0005)});
  DrawRange();
  colours.clear();
  for (const plat::DrawRecord* r : dc.Find("Polyline")) colours.push_back(r->penColor);
  EXPECT_EQ(colours, (std::vector<COLORREF>{FormColour(0), FormColour(2)}));

  dc.ClearRecords();
  ctx.m_bShowFuncMarks = 0;
  DrawRange();
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(SequinFormView, UnsewnFormsAreGrey) {
  ctx.m_clrBackground = RGB(192, 192, 192);
  SetStitches(line.data, {SequinAt(50, 50, 1)});
  DrawRange();
  const plat::DrawRecord* outline = dc.Last("Polyline");
  ASSERT_NE(outline, nullptr);
  EXPECT_EQ(outline->penColor, RGB(128, 128, 128));

  ctx.m_clrBackground = RGB(0, 0, 0);
  dc.ClearRecords();
  DrawRange();
  EXPECT_EQ(dc.Last("Polyline")->penColor, RGB(192, 192, 192));
}

TEST_F(SequinFormView, AFilledFormBeyondTheClientAreaIsNotDrawn) {
  SequinFormCache cache;
  CPen grey(PS_SOLID, 1, RGB(192, 192, 192));
  ctx.m_nSimPos = 10;
  DrawStitchSequinForms(ctx, line.data, SequinAt(50, 50, 1), 1, cache, grey);
  EXPECT_EQ(dc.Count("Polyline"), 1);
  EXPECT_EQ(dc.Count("FillRgn"), 1);
  EXPECT_EQ(dc.Last("FillRgn")->values, (std::vector<std::int64_t>{FormColour(0)}));  // the fill brush

  dc.ClearRecords();
  DrawStitchSequinForms(ctx, line.data, SequinAt(260, 50, 1), 1, cache, grey);
  EXPECT_TRUE(dc.Records().empty());
}

TEST_F(SequinFormView, AFormWithoutPointsDrawsNothing) {
  g_SequinForms[4].m_Points.RemoveAll();
  g_SequinForms[4].m_strName = u"no such form";
  SetStitches(line.data, {SequinAt(50, 50, 1 << 4)});
  DrawRange();
  EXPECT_TRUE(dc.Find("Polyline").empty());
}

// A form stitch at (50, 50) whose numbered picture (10 x 10 units, anchored at its centre) is drawn on its left
// half only.
class NumberedOverlays : public ::testing::Test {
 protected:
  void SetUp() override {
    ctx.m_pCurDC = &dc;
    ctx.m_pCanvas = &content;
    ctx.m_dZoom = 1;
    ctx.m_rcClient = RECT{0, 0, 200, 100};
    ctx.m_bShowFuncMarks = 1;
    ctx.m_clrBackground = kBackground;
    for (tagSequinFormPicture& picture : content.m_FormTablePictures) {
      picture.Width = picture.Height = 10;
      picture.AnchorX = picture.AnchorY = 5;
      PrepareImageScratch(&raster, picture.Base, 10, 10, kBackground);
      picture.Base.Dc.FillSolidRect(0, 0, 5, 10, RGB(255, 0, 0));
      PrepareImageScratch(&raster, picture.Overlay, 10, 10, kBackground);
      PrepareImageScratch(&raster, picture.HighlightedOverlay, 10, 10, kBackground);
    }
    line.data.m_bDisplayDirty = 1;
  }
  void Draw() {
    DrawNumberedSequinOverlays(line.data, ctx, line.data.m_StitchList.GetHeadPosition(),
                               line.data.m_StitchList.GetTailPosition());
  }
  static tagSTITCH_PT FormStitch(WORD number) {
    tagSTITCH_PT s = Stitch(50, 50);
    s.kind = 2;
    s.formMask = number;
    return s;
  }

  static constexpr COLORREF kBackground = RGB(250, 250, 250);
  plat::RasterDC raster{20, 20};
  plat::RecordingDC dc;
  CDesignContent content;
  tagDocEditState ctx;
  LineObject line;
};

TEST_F(NumberedOverlays, OnlyALaterStitchOnADrawnPixelWellInsideCovers) {
  struct Case {
    double x;
    BYTE covered;
  };
  for (const Case& c : {Case{46, 0}, Case{47, 1}, Case{52, 0}, Case{56, 0}}) {
    tagSTITCH_PT jump = Stitch(47, 50);
    jump.subCode = 1;  // jumps are passed over
    SetStitches(line.data, {FormStitch(1), jump, Stitch(c.x, 50)});
    Draw();
    EXPECT_EQ(line.data.m_StitchList.GetHead().alternation, c.covered) << c.x;
  }
}

TEST_F(NumberedOverlays, MasksOutsideOneToEightShowNoPicture) {
  for (WORD mask : {WORD(9), WORD(0)}) {
    SetStitches(line.data, {FormStitch(mask)});
    Draw();
  }
  EXPECT_EQ(dc.Count("TransparentBlt"), 0);
  SetStitches(line.data, {FormStitch(3)});
  Draw();
  EXPECT_GT(dc.Count("TransparentBlt"), 0);
}

}  // namespace
}  // namespace kuv::test
