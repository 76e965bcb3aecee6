#include "kuv/cad/dxf_text_source.h"

#include <algorithm>

#include "platform/base/codepage.h"

namespace kuv {

namespace {

constexpr std::size_t kChunkBytes = 1 << 16;
constexpr std::size_t kWholeLineMax = 2047;  // a 2048-unit buffer and its terminator
constexpr std::size_t kSplitLineMax = 2048;

}  // namespace

bool DxfTextSource::Open(const CString& path) {
  Close();
  return m_file.Open(path, "r");
}

void DxfTextSource::Close() {
  if (m_file.IsOpen()) m_file.Close();
  m_bytes.clear();
  m_text.clear();
  m_pos = 0;
  m_fileDone = false;
  m_atEnd = false;
}

bool DxfTextSource::DecodeMore() {
  if (m_pos == m_text.size()) {
    m_text.clear();
    m_pos = 0;
  }
  for (;;) {
    if (!m_fileDone) {
      const std::size_t old = m_bytes.size();
      m_bytes.resize(old + kChunkBytes);
      const std::size_t got = m_file.IsOpen() ? m_file.Read(m_bytes.data() + old, kChunkBytes) : 0;
      m_bytes.resize(old + got);
      if (got == 0) m_fileDone = true;
    }
    std::size_t cut = m_bytes.size();
    if (!m_fileDone) {
      const std::size_t lineEnd = m_bytes.find_last_of("\r\n");
      if (lineEnd == std::string::npos) continue;
      cut = lineEnd + 1;
    }
    if (cut == 0) return false;
    m_text += plat::FromAnsi(std::string_view(m_bytes.data(), cut));
    m_bytes.erase(0, cut);
    return true;
  }
}

bool DxfTextSource::ProbeLineFeed(int count) {
  while (m_text.size() - m_pos < std::size_t(count) && DecodeMore()) {
  }
  const std::size_t end = std::min(m_text.size(), m_pos + std::size_t(count));
  for (std::size_t i = m_pos; i < end; ++i) {
    if (m_text[i] == u'\n') return true;
  }
  return false;
}

int DxfTextSource::GetChar() {
  if (m_pos == m_text.size() && !DecodeMore()) {
    m_atEnd = true;
    return -1;
  }
  return m_text[m_pos++];
}

CString DxfTextSource::ReadLine(bool wholeLines) {
  std::u16string line;
  if (wholeLines) {
    while (line.size() < kWholeLineMax) {
      const int c = GetChar();
      if (c < 0) break;
      line += char16_t(c);
      if (c == u'\n') break;
    }
  } else {
    for (;;) {
      const int c = GetChar();
      if (c < 0) break;
      if (c == u'\r' || c == u'\n') {
        if (line.empty()) continue;
        break;
      }
      line += char16_t(c);
      if (line.size() >= kSplitLineMax) break;
    }
  }
  CString text(std::move(line));
  text.Trim();
  return text;
}

}  // namespace kuv
