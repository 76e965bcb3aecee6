#include "kuv/resources/input_style_library.h"

#include <memory>

#include "kuv/model/editstate.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/style_lists.h"
#include "kuv/resources/library_index.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/shared_lock.h"
#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

constexpr const char16_t* kPara = u"Para";
constexpr const char16_t* kDefaultStyle = u"default";

// The index file and the data files of one style index.
class StyleIndex {
 public:
  explicit StyleIndex(const CString& indexName) {
    CString program;
    GetProgramFolder(program);
    m_folder = plat::JoinPath(program, u"InputStyle");
    m_path = plat::JoinPath(m_folder, indexName + u".inx");
  }
  const CString& Folder() const { return m_folder; }
  const CString& Path() const { return m_path; }
  // Only a bare file name of the folder: a stored value never reaches outside it.
  CString DataPath(const CString& fileName) const {
    return IsBareFileName(fileName) ? plat::JoinPath(m_folder, fileName) : CString();
  }

  int Count() const { return ReadProfileInt(kPara, u"Count", m_path); }
  CString Current() const { return ReadProfileText(kPara, u"Name", m_path); }
  CString Text(const CString& section, const char16_t* key) const { return ReadProfileText(section, key, m_path); }
  int Int(const CString& section, const char16_t* key) const { return ReadProfileInt(section, key, m_path); }

  // The first slot from 1 to Count named exactly `name`, deleted slots included; 0 when none.
  int FindSlot(const CString& name) const {
    const int count = Count();
    for (int slot = 1; slot <= count; ++slot)
      if (Text(Section(slot), u"Name") == name) return slot;
    return 0;
  }

  static CString Section(int slot) {
    CString section;
    section.Format(u"%d", slot);
    return section;
  }

 private:
  CString m_folder;
  CString m_path;
};

// The table goes back to the design's defaults unless it is kept.
void ResetStyleTable(tagDocEditState& state) {
  if (!state.m_pDocDefaults) state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
  InitDefaultTableFromDocument(*state.m_pDocDefaults, &state);
}

// Every record is read into one of the state's own, so that a file always lines up with its records.
void EnsureStyleRecords(tagDocEditState& state) {
  if (!state.m_pSequinSettings) state.m_pSequinSettings = std::make_unique<SequinSettingList>();
  if (!state.m_pStyleOptions) state.m_pStyleOptions = std::make_unique<StyleOptionList>();
  if (!state.m_pStyleFlags) state.m_pStyleFlags = std::make_unique<tagStyleLibraryOptions>();
  if (!state.m_pDocDefaults) state.m_pDocDefaults = std::make_unique<tagStitchParmDefaultTable>();
}

void WriteStyleRecords(const tagDocEditState& state, CArchive& ar) {
  // A record the state lacks is written empty, so that the file still holds all four in order.
  SequinSettingList noSettings;
  StyleOptionList noOptions;
  tagStyleLibraryOptions noFlags;
  std::unique_ptr<tagStitchParmDefaultTable> noTable;
  if (!state.m_pDocDefaults) noTable = std::make_unique<tagStitchParmDefaultTable>();
  double version = kStyleFileVersion;
  ar << CString(kStyleFileHeader) << version;
  SerializeSequinSettingList(state.m_pSequinSettings ? state.m_pSequinSettings.get() : &noSettings, &version, ar);
  SerializeStyleOptionList(state.m_pStyleOptions ? state.m_pStyleOptions.get() : &noOptions, ar);
  SerializeStyleLibraryOptions(state.m_pStyleFlags ? state.m_pStyleFlags.get() : &noFlags, ar);
  SerializeStitchParmDefaultTable(state.m_pDocDefaults ? state.m_pDocDefaults.get() : noTable.get(), version, ar);
}

// Reads the four records; an older file (`older`) with 5 or 15 sequin settings has them rebuilt.
void ReadStyleRecords(tagDocEditState& state, CArchive& ar, double version, bool older, bool loadKeptTable) {
  SerializeSequinSettingList(state.m_pSequinSettings.get(), &version, ar);
  const INT_PTR settings = state.m_pSequinSettings->GetCount();
  if (older && (settings == 5 || settings == 15)) state.RebuildSequinSettingList();
  SerializeStyleOptionList(state.m_pStyleOptions.get(), ar);
  SerializeStyleLibraryOptions(state.m_pStyleFlags.get(), ar);
  tagStitchParmDefaultTable& table = *state.m_pDocDefaults;
  if (table.m_nInitialized != 1) {
    InitDefaultTableFromDocument(table, &state);
    SerializeStitchParmDefaultTable(&table, version, ar);
  } else if (loadKeptTable) {
    SerializeStitchParmDefaultTable(&table, version, ar);
  }
}

