#include "kuv/resources/texture_library.h"

#include "kuv/resources/library_entries.h"
#include "kuv/resources/library_index.h"

namespace kuv {
namespace {

LibraryIndex TextureIndex(const CString& indexName) { return LibraryIndex(u"Texture", indexName); }

}  // namespace

int CreateTextureIndex(const CString& indexName) { return CreateLibraryIndex(TextureIndex(indexName), -1); }

int ListTextures(const CString& indexName, CStringList& names) {
  return ListLibraryEntries(TextureIndex(indexName), names);
}

int AddTexture(const CString& indexName, const CString& name, INT length, const BYTE* data) {
  static constexpr NumberedEntryRules kRules{u"%d.txu", false, true, true, -1};
  return AddNumberedEntry(TextureIndex(indexName), kRules, name, length, data);
}

int ReadTexture(const CString& indexName, const CString& name, BYTE*& buffer, INT& length) {
  return ReadLibraryEntry(TextureIndex(indexName), name, SlotOrder::Downward, buffer, length);
}

int SetTextureCurName(const CString& name) { return SetLibraryCurName(TextureIndex(u"Texture"), name, -1); }

int GetTextureCurName(CString& name) { return GetLibraryCurName(TextureIndex(u"Texture"), name); }

}  // namespace kuv
