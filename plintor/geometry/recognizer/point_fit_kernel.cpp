// The point-fit kernel's record and its run: the input copied into the block, the two passes, the survivors
// compacted and the index map placed behind them.
#include "plintor/geometry/recognizer/point_fit_kernel.h"

#include <cstring>

#include "platform/base/exceptions.h"

namespace plintor {

// The block made here is kept apart from the stored base, which a later SetInput may point at a caller's block.
CPointFitKernel::~CPointFitKernel() { delete[] m_pOwnedBlock; }

void CPointFitKernel::SetInput(const tagCEED_POINT* points, int count, BYTE* block, int blockSize) {
  m_pPointSource = points;
  m_pXYSource = nullptr;
  m_nCount = count;
  m_pBlockBase = block;
  m_nBlockSize = blockSize;
}

void CPointFitKernel::SetInputXY(const void* records, int count, BYTE* block, int blockSize) {
  m_pXYSource = static_cast<const BYTE*>(records);
  m_pPointSource = nullptr;
  m_nCount = count;
  m_pBlockBase = block;
  m_nBlockSize = blockSize;
}

void CPointFitKernel::Fail(int code) {
  m_nExitCode = code;
  throw plat::EngineAbort(code);
}

tagCEED_POINT* CPointFitKernel::Run(int& keptCount) {
  m_nExitCode = 0;
  const int code = RunToExit(m_exit, [&] {
    AttachBlock(m_pBlockBase, m_nBlockSize);
    const int count = m_nCount;
    if (count < 1) Fail(FIT_EXIT_NO_POINTS);
    auto* points = reinterpret_cast<tagCEED_POINT*>(AllocLow(count, sizeof(tagCEED_POINT)));
    if (m_pPointSource) {
      std::memcpy(points, m_pPointSource, static_cast<std::size_t>(count) * sizeof(tagCEED_POINT));
      for (int i = 0; i < count; ++i) points[i].byKind = FIT_MARK_KEPT;
    } else if (m_pXYSource) {
      for (int i = 0; i < count; ++i) {
        tagCEED_POINT p{};
        std::memcpy(&p.x, m_pXYSource + 12 * static_cast<std::size_t>(i), sizeof(int));
        std::memcpy(&p.y, m_pXYSource + 12 * static_cast<std::size_t>(i) + sizeof(int), sizeof(int));
        points[i] = p;
      }
    } else {
      Fail(FIT_EXIT_NO_SOURCE);
    }

    auto* map = reinterpret_cast<int*>(AllocHigh(count, sizeof(int)));
    for (int i = 0; i < count; ++i) map[i] = i;
    m_nKept = count;
    if (count > 2) {
      ArcPass(points, count);
      LinePass(points, count);
      m_nKept = 0;
      BYTE* kept = GetLowPtr();
      for (int i = 0; i < count; ++i) {
        if (points[i].byKind & 0x80) {
          map[i] = -1;
          continue;
        }
        map[i] = m_nKept++;
        std::memcpy(AllocLow(1, sizeof(tagCEED_POINT)), &points[i], sizeof(tagCEED_POINT));
      }
      std::memmove(points, kept, static_cast<std::size_t>(m_nKept) * sizeof(tagCEED_POINT));
      FreeLow(static_cast<int>(sizeof(tagCEED_POINT)) * count);
    }
    m_pIndexMap =
        reinterpret_cast<int*>(MoveHighToLow(reinterpret_cast<BYTE*>(map), count * static_cast<int>(sizeof(int))));
  });
  if (code != 0) {
    m_nExitCode = code;
    keptCount = 0;
    return nullptr;
  }
  keptCount = m_nKept;
  return reinterpret_cast<tagCEED_POINT*>(m_pBlockBase);
}

tagCEED_POINT* CPointFitKernel::RunWithBlock(int& keptCount) {
  if (!m_bOwnerBlock && !m_bOwnBlock) {
    m_pOwnedBlock = new BYTE[FIT_OWN_BLOCK_SIZE];
    m_pBlockBase = m_pOwnedBlock;
    m_nBlockSize = FIT_OWN_BLOCK_SIZE;
    m_bOwnBlock = 1;
  }
  return Run(keptCount);
}

}  // namespace plintor
