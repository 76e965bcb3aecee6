#include "kuv/resources/rhinestone_library.h"

#include "kuv/resources/library_entries.h"
#include "kuv/resources/library_index.h"

namespace kuv {
namespace {

LibraryIndex RhinestoneIndex(const CString& indexName) { return LibraryIndex(u"Rhinestone", indexName); }

}  // namespace

int CreateRhinestoneIndex(const CString& indexName) { return CreateLibraryIndex(RhinestoneIndex(indexName), -1); }

int ListRhinestones(const CString& indexName, CStringList& names) {
  return ListLibraryEntries(RhinestoneIndex(indexName), names, true);
}

int AddRhinestone(const CString& indexName, const CString& name, INT length, const BYTE* data) {
  static constexpr NumberedEntryRules kRules{u"Rhinestone%d.ksf", true, true, false, -2};
  return AddNumberedEntry(RhinestoneIndex(indexName), kRules, name, length, data);
}

int ReadRhinestone(const CString& indexName, const CString& name, BYTE*& buffer, INT& length) {
  return ReadLibraryEntry(RhinestoneIndex(indexName), name, SlotOrder::Upward, buffer, length);
}

}  // namespace kuv
