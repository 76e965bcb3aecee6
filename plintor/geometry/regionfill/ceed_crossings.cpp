// The crossing tables of the fill pass: where line outlines, gap areas and
// pattern areas meet the fill rows. Each group of outlines is flattened in the
// fill frame, kept on the fill rows and tabled row by row at the top of the
// block.
#include <algorithm>
#include <climits>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));

bool IsLineOutline(const tagCEED_OUTLINE &o) {
  return o.nKind == CEED_OUTLINE_CROSSING || o.nKind == -CEED_OUTLINE_CROSSING;
}
bool IsGapOutline(const tagCEED_OUTLINE &o) {
  return o.nKind == CEED_OUTLINE_GAP;
}
bool IsPatternOutline(const tagCEED_OUTLINE &o) {
  return o.nKind == CEED_OUTLINE_PATTERN || o.nKind == CEED_OUTLINE_SLANT;
}

// The outlines of one kind with their points, in outline order.
class OutlineGroup {
public:
  using Select = bool (*)(const tagCEED_OUTLINE &);
  OutlineGroup(const CEED &e, Select select) : m_e(e), m_select(select) {
    ForEach([&](int, const tagCEED_POINT *, int n) { m_total += n; });
  }
  int Total() const { return m_total; }

  // Copies the group's points to dest, each marked with its outline's index, in
  // the fill frame.
  void CopyTo(tagCEED_POINT *dest) const {
    int k = 0;
    ForEach([&](int i, const tagCEED_POINT *points, int n) {
      for (int j = 0; j < n; ++j) {
        dest[k] = points[j];
        CEED::SetContour(dest[k++], i);
      }
    });
    if (m_e.m_bAngle)
      CEED::RotatePoints(dest, m_total, m_e.m_dAngle);
  }
  // f(outline index, its points, their count) for each outline of the group.
  template <class F> void ForEach(F &&f) const {
    for (int i = 0, at = 0; i < m_e.m_nOutlines;
         at += std::max(0, m_e.m_pOutlines[i].nPoints), ++i)
      if (m_e.m_pOutlines[i].nPoints > 0 && m_select(m_e.m_pOutlines[i]))
        f(i, m_e.m_pInPts + at, m_e.m_pOutlines[i].nPoints);
  }

private:
  const CEED &m_e;
  Select m_select;
  int m_total = 0;
};

} // namespace

POINT *CEED::ToXYPoints(tagCEED_POINT *points, int count) {
  auto *xy = reinterpret_cast<POINT *>(points);
  for (int i = 0; i < count; ++i) {
    const int x = points[i].x, y = points[i].y;
    xy[i] = POINT{x, y};
  }
  FreeBottom(count * static_cast<int>(sizeof(tagCEED_POINT) - sizeof(POINT)));
  return xy;
}

int *CEED::BuildRowCrossings(POINT *points, int count, int &firstRow,
                             int &lastRow) {
  int highest = 0, lowest = 0;
  XYRange(points, count, highest, lowest);
  firstRow = lowest;
  lastRow = highest;
  const long long rows = static_cast<long long>(highest) - lowest + 1;
  if (count + rows + 1 > INT_MAX / static_cast<long long>(sizeof(int)))
    ExitTopFull();
  int *xs = reinterpret_cast<int *>(AllocTop(static_cast<int>(count + rows + 1),
                                             static_cast<int>(sizeof(int))));
  int *starts = xs + count;
  // Row by row, ascending x within a row.
  std::sort(points, points + count, [](const POINT &p, const POINT &q) {
    return p.y != q.y ? p.y < q.y : p.x < q.x;
  });
  int k = 0;
  for (long long r = 0; r < rows; ++r) {
    starts[r] = k;
    for (; k < count && points[k].y == lowest + r; ++k)
      xs[k] = points[k].x;
  }
  starts[rows] = count;
  return xs;
}

