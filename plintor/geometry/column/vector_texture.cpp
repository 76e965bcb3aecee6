// Vector pattern texture: the pattern's outlines are tiled over the column and each rung stitch gets a needle
// point wherever it crosses a tiled outline.
#include <algorithm>
#include <climits>
#include <cstring>

#include "plintor/base/workpool.h"
#include "plintor/geometry/column/rung_strokes.h"
#include "plintor/geometry/curvekernel/curve_kernel.h"
#include "plintor/geometry/regionfill/pattern_scan.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

constexpr int kPointSize = static_cast<int>(sizeof(tagCEED_POINT));
constexpr BYTE kClosedOutlineEnd = 254;
constexpr BYTE kOpenOutlineEnd = 255;
constexpr BYTE kOutlineEndLeast = 128;

tagCEED_POINT Separator(BYTE kind) { return tagCEED_POINT{0, 0, kind, 0, 0, 0}; }

// The outlines of the pattern's members, flattened into a pool over the kernel's free space. Answers the record
// count (0 when the pool ran out); the records start at the kernel's bottom mark.
int CollectMemberOutlines(CRegionKernel& k, CVectorPattern& pattern) {
  BYTE* const start = k.GetBottom();
  int total = 0;
  tagENGINE_EXIT exit;
  const int code = RunToExit(exit, [&] {
    CWorkMemPool pool(start, k.GetFreeSize(), &exit);
    for (CObject* member : pattern.m_members) {
      int n = 0, closed = 0;
      const tagCEED_POINT* points = member ? GetObjectFlatPoints(member, pool, n, closed) : nullptr;
      if (!points || n <= 0) continue;
      // Each outline follows the one before it, whatever the pool holds besides.
      auto* at = reinterpret_cast<tagCEED_POINT*>(start) + total;
      if (points != at) std::memmove(at, points, sizeof(tagCEED_POINT) * static_cast<std::size_t>(n));
      total += n;
      pool.SetLowPtr(reinterpret_cast<BYTE*>(at + n));
      *reinterpret_cast<tagCEED_POINT*>(pool.AllocLow(1, kPointSize)) =
          Separator(closed ? kClosedOutlineEnd : kOpenOutlineEnd);
      ++total;
    }
  });
  return code == 0 ? total : 0;
}

// One outline reduced to lines and arcs (mode 1) or flattened (mode 2), appended at the bottom with an open
// separator; nothing when it yields no points.
int AppendProcessedOutline(CRegionKernel& k, const tagCEED_POINT* outline, int n, int closed, int mode) {
  CCurveKernel curve;
  int made = 0;
  if (mode == 1) {
    curve.InitInput(outline, n, closed, k.GetBottom(), k.GetFreeSize());
    const tagCEED_POINT* reduced = curve.ReduceInBlock(made);
    if (!reduced || made <= 0) return 0;
    // The result lies in the free space from the bottom mark on: moving it down never overruns it.
    std::memmove(k.AllocBottom(made, kPointSize), reduced, sizeof(tagCEED_POINT) * static_cast<std::size_t>(made));
  } else {
    const POINT* flat = curve.FlattenPath(outline, n, k.GetBottom(), k.GetFreeSize(), closed, made);
    if (!flat || made <= 0) return 0;
    BYTE* const topMark = k.m_pHigh;
    auto* parked = reinterpret_cast<tagPOINT*>(k.AllocTop(static_cast<UINT>(made), sizeof(tagPOINT)));
    std::memmove(parked, flat, sizeof(tagPOINT) * static_cast<std::size_t>(made));
    CRegionKernel::ToMarkedPoints(parked, reinterpret_cast<tagCEED_POINT*>(k.AllocBottom(made, kPointSize)), made,
                                  NODE_STRAIGHT, NODE_STRAIGHT);
    k.SetTop(topMark);
  }
  curve.FreeOwnedWorkBlock();
  *reinterpret_cast<tagCEED_POINT*>(k.AllocBottom(1, kPointSize)) = Separator(kOpenOutlineEnd);
  return made + 1;
}

}  // namespace

