#include "plintor/base/draw_text.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx/glyph_outline.h"
#include "platform/gfx/recording_dc.h"
#include "plintor/base/lettering_records.h"

namespace plintor {
namespace {

// The black-box height of the capital H in a font.
int CapHeight(const LOGFONT& lf) {
  GLYPHMETRICS gm;
  const MAT2 identity = plat::IdentityMat2();
  EXPECT_NE(plat::GetGlyphOutlineData(lf, u'H', GGO_METRICS, &gm, 0, nullptr, &identity), GDI_ERROR);
  return int(gm.gmBlackBoxY);
}

tagWORD_FONT_PARA DejaVu(double height) {
  tagWORD_FONT_PARA font;
  font.m_strFaceName = u"DejaVu Sans";
  font.m_dHeight = height;
  return font;
}

TEST(FitFontToCapHeight, CapitalHGetsTheAskedHeight) {
  for (double height : {1.0, 2.0, 5.5}) {
    LOGFONT lf;
    ASSERT_EQ(FitFontToCapHeight(DejaVu(height), lf, nullptr), 1);
    EXPECT_NEAR(CapHeight(lf), height * 10, 1) << height;
    EXPECT_LT(lf.lfHeight, 0) << "an em height, as the point font gave it";
    EXPECT_EQ(CString(lf.lfFaceName), CString(u"DejaVu Sans"));
    EXPECT_EQ(lf.lfWidth, 0) << "a width factor of exactly 1.0 keeps the font's own widths";
    EXPECT_EQ(lf.lfWeight, FW_NORMAL);
    EXPECT_EQ(lf.lfItalic, 0);
  }
}

TEST(FitFontToCapHeight, StyleAndWidthFactor) {
  tagWORD_FONT_PARA font = DejaVu(3.0);
  font.m_bBold = 1;
  font.m_bItalic = 5;
  font.m_bUnderline = 1;
  font.m_dWidthFactor = 1.5;
  LOGFONT lf;
  ASSERT_EQ(FitFontToCapHeight(font, lf, nullptr), 1);
  EXPECT_EQ(lf.lfWeight, FW_BOLD);
  EXPECT_EQ(lf.lfItalic, 1);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfWidth, int(std::abs(lf.lfHeight) * 1.5 + 0.5));
}

TEST(FitFontToCapHeight, WorksInTextModeAndGivesTheMappingModeBack) {
  plat::RecordingDC dc;
  dc.SetMapMode(MM_LOMETRIC);
  LOGFONT onDc, onScreen;
  ASSERT_EQ(FitFontToCapHeight(DejaVu(2.0), onDc, &dc), 1);
  ASSERT_EQ(FitFontToCapHeight(DejaVu(2.0), onScreen, nullptr), 1);
  EXPECT_EQ(dc.GetMapMode(), MM_LOMETRIC);
  EXPECT_EQ(onDc.lfHeight, onScreen.lfHeight) << "the same 96 dpi device in text mode";
}

using PieceList = std::vector<std::pair<std::u16string, COLORREF>>;

// The pieces drawn, each as its text and colour.
PieceList Pieces(const plat::RecordingDC& dc) {
  PieceList out;
  for (const plat::DrawRecord* r : dc.Find("TextOut")) out.emplace_back(r->text, r->textColor);
  return out;
}

class TextRun : public ::testing::Test {
 protected:
  TextRun() {
    m_table[5] = kRed;
    m_dc.SetTextColor(kBlack);
  }
  int Width(const char16_t* text) const { return m_dc.GetTextExtent(CString(text)).cx; }

