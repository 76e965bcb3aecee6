// The size check of the automatic backup folder at start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kuv/dialogs/files/backup_folder_check.h"
#include "kuv/resources/strings/kuv_resources.h"
#include "platform/base/fsx.h"
#include "platform/testkit/temp_folder.h"
#include "platform/ui/message_box.h"

namespace kuv {
namespace {

// A file of `bytes` bytes that takes no disk space.
void MakeSparseFile(const CString& path, std::uintmax_t bytes) {
  std::filesystem::path file(path.ToUtf8());
  { std::ofstream(file, std::ios::binary); }
  std::filesystem::resize_file(file, bytes);
}

TEST(BackupFolderCheck, OnlyAFolderAboveFiveHundredMegabytesIsReported) {
  RegisterKuvResources();
  plat::test::TempProgramFolder program;
  plat::CreateFolder(program / u"Temporary/File/Older");
  MakeSparseFile(program / u"Temporary/File/a.emf", 300000000);
  MakeSparseFile(program / u"Temporary/File/b.emf", kBackupFolderLimit - 300000000);
  MakeSparseFile(program / u"Temporary/File/Older/c.emf", 5000000);  // below the folder: not counted
  plat::ScriptedMessageBoxes boxes;

  CheckBackupFolderSize();
  EXPECT_TRUE(boxes.Shown().empty());

  MakeSparseFile(program / u"Temporary/File/c.emf", 1);
  CheckBackupFolderSize();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            u"自动备份文件夹占用空间超过500MB，为了节约磁盘空间，建议您及时删除无用的文件。");
  EXPECT_EQ(boxes.Shown()[0].type & MB_TYPEMASK, UINT(MB_OK));
}

TEST(BackupFolderCheck, AMissingFolderIsEmpty) {
  plat::test::TempProgramFolder program;
  plat::ScriptedMessageBoxes boxes;
  CheckBackupFolderSize();
  EXPECT_TRUE(boxes.Shown().empty());
}

}  // namespace
}  // namespace kuv
