#include "platform/io/file.h"

#include "platform/base/fsx.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

[[noreturn]] void ThrowErrno(int err, const CString& path) {
  throw CFileException(CFileException::OsErrorToCause(err), LONG(err), path);
}

// Windows-style names are resolved (separators, case) and relative ones taken against the working directory at
// open time, as the class library kept full paths.
CString AbsolutePath(const CString& path) {
  const CString native = plat::ResolvePath(path);
  std::string utf8 = native.ToUtf8();
  if (utf8.empty() || utf8.front() == '/') return native;
  std::string cwd(4096, '\0');
  if (!::getcwd(cwd.data(), cwd.size())) return native;
  cwd.resize(std::strlen(cwd.c_str()));
  if (cwd.empty() || cwd.back() != '/') cwd += '/';
  return CString::FromUtf8(cwd + utf8);
}

}  // namespace

// ---- CFile ----

CFile::CFile(const CString& path, UINT openFlags) {
  CFileException error;
  if (!Open(path, openFlags, &error)) throw error;
}

CFile::~CFile() {
  if (m_hFile != hFileNull) Abort();
}

BOOL CFile::Open(const CString& path, UINT openFlags, CFileException* error) {
  if (m_hFile != hFileNull) Abort();
  int flags = O_CLOEXEC;
  switch (openFlags & 3) {
    case modeRead: flags |= O_RDONLY; break;
    case modeWrite: flags |= O_WRONLY; break;
    default: flags |= O_RDWR; break;
  }
  const bool writable = (openFlags & 3) != modeRead;
  if (openFlags & modeCreate) {
    flags |= O_CREAT;
    // Truncating needs write access; a read-only "create" only makes sure the file exists.
    if (!(openFlags & modeNoTruncate) && writable) flags |= O_TRUNC;
  }
  const CString fullPath = AbsolutePath(path);
  int fd;
  do {
    fd = ::open(fullPath.ToUtf8().c_str(), flags, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    const int err = errno;
    if (error) {
      error->m_cause = CFileException::OsErrorToCause(err);
      error->m_lOsError = LONG(err);
      error->m_strFileName = path;
    }
    return FALSE;
  }
  // A directory opens read-only on Linux but is no file to read.
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    if (error) {
      error->m_cause = CFileException::accessDenied;
      error->m_lOsError = LONG(EISDIR);
      error->m_strFileName = path;
    }
    return FALSE;
  }
  m_hFile = fd;
  m_strFilePath = fullPath;
  return TRUE;
}

UINT CFile::Read(void* buffer, UINT count) {
  ThrowIfClosed();
  auto* out = static_cast<BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::read(m_hFile, out + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, m_strFilePath);
    }
    if (n == 0) break;
    done += UINT(n);
  }
  return done;
}

void CFile::Write(const void* buffer, UINT count) {
  ThrowIfClosed();
  const auto* in = static_cast<const BYTE*>(buffer);
  UINT done = 0;
  while (done < count) {
    const ssize_t n = ::write(m_hFile, in + done, count - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      ThrowErrno(errno, m_strFilePath);
    }
    if (n == 0) throw CFileException(CFileException::diskFull, LONG(ENOSPC), m_strFilePath);
    done += UINT(n);
  }
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from) {
  ThrowIfClosed();
  LONGLONG base = 0;
  switch (from) {
    case begin: base = 0; break;
    case current: base = LONGLONG(GetPosition()); break;
    case end: base = LONGLONG(GetLength()); break;
    default: throw CFileException(CFileException::badSeek, LONG(EINVAL), m_strFilePath);
  }
  if ((offset < 0 && base + offset < 0) || (offset > 0 && base > std::numeric_limits<LONGLONG>::max() - offset))
    throw CFileException(CFileException::badSeek, LONG(EINVAL), m_strFilePath);
  const off_t pos = ::lseek(m_hFile, off_t(base + offset), SEEK_SET);
  if (pos < 0) ThrowErrno(errno, m_strFilePath);
  return ULONGLONG(pos);
}

ULONGLONG CFile::GetPosition() const {
  ThrowIfClosed();
  const off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
  if (pos < 0) ThrowErrno(errno, m_strFilePath);
  return ULONGLONG(pos);
}

ULONGLONG CFile::GetLength() const {
  ThrowIfClosed();
  struct stat st {};
  if (::fstat(m_hFile, &st) != 0) ThrowErrno(errno, m_strFilePath);
  return ULONGLONG(st.st_size);
}

