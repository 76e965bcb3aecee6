// Shared pieces of the fuzz harnesses: a scratch folder for readers that only take a path, a CMemFile over the
// input, and the rule that an exception of the platform's family is a clean refusal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/exceptions.h"
#include "platform/base/types.h"
#include "platform/io/file.h"

namespace fuzz {

// A private folder made once per process and removed at exit; also the program folder, so readers that look
// below it (fonts, libraries, option files) find what the harness writes there.
const std::string& ScratchFolder();

// Writes `bytes` to `relative` below the scratch folder (folders made as needed) and answers the full path. Every
// call stamps the file with a new modification time, so readers that cache by file stamp always see the new bytes.
CString WriteScratchFile(const std::string& relative, const uint8_t* data, size_t size);

// The input as a read-only memory file (the bytes stay the caller's).
class InputFile {
 public:
  InputFile(const uint8_t* data, size_t size)
      : m_copy(data, data + size), m_file(m_copy.empty() ? nullptr : m_copy.data(), UINT(m_copy.size())) {}
  CMemFile& File() { return m_file; }

 private:
  std::vector<BYTE> m_copy;  // a copy of its own: the memory file's buffer is not const
  CMemFile m_file;
};

// Runs `body`; an exception of the platform's family is the reader refusing the input and ends the run quietly.
// Anything else escapes and counts as a fault.
template <class Body>
void Refusing(Body body) {
  try {
    body();
  } catch (CException&) {
  }
}

// Splits a leading selector byte off the input (0 for an empty input).
inline BYTE TakeByte(const uint8_t*& data, size_t& size) {
  if (size == 0) return 0;
  --size;
  return *data++;
}

}  // namespace fuzz
