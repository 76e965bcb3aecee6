// The heap bytes the program holds, counted by its own operator new and delete, and the highest mark since a
// reset: the peak memory of one run of a case (peers written in C++ are counted too; C allocations are not).
#pragma once

#include <cstddef>

namespace bench {

std::size_t HeapBytesInUse();

// Measures the peak above the bytes in use when it was made; `benchmark::State` counters take Peak().
class MemoryPeak {
 public:
  MemoryPeak();
  // The highest number of bytes in use since construction, less the bytes in use at construction.
  double Peak() const;

 private:
  std::size_t m_base;
};

}  // namespace bench
