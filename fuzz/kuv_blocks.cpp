// The scrambled vector motif blocks of the motif library: the archive of a version, a point list and a group list
// in ordinal form, cut down to one of its groups as the library read does.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "kuv/resources/motif_group_extraction.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE group = fuzz::TakeByte(data, size);
  if (size > 0x7FFFFFFF) return 0;
  // The extraction replaces the block with a C allocation of its own and leaves the old one on failure.
  BYTE* block = static_cast<BYTE*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(block, data, size);
  INT length = INT(size);
  fuzz::Refusing([&] { kuv::ExtractVectorMotifGroup(block, length, INT(group) - 1); });
  std::free(block);
  return 0;
}
