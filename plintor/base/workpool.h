// Two-ended scratch memory over a block the caller owns. The low end grows up, the high end down, the free space
// lies between; memory goes back by moving an end to an earlier mark or by attaching the block again. A request
// that does not fit ends the whole computation: the pool throws plat::EngineAbort (1 at the low end, 2 at the
// high end) and the computation's entry, which owns the exit point, catches it and returns no result.
#pragma once

#include <cstdint>
#include <utility>

#include "platform/base/exceptions.h"
#include "platform/base/types.h"

namespace plintor {

// Exit codes of the pool.
constexpr int WORKMEM_LOW_FULL = 1;
constexpr int WORKMEM_HIGH_FULL = 2;

// The exit point of one computation, owned by its entry. The pool only keeps its address; the entry runs the
// computation with RunToExit (or its own try block) and learns there how it ended. An abort unwinds to the
// innermost entry running, so a computation nested in another gives its pool an exit of its own.
struct tagENGINE_EXIT {
  int nCode = 0;  // code of the abort that ended the last run, 0 when it ran through
};

// Runs body; answers 0 when it ran through, else the code of the plat::EngineAbort that ended it (also kept in
// exit.nCode). Other exceptions pass on.
template <class Body>
int RunToExit(tagENGINE_EXIT& exit, Body&& body) {
  exit.nCode = 0;
  try {
    std::forward<Body>(body)();
  } catch (const plat::EngineAbort& abort) {
    exit.nCode = abort.Code();
  }
  return exit.nCode;
}

// A snapshot of the whole pool.
struct tagWORKMEM_STATE {
  tagENGINE_EXIT* pEnv;
  BYTE* pLow;
  BYTE* pHigh;
  BYTE* pEnd;
  int nSize;
};

// Plain value class: copying copies the five fields, and the block always stays the caller's.
class CWorkMemPool {
 public:
  CWorkMemPool() { Attach(nullptr, 0, nullptr); }
  CWorkMemPool(BYTE* base, int size, tagENGINE_EXIT* env) { Attach(base, size, env); }

  // Empties the pool over the block (the bytes are not touched). A negative size, or a missing block with a
  // size, throws CInvalidArgException.
  void Attach(BYTE* base, int size, tagENGINE_EXIT* env);

  // count*size bytes at the low end. The product is taken in 64 bits, so no request wraps into a small one.
  // Not fitting ends the computation with 1 and leaves the low pointer moved past the high pointer.
  BYTE* AllocLow(int count, int size) { return TakeLow(static_cast<long long>(count) * size); }
  // count records of T at the low end, the low pointer first moved up to T's alignment; give them back by setting
  // the low pointer to a mark taken before.
  template <class T>
  T* AllocLowOf(int count) {
    const auto at = reinterpret_cast<std::uintptr_t>(m_pLow);
    TakeLow(static_cast<long long>((alignof(T) - at % alignof(T)) % alignof(T)));
    return reinterpret_cast<T*>(AllocLow(count, static_cast<int>(sizeof(T))));
  }
  // Gives n bytes back at the low end, unchecked.
  void FreeLow(int n) { m_pLow -= n; }
  BYTE* GetLowPtr() const { return m_pLow; }
  void SetLowPtr(BYTE* p) { m_pLow = p; }
  // Bytes between the two ends.
  UINT GetFreeSize() const { return static_cast<UINT>(m_pHigh - m_pLow); }

  // count*size bytes at the high end; not fitting ends the computation with 2 and changes nothing.
  BYTE* AllocHigh(int count, int size) { return TakeHigh(static_cast<long long>(count) * size); }
  // Gives n bytes back at the high end; more than the high end holds changes nothing.
  void FreeHigh(int n);
  // Back to a mark taken earlier, unchecked.
  void SetHigh(BYTE* p) { m_pHigh = p; }
  // Releases every high-end block.
  void ResetHigh() { m_pHigh = m_pEnd; }

  tagWORKMEM_STATE SaveState() const { return tagWORKMEM_STATE{m_pEnv, m_pLow, m_pHigh, m_pEnd, m_nSize}; }
  // Releases everything taken at either end since the snapshot.
  void RestoreState(const tagWORKMEM_STATE& state);

  // The last low-end block of n bytes copied to a new high-end block (2 when it does not fit); answers the copy.
  BYTE* MoveLowToHigh(BYTE* block, int n);
  // The last high-end block of n bytes copied to a new low-end block (1 when it does not fit); answers the copy.
  BYTE* MoveHighToLow(BYTE* block, int n);
  // The `first` bytes at block and the `second` bytes behind them change places, through scratch space at the
  // low end (1 when it does not fit).
  void SwapBlockParts(BYTE* block, int first, int second);
  // Moves n bytes lying inside the block to its start and makes them the only low-end data (with resetHigh also
  // empties the high end); answers the block start. A block outside is answered unchanged and nothing moves.
  BYTE* MoveToStart(BYTE* block, int n, int resetHigh);

 private:
  // Signed: after a failed low-end request the low pointer may lie above the high pointer.
  long long FreeBytes() const {
    return static_cast<long long>(reinterpret_cast<std::uintptr_t>(m_pHigh) - reinterpret_cast<std::uintptr_t>(m_pLow));
  }
  BYTE* TakeLow(long long bytes) {
    if (bytes < 0 || bytes > FreeBytes()) LowFull(bytes);
    BYTE* old = m_pLow;
    m_pLow += bytes;
    return old;
  }
  BYTE* TakeHigh(long long bytes) {
    if (bytes < 0 || bytes > FreeBytes()) Abort(WORKMEM_HIGH_FULL);
    m_pHigh -= bytes;
    return m_pHigh;
  }
  // Leaves the low pointer moved by the request, then exits with 1.
  [[noreturn]] void LowFull(long long bytes);
  [[noreturn]] void Abort(int code) const;

  tagENGINE_EXIT* m_pEnv;
  BYTE* m_pLow;
  BYTE* m_pEnd;
  int m_nSize;
  BYTE* m_pHigh;
};

}  // namespace plintor
