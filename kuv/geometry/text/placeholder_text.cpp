#include "kuv/geometry/text/placeholder_text.h"

namespace kuv {

namespace {

template <class Value>
CString Formatted(const CString& placeholder, const Value& value) {
  CString out;
  out.Format(placeholder.GetString(), value);
  return out;
}

// `text` with the placeholder at `at` replaced by the value, every other character kept.
template <class Value>
CString ReplacedAt(const CString& text, int at, const CString& placeholder, const Value& value) {
  return text.Left(at) + Formatted(placeholder, value) + text.Mid(at + placeholder.GetLength());
}

// The rest after the first placeholder: its own placeholder, else everything from its first '%', takes the value.
template <class Value>
CString FillRest(const CString& rest, const CString& placeholder, const Value& value) {
  const int at = rest.Find(placeholder.GetString());
  if (at >= 0) return ReplacedAt(rest, at, placeholder, value);
  const int percent = rest.Find(u'%');
  if (percent >= 0) return rest.Left(percent) + Formatted(placeholder, value);
  return rest;
}

template <class Value>
void FormatTwo(CString& text, const Value& first, const Value& second, const CString& placeholder) {
  if (placeholder.GetLength() == 0) return;
  const int at = text.Find(placeholder.GetString());
  if (at < 0) return;
  const int restStart = at + placeholder.GetLength();
  const CString head = ReplacedAt(text.Left(restStart), at, placeholder, first);
  text = head + FillRest(text.Mid(restStart), placeholder, second);
}

}  // namespace

void FormatTextTwoReals(CString& text, float first, float second, const CString& placeholder) {
  FormatTwo(text, double(first), double(second), placeholder);
}

void FormatTextTwoInts(CString& text, INT first, INT second, const CString& placeholder) {
  FormatTwo(text, first, second, placeholder);
}

void FormatTextOneInt(CString& text, INT value, const CString& placeholder) {
  if (placeholder.GetLength() > 0) {
    const int at = text.Find(placeholder.GetString());
    if (at >= 0) {
      text = ReplacedAt(text, at, placeholder, value);
      return;
    }
  }
  const int percent = text.Find(u'%');
  if (percent >= 0) text = text.Left(percent) + Formatted(placeholder, value);
}

}  // namespace kuv
