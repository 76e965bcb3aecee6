// The curve kernel's record: set-up, the block made on demand, the two-ended scratch block and its exit. Every
// request is a pointer move; nothing is aligned, so arrays of different records follow each other unpadded.
#include "plintor/geometry/curvekernel/curve_kernel.h"

#include <cstring>

#include "platform/base/exceptions.h"
#include "plintor/base/work_block.h"

namespace plintor {

namespace {

// Marks beyond the block are only stored and printed, never read: keep that arithmetic on integers.
std::intptr_t Address(const void* p) { return reinterpret_cast<std::intptr_t>(p); }

const void* Moved(const void* p, long long bytes) {
  return reinterpret_cast<const void*>(Address(p) + static_cast<std::intptr_t>(bytes));
}

constexpr double kMinTolerance = 0.00001;

}  // namespace

CCurveKernel::CCurveKernel() {
  SetTolerance(1.0);
  m_bCallerBlock = 1;
}

CCurveKernel::~CCurveKernel() { delete[] m_pOwnedBlock; }

CCurveKernel& CCurveKernel::InitInput(const tagCEED_POINT* points, int count, int option, BYTE* block,
                                      int blockSize) {
  SetTolerance(1.0);
  m_pPoints = points;
  m_nPoints = count;
  m_nOption = option;
  if (block) {
    m_pBlock = block;
    m_nBlockSize = blockSize;
    m_bCallerBlock = 1;
  } else {
    m_bCallerBlock = 0;
  }
  m_bOwnBlock = 0;
  return *this;
}

void CCurveKernel::SetInput(const tagCEED_POINT* points, int count, BYTE* block, int blockSize, int closed) {
  m_pPoints = points;
  m_nPoints = count;
  m_pBlock = block;
  m_nBlockSize = blockSize;
  m_nOption = closed;
}

CCurveKernel& CCurveKernel::SetTolerance(double t) {
  m_dTolerance = t > kMinTolerance ? t : kMinTolerance;
  return *this;
}

void CCurveKernel::FreeOwnedWorkBlock() {
  if (!m_bOwnBlock || m_bCallerBlock) return;
  if (m_pBlock == m_pOwnedBlock) {
    m_pBlock = nullptr;
    m_nBlockSize = 0;
  }
  delete[] m_pOwnedBlock;
  m_pOwnedBlock = nullptr;
  m_bOwnBlock = 0;
}

void CCurveKernel::EnsureBlock() {
  if (m_bCallerBlock || m_bOwnBlock) return;
  // A block kept from an earlier run (InitInput clears the flag, not the memory) serves again.
  if (!m_pOwnedBlock) m_pOwnedBlock = new BYTE[CURVE_OWN_BLOCK_SIZE];
  m_pBlock = m_pOwnedBlock;
  m_nBlockSize = CURVE_OWN_BLOCK_SIZE;
  m_bOwnBlock = 1;
}

tagCEED_POINT* CCurveKernel::ReduceInBlock(int& count) {
  EnsureBlock();
  return ReduceToLinesAndArcs(m_pPoints, m_nPoints, m_pBlock, m_nBlockSize, m_nOption, count);
}

tagCEED_POINT* CCurveKernel::ConvertPathPerSection(int& count) {
  EnsureBlock();
  return SplitIntoPieces(m_pPoints, m_nPoints, m_pBlock, m_nBlockSize, m_nOption, count);
}

// ---- Exit ----

void CCurveKernel::BlockFull(int code, const void* first, const void* second) {
  m_nExitCode = code;
  FormatMemoryExit(m_szMessage, sizeof(m_szMessage), code, first, second);
  throw plat::EngineAbort(code);
}

// ---- Scratch block ----

void CCurveKernel::AttachBlock(BYTE* start, int size) {
  if (size < 0 || (!start && size > 0)) throw CInvalidArgException();
  m_pLow = start;
  m_nSize = size;
  m_pEnd = start + size;
  m_pHigh = m_pEnd;
}

BYTE* CCurveKernel::AllocLow(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  const long long room = static_cast<long long>(Address(m_pHigh) - Address(m_pLow));
  if (bytes < 0 || bytes > room) BlockFull(CURVE_EXIT_LOW, Moved(m_pLow, bytes), m_pHigh);
  BYTE* old = m_pLow;
  m_pLow += bytes;
  return old;
}

BYTE* CCurveKernel::AllocHigh(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  const long long room = static_cast<long long>(Address(m_pHigh) - Address(m_pLow));
  if (bytes < 0 || bytes > room) BlockFull(CURVE_EXIT_HIGH, Moved(m_pHigh, -bytes), m_pLow);
  m_pHigh -= bytes;
  return m_pHigh;
}

void CCurveKernel::FreeHigh(int n) {
  if (n >= 0 && n <= Address(m_pEnd) - Address(m_pHigh)) m_pHigh += n;
}

void CCurveKernel::CheckLowRoom(const POINT* start, long long count) {
  const long long bytes = count * static_cast<long long>(sizeof(POINT));
  if (Address(start) + bytes > Address(m_pHigh)) BlockFull(CURVE_EXIT_LOW, Moved(start, bytes), m_pHigh);
}

BYTE* CCurveKernel::MoveLowToHigh(BYTE* p, int n) {
  BYTE* copy = AllocHigh(n, 1);
  std::memmove(copy, p, static_cast<std::size_t>(n));
  FreeLow(n);
  return copy;
}

BYTE* CCurveKernel::MoveHighToLow(BYTE* p, int n) {
  BYTE* copy = AllocLow(n, 1);
  std::memmove(copy, p, static_cast<std::size_t>(n));
  FreeHigh(n);
  return copy;
}

void CCurveKernel::SwapAdjacentBlocks(BYTE* p, int a, int b) {
  const long long total = static_cast<long long>(a) + b;
  if (a < 0 || b < 0 || total > INT32_MAX) BlockFull(CURVE_EXIT_LOW, Moved(m_pLow, total), m_pHigh);
  BYTE* scratch = AllocLow(static_cast<int>(total), 1);
  std::memcpy(scratch, p, static_cast<std::size_t>(total));
  std::memcpy(p, scratch + a, static_cast<std::size_t>(b));
  std::memcpy(p + b, scratch, static_cast<std::size_t>(a));
  FreeLow(static_cast<int>(total));
}

}  // namespace plintor
