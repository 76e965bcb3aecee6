#include "kuv/resources/file_dialog_memory.h"

#include "kuv/resources/option_files.h"
#include "kuv/resources/shared_lock.h"

namespace kuv {
namespace {

// The section of a kind, or null for a kind the file does not hold.
const char16_t* SectionOf(INT kind) {
  switch (kind) {
    case 0: return u"VnfPara1";
    case 1: return u"VnfPara2";
    case 2: return u"VnfPara3";
    default: return nullptr;
  }
}

constexpr INT kVectorImport = 2;

}  // namespace

int LoadVnfParaOptionFile(tagFileDialogMemory& memory, INT kind) {
  const CString path = OptionFilePath(kFileDialogMemoryFile);
  if (!CanOpenForReading(path)) return -1;
  const char16_t* section = SectionOf(kind);
  if (section) {
    memory.m_strPath = ReadProfileText(section, u"Path", path);
    memory.m_nPreview = ReadProfileInt(section, u"Preview", path) != 0 ? 1 : 0;
    if (kind == kVectorImport) memory.m_nRun = ReadProfileInt(section, u"Run", path) != 0 ? 1 : 0;
  }
  if (!memory.m_strPath.IsEmpty() && !CanOpenForReading(memory.m_strPath)) {
    memory.m_strPath.Empty();
    if (section) WriteProfileText(section, u"Path", path, u"");
  }
  return 0;
}

int SaveVnfParaOptionFile(const tagFileDialogMemory& memory, INT kind) {
  const CString path = OptionFilePath(kFileDialogMemoryFile);
  if (!CanOpenForReading(path)) return -1;
  const char16_t* section = SectionOf(kind);
  if (!section) return 0;
  WriteProfileText(section, u"Path", path, memory.m_strPath);
  WriteProfileInt(section, u"Preview", path, memory.m_nPreview != 0 ? 1 : 0);
  if (kind == kVectorImport) WriteProfileInt(section, u"Run", path, memory.m_nRun != 0 ? 1 : 0);
  return 0;
}

}  // namespace kuv
