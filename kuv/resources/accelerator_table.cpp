#include "kuv/resources/accelerator_table.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "kuv/resources/option_files.h"
#include "kuv/resources/shared_lock.h"
#include "platform/io/file.h"
#include "platform/ui/accelerators.h"
#include "platform/ui/ui_constants.h"

namespace kuv {
namespace {

// More entries than any keyboard offers: a larger stored size is damage, not a table.
constexpr int kMaxStoredEntries = 0xFFFF;

constexpr std::array<ACCEL, 4> kFixedEntries = {{
    {FVIRTKEY | FALT, VK_LEFT, kCmdMoveSelectionLeft},
    {FVIRTKEY | FALT, VK_RIGHT, kCmdMoveSelectionRight},
    {FVIRTKEY | FALT, VK_UP, kCmdMoveSelectionUp},
    {FVIRTKEY | FALT, VK_DOWN, kCmdMoveSelectionDown},
}};

bool IsFixedEntry(const ACCEL& entry) {
  return std::any_of(kFixedEntries.begin(), kFixedEntries.end(), [&](const ACCEL& fixed) {
    return fixed.fVirt == entry.fVirt && fixed.key == entry.key && fixed.cmd == entry.cmd;
  });
}

const char16_t* Prefix(int runningMode) { return runningMode != 0 ? u"Q" : u"E"; }

CString SizeKey(int runningMode) { return CString(Prefix(runningMode)) + u"Size"; }

CString EntrySection(int runningMode, int n) {
  CString section;
  section.Format(u"%s%d", Prefix(runningMode), n);
  return section;
}

bool OpenOrCreate(const CString& path) {
  if (CanOpenForReading(path)) return true;
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return false;
  file.Abort();
  return true;
}

}  // namespace

bool LoadAcceleratorTable(int& count, BOOL useRecommended, int runningMode, ACCEL*& table) {
  const CString path = AcceleratorFilePath();
  if (!CanOpenForReading(path)) return false;
  const int stored = ReadProfileInt(u"Main", SizeKey(runningMode), path);
  if (stored <= 0 || stored > kMaxStoredEntries) return false;
  auto* entries = static_cast<ACCEL*>(std::malloc(sizeof(ACCEL) * std::size_t(stored + 4)));
  if (!entries) throw CMemoryException();
  const char16_t* virtKey = useRecommended ? u"DefaultVirt" : u"Virt";
  const char16_t* keyKey = useRecommended ? u"DefaultKey" : u"Key";
  for (int n = 0; n < stored; ++n) {
    const CString section = EntrySection(runningMode, n);
    entries[n].cmd = WORD(ReadProfileInt(section, u"Command", path));
    entries[n].fVirt = BYTE(ReadProfileInt(section, virtKey, path));
    entries[n].key = WORD(ReadProfileInt(section, keyKey, path));
  }
  std::copy(kFixedEntries.begin(), kFixedEntries.end(), entries + stored);
  table = entries;
  count = stored + 4;
  return true;
}

void SaveAcceleratorTable(int count, const ACCEL* table, int runningMode) {
  const CString path = AcceleratorFilePath();
  if (!OpenOrCreate(path)) return;
  std::vector<ACCEL> entries;
  if (table && count > 0) {
    entries.reserve(std::size_t(count));
    std::copy_if(table, table + count, std::back_inserter(entries), [](const ACCEL& e) { return !IsFixedEntry(e); });
  }
  // Entries of one command keep their order in the table.
  std::stable_sort(entries.begin(), entries.end(), [](const ACCEL& a, const ACCEL& b) { return a.cmd < b.cmd; });
  const int size = int(entries.size());
  const bool recommend = ReadProfileInt(u"Main", SizeKey(runningMode), path) != size;
  WriteProfileInt(u"Main", SizeKey(runningMode), path, size);
  for (int n = 0; n < size; ++n) {
    const CString section = EntrySection(runningMode, n);
    const ACCEL& e = entries[std::size_t(n)];
    WriteProfileInt(section, u"Command", path, e.cmd);
    if (recommend) {
      WriteProfileInt(section, u"DefaultVirt", path, e.fVirt);
      WriteProfileInt(section, u"DefaultKey", path, e.key);
    }
    WriteProfileInt(section, u"Virt", path, e.fVirt);
    WriteProfileInt(section, u"Key", path, e.key);
  }
}

}  // namespace kuv
