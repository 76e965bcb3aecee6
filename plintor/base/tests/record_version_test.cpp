#include "plintor/base/record_version.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/io/file.h"
#include "platform/testkit/archive_bytes.h"

namespace plintor {
namespace {

std::vector<BYTE> VersionWord(int32_t version) {
  std::vector<BYTE> bytes(4);
  for (int i = 0; i < 4; ++i) bytes[i] = BYTE(uint32_t(version) >> (8 * i));
  return bytes;
}

TEST(RecordVersion, VersionsInsideTheRangeAreAnswered) {
  for (int version : {0, 1, 2}) {
    int read = -9;
    plat::test::Loaded(VersionWord(version), [&](CArchive& ar) { read = ReadRecordVersion(ar, u"R", 2); });
    EXPECT_EQ(read, version);
  }
}

TEST(RecordVersion, OtherVersionsStopTheLoadNamingRecordVersionAndFile) {
  for (int version : {-1, 3}) {
    CMemFile file;
    const std::vector<BYTE> bytes = VersionWord(version);
    file.Write(bytes.data(), UINT(bytes.size()));
    file.SeekToBegin();
    file.SetFilePath(u"design.edd");
    CArchive ar(&file, CArchive::load);
    try {
      ReadRecordVersion(ar, u"tagOBJ_HEAD", 2);
      ADD_FAILURE() << "version " << version << " was accepted";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
      CString detail;
      detail.Format(u"tagOBJ_HEAD: version %d is not known to this program.", version);
      EXPECT_EQ(e.m_strDetail, detail);
      EXPECT_EQ(e.m_strFileName, u"design.edd");
      EXPECT_NE(e.GetMessage().Find(detail), -1);
    }
  }
}

}  // namespace
}  // namespace plintor
