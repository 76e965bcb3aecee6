// Plintor's stored records: the stitch sub-records and the parameter blocks of the stitch objects, object heads,
// attributes and matrices, lettering and system records, each with its own version word.
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "fuzz/plintor_record_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE choice = fuzz::TakeByte(data, size);
  fuzz::InputFile input(data, size);
  fuzz::Refusing([&] {
    CArchive ar(&input.File(), CArchive::load);
    fuzz::kPlintorRecords[choice % std::size(fuzz::kPlintorRecords)](ar);
  });
  return 0;
}
