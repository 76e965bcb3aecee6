// The class library's exception family. Thrown by value, caught by reference (CException&).
#pragma once

#include <exception>
#include <string>

#include "platform/base/cstring.h"
#include "platform/base/types.h"

class CException : public std::exception {
 public:
  CException() = default;
  ~CException() override = default;
  // Fills `text` (at most maxChars units including the terminator, as the class library did) and answers whether
  // there was a message to give.
  virtual BOOL GetErrorMessage(char16_t* text, UINT maxChars, UINT* helpContext = nullptr) const;
  // The message as a string; empty when the exception carries none.
  virtual CString GetMessage() const { return {}; }
  const char* what() const noexcept override;

 private:
  mutable std::string m_what;
};

class CMemoryException : public CException {
 public:
  CString GetMessage() const override;
};

class CInvalidArgException : public CException {
 public:
  CString GetMessage() const override;
};

class CNotSupportedException : public CException {
 public:
  CString GetMessage() const override;
};

// Thrown to end an operation without a message (a cancelled dialog, an error already reported).
class CUserException : public CException {};

class CFileException : public CException {
 public:
  enum Cause {
    none,
    genericException,
    fileNotFound,
    badPath,
    tooManyOpenFiles,
    accessDenied,
    invalidFile,
    removeCurrentDir,
    directoryFull,
    badSeek,
    hardIO,
    sharingViolation,
    lockViolation,
    diskFull,
    endOfFile,
  };
  explicit CFileException(int cause = none, LONG osError = -1, const CString& fileName = {})
      : m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}
  CString GetMessage() const override;
  // Maps an errno value to the nearest cause.
  static int OsErrorToCause(int err);
  static void ThrowOsError(int err, const CString& fileName = {});

  int m_cause;
  LONG m_lOsError;
  CString m_strFileName;
};

class CArchiveException : public CException {
 public:
  enum Cause {
    none,
    genericException,
    readOnly,
    endOfFile,
    writeOnly,
    badIndex,
    badClass,
    badSchema,
    bufferFull,
  };
  // `detail` (optional) says what was wrong in the reader's words, such as the record and version it refused.
  explicit CArchiveException(int cause = none, const CString& fileName = {}, const CString& detail = {})
      : m_cause(cause), m_strFileName(fileName), m_strDetail(detail) {}
  // The cause, then the detail when there is one, then the file name in brackets.
  CString GetMessage() const override;

  int m_cause;
  CString m_strFileName;
  CString m_strDetail;
};

namespace plat {

// The engines' "long jump" out of deep recursion: thrown where the original jumped, caught at the engine entry,
// which then returns no result. `code` is the jump's value (1 low end, 2 high end ...).
class EngineAbort : public std::exception {
 public:
  explicit EngineAbort(int code = 1) : m_code(code) {}
  int Code() const { return m_code; }
  const char* what() const noexcept override { return "engine aborted"; }

 private:
  int m_code;
};

}  // namespace plat
