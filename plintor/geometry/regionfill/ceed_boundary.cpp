// The first step of every fill: the input outlines become the border in the fill frame (rows horizontal), the row
// table is laid, the border is filtered by it and brought into normal form, and the contour tables are made.
#include <cmath>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kRowBytes = static_cast<int>(sizeof(tagCEED_ROW));
constexpr int kCloseSnapReach = 5;   // a last point this near the first point's row closes on it
constexpr int kPointSnapReach = 10;  // a snap point this near its reference row joins it
constexpr int kRowBlockDigits = 2;

}  // namespace

void CEED::RotatePoint(int& x, int& y, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double px = x, py = y;
  x = RoundCoord(px * c - py * s);
  y = RoundCoord(px * s + py * c);
}

void CEED::RotatePoints(tagCEED_POINT* points, int count, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  for (int i = 0; i < count; ++i) {
    const double px = points[i].x, py = points[i].y;
    points[i].x = RoundCoord(px * c - py * s);
    points[i].y = RoundCoord(px * s + py * c);
  }
}

int CEED::FlattenContours(const tagCEED_POINT* input, int count) {
  int total = 0;
  int number = 0;
  for (int start = 0; start < count; ++number) {
    const int end = ContourEnd(input, count, start);
    m_nFlatCount = 0;
    tagCEED_POINT* chain = m_pBorder + total;
    FlattenOutline(input + start, end - start, chain, 1);
    // A closed chain that comes back onto its first point holds that point twice; once the contour is restarted
    // at its lowest point the two copies meet and the clean-up would drop both, losing the point's row.
    if (m_nFlatCount > 1 && chain[m_nFlatCount - 1].x == chain[0].x && chain[m_nFlatCount - 1].y == chain[0].y) {
      --m_nFlatCount;
      FreeBottom(kPointBytes);
    }
    for (int i = 0; i < m_nFlatCount; ++i) {
      chain[i].byFlag = 0;
      chain[i].byType = 0;
      SetContour(chain[i], number);
    }
    total += m_nFlatCount;
    start = end;
  }
  return total;
}

namespace {

// The steps of BuildBoundary that its routes share.
class BoundarySteps {
 public:
  explicit BoundarySteps(CEED& e) : m_e(e) {}

  // A table (ascending) at the top: the trimmed builder with border snapping, else the plain one.
  void BuildTable(double spacing, int digits, int refRow) {
    int highest = 0, lowest = 0;
    CEED::BorderYRange(m_e.m_pBorder, m_e.m_nBorder, highest, lowest);
    int n = 0;
    tagCEED_ROW* rows = m_e.m_bSnapBorder ? m_e.BuildTrimmedRows(highest, lowest, spacing, digits, refRow, n)
                                          : m_e.BuildRows(highest, lowest, spacing, digits, refRow, n);
    Adopt(rows, n);
  }
  void BuildTurnTable(double spacing) {
    int n = 0;
    tagCEED_ROW* rows = m_e.BuildTurnRows(spacing, kRowBlockDigits, m_e.m_nRefY, n);
    Adopt(rows, n);
  }
  void ReleaseTable() {
    m_e.FreeTop(m_e.m_nRows * kRowBytes);
    m_e.m_pRows = nullptr;
    m_e.m_nRows = 0;
  }

  // The every-row table, and the border filtered by it where it does not cover every row of the border.
  void KeepEveryRowPoints() {
    BuildTable(1.0, 0, m_e.m_nRefY);
    int highest = 0, lowest = 0;
    CEED::BorderYRange(m_e.m_pBorder, m_e.m_nBorder, highest, lowest);
    const bool covers = m_e.m_nRows > 0 && m_e.m_pRows[0].y == lowest && m_e.m_pRows[m_e.m_nRows - 1].y == highest;
    if (!covers) KeepRowPoints();
  }
  void KeepRowPoints() { m_e.m_nBorder = m_e.KeepRowPoints(m_e.m_pBorder, m_e.m_nBorder); }

  void CleanUp() {
    m_e.NormalizeContours(m_e.m_pBorder, m_e.m_nBorder);
    m_e.m_nBorder = m_e.CleanContours(m_e.m_pBorder, m_e.m_nBorder);
    m_e.NormalizeContours(m_e.m_pBorder, m_e.m_nBorder);
  }

  void Tables(bool withPairs) {
    tagCEED_POINT* border = m_e.m_pBorder;
    const int n = m_e.m_nBorder;
    m_e.m_nContours = m_e.NumberContours(border, n);
    m_e.BuildContourStarts(border, n, m_e.m_nContours);
    m_e.ComputeContourDepths(border, m_e.m_pContourStart, m_e.m_nContours);
    m_e.MarkTurns(border, n);
    if (!withPairs) return;
    m_e.m_nTurnPairs = m_e.CountTurnPairs(border, n);
    m_e.BuildTurnPairs(border, n, m_e.m_nTurnPairs);
  }

