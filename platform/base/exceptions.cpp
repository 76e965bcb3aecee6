// Messages of the exception family, in the wording users saw from the class library's defaults.
#include "platform/base/exceptions.h"

#include <algorithm>
#include <cerrno>

namespace {

// The file name as it appears inside a message.
CString NameForMessage(const CString& fileName) { return fileName.IsEmpty() ? CString(u"an unnamed file") : fileName; }

}  // namespace

BOOL CException::GetErrorMessage(char16_t* text, UINT maxChars, UINT* helpContext) const {
  if (helpContext) *helpContext = 0;
  const CString message = GetMessage();
  if (!text || maxChars == 0) return message.IsEmpty() ? FALSE : TRUE;
  const std::size_t n = std::min<std::size_t>(std::size_t(message.GetLength()), std::size_t(maxChars) - 1);
  message.view().copy(text, n);
  text[n] = 0;
  return message.IsEmpty() ? FALSE : TRUE;
}

const char* CException::what() const noexcept {
  try {
    m_what = GetMessage().ToUtf8();
  } catch (...) {
    m_what.clear();
  }
  if (m_what.empty()) return "exception without a message";
  return m_what.c_str();
}

CString CMemoryException::GetMessage() const { return u"Out of memory."; }

CString CInvalidArgException::GetMessage() const { return u"Encountered an improper argument."; }

CString CNotSupportedException::GetMessage() const { return u"An unsupported operation was attempted."; }

CString CFileException::GetMessage() const {
  const CString name = NameForMessage(m_strFileName);
  switch (m_cause) {
    case none:
      return u"No error occurred.";
    case fileNotFound:
      return name + u" was not found.";
    case badPath:
      return name + u" contains an incorrect path.";
    case tooManyOpenFiles:
      return name + u" could not be opened because there are too many open files.";
    case accessDenied:
      return u"Access to " + name + u" was denied.";
    case invalidFile:
      return u"An incorrect file handle was associated with " + name + u".";
    case removeCurrentDir:
      return name + u" could not be removed because it is the current directory.";
    case directoryFull:
      return name + u" could not be created because the directory is full.";
    case badSeek:
      return u"Seek failed on " + name + u".";
    case hardIO:
      return u"A hardware I/O error was reported while accessing " + name + u".";
    case sharingViolation:
      return u"A sharing violation occurred while accessing " + name + u".";
    case lockViolation:
      return u"A locking violation occurred while accessing " + name + u".";
    case diskFull:
      return u"Disk full while accessing " + name + u".";
    case endOfFile:
      return u"An attempt was made to access " + name + u" past its end.";
    default:
      return u"An unexpected error occurred while accessing " + name + u".";
  }
}

int CFileException::OsErrorToCause(int err) {
  switch (err) {
    case 0:
      return none;
    case ENOENT:
      return fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return accessDenied;
    case ENOSPC:
    case EDQUOT:
      return diskFull;
    case EMFILE:
    case ENFILE:
      return tooManyOpenFiles;
    case ENOTDIR:
    case ENAMETOOLONG:
      return badPath;
    case EBADF:
      return invalidFile;
    case ESPIPE:
      return badSeek;
    case EIO:
      return hardIO;
    default:
      return genericException;
  }
}

void CFileException::ThrowOsError(int err, const CString& fileName) {
  if (err == 0) return;  // nothing failed
  throw CFileException(OsErrorToCause(err), LONG(err), fileName);
}

CString CArchiveException::GetMessage() const {
  CString text;
  switch (m_cause) {
    case none:
      return u"No error occurred.";
    case readOnly:
      text = u"Tried to write to an archive opened for loading.";
      break;
    case endOfFile:
      text = u"Unexpected end of file while reading an archive.";
      break;
    case writeOnly:
      text = u"Tried to read from an archive opened for storing.";
      break;
    case badIndex:
      text = u"Invalid object index while reading an archive.";
      break;
    case badClass:
      text = u"Unexpected object class while reading an archive.";
      break;
    case badSchema:
      text = u"Unexpected object version while reading an archive.";
      break;
    case bufferFull:
      text = u"The archive buffer is full.";
      break;
    default:
      text = u"An unexpected error occurred while reading or writing an archive.";
      break;
  }
  if (!m_strDetail.IsEmpty()) text += u" " + m_strDetail;
  if (!m_strFileName.IsEmpty()) text += u" (" + m_strFileName + u")";
  return text;
}
