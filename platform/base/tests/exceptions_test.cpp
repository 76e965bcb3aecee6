#include "platform/base/exceptions.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

namespace {

TEST(ExceptionsTest, GetErrorMessageTruncatesAndTerminates) {
  const CMemoryException e;
  char16_t buf[8];
  std::memset(buf, 0x7F, sizeof buf);
  UINT help = 99;
  EXPECT_TRUE(e.GetErrorMessage(buf, 4, &help));
  EXPECT_EQ(std::u16string(buf), u"Out");
  EXPECT_EQ(help, 0u);
  char16_t whole[64];
  EXPECT_TRUE(e.GetErrorMessage(whole, 64));
  EXPECT_EQ(std::u16string(whole), u"Out of memory.");

  const CUserException quiet;
  whole[0] = u'x';
  EXPECT_FALSE(quiet.GetErrorMessage(whole, 64));
  EXPECT_EQ(whole[0], 0);
}

TEST(ExceptionsTest, MessagesNameTheCauseAndTheFile) {
  EXPECT_EQ(CInvalidArgException().GetMessage(), u"Encountered an improper argument.");
  EXPECT_STREQ(CInvalidArgException().what(), "Encountered an improper argument.");
  const CFileException missing(CFileException::fileNotFound, ENOENT, CString("设计.edd"));
  EXPECT_EQ(missing.GetMessage(), CString("设计.edd was not found."));
  EXPECT_STREQ(missing.what(), "设计.edd was not found.");
  EXPECT_NE(CFileException(CFileException::accessDenied, EACCES, u"a.opt").GetMessage().Find(u"a.opt"), -1);
  EXPECT_EQ(CArchiveException(CArchiveException::endOfFile).GetMessage(),
            u"Unexpected end of file while reading an archive.");
  EXPECT_NE(CArchiveException(CArchiveException::badSchema, u"x.edd").GetMessage().Find(u"x.edd"), -1);
  // A reader's detail comes after the cause and before the file.
  const CArchiveException refused(CArchiveException::badSchema, u"x.edd", u"Record R has version 7.");
  EXPECT_EQ(refused.m_strDetail, u"Record R has version 7.");
  EXPECT_EQ(refused.GetMessage(),
            u"Unexpected object version while reading an archive. Record R has version 7. (x.edd)");
  EXPECT_EQ(CArchiveException(CArchiveException::badSchema, {}, u"D.").GetMessage(),
            u"Unexpected object version while reading an archive. D.");
}

TEST(ExceptionsTest, OsErrorsMapToCauses) {
  struct Case {
    int err;
    int cause;
  };
  const Case cases[] = {
      {ENOENT, CFileException::fileNotFound},     {EACCES, CFileException::accessDenied},
      {EPERM, CFileException::accessDenied},      {ENOSPC, CFileException::diskFull},
      {EMFILE, CFileException::tooManyOpenFiles}, {ENOTDIR, CFileException::badPath},
      {ENAMETOOLONG, CFileException::badPath},    {EINVAL, CFileException::genericException},
  };
  for (const auto& c : cases) EXPECT_EQ(CFileException::OsErrorToCause(c.err), c.cause) << c.err;

  try {
    CFileException::ThrowOsError(ENOSPC, u"out.dst");
    FAIL() << "no exception";
  } catch (const CException& e) {
    const auto* file = dynamic_cast<const CFileException*>(&e);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->m_cause, CFileException::diskFull);
    EXPECT_EQ(file->m_lOsError, ENOSPC);
    EXPECT_EQ(file->m_strFileName, u"out.dst");
  }
}

}  // namespace