tagCEED_POINT* CRegionKernel::BuildVectorPatternOutlines(CObject* pattern, double scale, int mode, int& count) {
  count = 0;
  if (!pattern) return nullptr;
  auto* start = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  const int total = CollectMemberOutlines(*this, *static_cast<CVectorPattern*>(pattern));
  if (total <= 0) return nullptr;
  AllocBottom(total, kPointSize);
  if (scale != 1.0) {
    for (int i = 0; i < total; ++i) {
      if (start[i].byKind >= kOutlineEndLeast) continue;
      start[i].x = RoundCoord(scale * start[i].x);
      start[i].y = RoundCoord(scale * start[i].y);
    }
  }
  if (mode == 0) {
    count = total;
    return start;
  }

  BYTE* const topMark = m_pHigh;
  const auto* raw = reinterpret_cast<const tagCEED_POINT*>(MoveBottomToTop(reinterpret_cast<BYTE*>(start), total * kPointSize));
  int made = 0;
  for (int i = 0; i < total;) {
    const int first = i;
    while (i < total && raw[i].byKind < kOutlineEndLeast) ++i;
    // An outline that runs to the end without its separator counts as open.
    const int closed = i < total && raw[i].byKind == kClosedOutlineEnd ? 1 : 0;
    const int n = i - first;
    if (i < total) ++i;
    if (n > 0) made += AppendProcessedOutline(*this, raw + first, n, closed, mode);
  }
  SetTop(topMark);
  count = made;
  return made > 0 ? start : nullptr;
}

int CRegionKernel::ApplyVectorPatternTextures(tagCEED_POINT*, tagKERNEL_CURVE* curves, int count, int a) {
  for (int c = 0; curves && c < count; ++c) {
    if (curves[c].nKind != KCURVE_PATTERN) continue;
    const void* reference = curves[c].pOverlayRef;
    CObject* pattern = GetVectorPattern(reference);
    tagPATTERN_LATTICE lattice{};
    if (!pattern || !VectorLatticeFromPattern(&lattice, reference)) continue;
    int n = 0;
    tagCEED_POINT* outlines = BuildVectorPatternOutlines(pattern, 1.0, 1, n);
    if (!outlines || n <= 0) continue;
    BYTE* const topMark = m_pHigh;
    const auto* parked =
        reinterpret_cast<const tagCEED_POINT*>(MoveBottomToTop(reinterpret_cast<BYTE*>(outlines), n * kPointSize));
    a = TileVectorPatternOnRungs(parked, n, lattice, a);
    SetTop(topMark);
  }
  return a;
}

int CRegionKernel::TileVectorPatternOnRungs(const tagCEED_POINT* outlines, int count, const tagPATTERN_LATTICE& lattice,
                                            int listCount) {
  m_pTextureStart = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  const int total = StitchRungs(
      *this, [&](tagPOINT p, tagPOINT q) { return RungStitchThroughTiles(p, q, outlines, count, lattice); });
  m_nTexturePoints = total;
  if (total <= 1) {
    SetBottom(reinterpret_cast<BYTE*>(m_pTextureStart));
    return listCount;
  }
  if (listCount == 0) return total;
  if (listCount != 2 * m_nStitchPairs) return MergeSequences(m_pOutPoints, listCount, m_pTextureStart, total);
  // The plain list is wholly replaced.
  std::memmove(m_pOutPoints, m_pTextureStart, sizeof(tagCEED_POINT) * static_cast<std::size_t>(total));
  SetBottom(reinterpret_cast<BYTE*>(m_pOutPoints + total));
  return total;
}

int CRegionKernel::RungStitchThroughTiles(tagPOINT p, tagPOINT q, const tagCEED_POINT* outlines, int count,
                                          const tagPATTERN_LATTICE& lattice) {
  const RECT box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x), std::max(p.y, q.y)};
  BYTE* const topMark = m_pHigh;
  int placed = 0;
  const POINT* origins = nullptr;
  CPatternScan scan;
  scan.InitTiling(&lattice, &box, 0, GetBottom(), GetFreeSize());
  origins = scan.GetTileOrigins(placed);
  if (!origins || placed <= 0 || !outlines || count <= 0) return StrokeWithCrossings(p, q, nullptr, 0, 0, 0);

  // The origins lie in the free space: parked at the top before the tiled copies are made.
  auto* tiles = reinterpret_cast<POINT*>(AllocTop(static_cast<UINT>(placed), sizeof(POINT)));
  std::memmove(tiles, origins, sizeof(POINT) * static_cast<std::size_t>(placed));
  const long long records = static_cast<long long>(placed) * count;
  auto* shifted = reinterpret_cast<tagCEED_POINT*>(
      AllocTop(records > UINT_MAX ? UINT_MAX : static_cast<UINT>(records), sizeof(tagCEED_POINT)));
  tagCEED_POINT* out = shifted;
  for (int t = 0; t < placed; ++t) {
    for (int i = 0; i < count; ++i) {
      *out = outlines[i];
      out->x += tiles[t].x;
      out->y += tiles[t].y;
      ++out;
    }
  }
  const int made = StrokeWithCrossings(p, q, shifted, static_cast<int>(std::min<long long>(records, INT_MAX)), 0, 0);
  SetTop(topMark);
  return made;
}

}  // namespace plintor
