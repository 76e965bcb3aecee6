#include "kuv/resources/cross_stitch_library.h"

#include "kuv/resources/library_entries.h"
#include "kuv/resources/library_index.h"

namespace kuv {
namespace {

LibraryIndex CrossIndex(const CString& indexName) { return LibraryIndex(u"Cross", indexName); }

}  // namespace

int CreateCrossIndex(const CString& indexName) { return CreateLibraryIndex(CrossIndex(indexName), -2); }

int ListCrossPatterns(const CString& indexName, CStringList& names) {
  return ListLibraryEntries(CrossIndex(indexName), names);
}

int AddCrossPattern(const CString& indexName, const CString& name, INT length, const BYTE* data) {
  if (CreateCrossIndex(indexName) == -2) return -2;
  static constexpr NumberedEntryRules kRules{u"%d.crs", false, true, true, -1};
  return AddNumberedEntry(CrossIndex(indexName), kRules, name, length, data);
}

int ReadCrossPattern(const CString& indexName, const CString& name, BYTE*& buffer, INT& length) {
  return ReadLibraryEntry(CrossIndex(indexName), name, SlotOrder::Downward, buffer, length);
}

int SetCrossCurName(const CString& name) { return SetLibraryCurName(CrossIndex(u"Cross"), name, -1); }

int GetCrossCurName(CString& name) { return GetLibraryCurName(CrossIndex(u"Cross"), name); }

}  // namespace kuv
