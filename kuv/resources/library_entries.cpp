#include "kuv/resources/library_entries.h"

#include <algorithm>
#include <cstdlib>

#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"
#include "platform/io/file.h"
#include "platform/ui/message_box.h"

namespace kuv {
namespace {

CString DataFileName(const char16_t* format, int slot) {
  CString name;
  name.Format(format, slot);
  return name;
}

// A file that is not there counts as removed; a name that is not bare is left alone.
bool RemoveDataFile(const LibraryIndex& index, const CString& fileName) {
  const CString path = index.DataPath(fileName);
  if (path.IsEmpty() || !plat::FileExists(path)) return true;
  return plat::DeleteFile(path) != FALSE;
}

// Moves a slot's data file to the name of the slot below; a missing file leaves nothing to move.
bool MoveDataFile(const LibraryIndex& index, const CString& from, const CString& to) {
  const CString source = index.DataPath(from);
  if (source.IsEmpty() || !plat::FileExists(source)) return true;
  const CString target = index.DataPath(to);
  if (plat::ResolvePath(source) == plat::ResolvePath(target)) return true;
  return plat::MoveFile(source, target) != FALSE;
}

}  // namespace

bool WriteDataFile(const CString& path, const BYTE* data, INT length, std::string_view trailer) {
  if (path.IsEmpty() || length < 0 || (length > 0 && !data)) return false;
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite)) return false;
  try {
    if (length > 0) file.Write(data, UINT(length));
    if (!trailer.empty()) file.Write(trailer.data(), UINT(trailer.size()));
    file.Close();
  } catch (const CFileException&) {
    return false;
  }
  return true;
}

int ReadSlotData(const LibraryIndex& index, int slot, BYTE*& buffer, INT& length, int bytesPerUnit) {
  const CString path = index.DataPath(index.Text(slot, u"FileName"));
  const LONG stored = index.Long(slot, u"Length");
  CFile file;
  if (path.IsEmpty() || stored < 0 || !file.Open(path, CFile::modeRead)) return -1;
  if (ULONGLONG(stored) > file.GetLength()) return -1;
  // A zero-length entry still gets a block of its own.
  const std::size_t units = std::max<std::size_t>(std::size_t(stored), 1);
  void* allocated = bytesPerUnit > 1 ? std::calloc(units, std::size_t(bytesPerUnit)) : std::malloc(units);
  auto* block = static_cast<BYTE*>(allocated);
  if (!block) throw CMemoryException();
  try {
    if (stored > 0 && file.Read(block, UINT(stored)) != UINT(stored)) {
      std::free(block);
      return -1;
    }
  } catch (const CFileException&) {
    std::free(block);
    return -1;
  }
  buffer = block;
  length = INT(stored);
  return 0;
}

int ReadLibraryEntry(const LibraryIndex& index, const CString& name, SlotOrder order, BYTE*& buffer, INT& length) {
  const int slot = FindSlotByName(index, name, order);
  if (slot == 0) return -2;
  return ReadSlotData(index, slot, buffer, length);
}

void WriteEntryKeys(const LibraryIndex& index, int slot, bool newSlot, const CString& fileName, INT length,
                    const CString& name) {
  index.WriteText(slot, u"FileName", fileName);
  index.WriteInt(slot, u"Length", length);
  index.WriteText(slot, u"Name", name);
  index.WriteInt(slot, u"Del", 0);
  if (newSlot) index.SetCount(slot);
}

int AddNumberedEntry(const LibraryIndex& index, const NumberedEntryRules& rules, const CString& name, INT length,
                     const BYTE* data) {
  if (!IsStorableName(name)) return -1;
  int slot = ChooseSlotForAdd(index, name, rules.ignoreCase, rules.askBeforeReplacing ? UINT(MB_OKCANCEL) : 0u,
                              rules.reuseDeletedSlots);
  if (slot < 0) return -1;
  const bool newSlot = slot == 0;
  if (newSlot) slot = std::max(index.Count(), 0) + 1;
  const CString fileName = DataFileName(rules.dataFileFormat, slot);
  if (!WriteDataFile(index.DataPath(fileName), data, length)) return rules.createFailure;
  WriteEntryKeys(index, slot, newSlot, fileName, length, name);
  return 0;
}

int DeleteCompacting(const LibraryIndex& index, const CString& name, const char16_t* dataFileFormat,
                     bool keepCurrent) {
  const int count = index.Count();
  if (count == 1) {
    ShowLibraryMessage(kCannotEmptyLibraryText);
    return -1;
  }
  if (keepCurrent && index.CurName() == name) {
    ShowLibraryMessage(kCannotDeleteDefaultText);
    return -1;
  }
  const int slot = FindSlotByName(index, name, SlotOrder::Upward);
  if (slot == 0) return -2;
  if (dataFileFormat && !RemoveDataFile(index, index.Text(slot, u"FileName"))) return -1;
  for (int j = slot; j < count; ++j) {
    const CString fileName = dataFileFormat ? DataFileName(dataFileFormat, j) : CString();
    if (dataFileFormat && !MoveDataFile(index, index.Text(j + 1, u"FileName"), fileName)) return -1;
    if (!index.CopySlot(j + 1, j)) return -1;
    if (dataFileFormat && !index.WriteText(j, u"FileName", fileName)) return -1;
  }
  if (!index.WriteInt(count, u"Del", 1) || !index.SetCount(count - 1)) return -1;
  return 0;
}

}  // namespace kuv
