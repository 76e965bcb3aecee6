// The recognizer's record: construction, scale, the work buffer and the two-ended scratch block with its exit.
#include <climits>
#include <cstring>

#include "platform/base/exceptions.h"
#include "platform/base/object.h"
#include "plintor/base/work_block.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

// Marks beyond the block are only stored and printed, never read: keep that arithmetic on integers.
std::uintptr_t Address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

BYTE* Moved(BYTE* p, long long bytes) {
  return reinterpret_cast<BYTE*>(Address(p) + static_cast<std::uintptr_t>(bytes));
}

}  // namespace

CStitchRecognizer::CStitchRecognizer(CMainFrame* frame, int capacity) : m_pFrame(frame) {
  InitDefaults();
  m_nOwnMode = RECOG_OWN_ALL;
  if (capacity < RECOG_MIN_CAPACITY) capacity = RECOG_MIN_CAPACITY;
  // The size is an int: a capacity beyond what it can count is cut to the largest that fits.
  if (capacity > INT_MAX / RECOG_BYTES_PER_POINT) capacity = INT_MAX / RECOG_BYTES_PER_POINT;
  m_nBufferSize = m_nBufferFree = capacity * RECOG_BYTES_PER_POINT;
  m_pBuffer = new BYTE[static_cast<std::size_t>(m_nBufferSize)];
}

CStitchRecognizer::~CStitchRecognizer() {
  FreeChains(m_chains);
  delete[] m_pBuffer;
  while (!m_objects.IsEmpty()) delete m_objects.RemoveHead();
}

void CStitchRecognizer::InitDefaults() {
  m_dScale = 1.0;
  m_dDecimalFactor = 1.0;
  m_dScaleFactor = 1.0;
}

void CStitchRecognizer::SetScale(int decimals, double scale) {
  m_dScale = scale;
  m_dDecimalFactor = 1.0;
  for (int i = 0; i < decimals; ++i) m_dDecimalFactor *= 10.0;
  m_dScaleFactor = m_dScale * m_dDecimalFactor;
}

// ---- Exit ----

void CStitchRecognizer::ScratchFull(int code, const void* first, const void* second) {
  m_nExitCode = code;
  FormatMemoryExit(m_szMessage, sizeof(m_szMessage), code, first, second);
  throw plat::EngineAbort(code);
}

// ---- Scratch block ----

void CStitchRecognizer::AttachScratch(BYTE* start, int size, tagENGINE_EXIT* exit) {
  if (size < 0 || (!start && size > 0)) throw CInvalidArgException();
  m_pExit = exit;
  m_pLow = start;
  m_nSize = size;
  m_pEnd = start + size;
  m_pHigh = m_pEnd;
}

BYTE* CStitchRecognizer::AllocLow(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  if (bytes < 0) ScratchFull(RECOG_EXIT_LOW, m_pLow, m_pHigh);
  BYTE* old = m_pLow;
  m_pLow = Moved(m_pLow, bytes);
  if (Address(m_pLow) > Address(m_pHigh)) ScratchFull(RECOG_EXIT_LOW, m_pLow, m_pHigh);
  return old;
}

BYTE* CStitchRecognizer::AllocHigh(int count, int size) {
  const long long bytes = static_cast<long long>(count) * size;
  const long long room = static_cast<long long>(Address(m_pHigh) - Address(m_pLow));
  if (bytes < 0 || bytes > room) ScratchFull(RECOG_EXIT_HIGH, Moved(m_pHigh, -bytes), m_pLow);
  m_pHigh -= bytes;
  return m_pHigh;
}

void CStitchRecognizer::FreeHigh(int n) {
  if (n >= 0 && static_cast<std::uintptr_t>(n) <= Address(m_pEnd) - Address(m_pHigh)) m_pHigh += n;
}

BYTE* CStitchRecognizer::MoveLowToHigh(BYTE* p, int n) {
  BYTE* copy = AllocHigh(n, 1);
  std::memmove(copy, p, static_cast<std::size_t>(n));
  FreeLow(n);
  return copy;
}

BYTE* CStitchRecognizer::MoveHighToLow(BYTE* p, int n) {
  BYTE* copy = AllocLow(n, 1);
  std::memmove(copy, p, static_cast<std::size_t>(n));
  FreeHigh(n);
  return copy;
}

void CStitchRecognizer::SaveScratch(tagSCRATCH_MARK& mark) const {
  mark = tagSCRATCH_MARK{m_pExit, m_pLow, m_pHigh, m_pEnd, m_nSize};
}

void CStitchRecognizer::RestoreScratch(const tagSCRATCH_MARK& mark) {
  m_pExit = mark.pExit;
  m_pLow = mark.pLow;
  m_pHigh = mark.pHigh;
  m_pEnd = mark.pEnd;
  m_nSize = mark.nSize;
}

}  // namespace plintor
