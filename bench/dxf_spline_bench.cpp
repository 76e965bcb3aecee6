// Reading DXF splines: the evaluation and the key-point fitting of splines with thousands of control points, smooth
// ones (their knot points already fit) and wild ones (nearly every sampled point becomes a key).
#include <benchmark/benchmark.h>

#include <cmath>

#include "kuv/cad/dxf_spline_eval.h"

namespace {

using namespace kuv;

// A clamped cubic spline through `count` control points: a slow wave, or a zigzag that jumps on every point.
CCurveInfor Spline(int count, bool wild) {
  CCurveInfor curve;
  curve.m_nType = 4;
  unsigned seed = 12345;
  for (int i = 0; i < count; ++i) {
    seed = seed * 1103515245u + 12345u;
    const double jitter = double((seed >> 16) % 1000) / 1000.0;
    const double y = wild ? 40.0 * jitter - 20.0 : 20.0 * std::sin(i * 0.05);
    curve.m_CtrlPointList.AddTail(CPointData(i * 2.0 + (wild ? 6.0 * jitter - 3.0 : 0.0), y, 3));
  }
  for (int i = 0; i < 4; ++i) curve.m_KnotList.AddTail(0.0);
  for (int i = 1; i < count - 3; ++i) curve.m_KnotList.AddTail(double(i));
  for (int i = 0; i < 4; ++i) curve.m_KnotList.AddTail(double(count - 3));
  return curve;
}

void EvaluateSplineOf(benchmark::State& state, bool wild) {
  const CCurveInfor spline = Spline(int(state.range(0)), wild);
  for (auto _ : state) {
    CCurveInfor curve(spline);
    EvaluateSpline(curve);
    benchmark::DoNotOptimize(curve.m_PointList.GetCount());
  }
  state.SetComplexityN(state.range(0));
}

void BM_SmoothSpline(benchmark::State& state) { EvaluateSplineOf(state, false); }
void BM_WildSpline(benchmark::State& state) { EvaluateSplineOf(state, true); }

BENCHMARK(BM_SmoothSpline)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_WildSpline)->Arg(500)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
