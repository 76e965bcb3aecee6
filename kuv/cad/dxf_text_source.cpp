#include "kuv/cad/dxf_text_source.h"

#include <algorithm>

#include "platform/base/codepage.h"

namespace kuv {

namespace {

constexpr std::size_t kChunkBytes = 1 << 16;
constexpr std::size_t kWholeLineMax = 2047;  // a 2048-unit buffer and its terminator
constexpr std::size_t kSplitLineMax = 2048;
constexpr std::size_t kLongLineBytes = 1 << 20;
constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

std::u16string DecodeDxfUnicodeEscapes(std::u16string text) {
  std::size_t at = text.find(u"\\U+");
  if (at == std::u16string::npos) return text;
  std::u16string out;
  out.reserve(text.size());
  std::size_t from = 0;
  for (; at != std::u16string::npos; at = text.find(u"\\U+", at + 1)) {
    if (at < from || at + 7 > text.size()) continue;
    int code = 0;
    for (std::size_t i = at + 3; i < at + 7 && code >= 0; ++i) {
      const int digit = HexDigit(text[i]);
      code = digit < 0 ? -1 : code * 16 + digit;
    }
    if (code < 0) continue;
    out.append(text, from, at - from);
    out += char16_t(code);
    from = at + 7;
  }
  out.append(text, from, std::u16string::npos);
  return out;
}

bool DxfTextSource::Open(const CString& path) {
  Close();
  return m_file.Open(path, "r");
}

void DxfTextSource::Close() {
  if (m_file.IsOpen()) m_file.Close();
  m_bytes.clear();
  m_pos = 0;
  m_rest.clear();
  m_fileDone = false;
  m_atEnd = false;
  m_started = false;
  m_codePage = 0;
  m_lineNumber = 0;
}

bool DxfTextSource::ReadMore() {
  if (m_fileDone) return false;
  m_bytes.erase(0, m_pos);
  m_pos = 0;
  const std::size_t old = m_bytes.size();
  m_bytes.resize(old + kChunkBytes);
  const std::size_t got = m_file.IsOpen() ? m_file.Read(m_bytes.data() + old, kChunkBytes) : 0;
  m_bytes.resize(old + got);
  if (got == 0) m_fileDone = true;
  if (!m_started && m_bytes.size() >= 3) {
    m_started = true;
    if (m_bytes.compare(0, 3, kUtf8Mark) == 0) m_pos = 3;
  }
  return got != 0;
}

bool DxfTextSource::ProbeLineFeed(int count) {
  while (m_bytes.size() - m_pos < std::size_t(count) && ReadMore()) {
  }
  const std::size_t end = std::min(m_bytes.size(), m_pos + std::size_t(count));
  return std::find(m_bytes.begin() + std::ptrdiff_t(m_pos), m_bytes.begin() + std::ptrdiff_t(end), '\n') !=
         m_bytes.begin() + std::ptrdiff_t(end);
}

CString DxfTextSource::ReadLine(bool wholeLines) {
  ++m_lineNumber;
  std::u16string line;
  if (!m_rest.empty()) {
    line.swap(m_rest);
  } else {
    // Every read moves the buffer, so the line end is looked for afresh after it. A CR at the end of the buffer
    // may be the first half of CR LF. A line without an end is taken in pieces, which the split below cuts up.
    std::size_t end = std::string::npos;
    for (;;) {
      end = m_bytes.find_first_of("\r\n", m_pos);
      const bool complete = end != std::string::npos && (m_bytes[end] == '\n' || end + 1 < m_bytes.size());
      if (complete || m_bytes.size() - m_pos >= kLongLineBytes) break;
      if (!ReadMore()) {
        end = m_bytes.find_first_of("\r\n", m_pos);
        if (end == std::string::npos) m_atEnd = true;
        break;
      }
    }
    const std::size_t stop = end == std::string::npos ? std::min(m_bytes.size(), m_pos + kLongLineBytes) : end;
    line = DecodeDxfUnicodeEscapes(plat::FromAnsi(std::string_view(m_bytes).substr(m_pos, stop - m_pos), m_codePage));
    m_pos = stop;
    if (end != std::string::npos) {
      m_pos = end + 1;
      if (m_bytes[end] == '\r' && m_pos < m_bytes.size() && m_bytes[m_pos] == '\n') ++m_pos;
    }
  }
  const std::size_t limit = wholeLines ? kWholeLineMax : kSplitLineMax;
  if (line.size() > limit) {
    m_rest = line.substr(limit);
    line.resize(limit);
  }
  CString text(std::move(line));
  text.Trim();
  return text;
}

}  // namespace kuv
