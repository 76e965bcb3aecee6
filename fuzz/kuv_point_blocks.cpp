// Point-list blocks of library items and stored object data: the first byte picks the one-list or the two-list
// form, the rest is the scrambled block.
#include <cstdlib>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/point_list_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const BYTE form = fuzz::TakeByte(data, size);
  if (size > 0x7FFFFFFF) return 0;
  // The reader unscrambles the block in place, so it gets a copy of its own.
  BYTE* block = static_cast<BYTE*>(std::malloc(size ? size : 1));
  if (size) std::memcpy(block, data, size);
  kuv::DesignPointList points;
  kuv::GroupIndexList groups;
  fuzz::Refusing([&] {
    if (form & 1)
      kuv::LoadPointListsFromBlock(INT(size), block, points, groups);
    else
      kuv::LoadPointListFromBlock(INT(size), block, points);
  });
  kuv::ClearGroupIndexList(&groups);
  std::free(block);
  return 0;
}
