// Binary files: CFile on a POSIX descriptor and CMemFile on a growable memory block. Every operation is virtual
// so that CMemFile and CStdioFile can stand in wherever a CFile is taken (archives, loaders).
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/exceptions.h"
#include "platform/base/types.h"

class CFile {
 public:
  // Open flags. The share modes are accepted and ignored (POSIX has no mandatory sharing); typeText/typeBinary
  // only matter to CStdioFile.
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
  };
  enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };
  static constexpr int hFileNull = -1;

  CFile() = default;
  // Opens or throws CFileException.
  CFile(const CString& path, UINT openFlags);
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;
  // Closes without throwing; call Close() to see errors.
  virtual ~CFile();

  // Windows-style paths are resolved (either separator, case differences); names are UTF-8 on disk. On failure
  // answers FALSE and, when given, fills `error`.
  virtual BOOL Open(const CString& path, UINT openFlags, CFileException* error = nullptr);
  // Answers the bytes read: fewer than asked at the end of the file, 0 past it.
  virtual UINT Read(void* buffer, UINT count);
  // Writes everything or throws (diskFull, accessDenied ...).
  virtual void Write(const void* buffer, UINT count);
  // Answers the new position; a position before the start throws CFileException(badSeek) and leaves the
  // position where it was.
  virtual ULONGLONG Seek(LONGLONG offset, UINT from);
  void SeekToBegin() { Seek(0, begin); }
  ULONGLONG SeekToEnd() { return Seek(0, end); }
  virtual ULONGLONG GetPosition() const;
  virtual ULONGLONG GetLength() const;
  virtual void SetLength(ULONGLONG newLength);
  // Writes reach the operating system at once, so there is nothing to push here for a plain file.
  virtual void Flush();
  virtual void Close();
  // Closes, ignoring errors (for clean-up after a failure).
  virtual void Abort();

  // The path as opened, resolved and made absolute; the name is its last component and the title that name without extension.
  virtual CString GetFilePath() const { return m_strFilePath; }
  virtual CString GetFileName() const;
  virtual CString GetFileTitle() const;
  virtual void SetFilePath(const CString& path) { m_strFilePath = path; }
  virtual bool IsOpen() const { return m_hFile != hFileNull; }

  // Throw CFileException on failure.
  static void Rename(const CString& oldPath, const CString& newPath);
  static void Remove(const CString& path);

 protected:
  // Throws CFileException(none) with this file's name when the file is not open.
  void ThrowIfClosed() const;

  int m_hFile = hFileNull;
  CString m_strFilePath;
};

// A file in memory. The block is allocated with std::malloc and grown with std::realloc by multiples of the grow
// size; Detach hands it to the caller, who frees it with std::free.
class CMemFile : public CFile {
 public:
  explicit CMemFile(UINT growBytes = 1024);
  // Same as Attach.
  CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
  ~CMemFile() override;

  // growBytes == 0: the buffer stays the caller's, holds bufferSize bytes of content and never grows (writing
  // past it throws CFileException(diskFull)). growBytes > 0: the buffer must come from std::malloc; the file takes
  // it over empty (length 0), grows it and frees it unless detached.
  void Attach(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
  // Gives up the block (caller frees it with std::free when it was the file's own) and leaves the file empty.
  BYTE* Detach();

  BOOL Open(const CString& path, UINT openFlags, CFileException* error = nullptr) override;  // not supported
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override { return m_position; }
  ULONGLONG GetLength() const override { return m_length; }
  void SetLength(ULONGLONG newLength) override;
  void Flush() override {}
  // Frees the block (when the file owns it) and empties the file; the file can be written again afterwards.
  void Close() override;
  void Abort() override { Close(); }
  bool IsOpen() const override { return true; }

 private:
  void GrowTo(std::size_t needed);
  void Release();

  BYTE* m_buffer = nullptr;
  std::size_t m_capacity = 0;
  std::size_t m_length = 0;
  std::size_t m_position = 0;
  UINT m_growBytes = 1024;
  bool m_ownsBuffer = true;
};
