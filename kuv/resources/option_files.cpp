#include "kuv/resources/option_files.h"

#include <algorithm>
#include <array>

#include "kuv/model/globals.h"
#include "kuv/resources/lang.h"
#include "kuv/resources/paths.h"
#include "platform/base/fsx.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

// Interface languages whose print sheet header is kept in the English file.
constexpr std::array<WORD, 12> kEnglishHeaderLanguages = {1025, 1028, 1033, 1034, 1040, 1042,
                                                          1045, 1046, 1055, 1060, 1061, 1152};

CString OptionFolderPath(const char16_t* fileName) {
  CString folder;
  GetProgramFolder(folder);
  return plat::JoinPath(plat::JoinPath(folder, u"Option"), fileName);
}

const char16_t* PrintHeaderFileName() {
  const bool english = std::find(kEnglishHeaderLanguages.begin(), kEnglishHeaderLanguages.end(),
                                 g_CurrentLanguageId) != kEnglishHeaderLanguages.end();
  return english ? u"printPara_En.opt" : u"printPara.opt";
}

}  // namespace

CString OptionFilePath(INT kind) {
  switch (kind) {
    case kDisplayOptionFile: return OptionFolderPath(u"systemPara.opt");
    case kPrintHeaderFile: return OptionFolderPath(PrintHeaderFileName());
    case kFileDialogMemoryFile: return OptionFolderPath(g_SoftType == 1 ? u"vnfPara_H.opt" : u"vnfPara.opt");
    default: return {};
  }
}

CString AcceleratorFilePath() { return OptionFolderPath(u"Accelerator.opt"); }

int CreateOptionFile(INT kind) {
  const CString path = OptionFilePath(kind);
  if (path.IsEmpty()) return -1;
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite)) return -1;
  file.Abort();
  return 0;
}

bool CanOpenForReading(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead)) return false;
  file.Abort();
  return true;
}

}  // namespace kuv
