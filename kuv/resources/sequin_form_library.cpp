#include "kuv/resources/sequin_form_library.h"

#include "kuv/resources/library_entries.h"
#include "kuv/resources/library_index.h"

namespace kuv {
namespace {

constexpr const char16_t* kDataFile = u"Sequin%d.sqf";

LibraryIndex FormIndex(const CString& indexName) { return LibraryIndex(u"SQForm", indexName); }

}  // namespace

int CreateSequinFormIndex(const CString& indexName) { return CreateLibraryIndex(FormIndex(indexName), -1); }

int ListSequinForms(const CString& indexName, CStringList& names) {
  return ListLibraryEntries(FormIndex(indexName), names);
}

int AddSequinForm(const CString& indexName, const CString& name, INT length, const BYTE* data) {
  static constexpr NumberedEntryRules kRules{kDataFile, false, true, false, -2};
  return AddNumberedEntry(FormIndex(indexName), kRules, name, length, data);
}

int DeleteSequinForm(const CString& indexName, const CString& name) {
  return DeleteCompacting(FormIndex(indexName), name, kDataFile, true);
}

int ReadSequinForm(const CString& indexName, const CString& name, BYTE*& buffer, INT& length) {
  return ReadLibraryEntry(FormIndex(indexName), name, SlotOrder::Upward, buffer, length);
}

}  // namespace kuv
