// The option files other than the display options: which file each kind uses, the print header, the file-dialog
// memories, and what happens without an `Option` folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kuv/resources/accelerator_table.h"
#include "kuv/resources/file_dialog_memory.h"
#include "kuv/resources/option_files.h"
#include "kuv/resources/options.h"
#include "kuv/resources/print_header.h"
#include "kuv/resources/tests/resources_test_util.h"
#include "platform/ui/accelerators.h"

namespace kuv {
namespace {

using testing::ProgramFolderWithOptions;
using testing::Stored;
using testing::WriteFile;

TEST(OptionFiles, WithoutTheOptionFolderNothingIsReadOrWritten) {
  ProgramFolderWithOptions program(false);
  tagDisplayOptions display;
  display.m_nUnit = 2;
  tagPrintHeader header;
  header.m_strCompany = u"kept";
  tagFileDialogMemory memory;
  memory.m_strPath = u"kept";
  int count = 7;
  ACCEL* table = nullptr;

  EXPECT_EQ(LoadDisplayOptions(display), -1);
  EXPECT_EQ(LoadPrintHeader(header), -1);
  EXPECT_EQ(LoadVnfParaOptionFile(memory, 0), -1);
  EXPECT_FALSE(LoadAcceleratorTable(count, FALSE, 0, table));
  EXPECT_EQ(display.m_nUnit, 2);
  EXPECT_EQ(header.m_strCompany, u"kept");
  EXPECT_EQ(memory.m_strPath, u"kept");
  EXPECT_EQ(count, 7);
  EXPECT_EQ(table, nullptr);

  EXPECT_EQ(SaveDisplayOptions(display), -1);
  EXPECT_EQ(SavePrintHeader(header), -1);
  EXPECT_EQ(SaveVnfParaOptionFile(memory, 0), -1);
  SaveAcceleratorTable(0, nullptr, 0);
  for (INT kind = 0; kind <= 3; ++kind) EXPECT_EQ(CreateOptionFile(kind), -1) << kind;
  EXPECT_FALSE(plat::FolderExists(program / u"Option"));
}

TEST(OptionFiles, CreateMakesOrEmptiesOnlyTheThreeKinds) {
  ProgramFolderWithOptions program;
  WriteFile(program, u"Option/systemPara.opt", "[Object]\r\nBeep=1\r\n");
  EXPECT_EQ(CreateOptionFile(kDisplayOptionFile), 0);
  EXPECT_EQ(testing::ReadFile(program, u"Option/systemPara.opt"), "");
  EXPECT_EQ(CreateOptionFile(kFileDialogMemoryFile), 0);
  EXPECT_TRUE(plat::FileExists(program.Option(u"vnfPara.opt")));
  EXPECT_EQ(CreateOptionFile(3), -1);
}

TEST(OptionFiles, TheInterfaceLanguageChoosesThePrintHeaderFile) {
  ProgramFolderWithOptions program;
  WriteFile(program, u"Option/printPara.opt", "[PrintPara]\r\nstrCompany=Chinese sheet\r\n");
  WriteFile(program, u"Option/printPara_En.opt", "[PrintPara]\r\nstrCompany=English sheet\r\n");
  tagPrintHeader header;
  g_CurrentLanguageId = 2052;
  ASSERT_EQ(LoadPrintHeader(header), 0);
  EXPECT_EQ(header.m_strCompany, u"Chinese sheet");
  g_CurrentLanguageId = 1033;
  ASSERT_EQ(LoadPrintHeader(header), 0);
  EXPECT_EQ(header.m_strCompany, u"English sheet");
}

TEST(OptionFiles, PrintThicknessKeepsTwoDecimals) {
  ProgramFolderWithOptions program;
  g_CurrentLanguageId = 2052;
  ASSERT_EQ(CreateOptionFile(kPrintHeaderFile), 0);
  tagPrintHeader header;
  header.m_strDesignName = u"Rose";
  header.m_dThickness = 2.5;
  ASSERT_EQ(SavePrintHeader(header), 0);
  EXPECT_EQ(Stored(program.Option(u"printPara.opt"), u"PrintPara", u"strThickFu"), u"2.50");
  header.m_dThickness = 1.237;
  ASSERT_EQ(SavePrintHeader(header), 0);
  tagPrintHeader loaded;
  ASSERT_EQ(LoadPrintHeader(loaded), 0);
  EXPECT_EQ(loaded.m_strDesignName, u"Rose");
  EXPECT_DOUBLE_EQ(loaded.m_dThickness, 1.24);
}

TEST(OptionFiles, TheSoftwareTypeChoosesTheDialogMemoryFile) {
  ProgramFolderWithOptions program;
  g_SoftType = 1;
  ASSERT_EQ(CreateOptionFile(kFileDialogMemoryFile), 0);
  EXPECT_TRUE(plat::FileExists(program.Option(u"vnfPara_H.opt")));
  EXPECT_FALSE(plat::FileExists(program.Option(u"vnfPara.opt")));
  tagFileDialogMemory memory;
  memory.m_nPreview = 5;
  memory.m_nRun = 1;
  ASSERT_EQ(SaveVnfParaOptionFile(memory, 2), 0);
  const CString path = program.Option(u"vnfPara_H.opt");
  EXPECT_EQ(Stored(path, u"VnfPara3", u"Preview"), u"1");
  EXPECT_EQ(Stored(path, u"VnfPara3", u"Run"), u"1");
  ASSERT_EQ(SaveVnfParaOptionFile(memory, 0), 0);
  EXPECT_EQ(Stored(path, u"VnfPara1", u"Run"), u"<missing>");
}

TEST(OptionFiles, ARememberedPathWhoseFileIsGoneIsCleared) {
  ProgramFolderWithOptions program;
  g_SoftType = 0;
  WriteFile(program, u"picture.png", "png");
  const CString path = program.Option(u"vnfPara.opt");
  WriteFile(program, u"Option/vnfPara.opt", "");
  tagFileDialogMemory memory;
  memory.m_strPath = program / u"picture.png";
  memory.m_nPreview = 1;
  ASSERT_EQ(SaveVnfParaOptionFile(memory, 1), 0);

  tagFileDialogMemory loaded;
  ASSERT_EQ(LoadVnfParaOptionFile(loaded, 1), 0);
  EXPECT_EQ(loaded.m_strPath, memory.m_strPath);
  EXPECT_EQ(loaded.m_nPreview, 1);

  plat::DeleteFile(memory.m_strPath);
  ASSERT_EQ(LoadVnfParaOptionFile(loaded, 1), 0);
  EXPECT_EQ(loaded.m_strPath, u"");
  EXPECT_EQ(Stored(path, u"VnfPara2", u"Path"), u"");
}

}  // namespace
}  // namespace kuv
