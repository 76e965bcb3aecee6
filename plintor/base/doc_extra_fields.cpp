#include "plintor/base/doc_extra_fields.h"

#include <utility>

#include "platform/base/exceptions.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace plintor {

namespace {

constexpr int32_t kFileVersion = 0;
constexpr int kArchiveBuffer = 4096;

// Runs `body` on an archive over the open file and closes both: 1, or 0 when the body refuses what it read or a
// file or archive error cuts it short.
template <class Body>
int RunArchive(CFile& file, UINT mode, Body body) {
  CArchive ar(&file, mode, kArchiveBuffer);
  try {
    if (!body(ar)) {
      ar.Abort();
      file.Close();
      return 0;
    }
    ar.Close();
    file.Close();
    return 1;
  } catch (const CException&) {
    ar.Abort();
    file.Abort();
    return 0;
  }
}

}  // namespace

int tagDOC_EXTRA_FIELDS::WriteFile(const CString& path) const {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive)) return 0;
  return RunArchive(file, CArchive::store, [this](CArchive& ar) {
    ar << kFileVersion << m_nState;
    for (int i = 0; i < kDocExtraFieldCount; ++i) ar << m_nValue[i] << m_strText[i];
    return true;
  });
}

int tagDOC_EXTRA_FIELDS::ReadFile(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return 0;
  // The archive reads a string's units only as far as the file holds them, so a damaged length fails at the end of
  // the file without a large allocation.
  tagDOC_EXTRA_FIELDS read;
  const int result = RunArchive(file, CArchive::load, [&read](CArchive& ar) {
    int32_t version = -1;
    ar >> version;
    if (version != kFileVersion) return false;
    ar >> read.m_nState;
    for (int i = 0; i < kDocExtraFieldCount; ++i) ar >> read.m_nValue[i] >> read.m_strText[i];
    return true;
  });
  if (result) *this = std::move(read);
  return result;
}

}  // namespace plintor
