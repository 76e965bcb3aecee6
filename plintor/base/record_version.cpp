#include "plintor/base/record_version.h"

namespace plintor {

void ThrowUnknownVersion(CArchive& ar, const char16_t* record, int version) {
  CString detail;
  detail.Format(u"%s: version %d is not known to this program.", record, version);
  throw CArchiveException(CArchiveException::badSchema, ar.GetFile() ? ar.GetFile()->GetFilePath() : CString(), detail);
}

int ReadRecordVersion(CArchive& ar, const char16_t* record, int last, int first) {
  INT version = 0;
  ar >> version;
  if (version < first || version > last) ThrowUnknownVersion(ar, record, version);
  return version;
}

}  // namespace plintor
