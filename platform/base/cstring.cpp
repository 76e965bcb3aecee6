// CString members with the class library's clamping and search rules; case mapping without the process locale.
#include "platform/base/cstring.h"

#include <ostream>

#include <algorithm>

#include "platform/base/codepage.h"
#include "platform/base/exceptions.h"

namespace {

// Upper and lower case for the letters the program's texts use: ASCII, Latin-1, Latin Extended-A, basic Greek and
// Cyrillic. Everything else (CJK above all) maps to itself.
char16_t ToLowerUnit(char16_t c) {
  if (c < 0x80) return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
  if (c >= 0xC0 && c <= 0xDE) return c == 0xD7 ? c : char16_t(c + 32);
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F) return c;
    if (c == 0x178) return 0xFF;
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool isUpper = oddUpper ? (c & 1) : !(c & 1);
    return isUpper ? char16_t(c + 1) : c;
  }
  if (c >= 0x391 && c <= 0x3AB) return c == 0x3A2 ? c : char16_t(c + 32);
  switch (c) {
    case 0x386: return 0x3AC;
    case 0x388: return 0x3AD;
    case 0x389: return 0x3AE;
    case 0x38A: return 0x3AF;
    case 0x38C: return 0x3CC;
    case 0x38E: return 0x3CD;
    case 0x38F: return 0x3CE;
    default: break;
  }
  if (c >= 0x410 && c <= 0x42F) return char16_t(c + 32);
  if (c >= 0x400 && c <= 0x40F) return char16_t(c + 80);
  return c;
}

char16_t ToUpperUnit(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
  if (c >= 0xE0 && c <= 0xFE) return c == 0xF7 ? c : char16_t(c - 32);
  if (c == 0xFF) return 0x178;
  if (c >= 0x100 && c <= 0x17F) {
    if (c == 0x130 || c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F || c == 0x178) return c;
    const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool isLower = oddUpper ? !(c & 1) : (c & 1);
    return isLower ? char16_t(c - 1) : c;
  }
  if (c == 0x3C2) return 0x3A3;  // final sigma
  if (c >= 0x3B1 && c <= 0x3CB) return char16_t(c - 32);
  switch (c) {
    case 0x3AC: return 0x386;
    case 0x3AD: return 0x388;
    case 0x3AE: return 0x389;
    case 0x3AF: return 0x38A;
    case 0x3CC: return 0x38C;
    case 0x3CD: return 0x38E;
    case 0x3CE: return 0x38F;
    default: break;
  }
  if (c >= 0x430 && c <= 0x44F) return char16_t(c - 32);
  if (c >= 0x450 && c <= 0x45F) return char16_t(c - 80);
  return c;
}

// The C runtime's white space for trimming: space and \t \n \v \f \r.
bool IsTrimSpace(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

std::u16string_view ViewOf(const char16_t* s) { return s ? std::u16string_view(s) : std::u16string_view(); }

int Sign(int v) { return (v > 0) - (v < 0); }

}  // namespace

CString::CString(const char* utf8) {
  if (utf8) m_s = plat::Utf8ToUtf16(utf8);
}

CString CString::FromUtf8(std::string_view utf8) { return CString(plat::Utf8ToUtf16(utf8)); }

CString CString::FromAnsi(std::string_view bytes, int codePage) { return CString(plat::FromAnsi(bytes, codePage)); }

std::string CString::ToUtf8() const { return plat::Utf16ToUtf8(m_s); }

std::string CString::ToAnsi(int codePage) const { return plat::ToAnsi(m_s, codePage); }

char16_t CString::GetAt(int i) const {
  if (i < 0 || i >= GetLength()) throw CInvalidArgException();
  return m_s[std::size_t(i)];
}

void CString::SetAt(int i, char16_t ch) {
  if (i < 0 || i >= GetLength()) throw CInvalidArgException();
  m_s[std::size_t(i)] = ch;
}

