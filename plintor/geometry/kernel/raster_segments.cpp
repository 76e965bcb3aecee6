// Curve pieces turned into chains of 8-neighbour grid points: straight lines, circle arcs, quadratic and cubic
// Bezier pieces, and the angle and rounding rules the kernel shares.
#include <algorithm>
#include <cmath>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/lattice_walk.h"
#include "plintor/base/quad_sampling.h"
#include "plintor/base/units.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/outline/cube_bezier.h"

namespace plintor {

namespace {

tagPOINT* NewBottomPoint(CRegionKernel& k) {
  return reinterpret_cast<tagPOINT*>(k.AllocBottom(1, sizeof(tagPOINT)));
}

}  // namespace

// ---- Shared angle and rounding rules ----

int CRegionKernel::RoundCoord(double x) { return RoundToInt(x); }

int CRegionKernel::QuadrantOf(double x, double y) { return VectorQuadrantD(x, y); }

double CRegionKernel::AngleOf(double x, double y) { return VectorAngleInModeD(x, y, AXIS_Y_UP); }

double CRegionKernel::ChainAngle(int dx, int dy) { return VectorAngle(dx, dy); }

double CRegionKernel::PointAngle(int x0, int y0, int x1, int y1) {
  return VectorAngleInModeD(static_cast<double>(x1) - x0, static_cast<double>(y0) - y1, AXIS_Y_UP);
}

double CRegionKernel::SegmentAngle(int x0, int y0, int x1, int y1) { return LineAngle(x0, y0, x1, y1); }

int CRegionKernel::CircleThrough3(int x0, int y0, int x1, int y1, int x2, int y2, double& radius, double& cx,
                                  double& cy) {
  cx = cy = 0;
  return CircleFrom3PointsInt(x0, y0, x1, y1, x2, y2, cx, cy, radius);
}

// ---- Chain building ----

void CRegionKernel::AppendChainPoint(int x, int y, tagPOINT* chain) {
  if (m_nChainCount > 0 && chain[m_nChainCount - 1].x == x && chain[m_nChainCount - 1].y == y) return;
  *NewBottomPoint(*this) = tagPOINT{x, y};
  ++m_nChainCount;
}

void CRegionKernel::RasterLine(int x0, int y0, int x1, int y1, tagPOINT* chain) {
  WalkLatticeLine(x0, y0, x1, y1, [&](int x, int y) { AppendChainPoint(x, y, chain); });
}

void CRegionKernel::RasterArc(int x0, int y0, int x1, int y1, int x2, int y2, tagPOINT* chain) {
  WalkLatticeArc3(x0, y0, x1, y1, x2, y2, [&](int x, int y) { AppendChainPoint(x, y, chain); });
}

tagPOINT* CRegionKernel::FlattenQuad(int x0, int y0, int x1, int y1, int x2, int y2, double tol, int& count) {
  tagPOINT* samples = reinterpret_cast<tagPOINT*>(AllocBottom(0, sizeof(tagPOINT)));
  count = 0;
  SampleQuadraticPiece(x0, y0, x1, y1, x2, y2, tol, [&](int x, int y) {
    *NewBottomPoint(*this) = tagPOINT{x, y};
    ++count;
  });
  return samples;
}

namespace {

// Joins samples lying at the arena bottom behind the chain: parked at the top while the chain grows over them.
int JoinSamples(CRegionKernel& k, tagPOINT* samples, int count, tagPOINT* chain) {
  const int before = k.m_nChainCount;
  const int bytes = count * static_cast<int>(sizeof(tagPOINT));
  const tagPOINT* parked = reinterpret_cast<const tagPOINT*>(k.MoveBottomToTop(reinterpret_cast<BYTE*>(samples), bytes));
  if (count == 1) {
    k.AppendChainPoint(parked[0].x, parked[0].y, chain);
  } else {
    for (int i = 0; i + 1 < count; ++i) k.RasterLine(parked[i].x, parked[i].y, parked[i + 1].x, parked[i + 1].y, chain);
  }
  k.FreeTop(bytes);
  return k.m_nChainCount - before + 1;
}

}  // namespace

int CRegionKernel::RasterQuadChain(int x0, int y0, int x1, int y1, int x2, int y2, double tol, tagPOINT* chain) {
  int count = 0;
  tagPOINT* samples = FlattenQuad(x0, y0, x1, y1, x2, y2, tol, count);
  return JoinSamples(*this, samples, count, chain);
}

int CRegionKernel::RasterCubic(int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3, double tol,
                               tagPOINT* chain) {
  CubeBezier bezier(x0, y0, x1, y1, x2, y2, x3, y3, tol);
  bezier.Flatten();
  // The list is read whatever the subdivision answered: at worst it is the control polygon itself.
  const int count = static_cast<int>(bezier.m_points.GetCount());
  tagPOINT* samples = reinterpret_cast<tagPOINT*>(AllocBottom(count, sizeof(tagPOINT)));
  int i = 0;
  for (POSITION pos = bezier.m_points.GetHeadPosition(); pos;) {
    const CubeBezier::dBPoint& p = bezier.m_points.GetNext(pos);
    samples[i++] = tagPOINT{RoundCoord(p.x), RoundCoord(p.y)};
  }
  return JoinSamples(*this, samples, count, chain);
}

}  // namespace plintor
