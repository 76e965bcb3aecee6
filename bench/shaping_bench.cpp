// Excluding and uniting two overlapping circles, given as the ellipses of the shape objects, at growing radii: the
// time should grow about as the radius does.
#include <benchmark/benchmark.h>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/shaping/shaping_operations.h"

namespace kuv {
namespace {

using Operation = void (*)(DesignPointList&, const GroupIndexList&, GroupIndexList&, DesignPointList&);

void AddCircle(DesignPointList& path, GroupIndexList& groups, double cx, double cy, double r) {
  tagsu_dBOX box;
  box.min.x = cx - r;
  box.min.y = cy - r;
  box.max.x = cx + r;
  box.max.y = cy + r;
  const POSITION before = path.GetTailPosition();
  AppendBoxEllipse(path, box);
  tagGROUP_INFO group;
  group.first = before != nullptr ? before : path.GetHeadPosition();
  if (before != nullptr) path.GetNext(group.first);
  group.last = path.GetTailPosition();
  group.flags = 1;
  groups.AddTail(group);
}

// The second circle's centre lies on the first one's outline.
void TwoCircles(benchmark::State& state, Operation operation) {
  const double r = double(state.range(0));
  for (auto _ : state) {
    DesignPointList path, result;
    GroupIndexList groups, resultGroups;
    AddCircle(path, groups, 0, 0, r);
    AddCircle(path, groups, r, r / 3, r);
    operation(path, groups, resultGroups, result);
    benchmark::DoNotOptimize(result.GetCount());
  }
}

void ExcludeCircles(benchmark::State& state) { TwoCircles(state, ShapeExclude); }
void UniteCircles(benchmark::State& state) { TwoCircles(state, ShapeUnion); }

BENCHMARK(ExcludeCircles)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(UniteCircles)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kuv
