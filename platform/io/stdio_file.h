// Text files as the Windows C runtime wrote them: in text mode "\n" goes to disk as CR LF and reading drops the
// CR of CR LF (INI, DXF, HPGL, .txt and language files carry CRLF). CStdioFile is the class library's form;
// plat::TextFile is the fopen-style form several formats were written with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/format.h"
#include "platform/base/types.h"
#include "platform/io/file.h"

namespace plat {
class TextFile;
}

// Text mode unless opened with typeBinary. Reads and writes are buffered; Seek, GetPosition and GetLength account
// for the buffers, and the destructor writes what is pending. Paths may use '\' and differ in case from the disk.
class CStdioFile : public CFile {
 public:
  // How narrow text on disk maps to the UTF-16 of ReadString/WriteString. Ansi (the default) is the ANSI code
  // page, as the 32-bit runtime's text mode converted for wide calls. Utf8 and Utf16le skip a leading byte-order
  // mark when reading from the start and never write one.
  enum Encoding { Ansi, Utf8, Utf16le };

  CStdioFile() = default;
  // Opens or throws CFileException.
  CStdioFile(const CString& path, UINT openFlags);
  ~CStdioFile() override;

  BOOL Open(const CString& path, UINT openFlags, CFileException* error = nullptr) override;
  void SetEncoding(Encoding encoding) { m_encoding = encoding; }
  Encoding GetEncoding() const { return m_encoding; }

  // The next line without its end; FALSE at the end of the file (nothing read).
  BOOL ReadString(CString& line);
  // At most max - 1 units of the next line; the "\n" is kept when it fits. Null at the end of the file; a null
  // buffer or max 0 throws CInvalidArgException (as does a null text to WriteString).
  char16_t* ReadString(char16_t* buffer, UINT max);
  void WriteString(const char16_t* text);

  // Raw bytes; in text mode (except UTF-16) CR LF reads as LF and LF writes as CR LF, as fread/fwrite did.
  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  ULONGLONG Seek(LONGLONG offset, UINT from) override;
  ULONGLONG GetPosition() const override;
  ULONGLONG GetLength() const override;
  void SetLength(ULONGLONG newLength) override;
  void Flush() override;
  void Close() override;
  void Abort() override;

 private:
  friend class plat::TextFile;

  bool TranslatesBytes() const { return m_text && m_encoding != Utf16le; }
  // Makes at least `want` unread bytes available when the file has them; answers how many there are.
  std::size_t Fill(std::size_t want);
  int PeekByte();
  void SkipByteOrderMark();
  // Raw bytes of the next line up to and including '\n' (at most maxBytes when given); the CR of CR LF dropped in
  // text mode. False when nothing was left.
  bool ReadLineBytes(std::string& line, std::size_t maxBytes = std::string::npos);
  // The next character (one or two UTF-16 units; CR LF as "\n" in text mode) without consuming it; answers its
  // size in bytes, 0 at the end.
  std::size_t PeekChar(std::u16string& out);
  void WriteBytes(const char* data, std::size_t size);
  // WriteBytes with LF written as CR LF when the mode translates.
  void WriteText(const char* data, std::size_t size);
  void FlushWrites();
  void DropReadBuffer();
  void ResetBuffers();

  Encoding m_encoding = Ansi;
  bool m_text = true;
  std::vector<char> m_read;  // bytes read ahead of the caller
  std::size_t m_readPos = 0;
  std::string m_write;  // bytes not yet written
  bool m_bomPending = false;  // at the start of the file, where a byte-order mark may be
};

namespace plat {

// fopen-style text files: modes "r", "w", "a" (text: CRLF written, CR of CR LF dropped on reading), with "b" for
// binary and "+" for update. Narrow text passes through unchanged (ANSI code page bytes, as the Parts wrote them).
class TextFile {
 public:
  TextFile() = default;
  TextFile(const CString& path, const char* mode) { Open(path, mode); }
  ~TextFile() = default;
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  // False (as fopen's null) when the file cannot be opened or the mode is not one of the above.
  bool Open(const CString& path, const char* mode);
  bool IsOpen() const { return m_file.IsOpen(); }
  explicit operator bool() const { return IsOpen(); }
  // Closes, reporting failure (as fclose's EOF) instead of throwing.
  bool Close();

  // fputs: false on failure. No newline is added.
  bool Puts(std::string_view text);
  // fgets: at most size - 1 bytes of the next line, its '\n' kept, NUL-terminated; null at the end.
  char* Gets(char* buffer, int size);
  // The next line without its end; false at the end of the file.
  bool ReadLine(std::string& line);
  // fprintf through the project's formatter; answers the bytes formatted, or -1 on failure.
  template <class... A>
  int Printf(const char* format, const A&... args) {
    const FormatArg list[] = {MakeFormatArg(args)..., FormatArg{}};
    const std::string text = FormatA(format, std::span<const FormatArg>(list, sizeof...(A)));
    return Puts(text) ? int(text.size()) : -1;
  }
  // fread/fwrite with text-mode translation; answer the bytes moved.
  std::size_t Read(void* buffer, std::size_t size);
  std::size_t Write(const void* buffer, std::size_t size);
  bool Eof();
  bool Flush();

 private:
  bool PrepareWrite();

  CStdioFile m_file;
  bool m_append = false;
  bool m_atEnd = false;  // append mode: the position is known to be the end
};

}  // namespace plat
