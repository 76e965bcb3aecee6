// A document's six extra values and texts as they travel between the library and its host in the file
// tempdoc.dat: int version 0, the state, then each value followed by its text (archive strings, UTF-16).
#pragma once

#include <cstdint>

#include "platform/base/cstring.h"

namespace plintor {

constexpr int kDocExtraFieldCount = 6;

struct tagDOC_EXTRA_FIELDS {
  // 1 when written by the library; the host answers with -1.
  int32_t m_nState = 0;
  int32_t m_nValue[kDocExtraFieldCount] = {};
  CString m_strText[kDocExtraFieldCount];

  // Creates the file and writes the record: 1, or 0 when the file cannot be created or written.
  int WriteFile(const CString& path) const;
  // 1 with the record read from the file. 0 for a missing file, a version other than 0, or a file cut short or
  // damaged anywhere: then the record keeps what it held, since a half-read record must not reach the document.
  int ReadFile(const CString& path);
};

}  // namespace plintor
