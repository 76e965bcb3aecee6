// The walked path of the whole fill: for every part its underlay passes, each a whole fill of the part by a nested
// engine in this engine's free space, then the part's own walk. The start lock (tie-in) is made by the first pass
// that can record it and handed back to this engine; the end lock only follows the last part's walk.
#include <algorithm>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));

// Direction lines of the passes, from (0, 0).
constexpr POINT kNoDirection{0, 0};
constexpr POINT kRising{1, -1};   // pi / 4
constexpr POINT kFalling{1, 1};   // 7 pi / 4
constexpr POINT kUpright{0, -1};  // pi / 2

// Sequence modes of the nested engines.
constexpr int kGridPass = 1;
constexpr int kContourPass = 2;
constexpr int kWrapPass = 3;

constexpr int kCapturePending = 0;
constexpr int kCaptureGivenUp = -1;

// What the five underlay kinds share: the nested engine, the border copy every pass fills, the saved lock options
// and the start-lock capture.
class UnderlayFrame {
 public:
  explicit UnderlayFrame(CEED& e) : m_e(e), m_saved(e.m_lock), m_top(e.m_block.GetTop()) {
    m_e.m_lock.nEndKind = m_e.m_lock.nStartKind = 0;
    // The turn marks would read as segment kinds to the nested flattener.
    m_border = reinterpret_cast<tagCEED_POINT*>(m_e.AllocTop(m_e.m_nBorder, kPointBytes));
    std::memcpy(m_border, m_e.m_pBorder, static_cast<std::size_t>(m_e.m_nBorder) * sizeof(tagCEED_POINT));
    for (int i = 0; i < m_e.m_nBorder; ++i) m_border[i].byType = 0;
  }
  UnderlayFrame(const UnderlayFrame&) = delete;
  UnderlayFrame& operator=(const UnderlayFrame&) = delete;

  bool Pending() const { return m_saved.nStartKind != 0 && m_capture == kCapturePending; }
  // The saved options without the end lock.
  tagLOCK_STITCH_PARA StartLockOnly() const {
    tagLOCK_STITCH_PARA lock = m_saved;
    lock.nEndKind = 0;
    return lock;
  }
  // The outer engine's lock kinds for the coming walk: the tie-in while the start lock is pending, else none.
  void OuterLockForWalk() {
    if (Pending()) {
      m_e.m_lock = StartLockOnly();
    } else {
      m_e.m_lock.nStartKind = m_e.m_lock.nEndKind = 0;
    }
  }
  POINT LastOutOr(POINT p) const {
    return m_e.m_nOut > 0 ? POINT{m_e.m_pOut[m_e.m_nOut - 1].x, m_e.m_pOut[m_e.m_nOut - 1].y} : p;
  }

  // One pass over the part; its points appended to the outer output. The number of points.
  int Pass(const tagCEED_PART& part, int mode, POINT start, POINT end, POINT direction, bool lock) {
    BYTE* const top = m_e.m_block.GetTop();
    BYTE* const bottom = m_e.GetBottom();
    int n = 0;
    const tagCEED_OUTLINE* made = m_e.PartOutlines(part, n);
    auto* outlines = m_e.AllocTopOf<tagCEED_OUTLINE>(n);
    std::copy(made, made + n, outlines);
    m_e.SetBottom(bottom);

    m_nested.m_comp.bOn = 0;
    m_params = tagCEED_PARAMS{};
    m_params.dDensity = m_e.m_dUnderlayDensity;
    m_params.ptStart = start;
    m_params.ptEnd = end;
    m_params.ptDirection[1] = direction;
    m_params.dMinStep = m_e.m_dMinStep;
    m_params.dMaxStep = m_e.m_dMaxStep;
    m_params.nBorderType = -1;
    m_params.nTravelInset = m_e.m_nUnderlayEdge;
    m_params.nTravelStep = m_e.m_nTravelStep;
    m_params.dUnderlayDensity = m_e.m_dUnderlayDensity;
    m_params.nUnderlayStep = m_e.m_nUnderlayStep;
    m_params.nUnderlayEdge = m_e.m_nUnderlayEdge;
    if (lock && Pending()) m_params.lock = StartLockOnly();
    m_nested.Init(m_border, outlines, n, &m_params, m_e.GetBottom(), m_e.GetFreeSize());
    m_nested.SetSeqMode(mode);
    m_nested.SetBorderFollow(2);
    m_nested.SetRowEndInset(m_e.m_nUnderlayEdge + m_e.m_nRowEndInset);

    int count = 0;
    const tagCEED_POINT* points = m_nested.Run(count);
    m_e.SetTop(top);
    if (count > 0) {
      BYTE* at = m_e.AllocBottom(count, kPointBytes);
      if (at != reinterpret_cast<const BYTE*>(points))
        std::memmove(at, points, static_cast<std::size_t>(count) * sizeof(tagCEED_POINT));
      m_e.m_nOut += count;
    }
    return count;
  }

