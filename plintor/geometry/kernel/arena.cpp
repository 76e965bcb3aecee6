// The kernel's two-ended working memory. Every request is a pointer move, and arrays of ints and points follow
// each other without padding; the top end starts on a kArenaAlign boundary, and the arrays that need more than
// the 4-byte alignment of ints and points (doubles) are moved down to theirs.
#include <cstdint>
#include <cstring>

#include "platform/base/exceptions.h"
#include "plintor/base/work_block.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

// Marks past the block are only stored and printed, never read: keep that arithmetic on integers.
std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

BYTE* Moved(BYTE* p, long long bytes) {
  return reinterpret_cast<BYTE*>(Address(p) + static_cast<std::uintptr_t>(bytes));
}

}  // namespace

void CRegionKernel::InitArena(BYTE* block, int size) {
  if (size < 0 || (!block && size > 0)) throw CInvalidArgException();
  m_pLow = block;
  m_nArenaSize = size;
  const std::uintptr_t end = (Address(block) + static_cast<std::uintptr_t>(size)) & ~std::uintptr_t{kArenaAlign - 1};
  m_pEnd = end >= Address(block) ? Moved(block, static_cast<long long>(end - Address(block))) : block;
  m_pHigh = m_pEnd;
}

void CRegionKernel::ArenaFull(int code, const void* first, const void* second) {
  m_nExitCode = code;
  FormatMemoryExit(m_szMessage, sizeof(m_szMessage), code, first, second);
  throw plat::EngineAbort(code);
}

BYTE* CRegionKernel::AllocBottom(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  BYTE* old = m_pLow;
  const long long free = static_cast<long long>(Address(m_pHigh)) - static_cast<long long>(Address(m_pLow));
  if (bytes < 0 || bytes > free) {
    // Left advanced, as the text reports it; nothing of the run reads it afterwards.
    if (bytes > 0) m_pLow = Moved(m_pLow, bytes);
    ArenaFull(KERNEL_EXIT_BOTTOM, m_pLow, m_pHigh);
  }
  m_pLow += bytes;
  return old;
}

BYTE* CRegionKernel::AllocTop(UINT count, UINT size, UINT align) {
  const unsigned long long wanted = static_cast<unsigned long long>(count) * size;
  // The array starts on the next boundary down; the bytes between its end and the old mark are padding.
  const unsigned long long padding = align > 1 ? (Address(m_pHigh) - wanted) & (align - 1) : 0;
  const unsigned long long bytes = wanted + padding;
  const unsigned long long free = Address(m_pHigh) - Address(m_pLow);
  if (Address(m_pHigh) < Address(m_pLow) || bytes > free)
    ArenaFull(KERNEL_EXIT_TOP, reinterpret_cast<const void*>(Address(m_pHigh) - bytes), m_pLow);
  m_pHigh -= bytes;
  return m_pHigh;
}

void CRegionKernel::FreeTop(int bytes) {
  if (bytes >= 0 && static_cast<std::uintptr_t>(bytes) <= Address(m_pEnd) - Address(m_pHigh)) m_pHigh += bytes;
}

BYTE* CRegionKernel::MoveBottomToTop(BYTE* source, int n) {
  BYTE* copy = AllocTop(static_cast<UINT>(n), 1);
  std::memmove(copy, source, static_cast<std::size_t>(n));
  FreeBottom(n);
  return copy;
}

BYTE* CRegionKernel::MoveTopToBottom(BYTE* source, int n) {
  BYTE* copy = AllocBottom(n, 1);
  std::memmove(copy, source, static_cast<std::size_t>(n));
  FreeTop(n);
  return copy;
}

void CRegionKernel::SwapAdjacentBlocks(BYTE* p, int a, int b) {
  if (a < 0 || b < 0) ArenaFull(KERNEL_EXIT_BOTTOM, m_pLow, m_pHigh);
  const long long total = static_cast<long long>(a) + b;
  if (total > INT32_MAX) ArenaFull(KERNEL_EXIT_BOTTOM, m_pLow, m_pHigh);
  BYTE* scratch = AllocBottom(static_cast<int>(total), 1);
  std::memcpy(scratch, p, static_cast<std::size_t>(total));
  std::memcpy(p, scratch + a, static_cast<std::size_t>(b));
  std::memcpy(p + b, scratch, static_cast<std::size_t>(a));
  FreeBottom(static_cast<int>(total));
}

}  // namespace plintor
