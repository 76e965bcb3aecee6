#include "kuv/resources/lang.h"

#include <algorithm>
#include <string_view>

namespace kuv {

namespace {

constexpr std::size_t kMaxTextLength = 1023;  // the shared buffer holds 1024 units with the terminator

}  // namespace

CString GetLangText(INT id) {
  const TCHAR* text = GetLangString(UINT(id));
  if (text == nullptr) return CString();
  const std::u16string_view view(text);
  return CString(view.substr(0, std::min(view.size(), kMaxTextLength)));
}

}  // namespace kuv
