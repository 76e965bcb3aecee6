#include "plintor/base/number_texts.h"

#include <cmath>
#include <cstdint>
#include <iterator>

#include "platform/base/codepage.h"
#include "platform/io/resources.h"
#include "plintor/base/numeric.h"
#include "plintor/base/strings.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr int kIdUnitMM = 3813;
constexpr int kIdUnitCM = 3814;
constexpr int kIdUnitMetre = 3815;
constexpr int kIdUnitInch = 3816;
constexpr int kIdCustomPaper = 2041;

// The profile parsers read at most this many characters.
constexpr int kMaxNumberChars = 49;

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// GBK trail bytes; the library's multibyte code page is 936.
bool IsGbkTrailByte(unsigned b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

// A value on a whole step that doubles hold a hair below it must not lose the step when it is truncated.
int TruncateLength(double v) { return TruncToInt(v >= 0 ? v + 1e-9 : v - 1e-9); }

CString FormatLength(double internal, int noBlanks) {
  CString text;
  switch (g_nDisplayUnit) {
    case UNIT_TENTH_MM:
      text.Format(u"%10d", TruncateLength(internal * g_dInternalUnitMM / 0.1));
      break;
    case UNIT_CM:
      text.Format(u"%10.2f", internal * (g_dInternalUnitMM / 10.0));
      break;
    case UNIT_METRE:
      text.Format(u"%10.4f", internal * (g_dInternalUnitMM / 1000.0));
      break;
    case UNIT_INCH:
      text.Format(u"%10.3f", internal * (g_dInternalUnitMM / 25.4));
      break;
    default:
      text.Format(u"%10.1f", internal * g_dInternalUnitMM);
      break;
  }
  if (noBlanks) RemoveBlanks(text);
  return text;
}

}  // namespace

CString& RemoveBlanks(CString& text) {
  std::u16string& s = text.str();
  std::size_t kept = 0;
  for (char16_t c : s)
    if (c != u' ') s[kept++] = c;
  s.resize(kept);
  text.TrimRight();
  return text;
}

CString FormatDoubleText(double x, int decimals) {
  CString text;
  text.Format(u"%20.10f", x);
  RemoveBlanks(text);
  std::u16string& s = text.str();
  if (decimals < 0) {
    // Trailing zeros go, and the point with them once it is bare.
    std::size_t end = s.size();
    while (end > 0 && s[end - 1] == u'0') --end;
    if (end > 0 && s[end - 1] == u'.') --end;
    s.resize(end);
  } else {
    const std::size_t point = s.find(u'.');
    if (point != std::u16string::npos) {
      std::size_t end = point + 1 + std::size_t(decimals);
      if (decimals == 0) end = point;
      if (end < s.size()) s.resize(end);
    }
  }
  text.TrimRight();
  return text;
}

CString FormatLengthText(double internal, int noBlanks) { return FormatLength(internal, noBlanks); }

CString FormatIntLengthText(int internal, int noBlanks) { return FormatLength(double(internal), noBlanks); }

CString FormatDisplayLength(double internal, int noBlanks) {
  CString text = FormatDoubleText(ToDisplayUnit(internal, 1), GetUnitDecimals(g_nDisplayUnit));
  if (noBlanks) RemoveBlanks(text);
  return text;
}

CString GetUnitName(int unit) {
  const plat::Resources& table = plat::Resources::Global();
  switch (unit) {
    case UNIT_TENTH_MM:
      return table.LoadString(kIdUnitMM) + u"/10";
    case UNIT_CM:
      return table.LoadString(kIdUnitCM);
    case UNIT_METRE:
      return table.LoadString(kIdUnitMetre);
    case UNIT_INCH:
      return table.LoadString(kIdUnitInch);
    default:
      return table.LoadString(kIdUnitMM);
  }
}

CString GetDisplayUnitName() { return GetUnitName(g_nDisplayUnit); }

CString GetPaperSizeName(unsigned code) {
  static const char16_t* const kNames[] = {u"A00", u"A0", u"A1", u"A2", u"A3", u"A4"};
  if (code < std::size(kNames)) return CString(kNames[code]);
  if (code == 6) return LoadResStringPart(kIdCustomPaper, 0);
  return CString();
}

int ReadDbcsChar(const CString& text, int& pos, int& ch) {
  const int length = text.GetLength();
  if (length == 0 || pos < 0 || pos >= length) return 0;
  int lead = -1;  // the lead byte read before, if any
  for (int i = pos; i < length && i < pos + 2; ++i) {
    const unsigned b = text.str()[std::size_t(i)] & 0xFFu;
    ch = int(b);
    if (!plat::IsDBCSLeadByte(static_cast<unsigned char>(b), 936)) {
      if (IsGbkTrailByte(b)) {
        ch = int(b) + 256 * (lead < 0 ? 0 : lead);
      } else if (lead >= 0) {
        return 0;
      }
      pos = i;
      return 1;
    }
    if (lead >= 0) {
      ch = int(b) + 256 * lead;
      pos = i;
      return 1;
    }
    lead = int(b);
  }
  return 0;  // a lead byte at the end of the text
}

int ParseLeadingInt(const CString& text, int& value) {
  const std::u16string_view s = text.view().substr(0, kMaxNumberChars);
  std::size_t i = 0;
  const bool negative = !s.empty() && s[0] == u'-';
  if (negative) ++i;
  std::int64_t magnitude = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i) {
    magnitude = magnitude * 10 + (s[i] - u'0');
    if (magnitude > 2147483648LL) magnitude = 2147483648LL;  // beyond every int: clamped below
  }
  std::int64_t v = negative ? -magnitude : magnitude;
  if (v > 2147483647LL) v = 2147483647LL;
  value = int(v);
  return value;
}

double ParseDecimalText(const CString& text, double& value) {
  const std::u16string_view s = text.view().substr(0, kMaxNumberChars);
  std::size_t i = 0;
  const bool negative = !s.empty() && s[0] == u'-';
  if (negative) ++i;
  double v = 0.0;
  for (; i < s.size() && IsDigit(s[i]); ++i) v = v * 10.0 + double(s[i] - u'0');
  std::size_t point = s.find(u'.');
  if (point != std::u16string_view::npos) {
    std::size_t f = point + 1;
    if (f < s.size() && s[f] == u'.') ++f;
    double fraction = 0.0;
    double scale = 1.0;
    for (int digits = 0; digits < 9 && f < s.size() && IsDigit(s[f]); ++digits, ++f) {
      fraction = fraction * 10.0 + double(s[f] - u'0');
      scale *= 10.0;
    }
    v += fraction / scale;
  }
  value = negative ? -v : v;
  return value;
}

}  // namespace plintor
