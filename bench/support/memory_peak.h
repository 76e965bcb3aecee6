// The heap bytes the program holds, counted by its own operator new and delete, and the highest mark since a
// reset: the peak memory of one run of a case (peers written in C++ are counted too; C allocations are not).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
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

// Runs `body` once per iteration and reports the highest peak of one run as the counter "peak_bytes".
template <class Body>
void RunWithPeak(benchmark::State& state, Body&& body) {
  double peak = 0;
  for (auto _ : state) {
    MemoryPeak memory;
    body();
    peak = std::max(peak, memory.Peak());
  }
  state.counters["peak_bytes"] = peak;
}

}  // namespace bench
