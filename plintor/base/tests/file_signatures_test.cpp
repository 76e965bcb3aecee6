#include "plintor/base/file_signatures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/base/string_collections.h"
#include "platform/io/file.h"
#include "platform/testkit/temp_folder.h"
#include "plintor/base/command_records.h"
#include "plintor/base/strings.h"

namespace plintor {
namespace {

std::vector<BYTE> DesignHead(int32_t version, const std::string& signature) {
  std::vector<BYTE> bytes;
  for (int shift : {0, 8, 16, 24}) bytes.push_back(BYTE(uint32_t(version) >> shift));
  for (char ch : signature) bytes.push_back(BYTE(ch));
  return bytes;
}

int VersionOf(std::vector<BYTE> bytes, int& version) {
  CMemFile file(bytes.data(), UINT(bytes.size()));
  return ReadDesignFileVersion(file, version);
}

TEST(DesignFileHead, VersionAndSignatureAreChecked) {
  const std::string signature = "TARVELLON_EMBROIDERY_DATA_FILE";
  int version = 5;
  EXPECT_EQ(VersionOf(DesignHead(0, ""), version), 1);
  EXPECT_EQ(version, 0);
  EXPECT_EQ(VersionOf(DesignHead(426, signature + "and the design"), version), 1);
  EXPECT_EQ(version, 426);

  std::string wrong = signature;
  wrong[2] = 'X';
  EXPECT_EQ(VersionOf(DesignHead(426, wrong), version), 0);
  EXPECT_EQ(version, -1);
  EXPECT_EQ(VersionOf(DesignHead(427, signature), version), 0);
  EXPECT_EQ(VersionOf(DesignHead(-1, signature), version), 0);
  EXPECT_EQ(VersionOf(DesignHead(3, signature.substr(0, 29)), version), 0);  // 33 bytes
  EXPECT_EQ(VersionOf({0, 0, 0}, version), 0);
}

TEST(DesignFileHead, FilesOnDiskAreRecognised) {
  plat::test::TempFolder folder("plintor-heads");
  const CString path = folder / u"a.edd";
  int version = 5;
  EXPECT_EQ(CheckDesignFile(path, version), 0);  // missing
  EXPECT_EQ(version, -1);
  { CFile file(path, CFile::modeCreate | CFile::modeWrite); }
  EXPECT_EQ(CheckDesignFile(path, version), 0);  // empty
  {
    CFile file(path, CFile::modeCreate | CFile::modeWrite);
    const std::vector<BYTE> head = DesignHead(12, "TARVELLON_EMBROIDERY_DATA_FILE");
    file.Write(head.data(), UINT(head.size()));
  }
  EXPECT_EQ(CheckDesignFile(path, version), 1);
  EXPECT_EQ(version, 12);
}

TEST(FontFileHead, NeedsTheSignatureAndFortyFourBytes) {
  std::vector<BYTE> bytes(44, 0);
  std::memcpy(bytes.data(), "TARVELLON_FONT", 14);
  {
    CMemFile file(bytes.data(), 44);
    EXPECT_EQ(CheckFontFileSignature(file), 1);
  }
  {
    CMemFile file(bytes.data(), 43);
    EXPECT_EQ(CheckFontFileSignature(file), 0);
  }
  bytes[13] = 'X';
  CMemFile file(bytes.data(), 44);
  EXPECT_EQ(CheckFontFileSignature(file), 0);
}

TEST(SortStringsNoCase, EqualEntriesKeepTheOneFoundFirst) {
  CStringArray texts;
  for (const char16_t* t : {u"b", u"A", u"a"}) texts.Add(t);
  SortStringsNoCase(texts);
  EXPECT_EQ(texts[0], u"A");
  EXPECT_EQ(texts[1], u"a");
  EXPECT_EQ(texts[2], u"b");
}

TEST(CommandRecords, Defaults) {
  tagTIDY_STITCH_PARA tidy;
  InitTidyStitchPara(tidy);
  EXPECT_EQ(tidy.nMinSquaredLength, 100);
  EXPECT_EQ(tidy.bRemoveAfterBorerIn, 1);
  EXPECT_EQ(tidy.nLastNeedle, -1);
  EXPECT_EQ(tidy.pLastPos, nullptr);
  tagOBJ_MODIFY_PARA modify;
  InitObjModifyPara(modify);
  EXPECT_EQ(modify.dScaleY, 1.0);
  EXPECT_EQ(modify.dValues[2], 0.0);
}

}  // namespace
}  // namespace plintor
