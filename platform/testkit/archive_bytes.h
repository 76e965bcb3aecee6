// Archive round trips in tests: the bytes a store produces, and a load from given bytes.
#pragma once

#include <cstddef>

#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "platform/testkit/golden.h"

namespace plat::test {

// The bytes an archive writes while `store(ar)` runs.
template <class Store>
ByteVector Stored(Store store) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    store(ar);
    ar.Close();
  }
  ByteVector bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  if (!bytes.empty()) file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

// Runs `load(ar)` on an archive reading `bytes`; answers how many of them were consumed.
template <class Load>
std::size_t Loaded(const ByteVector& bytes, Load load) {
  CMemFile file;
  file.Write(bytes.data(), UINT(bytes.size()));
  file.SeekToBegin();
  CArchive ar(&file, CArchive::load);
  load(ar);
  ar.Flush();  // hands unread bytes back, so the file's position is the archive's
  return std::size_t(file.GetPosition());
}

}  // namespace plat::test
