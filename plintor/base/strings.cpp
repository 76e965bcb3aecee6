#include "plintor/base/strings.h"

#include <utility>

#include "platform/base/string_collections.h"
#include "platform/io/resources.h"

namespace plintor {

BYTE g_bLibraryBuild = 1;

namespace {

// The string table entry, or null when the table lacks it.
const char16_t* FindText(int id) {
  if (id < 0) return nullptr;
  return plat::Resources::Global().FindString(static_cast<UINT>(id));
}

}  // namespace

CString LoadResStringPart(int id, int part) {
  if (g_bLibraryBuild) return CString();
  CString text(FindText(id));
  const int newline = text.Find(u'\n');
  if (newline < 0) return text;
  if (part == 1) return text.Left(newline);
  if (part == 2) return text.Mid(newline + 1);
  return text;
}

int FormatResString1(CString& text, int id) {
  if (g_bLibraryBuild) return 0;
  const char16_t* loaded = FindText(id);
  if (!loaded) return 0;
  CString result(loaded);
  result.Replace(u"%1", text.GetString());
  text = std::move(result);
  return 1;
}

void StripTabSuffix(CString& text) {
  const int tab = text.Find(u'\t');
  if (tab >= 0) text = text.Left(tab);
}

void StripAccelerator(CString& text) {
  const int amp = text.Find(u'&');
  if (amp < 0) return;
  const std::u16string& s = text.str();
  // The nearest '(' before the mark and the first ')' after it widen the cut to the bracketed mnemonic.
  int first = amp;
  for (int i = amp - 1; i >= 0; --i) {
    if (s[std::size_t(i)] == u'(') {
      first = i;
      break;
    }
  }
  int last = amp;
  const int close = text.Find(u')', amp + 1);
  if (close >= 0) last = close;
  text.Delete(first, last - first + 1);
}

void SortStringsNoCase(CStringArray& texts) {
  const INT_PTR count = texts.GetSize();
  for (INT_PTR i = 0; i + 1 < count; ++i) {
    INT_PTR smallest = i;
    for (INT_PTR j = i + 1; j < count; ++j) {
      if (texts[j].CompareNoCase(texts[smallest].GetString()) < 0) smallest = j;
    }
    if (smallest != i) std::swap(texts[i], texts[smallest]);
  }
}

}  // namespace plintor
