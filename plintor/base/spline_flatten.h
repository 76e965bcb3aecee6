// A curve's nodes as a smooth integer polyline through every node: the interpolating chord-length spline, open
// or closed, sampled and thinned to the tolerance (spline_sampling.h). All working memory comes from a scratch
// block; running out of it, a zero chord or a singular system gives no points.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "plintor/base/curvepoint.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/workpool.h"

namespace plintor {

// Why a flattening gave no points, beside the pool's own exits and the SPLINE_ codes.
constexpr int SPLINE_FLATTEN_EMPTY_LIST = 100;

// The nodes from start to end inclusive (to the tail when end is never met), mapped through the transform when
// given (mode nonzero with the scroll origin; the tolerance is then in device units), repeated positions dropped.
// A closed curve (its last node repeating its first) with at least four such nodes is fitted periodically, one
// with fewer as an open curve. The points are written at the block base and their count into `count`; null with
// count 0 on any failure. Nothing outside the block is touched.
POINT* SplineCurvePointsToPolyline(const CList<CCurvePoint, CCurvePoint>& list, POSITION start, POSITION end,
                                   double tol, int closed, int& count, BYTE* block, int blockSize,
                                   const tagVIEW_XFORM* xform, int mode);
// The same over the free space of a pool; on success the points are taken from its low end and stay the
// caller's.
POINT* SplineCurvePointsToPool(const CList<CCurvePoint, CCurvePoint>& list, POSITION start, POSITION end, double tol,
                               int closed, int& count, CWorkMemPool& pool, const tagVIEW_XFORM* xform, int mode);

}  // namespace plintor
