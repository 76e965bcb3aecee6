// The rows of row segments whose rows the classifier bounded: marked rows run between two points marked 66;
// mixed rows come in pairs, a forward row and a backward row, each ended by a turn point (98, left out) or a
// rail point (66, kept). Each row keeps the input indices of its two bounds.
#include <cstring>

#include "plintor/geometry/recognizer/stitch_recognizer.h"

namespace plintor {

namespace {

bool IsRail(const tagCEED_POINT& p) { return p.byKind == RECOG_MARK_ROW_RAIL; }
bool IsTurn(const tagCEED_POINT& p) { return p.byKind == RECOG_MARK_FILL_CORNER; }

// A row that runs to the end of the input without a closing mark is bounded by the last input point, not by an
// index past the end.
int Bound(int index, int count) { return index < count ? index : count - 1; }

// Cuts marked rows: row(s, e) for each row of the points strictly between s and e.
template <class Row>
void CutMarkedRows(const tagCEED_POINT* points, int count, Row&& row) {
  int s = 0;
  while (s < count - 1) {
    int e = s + 1;
    while (e < count && !IsRail(points[e])) ++e;
    row(s, e);
    if (e >= count - 1) break;
    s = e + 1;
    while (s < count && !IsRail(points[s])) ++s;
  }
}

// The end of a mixed row scanned from k: the first turn point (not taken) or rail point (taken) after k, or
// count. The row takes k itself unless it is a turn point.
int ScanMixedRow(const tagCEED_POINT* points, int count, int k) {
  int j = k + 1;
  while (j < count && !IsTurn(points[j]) && !IsRail(points[j])) ++j;
  return j;
}

// Cuts mixed rows: forward(i, j) and backward(k, j) with the scanned ranges; a row takes point i (or k) unless it
// is a turn point, the points between, and j when it is a rail point.
template <class Forward, class Backward>
void CutMixedRows(const tagCEED_POINT* points, int count, Forward&& forward, Backward&& backward) {
  int i = 0;
  while (i < count - 1) {
    const int j = ScanMixedRow(points, count, i);
    forward(i, j);
    if (j + 1 >= count - 1) break;
    const int k = j + 1;
    const int stop = k < count ? ScanMixedRow(points, count, k) : count;
    backward(k, stop);
    i = stop + 1;
  }
}

// Whether the row scanned from first to stop takes the point at index.
bool Takes(const tagCEED_POINT* points, int count, int first, int stop, int index) {
  if (index == first) return !IsTurn(points[index]);
  if (index == stop) return stop < count && IsRail(points[stop]);
  return true;
}

}  // namespace

int CStitchRecognizer::BuildMarkedRows(const tagCEED_POINT* points, int count) {
  m_nRows = 0;
  m_pRowPoints = reinterpret_cast<tagROW_POINT*>(GetLowPtr());
  int n = 0;
  CutMarkedRows(points, count, [&](int s, int e) {
    auto* row = reinterpret_cast<tagROW_POINT*>(AllocLow(e - s - 1, sizeof(tagROW_POINT)));
    for (int k = s + 1; k < e; ++k) *row++ = tagROW_POINT{points[k].x, points[k].y, k};
    n += e - s - 1;
    ++m_nRows;
  });
  m_pRowStarts = reinterpret_cast<int*>(AllocLow(m_nRows + 1, sizeof(int)));
  m_pRowBounds = reinterpret_cast<int*>(AllocLow(2 * m_nRows, sizeof(int)));
  int r = 0, start = 0;
  CutMarkedRows(points, count, [&](int s, int e) {
    m_pRowStarts[r] = start;
    m_pRowBounds[2 * r] = s;
    m_pRowBounds[2 * r + 1] = Bound(e, count);
    start += e - s - 1;
    ++r;
  });
  m_pRowStarts[m_nRows] = n;
  if (n == 0 || m_nRows < 2) NoRows();
  return n;
}

int CStitchRecognizer::BuildMixedRows(const tagCEED_POINT* points, int count) {
  m_nRows = 0;
  m_pRowPoints = reinterpret_cast<tagROW_POINT*>(GetLowPtr());
  int n = 0;
  auto take = [&](int k) {
    *reinterpret_cast<tagROW_POINT*>(AllocLow(1, sizeof(tagROW_POINT))) = tagROW_POINT{points[k].x, points[k].y, k};
    ++n;
  };
  CutMixedRows(
      points, count,
      [&](int i, int j) {
        for (int k = i; k <= j && k < count; ++k) {
          if (Takes(points, count, i, j, k)) take(k);
        }
        ++m_nRows;
      },
      [&](int k, int stop) {
        // Stacked at the high end as scanned, then brought down last point first.
        int taken = 0;
        for (int q = k; q <= stop && q < count; ++q) {
          if (!Takes(points, count, k, stop, q)) continue;
          *reinterpret_cast<tagROW_POINT*>(AllocHigh(1, sizeof(tagROW_POINT))) =
              tagROW_POINT{points[q].x, points[q].y, q};
          ++taken;
        }
        const int bytes = taken * static_cast<int>(sizeof(tagROW_POINT));
        if (bytes > 0) MoveHighToLow(GetHighPtr(), bytes);
        n += taken;
        ++m_nRows;
      });
  m_pRowStarts = reinterpret_cast<int*>(AllocLow(m_nRows + 1, sizeof(int)));
  m_pRowBounds = reinterpret_cast<int*>(AllocLow(2 * m_nRows, sizeof(int)));
  int r = 0, start = 0;
  auto count_taken = [&](int first, int stop) {
    int taken = 0;
    for (int k = first; k <= stop && k < count; ++k) taken += Takes(points, count, first, stop, k) ? 1 : 0;
    return taken;
  };
  CutMixedRows(
      points, count,
      [&](int i, int j) {
        m_pRowStarts[r] = start;
        m_pRowBounds[2 * r] = i;
        m_pRowBounds[2 * r + 1] = Bound(j, count);
        start += count_taken(i, j);
        ++r;
      },
      [&](int k, int stop) {
        m_pRowStarts[r] = start;
        m_pRowBounds[2 * r] = Bound(stop, count);
        m_pRowBounds[2 * r + 1] = Bound(k, count);
        start += count_taken(k, stop);
        ++r;
      });
  m_pRowStarts[m_nRows] = n;
  if (n == 0 || m_nRows < 2) NoRows();
  return n;
}

}  // namespace plintor
