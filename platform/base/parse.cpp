// Number parsing for UTF-16 and narrow text. Floating text is checked against the runtime's grammar here and then
// converted by strtod_l under a "C" locale, which rounds correctly and knows nothing of the process locale.
#include "platform/base/parse.h"

#include <locale.h>
#include <stdlib.h>

#include <climits>
#include <string>

namespace {

template <class CharT>
bool IsSpace(CharT c) {
  return c == CharT(' ') || (c >= CharT('\t') && c <= CharT('\r'));
}

template <class CharT>
bool IsDigit(CharT c) {
  return c >= CharT('0') && c <= CharT('9');
}

template <class CharT>
int DigitValue(CharT c) {
  if (c >= CharT('0') && c <= CharT('9')) return int(c - CharT('0'));
  if (c >= CharT('a') && c <= CharT('z')) return int(c - CharT('a')) + 10;
  if (c >= CharT('A') && c <= CharT('Z')) return int(c - CharT('A')) + 10;
  return 99;
}

// Parses an integer in [minValue, maxValue], clamping beyond them; `end` gets the first unused character.
template <class CharT>
std::int64_t ParseInteger(const CharT* s, const CharT** end, int base, std::int64_t minValue, std::int64_t maxValue) {
  if (end) *end = s;
  if (!s || base < 0 || base == 1 || base > 36) return 0;
  const CharT* p = s;
  while (IsSpace(*p)) ++p;
  bool negative = false;
  if (*p == CharT('+') || *p == CharT('-')) negative = *p++ == CharT('-');
  const bool hexPrefix = p[0] == CharT('0') && (p[1] == CharT('x') || p[1] == CharT('X')) && DigitValue(p[2]) < 16;
  if (base == 0) base = hexPrefix ? 16 : p[0] == CharT('0') ? 8 : 10;
  if (base == 16 && hexPrefix) p += 2;
  const std::uint64_t limit = negative ? std::uint64_t(0) - std::uint64_t(minValue) : std::uint64_t(maxValue);
  std::uint64_t value = 0;
  bool any = false;
  bool overflow = false;
  for (int d; (d = DigitValue(*p)) < base; ++p) {
    any = true;
    if (!overflow) {
      if (value > (limit - std::uint64_t(d)) / std::uint64_t(base)) overflow = true;
      else value = value * std::uint64_t(base) + std::uint64_t(d);
    }
  }
  if (!any) return 0;
  if (end) *end = p;
  if (overflow) return negative ? minValue : maxValue;
  return negative ? std::int64_t(0 - value) : std::int64_t(value);
}

locale_t CLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
  return locale;
}

template <class CharT>
double ParseDouble(const CharT* s, const CharT** end) {
  if (end) *end = s;
  if (!s) return 0;
  const CharT* p = s;
  while (IsSpace(*p)) ++p;
  std::string text;
  if (*p == CharT('+') || *p == CharT('-')) text += char(*p++);
  bool any = false;
  for (; IsDigit(*p); ++p, any = true) text += char(*p);
  if (*p == CharT('.')) {
    text += '.';
    for (++p; IsDigit(*p); ++p, any = true) text += char(*p);
  }
  if (!any) return 0;
  // An exponent counts only with at least one digit: "1e" and "1e+" stop before the 'e'.
  if (*p == CharT('e') || *p == CharT('E')) {
    const CharT* q = p + 1;
    if (*q == CharT('+') || *q == CharT('-')) ++q;
    if (IsDigit(*q)) {
      text += 'e';
      for (++p; p < q; ++p) text += char(*p);
      for (; IsDigit(*p); ++p) text += char(*p);
    }
  }
  if (end) *end = p;
  return strtod_l(text.c_str(), nullptr, CLocale());
}

}  // namespace

int _wtoi(const char16_t* s) { return int(ParseInteger<char16_t>(s, nullptr, 10, INT_MIN, INT_MAX)); }

LONG _wtol(const char16_t* s) { return LONG(ParseInteger<char16_t>(s, nullptr, 10, INT32_MIN, INT32_MAX)); }

std::int64_t _wtoi64(const char16_t* s) { return ParseInteger<char16_t>(s, nullptr, 10, INT64_MIN, INT64_MAX); }

double _wtof(const char16_t* s) { return ParseDouble<char16_t>(s, nullptr); }

double wcstod(const char16_t* s, char16_t** end) {
  const char16_t* stop = s;
  const double v = ParseDouble(s, &stop);
  if (end) *end = const_cast<char16_t*>(stop);
  return v;
}

LONG wcstol(const char16_t* s, char16_t** end, int base) {
  const char16_t* stop = s;
  const LONG v = LONG(ParseInteger(s, &stop, base, INT32_MIN, INT32_MAX));
  if (end) *end = const_cast<char16_t*>(stop);
  return v;
}

namespace plat {

int AtoI(const char* s) { return int(ParseInteger<char>(s, nullptr, 10, INT_MIN, INT_MAX)); }

double AtoF(const char* s) { return ParseDouble<char>(s, nullptr); }

double StrToD(const char* s, char** end) {
  const char* stop = s;
  const double v = ParseDouble(s, &stop);
  if (end) *end = const_cast<char*>(stop);
  return v;
}

}  // namespace plat
