// The built-in outline font files: the index lookup and the character records at the offsets the index gives,
// plus one offset taken from the input itself.
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "kuv/formats/font_bytes.h"
#include "kuv/geometry/text/font_file_reader.h"

namespace {

// The transformed little-endian INT at `at`, or 0 past the end.
INT FieldAt(const uint8_t* data, size_t size, size_t at) {
  if (at + 4 > size) return 0;
  BYTE bytes[4];
  std::memcpy(bytes, data + at, 4);
  kuv::InvertSwapNibbles(4, bytes);
  INT value;
  std::memcpy(&value, bytes, 4);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::ScratchFolder();
  const INT extraOffset = INT(fuzz::TakeByte(data, size)) | (INT(fuzz::TakeByte(data, size)) << 8);
  fuzz::WriteScratchFile("Fonts/KaiTi.kfn", data, size);
  fuzz::Refusing([&] {
    // Index entries (code, offset) follow the version and the count.
    for (size_t entry = 0; entry < 8; ++entry) {
      const INT code = FieldAt(data, size, 8 + 8 * entry);
      INT offset = -1;
      if (kuv::FindFontCharOffset(kuv::kFontKaiTi, code, offset)) kuv::ReadFontCharRecord(kuv::kFontKaiTi, offset);
    }
    kuv::ReadFontCharRecord(kuv::kFontKaiTi, extraOffset);
  });
  return 0;
}