  static constexpr COLORREF kRed = RGB(255, 0, 0);
  static constexpr COLORREF kBlack = RGB(0, 0, 0);
  const CString m_text = u"ABCDEFG";
  COLORREF m_table[200] = {};
  plat::RecordingDC m_dc;
};

TEST_F(TextRun, HighlightInsideTheRunIsDrawnInItsColour) {
  int x = 10, y = 20;
  ASSERT_EQ(DrawColouredTextRun(m_dc, &x, &y, m_text, 1, 5, 5, 2, 3, m_table, 0), 1);
  EXPECT_EQ(Pieces(m_dc), (PieceList{{u"B", kBlack}, {u"CD", kRed}, {u"EF", kBlack}}));
  const auto outs = m_dc.Find("TextOut");
  EXPECT_EQ(outs[0]->logical[0].x, 10);
  EXPECT_EQ(outs[1]->logical[0].x, 10 + Width(u"B"));
  EXPECT_EQ(outs[2]->logical[0].x, 10 + Width(u"B") + Width(u"CD"));
  EXPECT_EQ(x, 10 + Width(u"B") + Width(u"CD") + Width(u"EF"));
  EXPECT_EQ(y, 20);
  EXPECT_EQ(m_dc.GetTextColor(), kBlack) << "the text colour is given back";

  // A highlight reaching past the run is cut to it.
  m_dc.ClearRecords();
  ASSERT_EQ(DrawColouredTextRun(m_dc, &x, &y, m_text, 2, 4, 5, 0, 6, m_table, 0), 1);
  EXPECT_EQ(Pieces(m_dc), (PieceList{{u"CDE", kRed}}));
}

TEST_F(TextRun, UnusableOrOutsideHighlightDrawsOnePieceInTheCurrentColour) {
  struct Case {
    int colourIndex, highlightFirst, highlightLast;
    bool table;
  };
  for (const Case& c : {Case{5, 5, 6, true}, Case{5, 0, 0, true}, Case{200, 2, 3, true}, Case{-1, 2, 3, true},
                        Case{5, 2, 3, false}, Case{5, 3, 2, true}, Case{5, 2, 7, true}, Case{5, -1, 3, true}}) {
    m_dc.ClearRecords();
    int x = 0, y = 0;
    ASSERT_EQ(DrawColouredTextRun(m_dc, &x, &y, m_text, 1, 3, c.colourIndex, c.highlightFirst, c.highlightLast,
                                  c.table ? m_table : nullptr, 0),
              1);
    ASSERT_EQ(m_dc.Count("TextOut"), 1) << c.colourIndex << " " << c.highlightFirst << " " << c.highlightLast;
    EXPECT_EQ(m_dc.Last("TextOut")->text, u"BCD");
    EXPECT_EQ(m_dc.Last("TextOut")->textColor, kBlack);
    EXPECT_EQ(x, Width(u"BCD"));
  }
}

TEST_F(TextRun, MeasureOnlyDrawsNothingButAdvancesTheSame) {
  int drawnX = 0, measuredX = 0, y = 0;
  DrawColouredTextRun(m_dc, &drawnX, &y, m_text, 0, 6, 5, 2, 4, m_table, 0);
  m_dc.ClearRecords();
  ASSERT_EQ(DrawColouredTextRun(m_dc, &measuredX, &y, m_text, 0, 6, 5, 2, 4, m_table, 1), 1);
  EXPECT_TRUE(m_dc.Records().empty());
  EXPECT_EQ(measuredX, drawnX);
  EXPECT_GT(measuredX, 0);
}

TEST_F(TextRun, RunsOutsideTheTextDrawNothing) {
  struct Case {
    const char16_t* text;
    int first, last;
  };
  for (const Case& c : {Case{u"", 0, 0}, Case{u"ABC", 2, 1}, Case{u"ABC", -1, 1}, Case{u"ABC", 3, 4}}) {
    int x = 0, y = 0;
    EXPECT_EQ(DrawColouredTextRun(m_dc, &x, &y, CString(c.text), c.first, c.last, 5, 0, 0, m_table, 0), 0);
    EXPECT_EQ(x, 0);
  }
  EXPECT_TRUE(m_dc.Records().empty());
  int x = 0, y = 0;
  ASSERT_EQ(DrawColouredTextRun(m_dc, &x, &y, CString(u"ABC"), 1, 99, 5, 0, 0, nullptr, 0), 1);
  EXPECT_EQ(m_dc.Last("TextOut")->text, u"BC") << "a last index beyond the text is cut at its end";
}

}  // namespace
}  // namespace plintor
