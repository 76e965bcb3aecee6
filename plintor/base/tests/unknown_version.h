// Loads that must stop at a record version the reader does not know.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/io/archive.h"
#include "platform/testkit/archive_bytes.h"

namespace plintor {

// Loading `bytes` with `load` throws the bad-schema exception whose detail names `record` and `version`.
template <class Load>
void ExpectUnknownVersion(const std::vector<BYTE>& bytes, Load load, const char16_t* record, int version) {
  try {
    plat::test::Loaded(bytes, load);
    ADD_FAILURE() << "version " << version << " was loaded";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    CString named;
    named.Format(u"%s: version %d ", record, version);
    EXPECT_EQ(e.m_strDetail.Find(named), 0) << e.m_strDetail.ToUtf8();
  }
}

}  // namespace plintor
