// Motif copies along the rows of a motif fill: the grid of a row (its phase from the row number), one copy per
// grid position over the row, and the inside test of motif points against the units of the region's parts.
#include <cmath>
#include <limits>

#include "plintor/geometry/regionfill/motif_fill.h"

namespace plintor {

namespace {

int StepTowards(int from, int to) { return from < to ? 1 : (from > to ? -1 : 0); }

}  // namespace

void MotifFill::RotateMotif(const tagMOTIF_GRID& motif, double angle, double* out) {
  if (!motif.pPoints || motif.nCount < 1 || !out) return;
  const double c = std::cos(angle), s = std::sin(angle);
  double minX = std::numeric_limits<double>::infinity(), minY = minX;
  for (int i = 0; i < motif.nCount; ++i) {
    const double x = motif.pPoints[i].x, y = motif.pPoints[i].y;
    out[2 * i] = x * c - y * s;
    out[2 * i + 1] = x * s + y * c;
    minX = std::min(minX, out[2 * i]);
    minY = std::min(minY, out[2 * i + 1]);
  }
  for (int i = 0; i < motif.nCount; ++i) {
    out[2 * i] -= minX;
    out[2 * i + 1] -= minY;
  }
}

int MotifFill::MotifRowNumber(int y) const {
  if (!m_pRows || m_nRows < 1) return m_nFirstRowNo;
  const double pitch = m_dDensity / 2 > 1 ? m_dDensity / 2 : 1.0;
  const double estimate = std::trunc((static_cast<double>(y) - m_pRows[0].y) / pitch);
  int f = static_cast<int>(std::clamp(estimate, 0.0, static_cast<double>(m_nRows - 1)));
  if (m_pRows[f].y < y) {
    while (f + 1 < m_nRows && m_pRows[f].y < y) ++f;
  } else {
    while (f > 0 && m_pRows[f].y > y) --f;
  }
  return m_nFirstRowNo + f;
}

int MotifFill::PlaceRowMotifs(int x1, int x2, int y) {
  const bool reverse = x1 > x2;
  if (reverse) std::swap(x1, x2);
  // A spacing of 0 or less has no grid: such a row gets no motifs rather than an endless loop.
  const long long spacing = m_motif.nSpacing;
  if (spacing <= 0) return 0;
  const long long r = MotifRowNumber(y);
  const long long g0 = m_motif.nOriginX - std::llabs(r) * m_motif.nRowShift;
  const auto floorDiv = [](long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); };
  const bool clip = m_bClipMotifs != 0;
  int records = 0;
  if (!reverse) {
    for (long long gx = g0 + floorDiv(x1 - g0, spacing) * spacing; gx <= x2; gx += spacing)
      records += PlaceCopy(static_cast<int>(gx), y, clip, false);
  } else {
    const long long last = static_cast<long long>(x1) - m_motif.nWidth;
    for (long long gx = g0 - floorDiv(g0 - x2, spacing) * spacing; gx >= last; gx -= spacing)
      records += PlaceCopy(static_cast<int>(gx), y, clip, true);
  }
  return records;
}

int MotifFill::PlaceCopy(int gx, int y, bool clip, bool reverse) {
  const bool frame = m_bMotifInFillFrame != 0;
  return clip ? PlaceMotifClipped(gx, y, m_motif, m_pMotifRot, frame, reverse)
              : PlaceMotif(gx, y, m_motif, m_pMotifRot, frame, reverse);
}

namespace {

// The motif points in visiting order: first to last, or last to first for a reversed row.
template <class Visit>
void VisitMotif(const tagMOTIF_GRID& motif, bool reverse, Visit&& visit) {
  const int n = motif.nCount;
  for (int k = 0; k < n; ++k) visit(reverse ? n - 1 - k : k, k == 0);
}

}  // namespace

int MotifFill::PlaceMotifClipped(int gx, int y, const tagMOTIF_GRID& motif, const double* rotated, bool inFillFrame,
                                 bool reverse) {
  if (!motif.pPoints || motif.nCount < 1) return 0;
  int records = 0;
  if (inFillFrame || !rotated) {
    VisitMotif(motif, reverse, [&](int j, bool) {
      const int x = gx + motif.pPoints[j].x, py = y + motif.pPoints[j].y;
      if (FindPartAt(x, py) < 0) return;
      AppendMotifRecord(x, py, MOTIF_KIND_ANCHOR, 0);
      ++records;
    });
    return records;
  }
  VisitMotif(motif, reverse, [&](int j, bool anchor) {
    const double x = gx + rotated[2 * j], py = y + rotated[2 * j + 1];
    const bool inside = FindPartAtReal(x, py) >= 0;
    if (anchor) {
      AppendMotifRecord(RoundCoord(x), RoundCoord(py), reverse ? MOTIF_KIND_ANCHOR_REVERSE : MOTIF_KIND_ANCHOR,
                        inside ? 0 : 1);
    } else {
      if (!inside) return;
      AppendMotifRecord(j, 0, MOTIF_KIND_REFERENCE, 0);
    }
    ++records;
  });
  return records;
}

