// Helpers of the resource tests: files below a temporary program folder, read back the way the program reads them.
#pragma once

#include <fstream>
#include <string>

#include "kuv/model/globals.h"
#include "kuv/resources/lang.h"
#include "kuv/resources/options.h"
#include "platform/base/cstring.h"
#include "platform/base/fsx.h"
#include "platform/io/ini.h"
#include "platform/testkit/temp_folder.h"

namespace kuv::testing {

// A temporary program folder, with an `Option` folder unless told otherwise. The globals that choose the option
// files and those that the display options load come back to their values afterwards.
class ProgramFolderWithOptions : public plat::test::TempProgramFolder {
 public:
  explicit ProgramFolderWithOptions(bool withOptionFolder = true) {
    if (withOptionFolder) plat::CreateFolder(*this / u"Option");
  }
  ~ProgramFolderWithOptions() {
    g_CurrentLanguageId = language_;
    g_SoftType = softType_;
    g_bUseProgramParmDefaults = parmDefaults_;
    g_byHandInputUse = handInputUse_;
    g_byHandInput = handInput_;
    g_nFontSet = fontSet_;
    g_n3DThreadWidthMode = widthMode_;
    g_n3DContrast = contrast_;
    g_n3DBrightness = brightness_;
    g_d3DLightAngle = lightAngle_;
    g_d3DThreadWidth = threadWidth_;
  }

  CString Option(const CString& fileName) const { return *this / (CString(u"Option/") + fileName); }

 private:
  WORD language_ = g_CurrentLanguageId;
  BYTE softType_ = g_SoftType;
  BYTE parmDefaults_ = g_bUseProgramParmDefaults;
  BYTE handInputUse_ = g_byHandInputUse;
  BYTE handInput_ = g_byHandInput;
  INT fontSet_ = g_nFontSet;
  BYTE widthMode_ = g_n3DThreadWidthMode;
  INT contrast_ = g_n3DContrast;
  INT brightness_ = g_n3DBrightness;
  double lightAngle_ = g_d3DLightAngle;
  double threadWidth_ = g_d3DThreadWidth;
};

// Writes the bytes of a file below the program folder, making its folder.
inline void WriteFile(const plat::test::TempFolder& folder, const CString& relative, const std::string& bytes) {
  const CString path = folder / relative;
  plat::CreateFolder(plat::GetFolder(path));
  std::ofstream(path.ToUtf8(), std::ios::binary) << bytes;
}

inline std::string ReadFile(const plat::test::TempFolder& folder, const CString& relative) {
  std::ifstream in((folder / relative).ToUtf8(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A profile value as stored, or "<missing>".
inline CString Stored(const CString& path, const CString& section, const CString& key) {
  return plat::ProfileFile::Get(path)->GetString(section, key, u"<missing>");
}

}  // namespace kuv::testing