int CString::Compare(const char16_t* s) const { return Sign(view().compare(ViewOf(s))); }

int CString::CompareNoCase(const char16_t* s) const {
  const std::u16string_view other = ViewOf(s);
  const std::size_t n = std::min(m_s.size(), other.size());
  for (std::size_t i = 0; i < n; ++i) {
    const char16_t a = ToLowerUnit(m_s[i]);
    const char16_t b = ToLowerUnit(other[i]);
    if (a != b) return a < b ? -1 : 1;
  }
  return Sign(int(m_s.size() > n) - int(other.size() > n));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  const int length = GetLength();
  if (first < 0) first = 0;
  if (count < 0) count = 0;
  if (first >= length) return {};
  count = std::min(count, length - first);
  return CString(m_s.substr(std::size_t(first), std::size_t(count)));
}

CString CString::Left(int count) const {
  if (count <= 0) return {};
  return CString(m_s.substr(0, std::size_t(std::min(count, GetLength()))));
}

CString CString::Right(int count) const {
  if (count <= 0) return {};
  const int length = GetLength();
  count = std::min(count, length);
  return CString(m_s.substr(std::size_t(length - count)));
}

CString CString::SpanIncluding(const char16_t* set) const {
  const std::size_t n = m_s.find_first_not_of(ViewOf(set));
  return n == std::u16string::npos ? *this : CString(m_s.substr(0, n));
}

CString CString::SpanExcluding(const char16_t* set) const {
  const std::size_t n = m_s.find_first_of(ViewOf(set));
  return n == std::u16string::npos ? *this : CString(m_s.substr(0, n));
}

CString& CString::MakeUpper() {
  for (char16_t& c : m_s) c = ToUpperUnit(c);
  return *this;
}

CString& CString::MakeLower() {
  for (char16_t& c : m_s) c = ToLowerUnit(c);
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(m_s.begin(), m_s.end());
  return *this;
}

int CString::Replace(char16_t oldCh, char16_t newCh) {
  if (oldCh == newCh) return 0;
  int count = 0;
  for (char16_t& c : m_s) {
    if (c == oldCh) {
      c = newCh;
      ++count;
    }
  }
  return count;
}

int CString::Replace(const char16_t* oldText, const char16_t* newText) {
  const std::u16string_view from = ViewOf(oldText);
  const std::u16string_view to = ViewOf(newText);
  if (from.empty()) return 0;
  std::size_t pos = m_s.find(from);
  if (pos == std::u16string::npos) return 0;
  // One pass into a new string: repeated in-place replaces would be quadratic on long texts.
  std::u16string result;
  result.reserve(m_s.size());
  std::size_t done = 0;
  int count = 0;
  while (pos != std::u16string::npos) {
    result.append(m_s, done, pos - done);
    result.append(to);
    done = pos + from.size();
    ++count;
    pos = m_s.find(from, done);
  }
  result.append(m_s, done, std::u16string::npos);
  m_s.swap(result);
  return count;
}

int CString::Remove(char16_t ch) {
  const auto newEnd = std::remove(m_s.begin(), m_s.end(), ch);
  const int count = int(m_s.end() - newEnd);
  m_s.erase(newEnd, m_s.end());
  return count;
}

