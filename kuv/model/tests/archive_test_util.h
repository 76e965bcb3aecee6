// A memory stream for the archive tests: write with one archive, then read the bytes back with another.
#pragma once

#include <functional>
#include <memory>

#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv::testing {

class MemStream {
 public:
  // Runs `body` on a storing archive and returns the number of bytes written.
  ULONGLONG Write(const std::function<void(CArchive&)>& body) {
    file_ = std::make_unique<CMemFile>();
    {
      CArchive ar(file_.get(), CArchive::store);
      body(ar);
      ar.Close();
    }
    return file_->GetLength();
  }
  // Runs `body` on a loading archive over the written bytes; returns the bytes left unread.
  ULONGLONG Read(const std::function<void(CArchive&)>& body) {
    file_->SeekToBegin();
    CArchive ar(file_.get(), CArchive::load);
    body(ar);
    ULONGLONG left = 0;
    BYTE b;
    while (ar.Read(&b, 1) == 1) ++left;
    ar.Close();
    return left;
  }

 private:
  std::unique_ptr<CMemFile> file_;
};

}  // namespace kuv::testing
