// The index files of the resource libraries. A library is a folder below the program folder holding one or more
// index files ("<index name>.inx", profile format) and, for most libraries, one data file per entry. An index
// lists its entries in numbered slots:
//   [MAIN]  Count = number of slots (1 to Count), CurName = the library's current entry
//   [<n>]   Name, Del (1: deleted, hidden from listings), FileName (data file in the library folder), Length
// Nothing is kept between calls and nothing here takes the shared lock: callers hold it around each operation.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/string_collections.h"
#include "platform/base/types.h"

namespace kuv {

// The fixed texts of the library messages, shown with the application's title.
inline constexpr const char16_t* kSameNameExistsText = u"有同名文件存在，确认修改文件";
inline constexpr const char16_t* kCannotEmptyLibraryText = u"不能删除文件到空";
inline constexpr const char16_t* kCannotDeleteDefaultText = u"不能删除默认文件";

// The most slots an index is read with: a damaged "Count" would otherwise send every walk over the slots through
// billions of missing ones.
inline constexpr int kMaxLibrarySlots = 10000;

// One index file of one library folder.
class LibraryIndex {
 public:
  LibraryIndex(const char16_t* folderName, const CString& indexName);

  const CString& Folder() const { return m_folder; }
  const CString& Path() const { return m_path; }
  // The data file of the library folder; empty when `fileName` is not a bare file name, so that no stored value
  // reaches outside the folder.
  CString DataPath(const CString& fileName) const;

  int Count() const;  // a missing index reads 0; at most kMaxLibrarySlots
  BOOL SetCount(int count) const;
  CString CurName() const;
  BOOL SetCurName(const CString& name) const;

  CString Text(int slot, const char16_t* key) const;  // at most 298 characters
  int Int(int slot, const char16_t* key) const;
  LONG Long(int slot, const char16_t* key) const;
  double Double(int slot, const char16_t* key) const;
  BOOL WriteText(int slot, const char16_t* key, const CString& text) const;
  BOOL WriteInt(int slot, const char16_t* key, int value) const;
  BOOL WriteDouble(int slot, const char16_t* key, double value) const;
  int KeyCount(int slot) const;
  // Replaces every key of slot `to` by the keys of slot `from`.
  BOOL CopySlot(int from, int to) const;

  CString Name(int slot) const { return Text(slot, u"Name"); }
  bool IsDeleted(int slot) const { return Int(slot, u"Del") == 1; }

 private:
  CString m_folder;
  CString m_path;
};

// Makes the library folder and an index with "Count" 0: 0; -1 when the index exists already or the folder cannot
// be made; `createFailure` when the index file cannot be created.
int CreateLibraryIndex(const LibraryIndex& index, int createFailure);

// Appends the names of the live slots in slot order: 0, or -1 when "Count" is below 1. Live: "Del" is not 1, or
// with `liveOnlyWhenZero` "Del" is 0.
int ListLibraryEntries(const LibraryIndex& index, CStringList& names, bool liveOnlyWhenZero = false);

enum class SlotOrder { Upward, Downward };
// The first slot in `order` whose name equals `name` exactly, deleted slots included; 0 when none.
int FindSlotByName(const LibraryIndex& index, const CString& name, SlotOrder order);

// The slot an add stores `name` in, searching from slot 1: the first slot whose name matches (exactly, or without
// regard to case), after the user agrees when `askButtons` is not 0; with `reuseDeleted` a deleted slot met first
// is taken without asking. 0 for a new slot; -1 when the user declines.
int ChooseSlotForAdd(const LibraryIndex& index, const CString& name, bool ignoreCase, UINT askButtons,
                     bool reuseDeleted);

// Asks whether to replace the entry of the same name (`buttons` MB_OKCANCEL or MB_YESNO); true to replace.
bool AskToReplaceEntry(UINT buttons);
void ShowLibraryMessage(const char16_t* text);

// A name usable as a file of the library folder: not empty, no folder part, drive or line break, not "." or "..".
bool IsBareFileName(const CString& name);
// A name that an index line can hold (no line breaks).
bool IsStorableName(const CString& name);

// The current-name operations. Setting: 0; -1 when the index does not exist, `cannotOpen` when it does not open
// for writing. Getting: 0; -1 when the index does not exist, -2 when it does not open for reading.
int SetLibraryCurName(const LibraryIndex& index, const CString& name, int cannotOpen);
int GetLibraryCurName(const LibraryIndex& index, CString& name);

}  // namespace kuv
