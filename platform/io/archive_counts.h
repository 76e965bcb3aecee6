// Counts read from a file checked against what the file still holds, so a damaged count can neither allocate
// without limit nor spin through a long run of failing reads.
#pragma once

#include "platform/io/archive.h"

namespace plat {

// Bytes a loading archive can still deliver: the read-ahead goes back to the file, which knows the rest.
inline ULONGLONG ArchiveBytesLeft(CArchive& ar) {
  ar.Flush();
  const CFile* file = ar.GetFile();
  if (!file) return 0;
  const ULONGLONG length = file->GetLength();
  const ULONGLONG position = file->GetPosition();
  return position < length ? length - position : 0;
}

// A stored count of items of at least `leastBytesEach` bytes must fit in the bytes left: otherwise the archive's
// end-of-file exception.
inline void CheckStoredCount(CArchive& ar, long long count, ULONGLONG leastBytesEach) {
  if (count == 0) return;
  if (count < 0 || ULONGLONG(count) > ArchiveBytesLeft(ar) / (leastBytesEach ? leastBytesEach : 1)) {
    const CFile* file = ar.GetFile();
    throw CArchiveException(CArchiveException::endOfFile, file ? file->GetFilePath() : CString());
  }
}

}  // namespace plat
