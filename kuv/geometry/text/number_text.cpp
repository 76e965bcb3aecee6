#include "kuv/geometry/text/number_text.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/parse.h"

namespace kuv {

namespace {

constexpr int kMaxCharacters = 49;
constexpr int kMaxFractionDigits = 9;

bool IsAcceptedDigit(char16_t c) { return c >= u'0' && c <= u':'; }

// The leading run of accepted digits of text[first, end), at most `limit` characters.
CString DigitRun(const CString& text, int first, int end, int limit) {
  int last = first;
  while (last < end && last - first < limit && IsAcceptedDigit(text[last])) ++last;
  return text.Mid(first, last - first);
}

double ParseDecimal(CString& text) {
  const int n = std::min(text.GetLength(), kMaxCharacters);
  const bool negative = n > 0 && text[0] == u'-';
  if (negative) text.Delete(0);
  const int end = std::min(text.GetLength(), n);
  double value = _wtoi(DigitRun(text, 0, end, kMaxCharacters).GetString());
  const int point = text.Find(u'.');
  if (point >= 0 && n - point - 1 > 0) {
    CString fraction = text.Mid(point + 1, n - point - 1);
    if (fraction.GetLength() > 0 && fraction[0] == u'.') fraction.Delete(0);
    const CString digits = DigitRun(fraction, 0, fraction.GetLength(), kMaxFractionDigits);
    double part = _wtoi(digits.GetString());
    for (int i = 0; i < digits.GetLength(); ++i) part /= 10;
    value += part;
  }
  return negative ? -value : value;
}

}  // namespace

INT ParseSignedNumberText(const CString& text, INT& value) {
  value = 0;
  if (text.GetLength() == 0) return value;
  const bool negative = text[0] == u'-';
  const int first = negative ? 1 : 0;
  const int end = std::min(text.GetLength(), kMaxCharacters);
  const INT magnitude = _wtoi(DigitRun(text, first, end, kMaxCharacters).GetString());
  value = negative ? -std::abs(magnitude) : magnitude;
  return value;
}

void ParseSignedNumberTextTo(const CString& text, INT& value) { ParseSignedNumberText(text, value); }

void ParseDecimalText(CString& text, double& value) { value = ParseDecimal(text); }

void ParseDecimalTextToFloat(CString& text, float& value) { value = float(ParseDecimal(text)); }

}  // namespace kuv