  // While the start lock is pending: the start-lock record of the engine when it made points and recorded one,
  // else the capture is given up for good.
  void Capture(const CEED& engine, bool produced) {
    if (!Pending()) return;
    const tagCEED_START_LOCK record = engine.GetLockBlock();
    if (produced && record.nRecorded != 0) {
      m_captured = record;
      m_capture = record.nRecorded;
    } else {
      m_capture = kCaptureGivenUp;
    }
  }

  // After the passes of part `index`: the walk starts on the border behind an underlay, the last part carries the
  // end lock, and the part is walked.
  void Walk(int index, bool replaceEntry) {
    tagCEED_PART& part = m_e.m_pParts[index];
    if (replaceEntry && m_e.m_nOut > 0) part.ends.ptStart = part.ends.ptStartB;
    if (index == m_e.m_nParts - 1 && m_saved.nEndKind != 0) m_e.m_lock.nEndKind = m_saved.nEndKind;
    m_e.FillUnitGroup(part.pUnits, part.nUnits, part.pOrder, part.ends);
  }

  // The captured tie-in becomes the outer fill's; without one the fill has no start lock.
  void Finish() {
    if (m_saved.nStartKind != 0 && m_capture > 0) {
      m_e.m_lock.nStartKind = m_saved.nStartKind;
      m_e.m_nStartLockPts = m_captured.nRecorded;
      std::copy(m_captured.pts, m_captured.pts + 5, m_e.m_startLockPts);
    } else {
      m_e.m_lock.nStartKind = 0;
    }
    m_e.SetTop(m_top);
  }

  CEED m_nested;

 private:
  CEED& m_e;
  tagLOCK_STITCH_PARA m_saved;
  BYTE* m_top;
  tagCEED_POINT* m_border = nullptr;
  tagCEED_PARAMS m_params{};
  int m_capture = kCapturePending;
  tagCEED_START_LOCK m_captured{};
};

}  // namespace

int CEED::FillParts() {
  m_pOut = AllocBottomOf<tagCEED_POINT>(0);
  m_nOut = 0;
  switch (m_nUnderlay) {
    case 1:
      UnderlayGrid();
      break;
    case 2:
      UnderlayBorder();
      break;
    case 3:
      UnderlayWrap();
      break;
    case 4:
      UnderlayWrapBorder();
      break;
    case 5:
      UnderlayGridBorder();
      break;
    default:
      WalkParts();
      break;
  }
  return m_nOut;
}

void CEED::WalkParts() {
  // Every walk starts its lock records afresh: the tie-in is kept from the first part's walk and the end lock is
  // made by the last part's only, as behind an underlay.
  const tagLOCK_STITCH_PARA saved = m_lock;
  tagCEED_START_LOCK tieIn{};
  for (int p = 0; p < m_nParts; ++p) {
    const tagCEED_PART& part = m_pParts[p];
    m_lock.nStartKind = p == 0 ? saved.nStartKind : 0;
    m_lock.nEndKind = p == m_nParts - 1 ? saved.nEndKind : 0;
    FillUnitGroup(part.pUnits, part.nUnits, part.pOrder, part.ends);
    if (p == 0) tieIn = GetLockBlock();
  }
  m_lock = saved;
  m_nStartLockPts = tieIn.nRecorded;
  std::copy(tieIn.pts, tieIn.pts + 5, m_startLockPts);
}

