// Entries of the resource libraries that keep their items in data files: writing and reading the data files,
// adding to numbered slots, and the delete that closes the gap it leaves. The data files hold the caller's bytes
// as given; blocks handed out are C allocations that the caller frees with free.
#pragma once

#include <string_view>

#include "kuv/resources/library_index.h"
#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// Creates (or empties) the data file and writes the bytes, then `trailer`: false when it cannot be created or
// written.
bool WriteDataFile(const CString& path, const BYTE* data, INT length, std::string_view trailer = {});

// Reads the data file of a slot: its "Length" bytes into a new block of `bytesPerUnit` x "Length" bytes (a wider
// block is zero-filled). 0; -1 when the file name is not a bare name, the file does not open or holds fewer bytes.
// Leaves `buffer` and `length` alone on failure.
int ReadSlotData(const LibraryIndex& index, int slot, BYTE*& buffer, INT& length, int bytesPerUnit = 1);

// Finds the entry in `order` (deleted slots included) and reads its data: 0; -2 when no entry has the name;
// ReadSlotData's -1.
int ReadLibraryEntry(const LibraryIndex& index, const CString& name, SlotOrder order, BYTE*& buffer, INT& length);

// How a library with numbered data files ("%d.txu") adds an entry.
struct NumberedEntryRules {
  const char16_t* dataFileFormat;  // the slot number makes the data file name
  bool ignoreCase;                 // names match without regard to case
  bool askBeforeReplacing;         // false: an entry of the same name is replaced without asking
  bool reuseDeletedSlots;          // a deleted slot met before a match is taken without asking
  int createFailure;               // the result when the data file cannot be written
};

// Writes the keys of an entry whose data file has been written; a new slot then becomes the last one counted.
void WriteEntryKeys(const LibraryIndex& index, int slot, bool newSlot, const CString& fileName, INT length,
                    const CString& name);

// Adds or replaces an entry: the data file is written first and the index only after it, so a failed write leaves
// the index as it was. 0; -1 when the user declines the replacement or the name cannot be stored; the rules'
// failure when the data file cannot be written.
int AddNumberedEntry(const LibraryIndex& index, const NumberedEntryRules& rules, const CString& name, INT length,
                     const BYTE* data);

// Deletes the first entry of the name (from slot 1, deleted slots included) and moves every later slot, with its
// data file, one slot down; the old last slot is marked deleted and "Count" shrinks by one. `dataFileFormat` is
// null for a library without data files; with `keepCurrent` the library's current entry cannot be deleted.
// 0; -1 when refused (the message is shown) or when a step fails (it stops there, so no slot ever names another
// entry's data file); -2 when no entry has the name.
int DeleteCompacting(const LibraryIndex& index, const CString& name, const char16_t* dataFileFormat,
                     bool keepCurrent);

}  // namespace kuv
