#include "platform/io/stdio_file.h"

#include <algorithm>
#include <cstring>

#include "platform/base/codepage.h"
#include "platform/base/exceptions.h"

namespace {

constexpr std::size_t kChunk = 64 * 1024;
constexpr int kUtf8CodePage = 65001;

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  return 1;  // a stray continuation byte or invalid lead: decoded alone
}

}  // namespace

// ---- opening and closing ----

CStdioFile::CStdioFile(const CString& path, UINT openFlags) {
  CFileException error;
  if (!Open(path, openFlags, &error)) throw error;
}

CStdioFile::~CStdioFile() {
  if (IsOpen()) Abort();
}

BOOL CStdioFile::Open(const CString& path, UINT openFlags, CFileException* error) {
  if (IsOpen()) Abort();
  ResetBuffers();
  m_text = !(openFlags & typeBinary);
  // CFile resolves backslashes and case.
  const BOOL ok = CFile::Open(path, openFlags & ~UINT(typeText | typeBinary), error);
  m_bomPending = true;
  return ok;
}

void CStdioFile::Close() {
  if (!IsOpen()) return;
  try {
    FlushWrites();
  } catch (...) {
    ResetBuffers();
    CFile::Abort();
    throw;
  }
  ResetBuffers();
  CFile::Close();
}

void CStdioFile::Abort() {
  if (!IsOpen()) return;
  try {
    FlushWrites();
  } catch (const CException&) {
    // Abort is for clean-up after a failure: what cannot be written is given up.
  }
  ResetBuffers();
  CFile::Abort();
}

void CStdioFile::ResetBuffers() {
  m_read.clear();
  m_readPos = 0;
  m_write.clear();
}

// ---- buffers ----

std::size_t CStdioFile::Fill(std::size_t want) {
  std::size_t unread = m_read.size() - m_readPos;
  if (unread >= want) return unread;
  FlushWrites();
  if (m_readPos > 0) {
    m_read.erase(m_read.begin(), m_read.begin() + std::ptrdiff_t(m_readPos));
    m_readPos = 0;
  }
  while (m_read.size() < want) {
    const std::size_t old = m_read.size();
    m_read.resize(old + kChunk);
    const UINT got = CFile::Read(m_read.data() + old, UINT(kChunk));
    m_read.resize(old + got);
    if (got == 0) break;
  }
  return m_read.size();
}

int CStdioFile::PeekByte() {
  if (Fill(1) == 0) return -1;
  return static_cast<unsigned char>(m_read[m_readPos]);
}

void CStdioFile::DropReadBuffer() {
  const std::size_t unread = m_read.size() - m_readPos;
  m_read.clear();
  m_readPos = 0;
  // The descriptor ran ahead of the caller by what was buffered.
  if (unread > 0) CFile::Seek(-LONGLONG(unread), current);
}

void CStdioFile::FlushWrites() {
  if (m_write.empty()) return;
  std::string pending;
  pending.swap(m_write);  // given up if the write fails, so a failing disk does not throw again on close
  CFile::Write(pending.data(), UINT(pending.size()));
}

void CStdioFile::WriteBytes(const char* data, std::size_t size) {
  if (size == 0) return;
  ThrowIfClosed();
  m_bomPending = false;
  if (!m_read.empty()) DropReadBuffer();
  if (size >= kChunk) {
    FlushWrites();
    CFile::Write(data, UINT(size));
    return;
  }
  m_write.append(data, size);
  if (m_write.size() >= kChunk) FlushWrites();
}

void CStdioFile::WriteText(const char* data, std::size_t size) {
  if (!TranslatesBytes()) {
    WriteBytes(data, size);
    return;
  }
  const char* end = data + size;
  while (data < end) {
    const char* nl = static_cast<const char*>(std::memchr(data, '\n', std::size_t(end - data)));
    if (!nl) {
      WriteBytes(data, std::size_t(end - data));
      break;
    }
    WriteBytes(data, std::size_t(nl - data));
    WriteBytes("\r\n", 2);
    data = nl + 1;
  }
}

