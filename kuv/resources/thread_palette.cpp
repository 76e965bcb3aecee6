#include "kuv/resources/thread_palette.h"

#include "kuv/resources/library_index.h"
#include "kuv/resources/option_files.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/shared_lock.h"
#include "platform/base/fsx.h"
#include "platform/io/file.h"
#include "platform/io/ini.h"

namespace kuv {
namespace {

constexpr const char16_t* kIndexFile = u"ThreadIndex.ini";
constexpr const char16_t* kPara = u"para";
constexpr const char16_t* kDefaultColorway = u"Colorway1";
// Section copies read through a buffer of this many characters.
constexpr int kSectionBufferChars = 1024;

CString Numbered(const char16_t* format, int n) {
  CString text;
  text.Format(format, n);
  return text;
}

CString SlotSection(int slot) { return Numbered(u"thread%d", slot); }
CString EntrySection(int k) { return Numbered(u"color%d", k); }

CString IndexPath(const CString& folder) { return plat::JoinPath(folder, kIndexFile); }
CString PalettePath(const tagThread_Para& para) { return plat::JoinPath(para.strFolder, para.strFileName); }

// A palette file named by the index: only a bare name inside the folder, so that no stored value reaches out.
CString StoredPalettePath(const CString& folder, const CString& fileName) {
  return IsBareFileName(fileName) ? plat::JoinPath(folder, fileName) : CString();
}

// Code with the 12-character buffer; a longer code text is cut.
int ReadCode(const CString& section, const CString& path) { return int(ReadProfileLong(section, u"code", path)); }

void WriteThread(const tagThread_Para& para, const CString& section, const CString& path) {
  WriteProfileInt(section, u"code", path, para.nCode);
  WriteProfileText(section, u"type", path, para.strType);
  WriteProfileDouble(section, u"thickness", path, para.dThickness);
  WriteProfileInt(section, u"red", path, para.nRed);
  WriteProfileInt(section, u"green", path, para.nGreen);
  WriteProfileInt(section, u"blue", path, para.nBlue);
}

void ReadThread(tagThread_Para& para, int k, const CString& path) {
  const CString section = EntrySection(k);
  para.nCode = ReadCode(section, path);
  para.strType = ReadProfileText(section, u"type", path);
  para.dThickness = ReadProfileDouble(section, u"thickness", path);
  para.nRed = ReadProfileInt(section, u"red", path);
  para.nGreen = ReadProfileInt(section, u"green", path);
  para.nBlue = ReadProfileInt(section, u"blue", path);
}

// The whole section as a section buffer of 1024 characters holds it: "key=value" entries, each with its end mark,
// and a final end mark; entries that no longer fit are left out.
std::vector<CString> ReadSectionBuffer(plat::ProfileFile& file, const CString& section) {
  std::vector<CString> lines;
  int used = 1;
  for (CString& line : file.GetSection(section)) {
    used += line.GetLength() + 1;
    if (used > kSectionBufferChars) break;
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace

CString ProgramPaletteFolder() {
  CString program;
  GetProgramFolder(program);
  return plat::JoinPath(program, u"Palette/");
}

int ReadPaletteSlot(tagThread_Para& para) {
  const CString index = IndexPath(para.strFolder);
  const CString section = SlotSection(para.nNumber);
  para.nValid = ReadProfileInt(section, u"isvalide", index);
  if (para.nValid != 1) return 0;
  para.strFileName = ReadProfileText(section, u"designfile", index);
  para.strName = ReadProfileText(section, u"threadname", index);
  return 1;
}

int GetPaletteSlotCount(const CString& folder) { return ReadProfileInt(kPara, u"count", IndexPath(folder)); }

int GetPaletteColorCount(const tagThread_Para& para) { return ReadProfileInt(kPara, u"count", PalettePath(para)); }

int AppendPaletteColor(const tagThread_Para& para) {
  const CString path = PalettePath(para);
  if (!CanOpenForReading(path)) return 0;
  const int n = ReadProfileInt(kPara, u"count", path);
  WriteProfileInt(kPara, u"count", path, n + 1);
  const CString section = EntrySection(n + 1);
  WriteThread(para, section, path);
  WriteProfileInt(section, u"isvalide", path, 1);
  return 1;
}

int WritePaletteColor(const tagThread_Para& para, int k) {
  const CString path = PalettePath(para);
  if (!CanOpenForReading(path)) return 0;
  WriteThread(para, EntrySection(k), path);
  return 1;
}

int DeletePaletteColor(const tagThread_Para& para, int k) {
  const CString path = PalettePath(para);
  const int n = ReadProfileInt(kPara, u"count", path);
  // An entry number outside 1..n would otherwise drop the last entry.
  if (n <= 1 || k < 1 || k > n) return 0;
  const auto file = plat::ProfileFile::Get(path);
  for (int i = k; i <= n - 1; ++i) file->WriteSection(EntrySection(i), ReadSectionBuffer(*file, EntrySection(i + 1)));
  WriteProfileInt(EntrySection(n), u"isvalide", path, 0);
  WriteProfileInt(kPara, u"count", path, n - 1);
  return 1;
}

int ReadPaletteColor(tagThread_Para& para, int k) {
  const CString path = PalettePath(para);
  para.nColorValid = ReadProfileInt(EntrySection(k), u"isvalide", path);
  if (para.nColorValid != 1) return 0;
  ReadThread(para, k, path);
  return 1;
}

int FindPaletteByName(tagThread_Para& para) {
  const CString index = IndexPath(para.strFolder);
  const int n = ReadProfileInt(kPara, u"count", index);
  for (int slot = 1; slot <= n; ++slot) {
    const CString section = SlotSection(slot);
    if (ReadProfileText(section, u"threadname", index) != para.strName) continue;
    para.strFileName = ReadProfileText(section, u"designfile", index);
    para.nValid = ReadProfileInt(section, u"isvalide", index);
    return slot;
  }
  return 0;
}

int FindColorInNamedPalette(tagThread_Para& para, int code) {
  const CString index = IndexPath(para.strFolder);
  const int n = ReadProfileInt(kPara, u"count", index);
  for (int slot = 1; slot <= n; ++slot) {
    const CString section = SlotSection(slot);
    if (ReadProfileText(section, u"threadname", index) != para.strName) continue;
    const CString path = plat::JoinPath(para.strFolder, ReadProfileText(section, u"designfile", index));
    const int entries = ReadProfileInt(kPara, u"count", path);
    for (int k = 1; k <= entries; ++k) {
      if (ReadCode(EntrySection(k), path) != code) continue;
      para.nColorIndex = k;
      ReadThread(para, k, path);
      para.nColorValid = ReadProfileInt(EntrySection(k), u"isvalide", path);
      return slot;
    }
  }
  return -1;
}

int FindPaletteColorByCode(const tagThread_Para& para) {
  const CString path = PalettePath(para);
  const int n = ReadProfileInt(kPara, u"count", path);
  for (int k = 1; k <= n; ++k)
    if (ReadCode(EntrySection(k), path) == para.nCode) return k;
  return -1;
}

int AddPalette(const CString& name) {
  // The name is an index value only; one that a profile line cannot hold is refused before anything is made.
  if (!IsStorableName(name)) return 0;
  const CString folder = ProgramPaletteFolder();
  const CString index = IndexPath(folder);
  const int n = ReadProfileInt(kPara, u"count", index);
  int u = n + 1;
  for (int slot = 1; slot <= n; ++slot) {
    if (ReadProfileInt(SlotSection(slot), u"isvalide", index) == 0) {
      u = slot;
      break;
    }
  }
  const CString fileName = Numbered(u"%d.tdb", u);
  CFile file;  // empties the stale file a deleted last slot left behind
  if (!file.Open(plat::JoinPath(folder, fileName), CFile::modeCreate | CFile::modeReadWrite)) return 0;
  file.Close();
  if (u > n) WriteProfileInt(kPara, u"count", index, u);
  const CString section = SlotSection(u);
  WriteProfileText(section, u"designfile", index, fileName);
  WriteProfileText(section, u"threadname", index, name);
  WriteProfileInt(section, u"isvalide", index, 1);
  return 1;
}

void DeletePalette(const CString& name) {
  const CString folder = ProgramPaletteFolder();
  const CString index = IndexPath(folder);
  if (ReadProfileText(kPara, u"Name", index) == name) return;
  const int n = ReadProfileInt(kPara, u"count", index);
  int k = 0;
  for (int slot = 1; slot <= n && k == 0; ++slot)
    if (ReadProfileText(SlotSection(slot), u"threadname", index) == name) k = slot;
  if (k == 0) return;
  if (k < n) {
    const CString deleted = StoredPalettePath(folder, ReadProfileText(SlotSection(k), u"designfile", index));
    if (!deleted.IsEmpty()) plat::DeleteFile(deleted);
    for (int q = k; q <= n - 1; ++q) {
      const CString from = StoredPalettePath(folder, ReadProfileText(SlotSection(q + 1), u"designfile", index));
      const CString to = StoredPalettePath(folder, ReadProfileText(SlotSection(q), u"designfile", index));
      if (!from.IsEmpty() && !to.IsEmpty()) plat::MoveFile(from, to);
      WriteProfileText(SlotSection(q), u"threadname", index,
                       ReadProfileText(SlotSection(q + 1), u"threadname", index));
    }
  }
  WriteProfileInt(kPara, u"count", index, n - 1);
}

BOOL SetCurrentColorway(const CString& name) {
  return WriteProfileText(u"Para", u"Name", IndexPath(ProgramPaletteFolder()),
                          name.IsEmpty() ? CString(kDefaultColorway) : name);
}

int GetCurrentColorway(CString& name) {
  name = ReadProfileText(kPara, u"Name", IndexPath(ProgramPaletteFolder()));
  if (!name.IsEmpty()) return 1;
  name = kDefaultColorway;
  return 0;
}

void ReadThreadPaletteSettings(tagThreadPaletteState& state) { GetCurrentColorway(state.m_strName); }

}  // namespace kuv
