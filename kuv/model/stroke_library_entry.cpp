#include "kuv/model/stroke_library_entry.h"

namespace kuv {
namespace {

void ClearOutlines(CArray<tagFontObject*, tagFontObject*>& outlines) {
  for (INT_PTR i = 0; i < outlines.GetSize(); ++i) delete outlines.GetAt(i);
  outlines.RemoveAll();
}

}  // namespace

void ClearStrokeLibEntry(tagStrokeLibEntry* entry) {
  if (entry == nullptr) return;
  ClearOutlines(entry->FirstOutlines);
  ClearOutlines(entry->SecondOutlines);
}

}  // namespace kuv
