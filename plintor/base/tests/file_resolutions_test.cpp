#include "plintor/base/file_resolutions.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/string_collections.h"
#include "plintor/base/filetypes.h"
#include "plintor/base/page_size.h"
#include "plintor/base/units.h"

namespace plintor {
namespace {

TEST(FileResolutions, LengthsBecomeStepsAndBack) {
  EXPECT_EQ(ToFileUnits(1000, 0.1), 100);
  EXPECT_EQ(ToFileUnits(1000, 1.0 / 6.0), 60);
  EXPECT_EQ(FromFileUnits(60, 1.0 / 6.0), 1000);
  EXPECT_EQ(ToFileUnits(1234, 0.0), 1234);
  EXPECT_EQ(FromFileUnits(-7, 0.0), -7);
  EXPECT_DOUBLE_EQ(ToFileUnitsDouble(1005.0, 0.1), 100.5);
  EXPECT_DOUBLE_EQ(FromFileUnitsDouble(100.5, 0.1), 1005.0);
  EXPECT_EQ(ToFileUnitsPoint(1000, -1000, 0.01), CPoint(1000, -1000));
  EXPECT_EQ(FromFileUnitsPoint(-3, 4, 0.1), CPoint(-30, 40));
}

TEST(FileResolutions, TextsAndStepsOfEachKind) {
  EXPECT_EQ(GetFileResolutionText(FT_QUI, 0.0254), u"1/1000 inch");
  EXPECT_EQ(GetFileResolutionText(FT_QUI, 0.04), u"0.04 mm");
  EXPECT_EQ(GetFileResolutionText(FT_QUI, 0.1), u"0.1 mm");
  EXPECT_EQ(GetFileResolutionText(2300, 0.1), u"");
  EXPECT_EQ(GetFileResolutionText(FT_HFD, 7.0), u"0.01 mm");
  EXPECT_DOUBLE_EQ(GetFileResolution(FT_QUI, u"1/1000 inch"), 0.0254);
  EXPECT_EQ(GetFileResolution(FT_QUI, u"0.04 mm"), 0.04);
  EXPECT_EQ(GetFileResolution(FT_PAT, u"anything"), 0.1);
  EXPECT_EQ(GetFileResolution(FT_PLS, u""), 1.0 / 6.0);
  EXPECT_EQ(GetFileResolution(FT_NC, u""), 0.001);
  EXPECT_EQ(GetFileResolution(FT_BMP, u"0.1 mm"), -1.0);

  CStringArray texts;
  AddFileResolutionTexts(FT_QUI, texts);
  AddFileResolutionTexts(FT_E00, texts);
  AddFileResolutionTexts(FT_EDD, texts);
  ASSERT_EQ(texts.GetSize(), 4);
  EXPECT_EQ(texts[0], u"1/1000 inch");
  EXPECT_EQ(texts[3], u"0.1 mm");
}

TEST(PageSize, SizesOfEachTypeInTheAskedUnit) {
  tagPAGE_SIZE page;
  SetDigitizerPageSize(page, 3, UNIT_MM);
  EXPECT_EQ(page.PageType, 3);
  EXPECT_DOUBLE_EQ(page.PageW, 609.6);
  EXPECT_DOUBLE_EQ(page.PageH, 457.2);
  EXPECT_EQ(page.PageUnit, UNIT_MM);

  SetDigitizerPageSize(page, 9, UNIT_TENTH_MM);
  EXPECT_EQ(page, (tagPAGE_SIZE{3, 6096, 4572, UNIT_TENTH_MM}));

  SetDigitizerPageSize(page, 0, UNIT_INCH);
  EXPECT_DOUBLE_EQ(page.PageW, 60.0);
  EXPECT_DOUBLE_EQ(page.PageH, 44.0);
  EXPECT_EQ(page.PageUnit, UNIT_INCH);
}

TEST(PageSize, PagesCompareExactlyInInternalUnits) {
  tagPAGE_SIZE tenths, mm;
  SetDigitizerPageSize(tenths, 3, UNIT_TENTH_MM);
  SetDigitizerPageSize(mm, 3, UNIT_MM);
  // 4572 * 0.1 is 457.20000000000005 as a double: the heights differ in the last bit.
  EXPECT_EQ(IsSamePageSize(tenths, mm), 0);
  mm.PageH = 457.2;
  EXPECT_EQ(IsSamePageSize(tenths, mm), 1);
  EXPECT_EQ(IsSamePageSize(tenths, tenths), 1);
  tagPAGE_SIZE nudged = tenths;
  nudged.PageH = std::nextafter(nudged.PageH, 1e9);
  EXPECT_EQ(IsSamePageSize(tenths, nudged), 0);
}

}  // namespace
}  // namespace plintor
