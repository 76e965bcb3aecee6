// The kernel's two-ended scratch block and the release of its motif copies.
#include <cstdint>
#include <cstring>

#include "platform/base/exceptions.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/stitch/objects/motif.h"

namespace plintor {

namespace {

std::uintptr_t Address(const BYTE* p) { return reinterpret_cast<std::uintptr_t>(p); }

}  // namespace

CDupFillKernel::~CDupFillKernel() { Release(); }

void CDupFillKernel::Release() {
  if (m_bOwnMotif) {
    ReleaseCopies(m_pMotif);
    m_pMotif = nullptr;
    m_bOwnMotif = 0;
  }
  if (m_pMotifAlt) {
    ReleaseCopies(m_pMotifAlt);
    m_pMotifAlt = nullptr;
  }
}

void CDupFillKernel::ReleaseCopies(CMotif* motif) {
  if (!motif) return;
  while (!motif->m_listObject.IsEmpty()) delete motif->m_listObject.RemoveHead();
  delete motif;
}

void CDupFillKernel::LeaveRun(int code) {
  m_nExitCode = code;
  throw plat::EngineAbort(code);
}

void CDupFillKernel::AttachBlock(BYTE* start, int size) {
  if (size < 0 || (!start && size > 0)) throw CInvalidArgException();
  m_pBlock = start;
  m_nBlockSize = size;
  m_pLow = start;
  m_nSize = size;
  m_pEnd = m_pHigh = start + size;
}

BYTE* CDupFillKernel::AllocLow(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  // Unsigned address arithmetic: a request may not wrap into a small one.
  if (bytes < 0 || static_cast<unsigned long long>(bytes) > Address(m_pHigh) - Address(m_pLow))
    LeaveRun(DUPFILL_EXIT_LOW);
  BYTE* old = m_pLow;
  m_pLow += bytes;
  return old;
}

BYTE* CDupFillKernel::AllocHigh(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  if (bytes < 0 || static_cast<unsigned long long>(bytes) > Address(m_pHigh) - Address(m_pLow))
    LeaveRun(DUPFILL_EXIT_HIGH);
  m_pHigh -= bytes;
  return m_pHigh;
}

void CDupFillKernel::FreeHigh(int n) {
  if (n >= 0 && static_cast<std::uintptr_t>(n) <= Address(m_pEnd) - Address(m_pHigh)) m_pHigh += n;
}

BYTE* CDupFillKernel::MoveLowToHigh(BYTE* p, int n) {
  BYTE* copy = AllocHigh(n, 1);
  std::memmove(copy, p, static_cast<std::size_t>(n));
  FreeLow(n);
  return copy;
}

}  // namespace plintor
