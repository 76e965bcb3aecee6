#include "kuv/resources/program_version.h"

namespace kuv {

CString FormatVersionText(const ProgramVersion& version) {
  CString text;
  text.Format(u"%d.%d.%d.%d", version[0], version[1], version[2], version[3]);
  const int dot = text.ReverseFind(u'.');
  if (text.GetLength() - dot - 1 < 4) text.Insert(dot + 1, u'0');
  return text;
}

void GetFileVersions(CString& fileVersion, CString& productVersion) {
  fileVersion = FormatVersionText(kFileVersion);
  productVersion = FormatVersionText(kProductVersion);
}

}  // namespace kuv
