// The rows of a fill: the stretches between two turn points, turned level when the fill runs at an angle, each
// stored toward larger x and the rows ordered toward larger y.
#include <cmath>
#include <cstring>

#include "plintor/base/numeric.h"
#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

constexpr int kTurnPoint = -1;  // source index of a turn point while the rows are cut

}  // namespace

void CStitchRecognizer::NoRows() {
  m_nExitCode = RECOG_EXIT_NO_ROWS;
  throw plat::EngineAbort(RECOG_EXIT_NO_ROWS);
}

int CStitchRecognizer::BuildTurnRows(const tagCEED_POINT* points, int count) {
  m_nRows = 0;
  m_pRowPoints = reinterpret_cast<tagROW_POINT*>(AllocLow(count, sizeof(tagROW_POINT)));
  const double c = std::cos(m_dRowAngle), s = std::sin(m_dRowAngle);
  for (int k = 0; k < count; ++k) {
    tagROW_POINT& r = m_pRowPoints[k];
    if (m_dRowAngle == 0) {
      r.x = points[k].x;
      r.y = points[k].y;
    } else {
      r.x = TruncToInt(points[k].x * c + points[k].y * s + 0.5);
      r.y = TruncToInt(-points[k].x * s + points[k].y * c + 0.5);
    }
    r.nSource = points[k].byKind == RECOG_MARK_FILL_CORNER ? kTurnPoint : k;
  }

  // Rows between consecutive turn points, appended behind the copy; their starts noted at the high end.
  BYTE* highMark = GetHighPtr();
  auto* rows = reinterpret_cast<tagROW_POINT*>(GetLowPtr());
  int n = 0;
  int turn = 0;
  while (turn < count && m_pRowPoints[turn].nSource != kTurnPoint) ++turn;
  while (turn < count) {
    int next = turn + 1;
    while (next < count && m_pRowPoints[next].nSource != kTurnPoint) ++next;
    if (next >= count) break;
    const int first = turn + 1, last = next - 1;
    if (first <= last) {
      *reinterpret_cast<int*>(AllocHigh(1, sizeof(int))) = n;
      ++m_nRows;
      AllocLow(last - first + 1, sizeof(tagROW_POINT));
      if (m_pRowPoints[first].x <= m_pRowPoints[last].x) {
        for (int k = first; k <= last; ++k) rows[n++] = m_pRowPoints[k];
      } else {
        for (int k = last; k >= first; --k) rows[n++] = m_pRowPoints[k];
      }
    }
    turn = next;
  }
  std::memmove(m_pRowPoints, rows, static_cast<std::size_t>(n) * sizeof(tagROW_POINT));
  FreeLow(static_cast<int>(sizeof(tagROW_POINT)) * count);

  m_pRowStarts = reinterpret_cast<int*>(AllocLow(m_nRows + 1, sizeof(int)));
  const int* notes = reinterpret_cast<const int*>(GetHighPtr());  // the last row's start lies lowest
  for (int r = 0; r < m_nRows; ++r) m_pRowStarts[r] = notes[m_nRows - 1 - r];
  m_pRowStarts[m_nRows] = n;
  SetHighPtr(highMark);

  if (n == 0 || m_nRows < 2) NoRows();

  // A fill stitched upward: the rows in reverse order, each row itself as it is.
  if (m_pRowPoints[0].y > m_pRowPoints[n - 1].y) {
    const int pointBytes = n * static_cast<int>(sizeof(tagROW_POINT));
    const int startBytes = (m_nRows + 1) * static_cast<int>(sizeof(int));
    const auto* oldPoints = reinterpret_cast<const tagROW_POINT*>(AllocHigh(pointBytes, 1));
    std::memcpy(const_cast<tagROW_POINT*>(oldPoints), m_pRowPoints, static_cast<std::size_t>(pointBytes));
    auto* oldStarts = reinterpret_cast<int*>(AllocHigh(startBytes, 1));
    std::memcpy(oldStarts, m_pRowStarts, static_cast<std::size_t>(startBytes));
    int k = 0;
    for (int r = 0; r < m_nRows; ++r) {
      const int from = m_nRows - 1 - r;
      m_pRowStarts[r] = k;
      for (int i = oldStarts[from]; i < oldStarts[from + 1]; ++i) m_pRowPoints[k++] = oldPoints[i];
    }
    FreeHigh(startBytes);
    FreeHigh(pointBytes);
  }
  return n;
}

}  // namespace plintor