// ---- positions ----

ULONGLONG CStdioFile::GetPosition() const {
  return CFile::GetPosition() - (m_read.size() - m_readPos) + m_write.size();
}

ULONGLONG CStdioFile::GetLength() const {
  const ULONGLONG onDisk = CFile::GetLength();
  if (m_write.empty()) return onDisk;
  return std::max(onDisk, CFile::GetPosition() + m_write.size());
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from) {
  ThrowIfClosed();
  FlushWrites();
  DropReadBuffer();
  const ULONGLONG pos = CFile::Seek(offset, from);
  m_bomPending = pos == 0;
  return pos;
}

void CStdioFile::SetLength(ULONGLONG newLength) {
  ThrowIfClosed();
  FlushWrites();
  DropReadBuffer();
  CFile::SetLength(newLength);
}

void CStdioFile::Flush() {
  ThrowIfClosed();
  FlushWrites();
  CFile::Flush();
}

// ---- reading ----

void CStdioFile::SkipByteOrderMark() {
  if (!m_bomPending) return;
  m_bomPending = false;
  if (m_encoding == Utf8 && Fill(3) >= 3 && std::memcmp(&m_read[m_readPos], "\xEF\xBB\xBF", 3) == 0)
    m_readPos += 3;
  else if (m_encoding == Utf16le && Fill(2) >= 2 && std::memcmp(&m_read[m_readPos], "\xFF\xFE", 2) == 0)
    m_readPos += 2;
}

bool CStdioFile::ReadLineBytes(std::string& line, std::size_t maxBytes) {
  line.clear();
  m_bomPending = false;
  bool any = false;
  for (;;) {
    const std::size_t avail = Fill(1);
    if (avail == 0) break;
    const char* start = m_read.data() + m_readPos;
    const std::size_t limit = maxBytes == std::string::npos ? avail : std::min(avail, maxBytes - line.size());
    const char* nl = static_cast<const char*>(std::memchr(start, '\n', limit));
    const std::size_t take = nl ? std::size_t(nl - start) + 1 : limit;
    line.append(start, take);
    m_readPos += take;
    any = true;
    if (nl || line.size() >= maxBytes) break;
  }
  if (m_text && !line.empty()) {
    const std::size_t n = line.size();
    if (n >= 2 && line[n - 2] == '\r' && line[n - 1] == '\n') {
      line.erase(n - 2, 1);
    } else if (line[n - 1] == '\r' && PeekByte() == '\n') {
      // The limit fell between CR and LF: the pair still reads as one "\n".
      line[n - 1] = '\n';
      ++m_readPos;
    }
  }
  return any;
}

std::size_t CStdioFile::PeekChar(std::u16string& out) {
  out.clear();
  const std::size_t avail = Fill(8);
  if (avail == 0) return 0;
  const auto* p = reinterpret_cast<const unsigned char*>(m_read.data() + m_readPos);
  std::size_t len = 1;
  if (m_encoding == Utf16le) {
    if (avail < 2) return 1;  // an odd last byte holds no character
    char16_t unit = char16_t(p[0] | (p[1] << 8));
    len = 2;
    out += unit;
    if (unit >= 0xD800 && unit < 0xDC00 && avail >= 4) {
      const char16_t low = char16_t(p[2] | (p[3] << 8));
      if (low >= 0xDC00 && low < 0xE000) {
        out += low;
        len = 4;
      }
    }
    if (m_text && unit == u'\r' && avail >= 4 && p[2] == '\n' && p[3] == 0) {
      out = u"\n";
      len = 4;
    }
    return len;
  }
  if (m_text && p[0] == '\r' && avail >= 2 && p[1] == '\n') {
    out = u"\n";
    return 2;
  }
  if (p[0] < 0x80) {
    out += char16_t(p[0]);
    return 1;
  }
  const bool utf8 = m_encoding == Utf8 || plat::GetAnsiCodePage() == kUtf8CodePage;
  const std::string_view bytes(reinterpret_cast<const char*>(p), avail);
  if (utf8) {
    len = std::min(Utf8SequenceLength(p[0]), avail);
    out = plat::Utf8ToUtf16(bytes.substr(0, len));
  } else {
    len = plat::IsDBCSLeadByte(p[0]) && avail >= 2 ? 2 : 1;
    out = plat::FromAnsi(bytes.substr(0, len));
  }
  return len;
}

