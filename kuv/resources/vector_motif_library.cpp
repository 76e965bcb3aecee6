#include "kuv/resources/vector_motif_library.h"

#include <cstdlib>

#include "kuv/resources/library_entries.h"
#include "kuv/resources/library_index.h"
#include "kuv/resources/motif_group_extraction.h"
#include "platform/base/parse.h"

namespace kuv {
namespace {

constexpr const char16_t* kDataFile = u"%d.vmf";
constexpr const char16_t* kGroupMarker = u"_#";

LibraryIndex MotifIndex(const CString& indexName) { return LibraryIndex(u"VMotif", indexName); }

}  // namespace

int CreateVectorMotifIndex(const CString& indexName) { return CreateLibraryIndex(MotifIndex(indexName), -1); }

int ListVectorMotifs(const CString& indexName, CStringList& names) {
  return ListLibraryEntries(MotifIndex(indexName), names);
}

int AddVectorMotif(const CString& indexName, const CString& name, INT length, const BYTE* data) {
  static constexpr NumberedEntryRules kRules{kDataFile, false, false, false, -1};
  return AddNumberedEntry(MotifIndex(indexName), kRules, name, length, data);
}

int DeleteVectorMotif(const CString& indexName, const CString& name) {
  return DeleteCompacting(MotifIndex(indexName), name, kDataFile, true);
}

int ReadVectorMotif(const CString& indexName, const CString& name, BYTE*& buffer, INT& length) {
  const int marker = name.Find(kGroupMarker, 1);
  const bool oneGroup = marker > 0;
  const CString entry = oneGroup ? name.Left(marker) : name;
  BYTE* block = nullptr;
  INT blockLength = 0;
  const int result = ReadLibraryEntry(MotifIndex(indexName), entry, SlotOrder::Downward, block, blockLength);
  if (result != 0) return result;
  if (oneGroup) {
    try {
      ExtractVectorMotifGroup(block, blockLength, _wtoi(name.Mid(marker + 2)));
    } catch (...) {
      std::free(block);
      throw;
    }
  }
  buffer = block;
  length = blockLength;
  return 0;
}

int SetVectorMotifCurName(const CString& name) { return SetLibraryCurName(MotifIndex(u"Vector"), name, -1); }

int GetVectorMotifCurName(CString& name) { return GetLibraryCurName(MotifIndex(u"Vector"), name); }

}  // namespace kuv
