#include "plintor/base/workpool.h"

#include <cstring>

namespace plintor {

namespace {

// Pointers past the block are only compared and stored, never read: keep that arithmetic on integers.
BYTE* Advance(BYTE* p, long long bytes) {
  return reinterpret_cast<BYTE*>(reinterpret_cast<std::uintptr_t>(p) + static_cast<std::uintptr_t>(bytes));
}

std::uintptr_t Address(const BYTE* p) { return reinterpret_cast<std::uintptr_t>(p); }

}  // namespace

void CWorkMemPool::Attach(BYTE* base, int size, tagENGINE_EXIT* env) {
  if (size < 0 || (!base && size > 0)) throw CInvalidArgException();
  m_pEnv = env;
  m_pLow = base;
  m_nSize = size;
  m_pEnd = Advance(base, size);
  m_pHigh = m_pEnd;
}

void CWorkMemPool::Abort(int code) const {
  // Without an exit point this is a caller error; the abort still unwinds to whatever entry catches it.
  throw plat::EngineAbort(code);
}

void CWorkMemPool::LowFull(long long bytes) {
  if (bytes > 0) m_pLow = Advance(m_pLow, bytes);
  Abort(WORKMEM_LOW_FULL);
}

void CWorkMemPool::FreeHigh(int n) {
  if (n >= 0 && static_cast<std::uintptr_t>(n) <= Address(m_pEnd) - Address(m_pHigh)) m_pHigh += n;
}

void CWorkMemPool::RestoreState(const tagWORKMEM_STATE& state) {
  m_pEnv = state.pEnv;
  m_pLow = state.pLow;
  m_pHigh = state.pHigh;
  m_pEnd = state.pEnd;
  m_nSize = state.nSize;
}

BYTE* CWorkMemPool::MoveLowToHigh(BYTE* block, int n) {
  BYTE* copy = AllocHigh(n, 1);
  std::memmove(copy, block, static_cast<std::size_t>(n));
  FreeLow(n);
  return copy;
}

BYTE* CWorkMemPool::MoveHighToLow(BYTE* block, int n) {
  BYTE* copy = AllocLow(n, 1);
  std::memmove(copy, block, static_cast<std::size_t>(n));
  FreeHigh(n);
  return copy;
}

void CWorkMemPool::SwapBlockParts(BYTE* block, int first, int second) {
  if (first < 0 || second < 0) Abort(WORKMEM_LOW_FULL);
  const long long total = static_cast<long long>(first) + second;
  BYTE* scratch = TakeLow(total);
  std::memcpy(scratch, block + first, static_cast<std::size_t>(second));
  std::memcpy(scratch + second, block, static_cast<std::size_t>(first));
  std::memcpy(block, scratch, static_cast<std::size_t>(total));
  m_pLow -= total;
}

BYTE* CWorkMemPool::MoveToStart(BYTE* block, int n, int resetHigh) {
  // "Attached": the end address is not below the size, so end - size is a real block start.
  const bool attached = Address(m_pEnd) >= static_cast<std::uintptr_t>(static_cast<unsigned>(m_nSize));
  if (!attached || n < 0) return block;
  BYTE* start = m_pEnd - m_nSize;
  if (Address(block) < Address(start) || Address(block) + static_cast<std::uintptr_t>(n) > Address(m_pEnd))
    return block;
  std::memmove(start, block, static_cast<std::size_t>(n));
  m_pLow = start + n;
  if (resetHigh) ResetHigh();
  return start;
}

}  // namespace plintor
