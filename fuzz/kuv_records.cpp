// The Kuv records design files hold outside the parameter set: point, stitch point and group lists, the
// stitch-type, input-style and effect records one by one, sequin forms and schemes, the tatami boundary list of
// the fill layouts, the engines' segment and vertex lists, and the base block of a design object.
#include <iterator>

#include "fuzz/fuzz_support.h"
#include "fuzz/kuv_record_table.h"
#include "fuzz/kuv_versions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE choice = fuzz::TakeByte(data, size);
  double version = fuzz::TakeVersion(data, size);
  BYTE full = choice >> 7;
  fuzz::InputFile input(data, size);
  fuzz::Refusing([&] {
    CArchive ar(&input.File(), CArchive::load);
    fuzz::KuvRecordContext context{ar, version, full};
    fuzz::kKuvRecords[(choice & 0x7F) % std::size(fuzz::kKuvRecords)](context);
  });
  return 0;
}
