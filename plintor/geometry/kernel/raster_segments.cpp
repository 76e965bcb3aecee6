// Curve pieces turned into chains of 8-neighbour grid points: straight lines, circle arcs, quadratic and cubic
// Bezier pieces, and the angle and rounding rules the kernel shares.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "plintor/base/angles.h"
#include "plintor/base/arcs.h"
#include "plintor/base/units.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/outline/cube_bezier.h"

namespace plintor {

namespace {

tagPOINT* NewBottomPoint(CRegionKernel& k) {
  return reinterpret_cast<tagPOINT*>(k.AllocBottom(1, sizeof(tagPOINT)));
}

// Candidate moves of the arc walk by turning sense (1 increasing angle, y up) and quadrant 1..4 of the point
// about the centre; ties keep the earlier candidate.
constexpr int kArcMoves[2][4][3][2] = {
    {{{1, 0}, {1, 1}, {0, 1}}, {{0, -1}, {1, -1}, {1, 0}}, {{-1, 0}, {-1, -1}, {0, -1}}, {{0, 1}, {-1, 1}, {-1, 0}}},
    {{{0, -1}, {-1, -1}, {-1, 0}}, {{-1, 0}, {-1, 1}, {0, 1}}, {{0, 1}, {1, 1}, {1, 0}}, {{1, 0}, {1, -1}, {0, -1}}}};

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
  const long long dx = std::llabs(static_cast<long long>(x1) - x0);
  const long long dy = std::llabs(static_cast<long long>(y1) - y0);
  const int sx = x1 >= x0 ? 1 : -1;
  const int sy = y1 >= y0 ? 1 : -1;
  int x = x0, y = y0;
  if (dy < dx) {
    long long error = dx >> 1;
    while (x != x1) {
      AppendChainPoint(x, y, chain);
      error += dy;
      x += sx;
      if (error > dx) {
        y += sy;
        error -= dx;
      }
    }
  } else {
    long long error = dy >> 1;
    while (y != y1) {
      AppendChainPoint(x, y, chain);
      error += dx;
      if (error > dy) {
        x += sx;
        error -= dy;
      }
      y += sy;
    }
  }
  AppendChainPoint(x1, y1, chain);
}

void CRegionKernel::RasterArc(int x0, int y0, int x1, int y1, int x2, int y2, tagPOINT* chain) {
  double r = 0, cx = 0, cy = 0;
  if (CircleThrough3(x0, y0, x1, y1, x2, y2, r, cx, cy) != 1) {
    RasterLine(x0, y0, x2, y2, chain);
    return;
  }
  const double a0 = AngleOf(x0 - cx, cy - y0);
  const double a1 = AngleOf(x1 - cx, cy - y1);
  const double a2 = AngleOf(x2 - cx, cy - y2);
  const int sense = IsAngleInArc(a0, a1, a2);
  if (sense < 0) return;

  // The walk ends on meeting p2 exactly. A walk that passes by it would go round again, so it is bounded by a
  // margin over the longest grid path the arc can take, and then joined to p2 straight.
  const double sweep = AngleSweep(a0, a2, sense);
  const double bound = 1.5 * sweep * r + 16.0;
  const long long maxSteps = bound < 2e9 ? static_cast<long long>(bound) : 2000000000LL;

  int x = x0, y = y0;
  double error = 0;
  for (long long step = 0;; ++step) {
    AppendChainPoint(x, y, chain);
    if (x == x2 && y == y2) return;
    const int q = QuadrantOf(x - cx, cy - y);
    if (q < 0 || step >= maxSteps) break;
    const int(*moves)[2] = kArcMoves[sense][q - 1];
    int best = 0;
    double bestError = 0;
    for (int i = 0; i < 3; ++i) {
      const int mx = moves[i][0], my = moves[i][1];
      // Exact change of (x - cx)^2 + (y - cy)^2 caused by the move.
      const double change = mx * (2.0 * (x - cx) + mx) + my * (2.0 * (y - cy) + my);
      const double e = error + change;
      if (i == 0 || std::fabs(e) < std::fabs(bestError)) {
        best = i;
        bestError = e;
      }
    }
    error = bestError;
    x += moves[best][0];
    y += moves[best][1];
  }
  RasterLine(x, y, x2, y2, chain);
}

tagPOINT* CRegionKernel::FlattenQuad(int x0, int y0, int x1, int y1, int x2, int y2, double tol, int& count) {
  tagPOINT* samples = reinterpret_cast<tagPOINT*>(AllocBottom(0, sizeof(tagPOINT)));
  count = 0;
  auto add = [&](int x, int y) {
    *NewBottomPoint(*this) = tagPOINT{x, y};
    ++count;
  };
  if (tol < 0.00001) tol = 0.00001;
  const double ax = static_cast<double>(x0) + x2 - 2.0 * x1, ay = static_cast<double>(y0) + y2 - 2.0 * y1;
  const double bx = 2.0 * (static_cast<double>(x1) - x0), by = 2.0 * (static_cast<double>(y1) - y0);
  const double k = std::fabs(ay * bx - ax * by);
  if (k == 0) {
    add(x0, y0);
    add(x2, y2);
    return samples;
  }
  for (double t = 0; t < 1;) {
    add(RoundCoord(ax * t * t + bx * t + x0), RoundCoord(ay * t * t + by * t + y0));
    const double vx = 2 * ax * t + bx, vy = 2 * ay * t + by;
    const double s = std::sqrt(std::max(vx * vx + vy * vy, 0.00001)) * tol;
    if (k <= s) break;
    t += std::sqrt(s / k);
  }
  add(x2, y2);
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
  bezier.Subdivide();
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
