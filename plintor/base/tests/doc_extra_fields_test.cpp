#include "plintor/base/doc_extra_fields.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/io/file.h"
#include "platform/testkit/temp_folder.h"

namespace plintor {
namespace {

using Bytes = std::vector<BYTE>;

void ExpectSame(const tagDOC_EXTRA_FIELDS& a, const tagDOC_EXTRA_FIELDS& b) {
  EXPECT_EQ(a.m_nState, b.m_nState);
  for (int i = 0; i < kDocExtraFieldCount; ++i) {
    EXPECT_EQ(a.m_nValue[i], b.m_nValue[i]) << i;
    EXPECT_EQ(a.m_strText[i], b.m_strText[i]) << i;
  }
}

tagDOC_EXTRA_FIELDS Sample() {
  tagDOC_EXTRA_FIELDS fields;
  fields.m_nState = 1;
  const int values[] = {7, -2, 0, 2147483647, -2147483647 - 1, 42};
  const char16_t* texts[] = {u"订单 A-17", u"", u"Zoë", u"𝄞 clef", u"", u"x"};
  for (int i = 0; i < kDocExtraFieldCount; ++i) {
    fields.m_nValue[i] = values[i];
    fields.m_strText[i] = texts[i];
  }
  return fields;
}

Bytes ReadAll(const CString& path) {
  CFile file(path, CFile::modeRead);
  Bytes bytes(std::size_t(file.GetLength()));
  file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

void WriteAll(const CString& path, const Bytes& bytes) {
  CFile file(path, CFile::modeCreate | CFile::modeWrite);
  file.Write(bytes.data(), UINT(bytes.size()));
}

class DocExtraFields : public ::testing::Test {
 protected:
  plat::test::TempFolder m_folder{"tempdoc"};
  const CString m_path = m_folder / u"tempdoc.dat";
};

TEST_F(DocExtraFields, WrittenAndReadBackGivesTheSameRecord) {
  const tagDOC_EXTRA_FIELDS written = Sample();
  ASSERT_EQ(written.WriteFile(m_path), 1);
  tagDOC_EXTRA_FIELDS read;
  ASSERT_EQ(read.ReadFile(m_path), 1);
  ExpectSame(read, written);

  // Version 0, the state, then the first value and its text in the archive's UTF-16 string form.
  const Bytes bytes = ReadAll(m_path);
  const Bytes head = {0, 0, 0, 0, 1, 0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFE, 0xFF, 7, 0xA2, 0x8B, 0x55, 0x53};
  ASSERT_GE(bytes.size(), head.size());
  EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + head.size()), head);
}

TEST_F(DocExtraFields, RefusedFilesLeaveTheRecordAsItWas) {
  const tagDOC_EXTRA_FIELDS before = Sample();
  tagDOC_EXTRA_FIELDS host = Sample();
  host.m_nState = -1;
  host.m_nValue[0] = 99;
  for (CString& text : host.m_strText) text = u"从主机";
  ASSERT_EQ(host.WriteFile(m_path), 1);
  const Bytes good = ReadAll(m_path);
  // The offset where the fourth pair starts: three values with texts of 3 units (4 + 4 + 6 bytes each).
  const std::size_t afterThird = 8 + 3 * 14;

  struct Case {
    const char* what;
    Bytes bytes;
  };
  Bytes version1 = good;
  version1[0] = 1;
  Bytes cut(good.begin(), good.begin() + afterThird);
  Bytes cutInText(good.begin(), good.end() - 3);
  // A text claiming 0x7FFFFFFF units right after the first value: refused at the file's end, not allocated.
  Bytes huge(good.begin(), good.begin() + 12);
  for (BYTE b : {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0x41, 0x00}) huge.push_back(b);
  for (const Case& c : {Case{"version 1", version1}, Case{"cut after the third pair", cut},
                        Case{"cut inside the last text", cutInText}, Case{"text longer than the file", huge},
                        Case{"empty", {}}}) {
    WriteAll(m_path, c.bytes);
    tagDOC_EXTRA_FIELDS fields = before;
    EXPECT_EQ(fields.ReadFile(m_path), 0) << c.what;
    ExpectSame(fields, before);
  }

  tagDOC_EXTRA_FIELDS fields = before;
  EXPECT_EQ(fields.ReadFile(m_folder / u"missing.dat"), 0);
  ExpectSame(fields, before);
}

TEST_F(DocExtraFields, WritingWhereNoFileCanBeMadeFails) {
  EXPECT_EQ(Sample().WriteFile(m_folder / u"no/such/folder/tempdoc.dat"), 0);
}

}  // namespace
}  // namespace plintor
