// CString: the class library's string, UTF-16 inside. Lengths and indices count UTF-16 units, as the Parts do.
// Narrow `const char*` text given to it is UTF-8 (our sources); the ANSI code page goes through FromAnsi/ToAnsi.
#pragma once

#include <compare>
#include <functional>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/base/format.h"
#include "platform/base/types.h"

class CString {
 public:
  CString() = default;
  CString(const char16_t* s) : m_s(s ? s : u"") {}
  CString(const char16_t* s, int len) : m_s(s ? std::u16string(s, std::size_t(len < 0 ? 0 : len)) : std::u16string()) {}
  CString(char16_t ch, int repeat = 1) : m_s(std::size_t(repeat < 0 ? 0 : repeat), ch) {}
  CString(std::u16string s) : m_s(std::move(s)) {}
  CString(std::u16string_view s) : m_s(s) {}
  CString(const char* utf8);  // UTF-8
  CString(const std::string& utf8) : CString(utf8.c_str()) {}

  static CString FromUtf8(std::string_view utf8);
  static CString FromAnsi(std::string_view bytes, int codePage = 0);
  std::string ToUtf8() const;
  std::string ToAnsi(int codePage = 0) const;

  int GetLength() const { return int(m_s.size()); }
  bool IsEmpty() const { return m_s.empty(); }
  void Empty() { m_s.clear(); }
  char16_t GetAt(int i) const;  // out of range: CInvalidArgException
  void SetAt(int i, char16_t ch);
  char16_t operator[](int i) const { return GetAt(i); }
  const char16_t* GetString() const { return m_s.c_str(); }
  operator const char16_t*() const { return m_s.c_str(); }
  const std::u16string& str() const { return m_s; }
  std::u16string& str() { return m_s; }
  std::u16string_view view() const { return m_s; }

  CString& operator=(const char16_t* s) { m_s = s ? s : u""; return *this; }
  CString& operator=(char16_t ch) { m_s.assign(1, ch); return *this; }
  CString& operator=(const char* utf8) { return *this = CString(utf8); }
  CString& operator+=(const CString& s) { m_s += s.m_s; return *this; }
  CString& operator+=(const char16_t* s) { if (s) m_s += s; return *this; }
  CString& operator+=(char16_t ch) { m_s += ch; return *this; }
  CString& operator+=(const char* utf8) { return *this += CString(utf8); }
  void Append(const CString& s) { m_s += s.m_s; }
  void Append(const char16_t* s, int len) { if (s && len > 0) m_s.append(s, std::size_t(len)); }
  void AppendChar(char16_t ch) { m_s += ch; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.m_s + b.m_s); }
  friend CString operator+(const CString& a, const char16_t* b) { CString r(a); r += b; return r; }
  friend CString operator+(const char16_t* a, const CString& b) { CString r(a); r += b; return r; }
  friend CString operator+(const CString& a, char16_t b) { CString r(a); r += b; return r; }
  friend CString operator+(char16_t a, const CString& b) { CString r(a); r += b; return r; }

  // Exact overloads for literals keep `s == u"x"`, `u"x" < s` from also matching the built-in pointer comparisons
  // through the conversion to const char16_t*; C++20 derives the reversed and != forms.
  friend bool operator==(const CString& a, const CString& b) { return a.m_s == b.m_s; }
  friend bool operator==(const CString& a, const char16_t* b) { return a.m_s == (b ? b : u""); }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.m_s <=> b.m_s; }
  friend std::strong_ordering operator<=>(const CString& a, const char16_t* b) {
    return a.m_s <=> std::u16string_view(b ? b : u"");
  }

  // Ordinal comparison (<0, 0, >0); CompareNoCase folds case as the system's case mapping does.
  int Compare(const char16_t* s) const;
  int CompareNoCase(const char16_t* s) const;
  int Collate(const char16_t* s) const { return Compare(s); }
  int CollateNoCase(const char16_t* s) const { return CompareNoCase(s); }

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const char16_t* set) const;
  CString SpanExcluding(const char16_t* set) const;

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();
  int Replace(char16_t oldCh, char16_t newCh);
  int Replace(const char16_t* oldText, const char16_t* newText);
  int Remove(char16_t ch);
  int Insert(int index, char16_t ch);
  int Insert(int index, const char16_t* s);
  int Delete(int index, int count = 1);

  CString& Trim();
  CString& Trim(char16_t target);
  CString& Trim(const char16_t* targets);
  CString& TrimLeft();
  CString& TrimLeft(char16_t target);
  CString& TrimLeft(const char16_t* targets);
  CString& TrimRight();
  CString& TrimRight(char16_t target);
  CString& TrimRight(const char16_t* targets);

  int Find(char16_t ch, int start = 0) const;
  int Find(const char16_t* sub, int start = 0) const;
  int ReverseFind(char16_t ch) const;
  int FindOneOf(const char16_t* set) const;
  // Next token after `start` delimited by any of `tokens`; empty and start = -1 at the end.
  CString Tokenize(const char16_t* tokens, int& start) const;

  template <class... A>
  void Format(const char16_t* format, const A&... args) {
    const plat::FormatArg list[] = {plat::MakeFormatArg(args)..., plat::FormatArg{}};
    m_s = plat::FormatW(format ? format : u"", std::span<const plat::FormatArg>(list, sizeof...(A)));
  }
  template <class... A>
  void AppendFormat(const char16_t* format, const A&... args) {
    const plat::FormatArg list[] = {plat::MakeFormatArg(args)..., plat::FormatArg{}};
    m_s += plat::FormatW(format ? format : u"", std::span<const plat::FormatArg>(list, sizeof...(A)));
  }

  // A writable buffer of at least minLength units plus a terminator; ReleaseBuffer(-1) takes the length up to the
  // first NUL.
  char16_t* GetBuffer(int minLength = 0);
  char16_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);
  void Preallocate(int length) { m_s.reserve(std::size_t(length < 0 ? 0 : length)); }

  // Loads string `id` of the active resource tables (defined by platform/io's resources).
  BOOL LoadString(UINT id);

 private:
  std::u16string m_s;
};

// Writes the text as UTF-8 (test failure messages, logs).
std::ostream& operator<<(std::ostream& out, const CString& s);

template <>
struct std::hash<CString> {
  std::size_t operator()(const CString& s) const noexcept { return std::hash<std::u16string>()(s.str()); }
};

// Length of a NUL-terminated UTF-16 string (the wide strlen).
inline int u16len(const char16_t* s) {
  if (!s) return 0;
  const char16_t* p = s;
  while (*p) ++p;
  return int(p - s);
}
