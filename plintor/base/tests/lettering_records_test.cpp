#include "plintor/base/lettering_records.h"

#include <gtest/gtest.h>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"
#include "plintor/base/print_draw_para.h"
#include "plintor/base/tests/stored_bytes.h"
#include "plintor/base/tests/unknown_version.h"

namespace plintor {
namespace {

using plat::test::Loaded;
using plat::test::Stored;

TEST(WordFontPara, DefaultsAndLoadBack) {
  tagWORD_FONT_PARA font;
  font.m_strFaceName = u"SimSun";
  font.m_dHeight = 3.0;
  InitWordFontPara(font);
  EXPECT_EQ(font.m_strFaceName, u"Courier New");
  EXPECT_DOUBLE_EQ(font.m_dHeight, 10.0);
  EXPECT_DOUBLE_EQ(font.m_dWidthFactor, 1.0);

  font.m_strFaceName = u"宋体";
  font.m_bItalic = 1;
  font.m_dExtra[2] = -0.5;
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeWordFontPara(ar, font); });
  tagWORD_FONT_PARA back;
  back.m_strFaceName.Empty();
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeWordFontPara(ar, back); }), bytes.size());
  EXPECT_EQ(back, font);
}

TEST(WordFontPara, VersionOneStopsTheLoadAndKeepsTheWholeRecord) {
  tagWORD_FONT_PARA stored;
  stored.m_strFaceName = u"Arial";
  stored.m_dHeight = 4.0;
  Bytes bytes = Stored([&](CArchive& ar) { SerializeWordFontPara(ar, stored); });
  Put<int32_t>(bytes, 0, 1);

  tagWORD_FONT_PARA kept;
  kept.m_strFaceName = u"Tahoma";
  kept.m_bBold = 1;
  const tagWORD_FONT_PARA before = kept;
  ExpectUnknownVersion(
      bytes, [&](CArchive& ar) { SerializeWordFontPara(ar, kept); }, u"tagWORD_FONT_PARA", 1);
  EXPECT_EQ(kept, before);
}

TEST(TextPara, DefaultRecordIsThirtySixBytes) {
  tagTEXT_PARA text{5, 0, 0, 0, 5};
  InitTextPara(text);
  const Bytes bytes = Stored([&](CArchive& ar) { SerializeTextPara(ar, text); });
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(At<int32_t>(bytes, 0), 0);  // version
  EXPECT_EQ(At<int32_t>(bytes, 4), 0);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 8), 0.1);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 16), 1.0);
  EXPECT_DOUBLE_EQ(At<double>(bytes, 24), 0.5);
  EXPECT_EQ(At<int32_t>(bytes, 32), 1);

  tagTEXT_PARA back{7, 7, 7, 7, 7};
  EXPECT_EQ(Loaded(bytes, [&](CArchive& ar) { SerializeTextPara(ar, back); }), bytes.size());
  EXPECT_EQ(back, tagTEXT_PARA{});
}

TEST(PrintDrawPara, Defaults) {
  tagPRINT_DRAW_PARA para;
  para.rcArea = CRect(1, 2, 3, 4);
  para.nFlag2 = 0;
  InitPrintDrawPara(para);
  EXPECT_TRUE(para.rcArea.IsRectEmpty());
  EXPECT_DOUBLE_EQ(para.dScale, 1.0);
  EXPECT_DOUBLE_EQ(para.dValue, 0.3);
  EXPECT_EQ(para.nFlag1, 0);
  EXPECT_EQ(para.nFlag2, 1);
  EXPECT_EQ(para.nFlag3, 0);
  EXPECT_EQ(para.nFlag4, 1);
}

}  // namespace
}  // namespace plintor
