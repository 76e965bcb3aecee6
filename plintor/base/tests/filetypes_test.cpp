#include "plintor/base/filetypes.h"

#include <gtest/gtest.h>

#include "platform/base/string_collections.h"
#include "plintor/base/strings.h"

namespace plintor {
namespace {

TEST(FileTypes, KindIsFoundByTheUpperCasedExtension) {
  ASSERT_TRUE(g_bLibraryBuild);
  const struct {
    const char16_t* path;
    int type;
  } cases[] = {
      {u"design", FT_NONE}, {u"folder.d/design", FT_NONE},      {u"x.dat", FT_NONE},     {u"designs/a.ZSS", FT_ZSS},
      {u"a.plt", FT_PLT},   {u"C:\\Designs\\rose.Dst", FT_DST}, {u"C:rose.edd", FT_EDD}, {u"/home/u/a.b.f1", FT_F1},
      {u"a.", FT_NONE},
  };
  for (const auto& c : cases) EXPECT_EQ(GetFileTypeByExt(c.path), c.type) << CString(c.path).ToUtf8();
}

TEST(FileTypes, PathSplitterFillsEveryPart) {
  CString drive, folder, name, ext;
  EmptyHook(u"C:\\Designs/sub\\rose.bud.Dst", &drive, &folder, &name, &ext);
  EXPECT_EQ(drive, u"C:");
  EXPECT_EQ(folder, u"\\Designs/sub\\");
  EXPECT_EQ(name, u"rose.bud");
  EXPECT_EQ(ext, u"Dst");
  EmptyHook(u"plain", &drive, &folder, &name, nullptr);
  EXPECT_TRUE(drive.IsEmpty());
  EXPECT_TRUE(folder.IsEmpty());
  EXPECT_EQ(name, u"plain");
}

TEST(FileTypes, FilterEntriesInTheLibraryBuildKeepOnlyLiteralNames) {
  ASSERT_TRUE(g_bLibraryBuild);
  EXPECT_EQ(GetFileFilterEntry(-5, 0), u"(*.*) |*.*");
  EXPECT_EQ(GetFileFilterEntry(-5, 1), u"(*.*) ");
  EXPECT_EQ(GetFileFilterEntry(FT_DST, 0), u"(*.DST) |*.DST");
  EXPECT_EQ(GetFileFilterEntry(FT_DRP, 1), u"(*.DRP)  II");
  EXPECT_EQ(GetFileFilterText(FT_BMP), u"(*.BMP) Windows Bitmap (BMP)");
  EXPECT_EQ(GetFileFilterText(FT_E80), u"(*.E80)  E80");
  EXPECT_EQ(GetFileFilterText(7), u"");
  EXPECT_EQ(GetFileTypeExt(2300), u"");
}

TEST(FileTypes, NamesComeFromTheStringTableOutsideTheLibraryBuild) {
  RegisterStringTable();
  const BYTE saved = g_bLibraryBuild;
  g_bLibraryBuild = 0;
  EXPECT_EQ(GetFileFilterEntry(FT_DST, 0), u"(*.DST) 田岛|*.DST");
  EXPECT_EQ(GetFileTypeName(FT_CND), u"美高 CND");
  EXPECT_EQ(GetFileTypeName(FT_ARC), u"万佳 105C");
  EXPECT_EQ(GetMachineKindName(MACHINE_QUILTING), u"绗缝机");
  EXPECT_EQ(GetMachineKindName(9), u"空设备");
  // With names the four DAT kinds tell apart by their entries.
  EXPECT_EQ(GetFileTypeByFilterEntry(GetFileFilterEntry(FT_WEMS_DAT, 0)), FT_WEMS_DAT);
  g_bLibraryBuild = saved;
}

TEST(FileTypes, FilterEntriesAreReadBackByIndex) {
  const CString filter = GetFileFilterEntry(FT_DST, 0) + u"|" + GetFileFilterEntry(FT_PLT, 0) + u"|" +
                         GetFileFilterEntry(FT_ZSS, 0) + u"||";
  EXPECT_EQ(GetFilterEntryText(filter, 0), GetFileFilterEntry(FT_DST, 0));
  EXPECT_EQ(GetFilterEntryText(filter, 2), GetFileFilterEntry(FT_ZSS, 0));
  EXPECT_EQ(GetFilterEntryText(filter, 3), u"");
  EXPECT_EQ(GetFilterEntryText(filter, -1), u"");
  EXPECT_EQ(GetFilterEntryText(u"(*.DST) no bars", 0), u"");
  EXPECT_EQ(GetFilterEntryText(u"", 0), u"");
  EXPECT_EQ(GetFilterEntryExt(filter, 1), u"PLT");
  EXPECT_EQ(GetFilterEntryExt(u"All|*|", 0), u"*");
  const int types[] = {FT_DST, FT_PLT, FT_ZSS};
  for (int index : {0, 1, 2}) EXPECT_EQ(GetFileTypeByFilterEntry(GetFilterEntryText(filter, index)), types[index]);
  EXPECT_EQ(GetFileTypeByFilterEntry(u""), FT_NONE);
  // Without names the four DAT kinds share one entry; the first in matching order wins.
  EXPECT_EQ(GetFileTypeByFilterEntry(GetFileFilterEntry(FT_WEMS_DAT, 0)), FT_SCHIFFLI_DAT);
}

TEST(FileTypes, OutputKindsAreListedPerMachineKind) {
  CStringArray texts;
  AddOutputFilterTexts(MACHINE_SCHIFFLI, texts);
  ASSERT_EQ(texts.GetSize(), 13);
  EXPECT_EQ(texts[2], GetFileFilterText(FT_PLS));
  EXPECT_EQ(texts[12], GetFileFilterText(FT_MIG));
  AddOutputFilterTexts(7, texts);
  EXPECT_EQ(texts.GetSize(), 13);
  EXPECT_EQ(GetOutputTypeByFilterText(GetFileFilterText(FT_HFD)), FT_HFD);
  EXPECT_EQ(GetOutputTypeByFilterText(GetFileFilterText(FT_EDD)), FT_NONE);
}

TEST(FileTypes, GroupsDiskFlagsAndMachineKinds) {
  int disk = 7, kind = 7;
  EXPECT_EQ(GetFileTypeGroup(FT_ZSS, &disk, &kind, 0), 0);
  EXPECT_EQ(disk, 1);
  EXPECT_EQ(kind, MACHINE_SCHIFFLI);
  EXPECT_EQ(GetFileTypeGroup(FT_NC, &disk, &kind, 1), 0);
  EXPECT_EQ(disk, 0);
  EXPECT_EQ(kind, MACHINE_QUILTING);
  EXPECT_EQ(GetFileTypeGroup(FT_NC, nullptr, nullptr, 0), 10);
  EXPECT_EQ(GetFileTypeGroup(FT_TLB, nullptr, &kind, 0), 11);
  EXPECT_EQ(kind, MACHINE_NONE);
  EXPECT_EQ(GetFileTypeGroup(7, &disk, &kind, 0), -1);
  EXPECT_EQ(disk, 0);
  EXPECT_EQ(kind, MACHINE_NONE);
}

TEST(FileTypes, FormatSpecialCodesAndJumpRunFormats) {
  EXPECT_EQ(IsFormatSpecialCode(FT_DST, 56, 1), 0);
  EXPECT_EQ(IsFormatSpecialCode(FT_DST, 56, 0), 1);
  EXPECT_EQ(IsFormatSpecialCode(FT_PAT, 15 + 256, 0), 1);
  EXPECT_EQ(IsFormatSpecialCode(FT_PAT, 56, 0), 0);
  EXPECT_EQ(IsFormatSpecialCode(FT_WEMS_DAT, 255, 1), 1);
  EXPECT_EQ(IsFormatSpecialCode(FT_WEMS_DAT, 51, 0), 0);
  EXPECT_EQ(IsFormatSpecialCode(FT_DSB, 15, 0), 0);
  EXPECT_EQ(IsJumpRunFormat(FT_ZSK), 1);
  EXPECT_EQ(IsJumpRunFormat(FT_DST), 0);
  EXPECT_EQ(IsIconOrDibExt(u"ico"), 1);
  EXPECT_EQ(IsIconOrDibExt(u"bmp"), 0);
}

}  // namespace
}  // namespace plintor