int MotifFill::PlaceMotif(int gx, int y, const tagMOTIF_GRID& motif, const double* rotated, bool inFillFrame,
                          bool reverse) {
  if (!motif.pPoints || motif.nCount < 1) return 0;
  VisitMotif(motif, reverse, [&](int j, bool anchor) {
    if (inFillFrame || !rotated) {
      AppendMotifRecord(gx + motif.pPoints[j].x, y + motif.pPoints[j].y, MOTIF_KIND_ANCHOR, 0);
    } else if (anchor) {
      AppendMotifRecord(RoundCoord(gx + rotated[2 * j]), RoundCoord(y + rotated[2 * j + 1]),
                        reverse ? MOTIF_KIND_ANCHOR_REVERSE : MOTIF_KIND_ANCHOR, 0);
    } else {
      AppendMotifRecord(j, 0, MOTIF_KIND_REFERENCE, 0);
    }
  });
  return motif.nCount;
}

int MotifFill::FindPartAt(int x, int y) const {
  for (int i = 0; i < m_nParts; ++i)
    if (PartContains(x, y, m_pParts[i])) return i;
  return -1;
}

int MotifFill::FindPartAtReal(double x, double y) const {
  for (int i = 0; i < m_nParts; ++i)
    if (PartContainsReal(x, y, m_pParts[i])) return i;
  return -1;
}

bool MotifFill::PartContains(int x, int y, const tagCEED_PART& part) const {
  for (int k = 0; k < part.nUnits; ++k)
    if (UnitContains(x, y, m_pUnits[ListUnit(part.pUnits, k)])) return true;
  return false;
}

bool MotifFill::PartContainsReal(double x, double y, const tagCEED_PART& part) const {
  for (int k = 0; k < part.nUnits; ++k)
    if (UnitContainsReal(x, y, m_pUnits[ListUnit(part.pUnits, k)])) return true;
  return false;
}

namespace {

// The unit test of both coordinate kinds: the end rows first, then the band between the first row at or above
// the point and the row before it.
template <class T, class Between>
bool InUnit(const tagCEED_POINT* border, const tagCEED_UNIT& u, T x, T y, Between&& between) {
  const tagCEED_POINT &la = border[u.iLeftA], &ra = border[u.iRightA];
  const tagCEED_POINT &lb = border[u.iLeftB], &rb = border[u.iRightB];
  if (y < la.y) return false;
  if (y == la.y && la.x <= x && x <= ra.x) return true;
  if (y > lb.y) return false;
  if (y == lb.y && lb.x <= x && x <= rb.x) return true;
  const int dl = StepTowards(u.iLeftA, u.iLeftB), dr = StepTowards(u.iRightA, u.iRightB);
  const int steps = std::abs(u.iLeftA - u.iLeftB);
  // The side chains rise row by row: the first row at or above y by halving, not by stepping through them.
  int lo = 1, hi = steps + 1;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (border[u.iLeftA + mid * dl].y >= y)
      hi = mid;
    else
      lo = mid + 1;
  }
  if (lo > steps) return false;
  const tagCEED_POINT &l0 = border[u.iLeftA + (lo - 1) * dl], &r0 = border[u.iRightA + (lo - 1) * dr];
  const tagCEED_POINT &l1 = border[u.iLeftA + lo * dl], &r1 = border[u.iRightA + lo * dr];
  return between(x, y, POINT{l0.x, l0.y}, POINT{r0.x, r0.y}, POINT{l1.x, l1.y}, POINT{r1.x, r1.y});
}

}  // namespace

bool MotifFill::UnitContains(int x, int y, const tagCEED_UNIT& u) const {
  return InUnit(m_pBorder, u, x, y, [](int px, int py, POINT l0, POINT r0, POINT l1, POINT r1) {
    return BetweenEdges(px, py, l0, r0, l1, r1);
  });
}

bool MotifFill::UnitContainsReal(double x, double y, const tagCEED_UNIT& u) const {
  return InUnit(m_pBorder, u, x, y, [](double px, double py, POINT l0, POINT r0, POINT l1, POINT r1) {
    return BetweenEdgesReal(px, py, l0, r0, l1, r1);
  });
}

bool MotifFill::BetweenEdges(int x, int y, POINT l0, POINT r0, POINT l1, POINT r1) {
  if (y < std::min(l0.y, l1.y) || y > std::max(l0.y, l1.y)) return false;
  if (l0.y == l1.y) return l0.x <= x && x <= r0.x;
  const long long left = l0.x + static_cast<long long>(y - l0.y) * (l1.x - l0.x) / (l1.y - l0.y);
  if (x < left) return false;
  // The right edge's rows are the left edge's rows.
  if (r1.y == r0.y) return x <= std::max(r0.x, r1.x);
  const long long right = r0.x + static_cast<long long>(y - r0.y) * (r1.x - r0.x) / (r1.y - r0.y);
  return x <= right;
}

bool MotifFill::BetweenEdgesReal(double x, double y, POINT l0, POINT r0, POINT l1, POINT r1) {
  if (y < std::min(l0.y, l1.y) || y > std::max(l0.y, l1.y)) return false;
  if (l0.y == l1.y) return l0.x <= x && x <= r0.x;
  const double left = l0.x + (y - l0.y) * (static_cast<double>(l1.x) - l0.x) / (l1.y - l0.y);
  if (x < left) return false;
  if (r1.y == r0.y) return x <= std::max(r0.x, r1.x);
  const double right = r0.x + (y - r0.y) * (static_cast<double>(r1.x) - r0.x) / (r1.y - r0.y);
  return x <= right;
}

}  // namespace plintor
