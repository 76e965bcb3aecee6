#include "platform/base/crand.h"

#include <atomic>
#include <cstdint>

namespace plat {
namespace {

// One state for the whole process, advanced atomically so concurrent callers never repeat or lose a step.
std::atomic<std::uint32_t> g_state{1};

constexpr std::uint32_t Step(std::uint32_t s) { return s * 214013u + 2531011u; }

}  // namespace

void crt_srand(unsigned seed) { g_state.store(std::uint32_t(seed), std::memory_order_relaxed); }

int crt_rand() {
  std::uint32_t old = g_state.load(std::memory_order_relaxed);
  std::uint32_t next = Step(old);
  while (!g_state.compare_exchange_weak(old, next, std::memory_order_relaxed)) next = Step(old);
  return int((next >> 16) & 0x7FFF);
}

}  // namespace plat