BOOL CStdioFile::ReadString(CString& line) {
  ThrowIfClosed();
  SkipByteOrderMark();
  if (m_encoding == Utf16le) {
    std::u16string& units = line.str();
    units.clear();
    bool any = false;
    std::u16string ch;
    while (const std::size_t len = PeekChar(ch)) {
      m_readPos += len;
      any = true;
      if (ch == u"\n") break;
      units += ch;
    }
    return any ? TRUE : FALSE;
  }
  std::string bytes;
  if (!ReadLineBytes(bytes)) {
    line.Empty();
    return FALSE;
  }
  if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
  line = m_encoding == Utf8 ? CString(plat::Utf8ToUtf16(bytes)) : CString::FromAnsi(bytes);
  return TRUE;
}

char16_t* CStdioFile::ReadString(char16_t* buffer, UINT max) {
  ThrowIfClosed();
  if (!buffer || max == 0) throw CInvalidArgException();
  SkipByteOrderMark();
  UINT n = 0;
  bool any = false;
  std::u16string ch;
  while (n + 1 < max) {
    const std::size_t len = PeekChar(ch);
    if (len == 0) break;
    m_readPos += len;
    any = true;
    // A surrogate pair that does not fit is cut rather than left to stall the next call.
    for (std::size_t i = 0; i < ch.size() && n + 1 < max; ++i) buffer[n++] = ch[i];
    if (ch == u"\n") break;
  }
  buffer[n] = 0;
  return any ? buffer : nullptr;
}

UINT CStdioFile::Read(void* buffer, UINT count) {
  ThrowIfClosed();
  m_bomPending = false;
  auto* out = static_cast<char*>(buffer);
  UINT done = 0;
  if (!TranslatesBytes()) {
    while (done < count) {
      const std::size_t avail = m_read.size() - m_readPos;
      if (avail == 0) {
        if (count - done >= kChunk) {  // large reads bypass the buffer
          FlushWrites();
          return done + CFile::Read(out + done, count - done);
        }
        if (Fill(1) == 0) break;
        continue;
      }
      const std::size_t take = std::min<std::size_t>(avail, count - done);
      std::memcpy(out + done, m_read.data() + m_readPos, take);
      m_readPos += take;
      done += UINT(take);
    }
    return done;
  }
  while (done < count) {
    if (Fill(2) == 0) break;
    const char c = m_read[m_readPos++];
    if (c == '\r' && m_readPos < m_read.size() && m_read[m_readPos] == '\n') continue;
    out[done++] = c;
  }
  return done;
}

// ---- writing ----

void CStdioFile::Write(const void* buffer, UINT count) {
  ThrowIfClosed();
  WriteText(static_cast<const char*>(buffer), count);
}

void CStdioFile::WriteString(const char16_t* text) {
  ThrowIfClosed();
  if (!text) throw CInvalidArgException();
  const std::u16string_view view(text);
  if (m_encoding == Utf16le) {
    std::string bytes;
    bytes.reserve(view.size() * 2 + 8);
    for (char16_t unit : view) {
      if (m_text && unit == u'\n') bytes.append("\r\0", 2);
      bytes += char(unit & 0xFF);
      bytes += char(unit >> 8);
    }
    WriteBytes(bytes.data(), bytes.size());
    return;
  }
  const std::string bytes = m_encoding == Utf8 ? plat::Utf16ToUtf8(view) : plat::ToAnsi(view);
  WriteText(bytes.data(), bytes.size());
}