namespace {

// The shared road of line crossings and gap areas: the group's outlines
// flattened at the bottom, kept on the fill rows, cleaned up as contours when
// asked, and tabled at the top.
int *PrepareGroupCrossings(CEED &e, const OutlineGroup &group, bool gaps,
                           int &count, int *&rowStarts, int &firstRow,
                           int &lastRow) {
  count = 0;
  rowStarts = nullptr;
  firstRow = lastRow = 0;
  if (group.Total() <= 0)
    return nullptr;

  BYTE *const top = e.m_block.GetTop();
  auto *copies =
      reinterpret_cast<tagCEED_POINT *>(e.AllocTop(group.Total(), kPointBytes));
  group.CopyTo(copies);
  auto *flat = reinterpret_cast<tagCEED_POINT *>(e.GetBottom());
  int total = 0, at = 0;
  group.ForEach([&](int i, const tagCEED_POINT *, int n) {
    e.m_nFlatCount = 0;
    const int closed =
        gaps || e.m_pOutlines[i].nKind < 0 || e.m_pOutlines[i].bClosed ? 1 : 0;
    tagCEED_POINT *chain = flat + total;
    e.FlattenOutline(copies + at, n, chain, closed);
    for (int k = 0; k < e.m_nFlatCount; ++k) {
      chain[k].byFlag = 0;
      if (gaps)
        CEED::SetContour(chain[k], i);
    }
    total += e.m_nFlatCount;
    at += n;
  });
  e.m_block.SetTop(top);

  total = e.KeepRowPoints(flat, total);
  if (total > 0 && gaps) {
    e.NormalizeContours(flat, total);
    total = e.CleanContours(flat, total);
  }
  int *xs = nullptr;
  if (total > 0) {
    xs = e.BuildRowCrossings(e.ToXYPoints(flat, total), total, firstRow,
                             lastRow);
    count = total;
    rowStarts = xs + total;
  }
  e.SetBottom(reinterpret_cast<BYTE *>(flat));
  return xs;
}

} // namespace

int *CEED::PrepareLineCrossings(int &count, int *&rowStarts, int &firstRow,
                                int &lastRow) {
  return PrepareGroupCrossings(*this, OutlineGroup(*this, IsLineOutline), false,
                               count, rowStarts, firstRow, lastRow);
}

int *CEED::PrepareGapAreas(int &count, int *&rowStarts, int &firstRow,
                           int &lastRow) {
  return PrepareGroupCrossings(*this, OutlineGroup(*this, IsGapOutline), true,
                               count, rowStarts, firstRow, lastRow);
}

tagCEED_AREA_ROWS *CEED::PreparePatternAreas(int &areaCount) {
  areaCount = 0;
  const OutlineGroup group(*this, IsPatternOutline);
  group.ForEach([&](int, const tagCEED_POINT *, int) { ++areaCount; });
  if (areaCount == 0)
    return nullptr;

  auto *areas = AllocTopOf<tagCEED_AREA_ROWS>(areaCount);
  auto *copies = reinterpret_cast<tagCEED_POINT *>(
      AllocBottom(group.Total(), kPointBytes));
  group.CopyTo(copies);
  int entry = 0, at = 0;
  group.ForEach([&](int i, const tagCEED_POINT *, int n) {
    tagCEED_AREA_ROWS &area = areas[entry++];
    area = tagCEED_AREA_ROWS{0, nullptr, nullptr, 0, 0, i};
    auto *flat = reinterpret_cast<tagCEED_POINT *>(GetBottom());
    m_nFlatCount = 0;
    FlattenOutline(copies + at, n, flat, 1);
    at += n;
    for (int k = 0; k < m_nFlatCount; ++k) {
      flat[k].byFlag = 0;
      SetContour(flat[k], i);
    }
    int kept = KeepRowPoints(flat, m_nFlatCount);
    if (kept > 0) {
      NormalizeContours(flat, kept);
      kept = CleanContours(flat, kept);
    }
    if (kept > 0) {
      int first = 0, last = 0;
      int *xs = BuildRowCrossings(ToXYPoints(flat, kept), kept, first, last);
      area = tagCEED_AREA_ROWS{kept, xs, xs + kept, first, last, i};
    }
    SetBottom(reinterpret_cast<BYTE *>(flat));
  });
  SetBottom(reinterpret_cast<BYTE *>(copies));
  return areas;
}

} // namespace plintor