int CString::Insert(int index, char16_t ch) {
  index = std::clamp(index, 0, GetLength());
  m_s.insert(std::size_t(index), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const char16_t* s) {
  index = std::clamp(index, 0, GetLength());
  m_s.insert(std::size_t(index), ViewOf(s));
  return GetLength();
}

int CString::Delete(int index, int count) {
  const int length = GetLength();
  if (index < 0) index = 0;
  if (count > 0 && index < length) m_s.erase(std::size_t(index), std::size_t(std::min(count, length - index)));
  return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char16_t target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(const char16_t* targets) { return TrimRight(targets).TrimLeft(targets); }

CString& CString::TrimLeft() {
  const auto first = std::find_if_not(m_s.begin(), m_s.end(), IsTrimSpace);
  m_s.erase(m_s.begin(), first);
  return *this;
}

CString& CString::TrimLeft(char16_t target) {
  const auto first = std::find_if(m_s.begin(), m_s.end(), [target](char16_t c) { return c != target; });
  m_s.erase(m_s.begin(), first);
  return *this;
}

CString& CString::TrimLeft(const char16_t* targets) {
  const std::u16string_view set = ViewOf(targets);
  if (set.empty()) return *this;
  m_s.erase(0, std::min(m_s.find_first_not_of(set), m_s.size()));
  return *this;
}

CString& CString::TrimRight() {
  const auto last = std::find_if_not(m_s.rbegin(), m_s.rend(), IsTrimSpace);
  m_s.erase(last.base(), m_s.end());
  return *this;
}

CString& CString::TrimRight(char16_t target) {
  const auto last = std::find_if(m_s.rbegin(), m_s.rend(), [target](char16_t c) { return c != target; });
  m_s.erase(last.base(), m_s.end());
  return *this;
}

CString& CString::TrimRight(const char16_t* targets) {
  const std::u16string_view set = ViewOf(targets);
  if (set.empty()) return *this;
  const std::size_t keep = m_s.find_last_not_of(set);
  m_s.erase(keep == std::u16string::npos ? 0 : keep + 1);
  return *this;
}

int CString::Find(char16_t ch, int start) const {
  if (start < 0 || start >= GetLength()) return -1;
  const std::size_t pos = m_s.find(ch, std::size_t(start));
  return pos == std::u16string::npos ? -1 : int(pos);
}

int CString::Find(const char16_t* sub, int start) const {
  if (start < 0 || start > GetLength()) return -1;
  const std::size_t pos = m_s.find(ViewOf(sub), std::size_t(start));
  return pos == std::u16string::npos ? -1 : int(pos);
}

int CString::ReverseFind(char16_t ch) const {
  const std::size_t pos = m_s.rfind(ch);
  return pos == std::u16string::npos ? -1 : int(pos);
}

int CString::FindOneOf(const char16_t* set) const {
  const std::u16string_view chars = ViewOf(set);
  if (chars.empty()) return -1;
  const std::size_t pos = m_s.find_first_of(chars);
  return pos == std::u16string::npos ? -1 : int(pos);
}

CString CString::Tokenize(const char16_t* tokens, int& start) const {
  if (start < 0) throw CInvalidArgException();
  const int length = GetLength();
  const std::u16string_view set = ViewOf(tokens);
  if (start < length && set.empty()) {
    // The class library returned the rest without moving `start`, which loops forever; end the walk instead.
    CString rest = Mid(start);
    start = length;
    return rest;
  }
  if (start < length) {
    const std::size_t from = m_s.find_first_not_of(set, std::size_t(start));
    if (from != std::u16string::npos) {
      std::size_t until = m_s.find_first_of(set, from);
      if (until == std::u16string::npos) until = m_s.size();
      start = int(until) + 1;
      return CString(m_s.substr(from, until - from));
    }
  }
  start = -1;
  return {};
}

char16_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) m_s.resize(std::size_t(minLength));
  return m_s.data();
}

char16_t* CString::GetBufferSetLength(int length) {
  m_s.resize(std::size_t(std::max(length, 0)));
  return m_s.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    const std::size_t nul = m_s.find(char16_t(0));
    if (nul != std::u16string::npos) m_s.resize(nul);
  } else if (std::size_t(newLength) < m_s.size()) {
    m_s.resize(std::size_t(newLength));
  }
}

namespace plat {

FormatArg MakeFormatArg(const CString& s) {
  FormatArg a{};
  a.kind = FormatArg::Kind::WideString;
  a.ws = s.GetString();
  a.wsLen = std::size_t(s.GetLength());
  return a;
}

}  // namespace plat

std::ostream& operator<<(std::ostream& out, const CString& s) { return out << s.ToUtf8(); }