 private:
  void Adopt(tagCEED_ROW* rows, int n) {
    m_e.m_pRows = rows;
    m_e.m_nRows = n;
    CEED::ReverseRows(rows, 0, n - 1);
  }

  CEED& m_e;
};

}  // namespace

int CEED::BuildBoundary(tagCEED_POINT* input, int count, double density) {
  if (count < 3) return 0;
  if (m_bAngle) {
    RotatePoints(input, count, m_dAngle);
    RotatePoint(m_ptStart.x, m_ptStart.y, m_dAngle);
    RotatePoint(m_ptEnd.x, m_ptEnd.y, m_dAngle);
  }
  if (m_bSnapBorder) {
    tagCEED_POINT& first = input[0];
    tagCEED_POINT& last = input[count - 1];
    if (m_nCloseSnap >= 0 && std::abs(last.y - first.y) < kCloseSnapReach) last.y = first.y;
    const bool snapPoints = m_iSnapPoint >= 0 && m_iSnapRef >= 0 && m_iSnapPoint < count && m_iSnapRef < count;
    if (snapPoints) {
      const tagCEED_POINT& ref = input[m_iSnapRef];
      tagCEED_POINT& point = input[m_iSnapPoint];
      if (ref.x == m_ptEnd.x && ref.y == m_ptEnd.y && std::abs(point.y - ref.y) < kPointSnapReach) point.y = ref.y;
    }
  }

  m_nRows = 0;
  m_pRows = nullptr;
  m_nTurnPairs = 0;
  m_nContours = 0;
  m_nBorder = FlattenContours(input, count);
  if (m_bTraceChains) {
    const int traced = TraceChains(m_pBorder, m_nBorder);
    m_nBorder = traced > 0 ? CompactPoints(m_pBorder, traced, 1, nullptr, 0) : 0;
    SetBottom(reinterpret_cast<BYTE*>(m_pBorder + m_nBorder));
  }

  BoundarySteps steps(*this);
  const double spacing = density / 2;
  const bool tables = m_nBorderMode != 1;
  if (m_nSeqMode == 2) {
    steps.KeepEveryRowPoints();
    steps.CleanUp();
    if (tables) steps.Tables(false);
    return m_nBorder;
  }
  if (m_nBorderFollow != 0) {
    steps.KeepEveryRowPoints();
    steps.CleanUp();
    if (tables) {
      steps.Tables(true);
      steps.ReleaseTable();
      steps.BuildTurnTable(spacing);
    }
    return m_nBorder;
  }
  if (m_bTurnRowsRaw) {
    // The turning rows come from the cleaned border, but the rows filter the border as it was before.
    const int savedCount = m_nBorder;
    const int savedBytes = savedCount * kPointBytes;
    tagCEED_POINT* saved = nullptr;
    if (tables) {
      saved = reinterpret_cast<tagCEED_POINT*>(AllocTop(savedCount, kPointBytes));
      if (savedCount > 0) std::memcpy(saved, m_pBorder, static_cast<std::size_t>(savedBytes));
    }
    steps.KeepEveryRowPoints();
    steps.CleanUp();
    if (!tables) return m_nBorder;
    steps.Tables(true);
    steps.ReleaseTable();
    steps.BuildTurnTable(spacing);
    // Back to the saved border; the turning-row table moves up into the saved copy's place.
    SetBottom(reinterpret_cast<BYTE*>(m_pBorder));
    m_nTurnPairs = 0;
    m_nContours = 0;
    if (savedCount > 0) std::memcpy(AllocBottom(savedCount, kPointBytes), saved, static_cast<std::size_t>(savedBytes));
    m_nBorder = savedCount;
    const int rowBytes = m_nRows * kRowBytes;
    BYTE* rows = m_block.GetTop();
    if (rowBytes > 0) std::memmove(rows + savedBytes, rows, static_cast<std::size_t>(rowBytes));
    SetTop(rows + savedBytes);
    if (m_nRows > 0) m_pRows = reinterpret_cast<tagCEED_ROW*>(rows + savedBytes);
  } else {
    steps.BuildTable(spacing, kRowBlockDigits, m_nRefY);
  }
  steps.KeepRowPoints();
  steps.CleanUp();
  if (tables) steps.Tables(true);
  return m_nBorder;
}

int CEED::UseBoundary(int count) {
  m_nBorder = count;
  if (m_bAngle) {
    RotatePoint(m_ptStart.x, m_ptStart.y, m_dAngle);
    RotatePoint(m_ptEnd.x, m_ptEnd.y, m_dAngle);
  }
  BoundarySteps(*this).Tables(true);
  return count;
}

}  // namespace plintor
