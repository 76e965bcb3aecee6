// Forced needle points on the rows of the guide-rail sweep: a slant texture every period with a phase that moves
// from row to row, the crossings with cut lines, and the marks of a tiled vector or bitmap pattern. Each
// decoration makes a marked copy of the row; the copies are merged and the row is reduced to its ends and marks.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "plintor/base/lattice_walk.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/regionfill/pattern_scan.h"

namespace plintor {

namespace {

constexpr int kRecordSize = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kPointSize = static_cast<int>(sizeof(tagPOINT));

constexpr BYTE kVertex = 0;
constexpr BYTE kSlantMark = 83;     // 'S'
constexpr BYTE kCrossingMark = 86;  // 'V'
constexpr BYTE kPatternMark = 77;   // 'M'

tagCEED_POINT* Bottom(CRegionKernel& k) { return reinterpret_cast<tagCEED_POINT*>(k.GetBottom()); }

void Put(CRegionKernel& k, tagPOINT p, BYTE kind) {
  *reinterpret_cast<tagCEED_POINT*>(k.AllocBottom(1, kRecordSize)) = tagCEED_POINT{p.x, p.y, kind, 0, 0, 0};
}

void Put(CRegionKernel& k, const tagCEED_POINT& p) {
  *reinterpret_cast<tagCEED_POINT*>(k.AllocBottom(1, kRecordSize)) = p;
}

int CountSince(CRegionKernel& k, const tagCEED_POINT* start) { return static_cast<int>(Bottom(k) - start); }

int Manhattan(const tagCEED_POINT& p, const tagCEED_POINT& from) {
  return std::abs(p.x - from.x) + std::abs(p.y - from.y);
}

// The crossings of a-b with the runs, appended as marks in the order found (nearest first); answers their number.
int AppendCrossings(CRegionKernel& k, tagPOINT a, tagPOINT b, const tagCEED_POINT* runs, int count, BYTE mark) {
  int found = 0;
  tagPOINT* crossings = k.LineOutlineCrossings(a, b, runs, count, found, 0, 0);
  if (found <= 0) return 0;
  // The crossings lie where the marks go: parked at the top meanwhile.
  BYTE* const top = k.m_pHigh;
  const auto* parked =
      reinterpret_cast<const tagPOINT*>(k.MoveBottomToTop(reinterpret_cast<BYTE*>(crossings), found * kPointSize));
  for (int i = 0; i < found; ++i) Put(k, parked[i], mark);
  k.SetTop(top);
  return found;
}

// The next vertex record after index i; -1 when there is none.
int NextVertex(const tagCEED_POINT* list, int count, int i) {
  for (int j = i + 1; j < count; ++j)
    if (list[j].byKind == kVertex) return j;
  return -1;
}

bool SamePlace(const tagCEED_POINT& a, const tagCEED_POINT& b) { return a.x == b.x && a.y == b.y; }

}  // namespace

tagCEED_POINT* CRegionKernel::MarkRow(const tagPOINT* row, int n, const tagSWEEP_DECORATION& decoration, int* count) {
  tagCEED_POINT* const start = Bottom(*this);
  *count = 0;
  if (!row || n <= 0) return start;

  tagCEED_POINT* list = nullptr;
  int listCount = 0;
  const auto take = [&](tagCEED_POINT* made, int madeCount) {
    if (madeCount <= 0) return;
    if (!list) {
      list = made;
      listCount = madeCount;
    } else {
      listCount = MergeMarkedRows(list, listCount, made, madeCount);
    }
  };
  int made = 0;
  if (decoration.bSlant) {
    tagCEED_POINT* marked = MarkSlantTexture(row, n, decoration.slant, decoration.nRow, &made);
    take(marked, made);
  }
  if (decoration.nCutLines > 0) {
    tagCEED_POINT* marked = MarkCutLines(row, n, decoration.pCutLines, decoration.nCutLines, &made);
    take(marked, made);
  }
  if (decoration.nPatternKind == 1) {
    tagCEED_POINT* marked =
        MarkVectorPattern(row, n, decoration.pPattern, decoration.nPattern, decoration.tiling, &made);
    take(marked, made);
  } else if (decoration.nPatternKind == 2) {
    tagCEED_POINT* marked = MarkBitmapPattern(row, n, decoration.needles, &made);
    take(marked, made);
  }

  // Reduced behind the marked list, then moved over it.
  tagCEED_POINT* const reduced = Bottom(*this);
  Put(*this, row[0], NEEDLE_MARK_STROKE_END);
  for (int i = 0; i < listCount; ++i)
    if (list[i].byKind != kVertex) Put(*this, list[i]);
  Put(*this, row[n - 1], NEEDLE_MARK_STROKE_END);
  const int kept = CountSince(*this, reduced);
  if (reduced != start) std::memmove(start, reduced, sizeof(tagCEED_POINT) * static_cast<std::size_t>(kept));
  SetBottom(reinterpret_cast<BYTE*>(start + kept));
  *count = kept;
  return start;
}

tagCEED_POINT* CRegionKernel::MarkSlantTexture(const tagPOINT* row, int n, const tagCEED_SLANT& slant, int rowIndex,
                                               int* count) {
  tagCEED_POINT* const start = Bottom(*this);
  *count = 0;
  if (!row || n <= 0) return start;

  // The phase holds for r rows, then moves on by the first shift and the second in turn.
  const long long period = std::max(slant.nPeriod, 1);
  const long long r = std::max(slant.nOption1, 1);
  const long long o = slant.nOption2, s1 = slant.nPhase, s2 = slant.nSpan;
  long long phase = o;
  if (rowIndex >= r) {
    const long long b = (rowIndex - r) / (2 * r), m = (rowIndex - r) % (2 * r);
    phase = m < r ? b * (s1 + s2) + o + s1 : (b + 1) * (s1 + s2) + o;
  }
  phase %= period;
  if (phase < 1) phase += period;

  Put(*this, row[0], kVertex);
  double run = 0;
  double wanted = static_cast<double>(phase);
  int cur = 0;
  while (cur < n - 1) {
    // On to the segment on which the wanted distance is reached, passing whole segments.
    double w = 0;
    bool reached = false;
    while (cur < n - 1) {
      w = PointDistance(row[cur], row[cur + 1]);
      run += w;
      ++cur;
      if (run >= wanted) {
        reached = true;
        break;
      }
      if (cur < n - 1) Put(*this, row[cur], kVertex);
    }
    if (!reached) break;
    const tagPOINT prev = row[cur - 1], next = row[cur];
    const double excess = run - wanted;
    // run - wanted < w here, so the first mark lies inside the segment.
    double position = w - excess;
    Put(*this, w < 1 ? prev : Lerp(next, prev, excess / w), kSlantMark);
    while (position + static_cast<double>(period) <= w) {
      position += static_cast<double>(period);
      Put(*this, Lerp(prev, next, position / w), kSlantMark);
    }
    if (cur < n - 1) Put(*this, next, kVertex);
    run = w - position;
    wanted = static_cast<double>(period);
  }
  Put(*this, row[n - 1], kVertex);
  *count = CountSince(*this, start);
  return start;
}

tagCEED_POINT* CRegionKernel::MarkCutLines(const tagPOINT* row, int n, const tagCEED_POINT* cutLines, int cutCount,
                                           int* count) {
  tagCEED_POINT* const start = Bottom(*this);
  *count = 0;
  if (!row || n <= 0) return start;
  Put(*this, row[0], kVertex);
  for (int i = 0; i + 1 < n; ++i) {
    AppendCrossings(*this, row[i], row[i + 1], cutLines, cutCount, kCrossingMark);
    Put(*this, row[i + 1], kVertex);
  }
  *count = CountSince(*this, start);
  return start;
}

tagCEED_POINT* CRegionKernel::MarkVectorPattern(const tagPOINT* row, int n, const tagCEED_POINT* pattern,
                                                int patternCount, const tagPATTERN_TILING& tiling, int* count) {
  tagCEED_POINT* const start = Bottom(*this);
  *count = 0;
  if (!row || n <= 0) return start;
  Put(*this, row[0], kVertex);
  for (int i = 0; i + 1 < n; ++i) {
    VectorPatternCrossings(row[i].x, row[i].y, row[i + 1].x, row[i + 1].y, pattern, patternCount, tiling);
    Put(*this, row[i + 1], kVertex);
  }
  *count = CountSince(*this, start);
  return start;
}

int CRegionKernel::VectorPatternCrossings(int x1, int y1, int x2, int y2, const tagCEED_POINT* pattern,
                                          int patternCount, const tagPATTERN_TILING& tiling) {
  if (!pattern || patternCount <= 0) return 0;
  const RECT box{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  BYTE* const top = m_pHigh;
  int placed = 0;
  const POINT* origins = nullptr;
  {
    CPatternScan scan;
    scan.InitTiling(&tiling, &box, 0, GetBottom(), GetFreeSize());
    origins = scan.GetTileOrigins(placed);
    if (!origins || placed <= 0) return 0;
    // The origins lie in the free space: parked at the top before the tiled copy is made.
    auto* parked = reinterpret_cast<POINT*>(AllocTop(static_cast<UINT>(placed), sizeof(POINT)));
    std::memmove(parked, origins, sizeof(POINT) * static_cast<std::size_t>(placed));
    origins = parked;
  }

  // One copy of the pattern per origin; the separators keep their kinds and still end the runs.
  const long long records = static_cast<long long>(placed) * patternCount;
  auto* tiled = reinterpret_cast<tagCEED_POINT*>(
      AllocTop(records > UINT_MAX ? UINT_MAX : static_cast<UINT>(records), sizeof(tagCEED_POINT)));
  tagCEED_POINT* out = tiled;
  for (int t = 0; t < placed; ++t) {
    for (int i = 0; i < patternCount; ++i, ++out) {
      *out = pattern[i];
      out->x += origins[t].x;
      out->y += origins[t].y;
    }
  }
  const int found = AppendCrossings(*this, tagPOINT{x1, y1}, tagPOINT{x2, y2}, tiled,
                                    static_cast<int>(std::min<long long>(records, INT_MAX)), kPatternMark);
  SetTop(top);
  return found;
}

tagCEED_POINT* CRegionKernel::MarkBitmapPattern(const tagPOINT* row, int n, const tagCEED_PATTERN& needles,
                                                int* count) {
  tagCEED_POINT* const start = Bottom(*this);
  *count = 0;
  if (!row || n <= 0) return start;
  Put(*this, row[0], kVertex);
  for (int i = 0; i + 1 < n; ++i) {
    WalkLatticeLine(row[i].x, row[i].y, row[i + 1].x, row[i + 1].y, [&](int x, int y) {
      if (IsOnBitmapLattice(x, y, needles)) Put(*this, tagPOINT{x, y}, kPatternMark);
    });
    Put(*this, row[i + 1], kVertex);
  }
  *count = CountSince(*this, start);
  return start;
}

int CRegionKernel::MergeMarkedRows(tagCEED_POINT* first, int firstCount, tagCEED_POINT* second, int secondCount) {
  if (secondCount <= 1 || firstCount <= 0 || !SamePlace(first[0], second[0])) {
    SetBottom(reinterpret_cast<BYTE*>(first + std::max(firstCount, 0)));
    return firstCount;
  }
  BYTE* const behind = reinterpret_cast<BYTE*>(std::max(first + firstCount, second + secondCount));
  if (GetBottom() < behind) SetBottom(behind);
  tagCEED_POINT* const merged = Bottom(*this);

  int i = 0, j = 0;
  for (;;) {
    const int ni = NextVertex(first, firstCount, i);
    const int nj = NextVertex(second, secondCount, j);
    if (ni < 0 || nj < 0 || !SamePlace(first[ni], second[nj])) break;
    const tagCEED_POINT& vertex = first[i];
    Put(*this, vertex);
    int a = i + 1, b = j + 1;
    while (a < ni && b < nj) {
      if (Manhattan(second[b], vertex) < Manhattan(first[a], vertex))
        Put(*this, second[b++]);
      else
        Put(*this, first[a++]);
    }
    while (a < ni) Put(*this, first[a++]);
    while (b < nj) Put(*this, second[b++]);
    i = ni;
    j = nj;
  }
  for (; i < firstCount; ++i) Put(*this, first[i]);

  const int total = CountSince(*this, merged);
  std::memmove(first, merged, sizeof(tagCEED_POINT) * static_cast<std::size_t>(total));
  SetBottom(reinterpret_cast<BYTE*>(first + total));
  return total;
}

}  // namespace plintor
