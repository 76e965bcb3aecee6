// Reading and patching values inside the bytes an archive stored.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "platform/base/types.h"

namespace plintor {

using Bytes = std::vector<BYTE>;

template <class V>
V At(const Bytes& bytes, std::size_t offset) {
  V v;
  std::memcpy(&v, bytes.data() + offset, sizeof(V));
  return v;
}

template <class V>
void Put(Bytes& bytes, std::size_t offset, V v) {
  std::memcpy(bytes.data() + offset, &v, sizeof(V));
}

}  // namespace plintor
