#include "plintor/base/doc_extra_fields.h"

#include <utility>

#include "platform/base/exceptions.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace plintor {

namespace {

constexpr int32_t kFileVersion = 0;
constexpr int kArchiveBuffer = 4096;

}  // namespace

int tagDOC_EXTRA_FIELDS::WriteFile(const CString& path) const {
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeReadWrite | CFile::shareExclusive)) return 0;
  CArchive ar(&file, CArchive::store, kArchiveBuffer);
  try {
    ar << kFileVersion << m_nState;
    for (int i = 0; i < kDocExtraFieldCount; ++i) ar << m_nValue[i] << m_strText[i];
    ar.Close();
    file.Close();
    return 1;
  } catch (const CException&) {
    ar.Abort();
    file.Abort();
    return 0;
  }
}

int tagDOC_EXTRA_FIELDS::ReadFile(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) return 0;
  CArchive ar(&file, CArchive::load, kArchiveBuffer);
  try {
    int32_t version = -1;
    ar >> version;
    if (version != kFileVersion) {
      ar.Abort();
      file.Close();
      return 0;
    }
    // The archive reads a string's units only as far as the file holds them, so a damaged length fails at the
    // end of the file without a large allocation.
    tagDOC_EXTRA_FIELDS read;
    ar >> read.m_nState;
    for (int i = 0; i < kDocExtraFieldCount; ++i) ar >> read.m_nValue[i] >> read.m_strText[i];
    ar.Close();
    file.Close();
    *this = std::move(read);
    return 1;
  } catch (const CException&) {
    ar.Abort();
    file.Abort();
    return 0;
  }
}

}  // namespace plintor
