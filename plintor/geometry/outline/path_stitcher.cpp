// The path stitcher's set-up and its guarded entry.
#include "plintor/geometry/outline/path_stitcher.h"

#include <cmath>

#include "plintor/stitch/objects/column_params.h"

namespace plintor {

CPathStitcher::CPathStitcher() { SetDefaults(); }

CPathStitcher::CPathStitcher(const tagCEED_POINT* points, int count, int closed, const tagRUN_PARA& run, BYTE* buffer,
                             int bufferSize) {
  SetDefaults();
  m_pPath = points;
  m_nPath = count;
  m_bClosed = closed;
  // The run record's switches, in its order: jump (typed inner points), repeat, whole repeat (back and forth),
  // interval repeat (alternate), division type, keep vertices (per section), variable length (minimum as step).
  para.nDivideMode = run.nDivisionType;
  para.dStep = run.bVariableLength == 1 ? run.dMinStep : run.dStep;
  para.dMinLen = run.dMinStep;
  para.dMaxLen = run.dMaxStep;
  para.bPerSection = run.bKeepVertices;
  para.nPointCount = 0;
  para.nRepeat = run.nRepeat;
  para.lock = m_lock;
  bTypedInner = run.bJump;
  bBackAndForth = run.bWholeRepeat;
  bAlternate = run.bIntervalRepeat;
  m_pBuffer = buffer;
  m_nBufferSize = bufferSize;
}

CPathStitcher::~CPathStitcher() = default;

void CPathStitcher::SetDefaults() {
  m_pSource = nullptr;
  m_lock.nEndKind = 0;
  m_lock.nStartKind = 0;
  m_lock.dLength = 0;
  m_lock.nCount = 0;
  bTypedInner = 0;
  bBackAndForth = 0;
  bAlternate = 0;
}

void CPathStitcher::SetLockOptions(const tagLOCK_STITCH_PARA& lock) {
  m_lock = lock;
  ClampLockFixPlan(m_lock);
}

void CPathStitcher::SetPathAndBuffer(const tagCEED_POINT* points, int count, int closed,
                                     const tagPATH_STITCH_PARA& block, BYTE* buffer, int bufferSize) {
  m_pPath = points;
  m_nPath = count;
  m_bClosed = closed;
  para = block;
  SetLockOptions(para.lock);
  m_pBuffer = buffer;
  m_nBufferSize = bufferSize;
}

void CPathStitcher::ScaleLengths(int power, double factor) {
  const double powerFactor = power > 0 ? std::pow(10.0, power) : 1.0;
  if (powerFactor == 1.0 && factor == 1.0) return;
  const double scale = factor * powerFactor;
  para.dStep *= scale;
  para.dMinLen *= scale;
  para.dMaxLen *= scale;
  if (m_lock.nStartKind != 0 || m_lock.nEndKind != 0) m_lock.dLength *= scale;
}

int CPathStitcher::Run(const tagCEED_POINT* points, int count, int closed, tagPATH_STITCH_PARA& block, BYTE* buffer,
                       int bufferSize, int& outCount, int form) {
  outCount = 0;
  nExitCode = 0;
  int result = -1;
  int made = 0;
  RunToExit(m_exit, [&] {
    AttachBuffer(buffer, bufferSize);
    m_dPathLength = -1.0;
    m_bPerSection = block.bPerSection;
    result = StitchSmoothedPath(points, count, closed, block, made, form);
  });
  nExitCode = m_exit.nCode;
  if (nExitCode != 0 || result <= 0) return -1;
  outCount = made;
  return result;
}

POINT* CPathStitcher::GetStitchPoints(int& count) {
  if (Run(m_pPath, m_nPath, m_bClosed, para, m_pBuffer, m_nBufferSize, count, STITCH_OUT_POINTS) > 0)
    return static_cast<POINT*>(m_pResult);
  count = 0;
  return nullptr;
}

tagCEED_POINT* CPathStitcher::GetStitchRecords(int& count) {
  if (Run(m_pPath, m_nPath, m_bClosed, para, m_pBuffer, m_nBufferSize, count, STITCH_OUT_RECORDS) > 0)
    return static_cast<tagCEED_POINT*>(m_pResult);
  count = 0;
  return nullptr;
}

}  // namespace plintor