// The header of a style file: its version, or none for an older file (or one that is no style file).
bool ReadStyleHeader(CFile& file, double& version) {
  try {
    CArchive ar(&file, CArchive::load);
    CString header;
    ar >> header;
    if (header.CompareNoCase(kStyleFileHeader) != 0) return false;
    ar >> version;
    ar.Flush();  // the file continues where the archive stopped
    return true;
  } catch (const CArchiveException&) {
    return false;
  }
}

}  // namespace

int CreateInputStyleIndex(const CString& indexName) {
  const StyleIndex index(indexName);
  if (!plat::CreateFolder(index.Folder()) || plat::FileExists(index.Path())) return -1;
  CFile file;
  if (!file.Open(index.Path(), CFile::modeCreate | CFile::modeWrite)) return -2;
  file.Abort();
  WriteProfileText(kPara, u"Count", index.Path(), u"0");
  return 0;
}

int ListInputStyles(const CString& indexName, CStringList& names) {
  const StyleIndex index(indexName);
  const int count = index.Count();
  if (count < 1) return -1;
  for (int slot = count; slot >= 1; --slot) {
    const CString section = StyleIndex::Section(slot);
    if (index.Int(section, u"Del") != 1) names.AddHead(index.Text(section, u"Name"));
  }
  return count;
}

int SaveInputStyle(const tagDocEditState& state, const CString& indexName, const CString& styleName) {
  // The name is an index value: one a profile line cannot hold would leave a data file the index never names.
  if (!IsStorableName(styleName)) return -1;
  const StyleIndex index(indexName);
  const CString name = styleName.IsEmpty() ? CString(kDefaultStyle) : styleName;
  CString section = kDefaultStyle;
  CString fileName = CString(kDefaultStyle) + u".para";
  int newSlot = 0;
  if (name != kDefaultStyle) {
    int slot = index.FindSlot(name);
    if (slot == 0) slot = newSlot = index.Count() + 1;
    section = StyleIndex::Section(slot);
    fileName.Format(u"%d.para", slot);
  }
  CFile file;
  if (!file.Open(index.DataPath(fileName), CFile::modeCreate | CFile::modeReadWrite)) return -1;
  if (newSlot != 0) WriteProfileInt(u"para", u"Count", index.Path(), newSlot);
  WriteProfileText(u"para", u"name", index.Path(), name);
  {
    CArchive ar(&file, CArchive::store);
    WriteStyleRecords(state, ar);
    ar.Close();
  }
  file.Close();
  WriteProfileText(section, u"FileName", index.Path(), fileName);
  WriteProfileText(section, u"Name", index.Path(), name);
  WriteProfileInt(section, u"Del", index.Path(), 0);
  return 0;
}

int LoadInputStyle(tagDocEditState& state, const CString& indexName, const CString& styleName, bool loadKeptTable) {
  const StyleIndex index(indexName);
  const CString name = styleName.IsEmpty() ? index.Current() : styleName;
  CString fileName;
  if (name != kDefaultStyle) {
    const int slot = index.FindSlot(name);
    if (slot != 0) fileName = index.Text(StyleIndex::Section(slot), u"FileName");
  }
  if (fileName.IsEmpty()) fileName = index.Text(kDefaultStyle, u"FileName");

  const CString path = index.DataPath(fileName);
  CFile file;
  if (path.IsEmpty() || !file.Open(path, CFile::modeRead)) {
    ResetStyleTable(state);
    return -1;
  }
  double version = kOldStyleFileVersion;
  const bool older = !ReadStyleHeader(file, version);
  if (older) {
    file.Abort();
    if (!file.Open(path, CFile::modeRead)) {
      ResetStyleTable(state);
      return -1;
    }
    version = kOldStyleFileVersion;
  }
  EnsureStyleRecords(state);
  try {
    CArchive ar(&file, CArchive::load);
    ReadStyleRecords(state, ar, version, older, loadKeptTable);
  } catch (const CArchiveException&) {
    // An early end keeps what was read.
  }
  file.Abort();
  return 0;
}

int DeleteInputStyle(const CString& indexName, const CString& styleName) {
  const StyleIndex index(indexName);
  for (int slot = index.Count(); slot >= 1; --slot) {
    const CString section = StyleIndex::Section(slot);
    if (index.Int(section, u"Del") != 0 || index.Text(section, u"Name") != styleName) continue;
    WriteProfileInt(section, u"Del", index.Path(), 1);
    const CString path = index.DataPath(index.Text(section, u"FileName"));
    if (!path.IsEmpty()) plat::DeleteFile(path);
    return 0;
  }
  return -1;
}

int SetCurrentInputStyle(const CString& indexName, const CString& styleName) {
  const StyleIndex index(indexName);
  return WriteProfileText(kPara, u"Name", index.Path(), styleName.IsEmpty() ? CString(kDefaultStyle) : styleName)
             ? 0
             : -1;
}

int GetCurrentInputStyle(const CString& indexName, CString& styleName) {
  styleName = StyleIndex(indexName).Current();
  return styleName.IsEmpty() ? -1 : 0;
}

}  // namespace kuv
