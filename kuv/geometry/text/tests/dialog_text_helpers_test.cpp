#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kuv/geometry/text/code_page_text.h"
#include "kuv/geometry/text/language_text.h"
#include "kuv/geometry/text/sequin_scheme_codes.h"
#include "kuv/geometry/text/text_drawing.h"
#include "platform/gfx/recording_dc.h"

namespace kuv {
namespace {

TEST(BuildSequinSchemeCode, LettersOfTheDeviceBits) {
  struct Case {
    DWORD mask;
    const char16_t* code;
    INT result;
  };
  for (const Case& c : {Case{5, u"AC", 0}, Case{0x104, u"CI", 1}, Case{0, u"", 0}, Case{0x80, u"H", 1},
                        Case{0x1004, u"N", 1}, Case{0x4800, u"", 0}, Case{0x601, u"AJ", 1}}) {
    CString code(u"old");
    EXPECT_EQ(BuildSequinSchemeCode(code, c.mask), c.result) << c.mask;
    EXPECT_EQ(code, CString(c.code)) << c.mask;
  }
  EXPECT_EQ(IsExclusiveSequinCode(CString(u"J")), 1);
  EXPECT_EQ(IsExclusiveSequinCode(CString(u"JK")), 0);
  EXPECT_EQ(IsExclusiveSequinCode(CString(u"A")), 0);
}

TEST(LoadLangText, UnknownIdGivesAnEmptyText) {
  CString text(u"left over");
  EXPECT_EQ(LoadLangText(text, 987654), CString());
  EXPECT_EQ(text, CString());
}

TEST(CodePageText, ChineseTextThereAndBack) {
  const char16_t wide[] = u"\u7EE3\u82B1 design";  // "embroidery" and a Latin word
  std::unique_ptr<char[]> narrow(WideTextToGbk(wide));
  EXPECT_EQ(std::string(narrow.get()), std::string("\xD0\xE5\xBB\xA8 design"));
  std::unique_ptr<char16_t[]> back(GbkTextToWide(narrow.get()));
  EXPECT_EQ(std::u16string(back.get()), std::u16string(wide));
  std::unique_ptr<char16_t[]> empty(GbkTextToWide(nullptr));
  EXPECT_EQ(empty[0], u'\0');
}

TEST(TextDrawing, CentredUnlessTooWideAndTheColourPutBack) {
  plat::RecordingDC dc;
  dc.SetTextColor(RGB(1, 2, 3));
  const CString text(u"Satin");
  const CSize size = dc.GetTextExtent(text);
  const RECT wide{10, 20, 10 + size.cx + 40, 20 + size.cy + 10};
  DrawTextInColor(dc, text, wide, RGB(255, 0, 0), 0);
  const plat::DrawRecord* drawn = dc.Last();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->logical[0].x, 30);
  EXPECT_EQ(drawn->logical[0].y, 25);
  EXPECT_EQ(drawn->textColor, RGB(255, 0, 0));
  EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));

  const RECT narrow{10, 20, 12, 21};
  DrawTextInColor(dc, text, narrow, kKeepTextColour, 0);
  EXPECT_EQ(dc.Last()->logical[0].x, 10);
  EXPECT_EQ(dc.Last()->logical[0].y, 20);
  EXPECT_EQ(dc.Last()->textColor, RGB(1, 2, 3));

  DrawTextInColor(dc, text, wide, kKeepTextColour, 1);
  EXPECT_EQ(dc.Last()->logical[0].x, 10);

  const size_t before = dc.Records().size();
  DrawTextInColor(dc, CString(), wide, kKeepTextColour, 0);
  DrawTextCentredClipped(dc, CString(), wide, kKeepTextColour);
  EXPECT_EQ(dc.Records().size(), before);
  DrawTextCentredClipped(dc, text, wide, RGB(0, 0, 9));
  EXPECT_EQ(dc.Last()->logical[0].x, 30);
  EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
}

TEST(TextDrawing, CheckMarkIsSevenStrokes) {
  plat::RecordingDC dc;
  DrawCheckMark(RGB(0, 128, 0), dc, RECT{0, 0, 17, 17});
  const std::vector<const plat::DrawRecord*> strokes = dc.Find("LineTo");
  ASSERT_EQ(strokes.size(), 7u);
  EXPECT_EQ(strokes[0]->penColor, RGB(0, 128, 0));
  // x0 = y0 = 5: the low point is the third column.
  EXPECT_EQ(strokes[2]->logical.back().x, 7);
  EXPECT_EQ(strokes[2]->logical.back().y, 5 + 4 + 3);
  EXPECT_EQ(strokes[6]->logical.back().y, 5 + 0 + 3);
}

}  // namespace
}  // namespace kuv
