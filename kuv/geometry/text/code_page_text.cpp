#include "kuv/geometry/text/code_page_text.h"

#include <algorithm>
#include <string>

#include "platform/base/codepage.h"

namespace kuv {

namespace {

constexpr int kChineseCodePage = 936;

// A new array holding the text and its terminator.
template <class Char>
Char* CopyOut(const std::basic_string<Char>& text) {
  Char* out = new Char[text.size() + 1];
  std::copy(text.begin(), text.end(), out);
  out[text.size()] = Char(0);
  return out;
}

}  // namespace

char16_t* GbkTextToWide(const char* text) {
  return CopyOut(plat::FromAnsi(text != nullptr ? text : "", kChineseCodePage));
}

char* WideTextToGbk(const char16_t* text) {
  return CopyOut(plat::ToAnsi(text != nullptr ? text : u"", kChineseCodePage));
}

}  // namespace kuv