// ---- plat::TextFile ----

namespace plat {

bool TextFile::Open(const CString& path, const char* mode) {
  if (IsOpen()) Close();
  if (!mode) return false;
  UINT access = 0;
  bool plus = false, binary = false;
  const char kind = mode[0];
  for (const char* m = mode + 1; *m; ++m) {
    if (*m == '+') plus = true;
    else if (*m == 'b') binary = true;
    else if (*m != 't') return false;
  }
  switch (kind) {
    case 'r': access = plus ? CFile::modeReadWrite : CFile::modeRead; break;
    case 'w': access = (plus ? CFile::modeReadWrite : CFile::modeWrite) | CFile::modeCreate; break;
    case 'a':
      access = (plus ? CFile::modeReadWrite : CFile::modeWrite) | CFile::modeCreate | CFile::modeNoTruncate;
      break;
    default: return false;
  }
  access |= binary ? CFile::typeBinary : CFile::typeText;
  m_append = kind == 'a';
  m_atEnd = false;
  return m_file.Open(path, access) != FALSE;
}

bool TextFile::Close() {
  if (!IsOpen()) return false;
  try {
    m_file.Close();
    return true;
  } catch (const CException&) {
    return false;
  }
}

bool TextFile::PrepareWrite() {
  if (!IsOpen()) return false;
  // Append mode writes at the end whatever was read or sought before.
  if (m_append && !m_atEnd) {
    m_file.SeekToEnd();
    m_atEnd = true;
  }
  return true;
}

bool TextFile::Puts(std::string_view text) {
  try {
    if (!PrepareWrite()) return false;
    m_file.WriteText(text.data(), text.size());
    return true;
  } catch (const CException&) {
    return false;
  }
}

std::size_t TextFile::Write(const void* buffer, std::size_t size) {
  try {
    if (!PrepareWrite()) return 0;
    m_file.WriteText(static_cast<const char*>(buffer), size);
    return size;
  } catch (const CException&) {
    return 0;
  }
}

char* TextFile::Gets(char* buffer, int size) {
  if (!IsOpen() || !buffer || size <= 0) return nullptr;
  try {
    m_atEnd = false;
    std::string line;
    if (size == 1 || !m_file.ReadLineBytes(line, std::size_t(size - 1))) {
      if (size == 1) buffer[0] = 0;
      return size == 1 ? buffer : nullptr;
    }
    std::memcpy(buffer, line.data(), line.size());
    buffer[line.size()] = 0;
    return buffer;
  } catch (const CException&) {
    return nullptr;
  }
}

bool TextFile::ReadLine(std::string& line) {
  line.clear();
  if (!IsOpen()) return false;
  try {
    m_atEnd = false;
    if (!m_file.ReadLineBytes(line)) return false;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return true;
  } catch (const CException&) {
    return false;
  }
}

std::size_t TextFile::Read(void* buffer, std::size_t size) {
  if (!IsOpen() || !buffer) return 0;
  try {
    m_atEnd = false;
    std::size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    while (done < size) {
      const UINT step = UINT(std::min<std::size_t>(size - done, 1u << 30));
      const UINT got = m_file.Read(out + done, step);
      done += got;
      if (got < step) break;
    }
    return done;
  } catch (const CException&) {
    return 0;
  }
}

bool TextFile::Eof() {
  if (!IsOpen()) return true;
  try {
    return m_file.Fill(1) == 0;
  } catch (const CException&) {
    return true;
  }
}

bool TextFile::Flush() {
  if (!IsOpen()) return false;
  try {
    m_file.Flush();
    return true;
  } catch (const CException&) {
    return false;
  }
}

}  // namespace plat
