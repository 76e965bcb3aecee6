#include "kuv/geometry/text/string_utilities.h"

#include <algorithm>
#include <string_view>

#include "platform/base/codepage.h"
#include "platform/base/fsx.h"

namespace kuv {

namespace {

bool StartsWithDrive(std::u16string_view path) {
  if (path.size() < 2 || path[1] != u':') return false;
  const char16_t c = path[0];
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

}  // namespace

void SplitPathComponents(const CString& path, CString& drive, CString& folder, CString& title, CString& extension) {
  const bool hasDrive = StartsWithDrive(path.str());
  drive = hasDrive ? path.Left(2) : CString();
  const plat::PathParts parts = plat::SplitPath(hasDrive ? path.Mid(2) : path);
  folder = parts.folder;
  title = parts.title;
  extension = parts.extension;
}

void AnsiToWideString(const char* text, CString& out) {
  out = text == nullptr ? CString() : CString(plat::FromAnsi(text));
}

void CopyStringToBuffer(const CString& source, char16_t* buffer, int size) {
  if (buffer == nullptr || size < 1) return;
  const int count = std::min(source.GetLength(), size - 1);
  std::copy_n(source.GetString(), count, buffer);
  buffer[count] = u'\0';
}

void SplitString(const CString& text, const CString& delimiter, CStringArray& parts) {
  parts.RemoveAll();
  const std::u16string_view whole = text.str();
  const std::u16string_view mark = delimiter.str();
  if (mark.empty()) {
    if (!whole.empty()) parts.Add(text);
    return;
  }
  std::size_t position = 0;
  while (position < whole.size()) {
    const std::size_t found = whole.find(mark, position);
    if (found == std::u16string_view::npos) {
      parts.Add(CString(whole.substr(position)));
      return;
    }
    if (found != position) parts.Add(CString(whole.substr(position, found - position)));
    position = found + mark.size();
  }
}

}  // namespace kuv