void CFile::SetLength(ULONGLONG newLength) {
  ThrowIfClosed();
  if (newLength > ULONGLONG(std::numeric_limits<off_t>::max()))
    throw CFileException(CFileException::badSeek, LONG(EINVAL), m_strFilePath);
  int rc;
  do {
    rc = ::ftruncate(m_hFile, off_t(newLength));
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) ThrowErrno(errno, m_strFilePath);
}

void CFile::Flush() { ThrowIfClosed(); }

void CFile::Close() {
  if (m_hFile == hFileNull) return;
  const int fd = m_hFile;
  m_hFile = hFileNull;
  // The descriptor is gone after close() whatever it answers, so EINTR is not retried.
  if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno, m_strFilePath);
}

void CFile::Abort() {
  if (m_hFile == hFileNull) return;
  ::close(m_hFile);
  m_hFile = hFileNull;
}

CString CFile::GetFileName() const { return plat::GetFileName(m_strFilePath); }

CString CFile::GetFileTitle() const { return plat::GetFileTitle(m_strFilePath); }

void CFile::Rename(const CString& oldPath, const CString& newPath) {
  if (::rename(plat::ResolvedUtf8(oldPath).c_str(), plat::ResolvedUtf8(newPath).c_str()) != 0) ThrowErrno(errno, oldPath);
}

void CFile::Remove(const CString& path) {
  if (::unlink(plat::ResolvedUtf8(path).c_str()) != 0) ThrowErrno(errno, path);
}

void CFile::ThrowIfClosed() const {
  if (m_hFile == hFileNull) throw CFileException(CFileException::none, -1, m_strFilePath);
}

// ---- CMemFile ----

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes) { Attach(buffer, bufferSize, growBytes); }

CMemFile::~CMemFile() { Release(); }

void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT growBytes) {
  Release();
  m_buffer = buffer;
  m_capacity = buffer ? bufferSize : 0;
  m_length = growBytes == 0 ? m_capacity : 0;
  m_position = 0;
  m_growBytes = growBytes;
  m_ownsBuffer = growBytes != 0;
}

BYTE* CMemFile::Detach() {
  BYTE* block = m_buffer;
  m_buffer = nullptr;
  m_capacity = m_length = m_position = 0;
  m_ownsBuffer = true;
  if (m_growBytes == 0) m_growBytes = 1024;
  return block;
}

BOOL CMemFile::Open(const CString&, UINT, CFileException*) { throw CNotSupportedException(); }

UINT CMemFile::Read(void* buffer, UINT count) {
  if (m_position >= m_length || count == 0) return 0;
  const std::size_t n = std::min<std::size_t>(count, m_length - m_position);
  std::memcpy(buffer, m_buffer + m_position, n);
  m_position += n;
  return UINT(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  const std::size_t end = m_position + count;
  if (end > m_capacity) GrowTo(end);
  // A seek past the end leaves a gap that reads as zeros.
  if (m_position > m_length) std::memset(m_buffer + m_length, 0, m_position - m_length);
  std::memcpy(m_buffer + m_position, buffer, count);
  m_position = end;
  if (end > m_length) m_length = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from) {
  LONGLONG base = 0;
  switch (from) {
    case begin: base = 0; break;
    case current: base = LONGLONG(m_position); break;
    case end: base = LONGLONG(m_length); break;
    default: throw CFileException(CFileException::badSeek);
  }
  if ((offset < 0 && base + offset < 0) || (offset > 0 && base > std::numeric_limits<LONGLONG>::max() - offset))
    throw CFileException(CFileException::badSeek);
  m_position = std::size_t(base + offset);
  return m_position;
}

void CMemFile::SetLength(ULONGLONG newLength) {
  if (newLength > m_capacity) GrowTo(std::size_t(newLength));
  if (newLength > m_length) std::memset(m_buffer + m_length, 0, std::size_t(newLength) - m_length);
  m_length = std::size_t(newLength);
  if (m_position > m_length) m_position = m_length;
}

void CMemFile::Close() {
  Release();
  m_capacity = m_length = m_position = 0;
}

void CMemFile::GrowTo(std::size_t needed) {
  if (m_growBytes == 0 || !m_ownsBuffer) throw CFileException(CFileException::diskFull);
  std::size_t capacity = (needed + m_growBytes - 1) / m_growBytes * m_growBytes;
  // Growing by a fixed step alone is quadratic for big archives; at least double once the block is large.
  if (capacity < m_capacity * 2) capacity = m_capacity * 2;
  auto* grown = static_cast<BYTE*>(std::realloc(m_buffer, capacity));
  if (!grown) throw CMemoryException();
  m_buffer = grown;
  m_capacity = capacity;
}

void CMemFile::Release() {
  if (m_ownsBuffer) std::free(m_buffer);
  m_buffer = nullptr;
}
