#include "kuv/resources/library_index.h"

#include <algorithm>

#include "kuv/resources/option_files.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/shared_lock.h"
#include "platform/base/fsx.h"
#include "platform/io/file.h"
#include "platform/io/ini.h"
#include "platform/ui/message_box.h"
#include "platform/ui/ui_constants.h"

namespace kuv {
namespace {

constexpr const char16_t* kMain = u"MAIN";

CString SlotSection(int slot) {
  CString section;
  section.Format(u"%d", slot);
  return section;
}

}  // namespace

LibraryIndex::LibraryIndex(const char16_t* folderName, const CString& indexName) {
  CString program;
  GetProgramFolder(program);
  m_folder = plat::JoinPath(program, folderName);
  m_path = plat::JoinPath(m_folder, indexName + u".inx");
}

CString LibraryIndex::DataPath(const CString& fileName) const {
  return IsBareFileName(fileName) ? plat::JoinPath(m_folder, fileName) : CString();
}

int LibraryIndex::Count() const {
  return int(std::min<LONG>(ReadProfileLong(kMain, u"Count", m_path), kMaxLibrarySlots));
}

BOOL LibraryIndex::SetCount(int count) const { return WriteProfileInt(kMain, u"Count", m_path, count); }

CString LibraryIndex::CurName() const { return ReadProfileText(kMain, u"CurName", m_path); }

BOOL LibraryIndex::SetCurName(const CString& name) const { return WriteProfileText(kMain, u"CurName", m_path, name); }

CString LibraryIndex::Text(int slot, const char16_t* key) const {
  return ReadProfileText(SlotSection(slot), key, m_path);
}

int LibraryIndex::Int(int slot, const char16_t* key) const { return ReadProfileInt(SlotSection(slot), key, m_path); }

LONG LibraryIndex::Long(int slot, const char16_t* key) const {
  return ReadProfileLong(SlotSection(slot), key, m_path);
}

double LibraryIndex::Double(int slot, const char16_t* key) const {
  return ReadProfileDouble(SlotSection(slot), key, m_path);
}

BOOL LibraryIndex::WriteText(int slot, const char16_t* key, const CString& text) const {
  return WriteProfileText(SlotSection(slot), key, m_path, text);
}

BOOL LibraryIndex::WriteInt(int slot, const char16_t* key, int value) const {
  return WriteProfileInt(SlotSection(slot), key, m_path, value);
}

BOOL LibraryIndex::WriteDouble(int slot, const char16_t* key, double value) const {
  return WriteProfileDouble(SlotSection(slot), key, m_path, value);
}

int LibraryIndex::KeyCount(int slot) const {
  return int(plat::ProfileFile::Get(m_path)->GetKeys(SlotSection(slot)).size());
}

BOOL LibraryIndex::CopySlot(int from, int to) const {
  const auto profile = plat::ProfileFile::Get(m_path);
  return profile->WriteSection(SlotSection(to), profile->GetSection(SlotSection(from)));
}

int CreateLibraryIndex(const LibraryIndex& index, int createFailure) {
  if (!plat::CreateFolder(index.Folder())) return -1;
  if (plat::FileExists(index.Path())) return -1;
  CFile file;
  if (!file.Open(index.Path(), CFile::modeCreate | CFile::modeWrite)) return createFailure;
  file.Abort();
  index.SetCount(0);
  return 0;
}

int ListLibraryEntries(const LibraryIndex& index, CStringList& names, bool liveOnlyWhenZero) {
  const int count = index.Count();
  if (count < 1) return -1;
  for (int slot = 1; slot <= count; ++slot) {
    const int del = index.Int(slot, u"Del");
    if (liveOnlyWhenZero ? del == 0 : del != 1) names.AddTail(index.Name(slot));
  }
  return 0;
}

int FindSlotByName(const LibraryIndex& index, const CString& name, SlotOrder order) {
  const int count = index.Count();
  for (int i = 1; i <= count; ++i) {
    const int slot = order == SlotOrder::Upward ? i : count + 1 - i;
    if (index.Name(slot) == name) return slot;
  }
  return 0;
}

int ChooseSlotForAdd(const LibraryIndex& index, const CString& name, bool ignoreCase, UINT askButtons,
                     bool reuseDeleted) {
  const int count = index.Count();
  for (int slot = 1; slot <= count; ++slot) {
    const CString stored = index.Name(slot);
    if (ignoreCase ? stored.CompareNoCase(name) == 0 : stored == name)
      return askButtons == 0 || AskToReplaceEntry(askButtons) ? slot : -1;
    if (reuseDeleted && index.IsDeleted(slot)) return slot;
  }
  return 0;
}

bool AskToReplaceEntry(UINT buttons) {
  const int answer = AfxMessageBox(kSameNameExistsText, buttons);
  return answer == IDOK || answer == IDYES;
}

void ShowLibraryMessage(const char16_t* text) { AfxMessageBox(text, MB_OK); }

bool IsBareFileName(const CString& name) {
  if (name.IsEmpty() || name == u"." || name == u"..") return false;
  return name.FindOneOf(u"/\\:\r\n") < 0;
}

bool IsStorableName(const CString& name) { return name.FindOneOf(u"\r\n") < 0; }

int SetLibraryCurName(const LibraryIndex& index, const CString& name, int cannotOpen) {
  if (!plat::FileExists(index.Path())) return -1;
  CFile file;
  if (!file.Open(index.Path(), CFile::modeReadWrite)) return cannotOpen;
  file.Abort();
  index.SetCurName(name);
  return 0;
}

int GetLibraryCurName(const LibraryIndex& index, CString& name) {
  if (!plat::FileExists(index.Path())) return -1;
  if (!CanOpenForReading(index.Path())) return -2;
  name = index.CurName();
  return 0;
}

}  // namespace kuv
