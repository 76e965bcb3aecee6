// A picture object's bitmap file as an undo step keeps it: read in three parts, then written back.
#include "fuzz/fuzz_support.h"
#include "kuv/model/undo_content_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kuv::tagPictureFileRecord record;
  std::vector<BYTE> whole;
  const CString path = fuzz::WriteScratchFile("picture.bmp", data, size);
  fuzz::Refusing([&] {
    kuv::ReadPictureFile(path, record, whole);
    record.strPath = fuzz::WriteScratchFile("written.bmp", nullptr, 0);
    kuv::WritePictureFile(record);
  });
  return 0;
}