tagCEED_OUTLINE* CEED::PartOutlines(const tagCEED_PART& part, int& n) {
  n = m_nContours;
  BYTE* const top = m_block.GetTop();
  BYTE* touched = AllocTop(n, 1);
  std::fill(touched, touched + n, BYTE{0});
  const int units = part.pUnits ? part.nUnits : m_nUnits;
  for (int i = 0; i < units; ++i) {
    const tagCEED_UNIT& u = m_pUnits[ListUnit(part.pUnits, i)];
    for (const int end : {u.iLeftA, u.iRightA}) {
      const int contour = ContourOf(m_pBorder[end]);
      if (contour < n) touched[contour] = 1;
    }
  }
  auto* records = AllocBottomOf<tagCEED_OUTLINE>(n);
  for (int i = 0; i < n; ++i)
    records[i] = tagCEED_OUTLINE{m_pContourStart[i + 1] - m_pContourStart[i], 1,
                                 touched[i] ? CEED_OUTLINE_REGION : CEED_OUTLINE_UNTOUCHED, nullptr};
  SetTop(top);
  return records;
}

void CEED::UnderlayGrid() {
  UnderlayFrame frame(*this);
  for (int p = 0; p < m_nParts; ++p) {
    const tagCEED_ENDS& ends = m_pParts[p].ends;
    const int made = frame.Pass(m_pParts[p], kGridPass, ends.ptStart, ends.ptEndB, kRising, true);
    frame.Capture(frame.m_nested, made > 0);
    frame.Pass(m_pParts[p], kGridPass, frame.LastOutOr(ends.ptStart), ends.ptStartB, kFalling, false);
    frame.Walk(p, true);
  }
  frame.Finish();
}

void CEED::UnderlayBorder() {
  UnderlayFrame frame(*this);
  for (int p = 0; p < m_nParts; ++p) {
    const tagCEED_ENDS& ends = m_pParts[p].ends;
    frame.Pass(m_pParts[p], kContourPass, ends.ptStart, ends.ptStartB, kNoDirection, true);
    // A pending tie-in is made by the part's own walk.
    const bool pending = frame.Pending();
    frame.OuterLockForWalk();
    frame.Walk(p, !pending);
    frame.Capture(*this, true);
  }
  frame.Finish();
}

void CEED::UnderlayWrap() {
  UnderlayFrame frame(*this);
  for (int p = 0; p < m_nParts; ++p) {
    const tagCEED_ENDS& ends = m_pParts[p].ends;
    const int made = frame.Pass(m_pParts[p], kWrapPass, ends.ptStart, ends.ptStartB, kUpright, true);
    frame.Capture(frame.m_nested, made > 0);
    frame.Walk(p, true);
  }
  frame.Finish();
}

void CEED::UnderlayWrapBorder() {
  UnderlayFrame frame(*this);
  for (int p = 0; p < m_nParts; ++p) {
    const tagCEED_ENDS& ends = m_pParts[p].ends;
    frame.Pass(m_pParts[p], kContourPass, ends.ptStart, ends.ptStartB, kNoDirection, true);
    const bool pending = frame.Pending();
    frame.OuterLockForWalk();
    const POINT start = m_nOut == 0 || pending ? ends.ptStart : ends.ptStartB;
    const int made = frame.Pass(m_pParts[p], kWrapPass, start, ends.ptStartB, kUpright, true);
    frame.Capture(frame.m_nested, made > 0);
    frame.Walk(p, true);
  }
  frame.Finish();
}

void CEED::UnderlayGridBorder() {
  UnderlayFrame frame(*this);
  for (int p = 0; p < m_nParts; ++p) {
    const tagCEED_ENDS& ends = m_pParts[p].ends;
    frame.Pass(m_pParts[p], kContourPass, ends.ptStart, ends.ptStartB, kNoDirection, true);
    const bool pending = frame.Pending();
    frame.OuterLockForWalk();
    const POINT start = m_nOut == 0 || pending ? ends.ptStart : ends.ptStartB;
    const int made = frame.Pass(m_pParts[p], kGridPass, start, ends.ptEndB, kRising, true);
    frame.Capture(frame.m_nested, made > 0);
    frame.Pass(m_pParts[p], kGridPass, frame.LastOutOr(ends.ptStart), ends.ptStartB, kFalling, false);
    frame.Walk(p, true);
  }
  frame.Finish();
}

}  // namespace plintor
