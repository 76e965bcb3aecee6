// The pattern scanner's driver: the vector pattern's outlines flattened into the lent buffer, and the scan and
// lattice routines run over them.
#include "plintor/geometry/regionfill/pattern_scan.h"

#include <climits>
#include <cstring>

#include "plintor/base/workpool.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

constexpr int kPointSize = static_cast<int>(sizeof(tagCEED_POINT));

}  // namespace

CPatternScan::~CPatternScan() {
  delete[] m_pOwnBuffer;
  if (m_bOwnArrays) {
    delete[] m_pPoints;
    delete[] m_pStarts;
    delete[] m_pClosed;
  }
}

void CPatternScan::UseBuffer(BYTE* buffer, int size) {
  if (buffer) {
    m_pBuffer = buffer;
    m_nSize = size;
    m_bBorrowed = 1;
    return;
  }
  if (!m_pOwnBuffer) m_pOwnBuffer = new BYTE[PATTERN_SCAN_OWN_SIZE];
  m_pBuffer = m_pOwnBuffer;
  m_nSize = PATTERN_SCAN_OWN_SIZE;
  m_bOwnBuffer = 1;
}

void CPatternScan::Load(CObject* pattern, BYTE* buffer, int size, double scale) {
  UseBuffer(buffer, size);
  m_nCurves = 0;
  m_pPoints = nullptr;
  m_pStarts = nullptr;
  m_pClosed = nullptr;
  auto* vector = static_cast<CVectorPattern*>(pattern);
  if (!vector) return;
  const INT_PTR members = vector->m_members.GetCount();
  const int count = members > INT_MAX - 1 ? INT_MAX - 1 : static_cast<int>(members);
  tagENGINE_EXIT exit;
  RunToExit(exit, [&] {
    CWorkMemPool pool(m_pBuffer, m_nSize, &exit);
    auto* starts = reinterpret_cast<int*>(pool.AllocHigh(count + 1, sizeof(int)));
    auto* closed = reinterpret_cast<int*>(pool.AllocHigh(count, sizeof(int)));
    BYTE* const low = pool.GetLowPtr();
    int total = 0;
    int i = 0;
    for (CObject* member : vector->m_members) {
      if (i == count) break;
      int n = 0, isClosed = 0;
      const tagCEED_POINT* points = member ? GetObjectFlatPoints(member, pool, n, isClosed, scale) : nullptr;
      if (!points || n <= 0) n = 0;
      // Each outline follows the one before it, whatever the flattening left besides.
      BYTE* const at = low + static_cast<std::ptrdiff_t>(total) * kPointSize;
      if (n > 0 && reinterpret_cast<const BYTE*>(points) != at)
        std::memmove(at, points, sizeof(tagCEED_POINT) * static_cast<std::size_t>(n));
      pool.SetLowPtr(at);
      pool.AllocLow(n, kPointSize);
      starts[i] = total;
      closed[i] = isClosed;
      total += n;
      ++i;
    }
    starts[count] = total;
    m_pPoints = reinterpret_cast<tagCEED_POINT*>(pool.MoveLowToHigh(low, total * kPointSize));
    m_pStarts = starts;
    m_pClosed = closed;
    m_nCurves = count;
    m_nSize = static_cast<int>(pool.GetFreeSize());
  });
  if (exit.nCode != 0) {
    m_nCurves = 0;
    m_pPoints = nullptr;
    m_pStarts = nullptr;
    m_pClosed = nullptr;
  }
}

int* CPatternScan::Scan(int& lowRow, int& highRow, int& count) {
  if (!m_pBuffer) UseBuffer(nullptr, 0);
  return BuildScanTable(m_pPoints, m_pStarts, m_pClosed, m_nCurves, m_pBuffer, m_nSize, lowRow, highRow, count);
}

void CPatternScan::InitTiling(const tagPATTERN_TILING* tiling, const RECT* rect, int offsetMode, BYTE* buffer,
                              int size) {
  m_pLattice = tiling;
  m_pRect = rect;
  m_nOffsetMode = offsetMode;
  UseBuffer(buffer, size);
}

POINT* CPatternScan::GetTileOrigins(int& count) {
  count = 0;
  if (!m_pLattice || !m_pRect) return nullptr;
  return LatticeToPool(*m_pLattice, *m_pRect, m_nOffsetMode, count);
}

}  // namespace plintor
