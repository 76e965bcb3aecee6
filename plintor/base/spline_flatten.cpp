#include "plintor/base/spline_flatten.h"

#include <climits>
#include <cstdint>
#include <cstring>

#include "plintor/base/spline_sampling.h"
#include "plintor/base/view_xform.h"

namespace plintor {

namespace {

constexpr int kPointSize = static_cast<int>(sizeof(POINT));

// n doubles at the high end, moved down to an 8-byte boundary whatever the block's end.
double* TakeDoubles(CWorkMemPool& pool, int n) {
  const int bytes = n * static_cast<int>(sizeof(double));
  const auto high = reinterpret_cast<std::uintptr_t>(pool.SaveState().pHigh);
  const int padding = static_cast<int>((high - static_cast<std::uintptr_t>(bytes)) % alignof(double));
  return reinterpret_cast<double*>(pool.AllocHigh(bytes + padding, 1));
}

}  // namespace

POINT* SplineCurvePointsToPolyline(const CList<CCurvePoint, CCurvePoint>& list, POSITION start, POSITION end,
                                   double tol, int closed, int& count, BYTE* block, int blockSize,
                                   const tagVIEW_XFORM* xform, int mode) {
  count = 0;
  tagENGINE_EXIT exit;
  POINT* result = nullptr;
  int kept = 0;
  const int code = RunToExit(exit, [&] {
    CWorkMemPool pool(block, blockSize, &exit);
    if (list.IsEmpty()) throw plat::EngineAbort(SPLINE_FLATTEN_EMPTY_LIST);

    // The nodes, without repeats, where the output will go.
    POINT* const out = reinterpret_cast<POINT*>(pool.GetLowPtr());
    int n = 0;
    for (POSITION pos = start; pos;) {
      const POSITION at = pos;
      const CCurvePoint& node = list.GetNext(pos);
      POINT p{node.x, node.y};
      if (xform) DesignToScreenPtEither(p, *xform, mode);
      if (n == 0 || p.x != out[n - 1].x || p.y != out[n - 1].y) {
        pool.AllocLow(1, kPointSize);
        out[n++] = p;
      }
      if (at == end) break;
    }
    if (n == 0) return;

    BYTE* const highMark = pool.SaveState().pHigh;
    POINT* const pts = reinterpret_cast<POINT*>(pool.AllocHigh(n, kPointSize));
    std::memcpy(pts, out, static_cast<std::size_t>(n) * sizeof(POINT));
    if (n < 2) {
      pool.SetHigh(highMark);
      result = out;
      kept = 1;
      return;
    }

    // The output grows in place while the working arrays sit at the high end: its worst case is reserved first,
    // so the two never meet, and given back at the end.
    pool.FreeLow(n * kPointSize);
    const long long bound = SplineOutputBound(n);
    pool.AllocLow(bound > INT_MAX ? INT_MAX : static_cast<int>(bound), kPointSize);  // too many: the pool's exit

    const tagSPLINE_WORK work{TakeDoubles(pool, n), TakeDoubles(pool, n), TakeDoubles(pool, n),
                              TakeDoubles(pool, n), TakeDoubles(pool, n), TakeDoubles(pool, 4 * n)};
    if (const int failed = SolveSplineSlopes(pts, n, closed, work)) throw plat::EngineAbort(failed);
    kept = SampleSplineSpans(pts, n, work, tol, out, [](int) {});

    pool.SetHigh(highMark);
    pool.FreeLow(static_cast<int>(bound - kept) * kPointSize);
    result = out;
  });
  if (code != 0 || !result) return nullptr;
  count = kept;
  return result;
}

POINT* SplineCurvePointsToPool(const CList<CCurvePoint, CCurvePoint>& list, POSITION start, POSITION end, double tol,
                               int closed, int& count, CWorkMemPool& pool, const tagVIEW_XFORM* xform, int mode) {
  POINT* points = SplineCurvePointsToPolyline(list, start, end, tol, closed, count, pool.GetLowPtr(),
                                              static_cast<int>(pool.GetFreeSize()), xform, mode);
  if (points && count > 0) pool.AllocLow(count, kPointSize);
  return points;
}

}  // namespace plintor
