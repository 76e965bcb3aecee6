// The shaping operations. Two overlapping wavy outlines of 1,000 and 10,000 vertices each are united, intersected
// and differenced by the project's operations and by GEOS and Clipper; the difference is the trim (A without B,
// B copied after it), the operation that delivers A - B. Then excluding and uniting two overlapping circles given
// as the ellipses of the shape objects, at growing radii: the time should grow about as the radius does.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/inputs.h"
#include "bench/support/kuv_inputs.h"
#include "bench/support/memory_peak.h"
#include "bench/support/peer_geometry.h"
#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/shaping/shaping_operations.h"

namespace kuv {
namespace {

using Operation = void (*)(DesignPointList&, const GroupIndexList&, GroupIndexList&, DesignPointList&);

enum class Kind { kUnion, kIntersection, kDifference };

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kUnion:
      return "union";
    case Kind::kIntersection:
      return "intersection";
    case Kind::kDifference:
      break;
  }
  return "difference";
}

// A centred at the origin, B moved by about half its radius: they cross along their wavy edges many times.
bench::Outline OutlineA(int vertices) {
  return bench::LoadOrMakeOutline("shaping_a_" + std::to_string(vertices),
                                  [&] { return bench::WavyOutline(vertices, 0, 0, 1000, 2000u + unsigned(vertices)); });
}
bench::Outline OutlineB(int vertices) {
  return bench::LoadOrMakeOutline("shaping_b_" + std::to_string(vertices), [&] {
    return bench::WavyOutline(vertices, 600, 200, 1000, 3000u + unsigned(vertices));
  });
}

void Ours(benchmark::State& state, Kind kind, int vertices) {
  const bench::Outline a = OutlineA(vertices), b = OutlineB(vertices);
  const Operation operation = kind == Kind::kUnion ? ShapeUnion : kind == Kind::kIntersection ? ShapeIntersect : ShapeTrim;
  INT_PTR produced = 0;
  bench::RunWithPeak(state, [&] {
    DesignPointList path, result;
    GroupIndexList groups, resultGroups;
    bench::AppendOutline(path, a, &groups);
    bench::AppendOutline(path, b, &groups);
    operation(path, groups, resultGroups, result);
    produced = result.GetCount();
  });
  state.counters["vertices"] = double(produced);
}

void Geos(benchmark::State& state, Kind kind, int vertices) {
  const GEOSContextHandle_t context = bench::GeosContext();
  GEOSGeometry* a = bench::GeosPolygon(OutlineA(vertices));
  GEOSGeometry* b = bench::GeosPolygon(OutlineB(vertices));
  int produced = 0;
  for (auto _ : state) {
    GEOSGeometry* result = kind == Kind::kUnion          ? GEOSUnion_r(context, a, b)
                           : kind == Kind::kIntersection ? GEOSIntersection_r(context, a, b)
                                                         : GEOSDifference_r(context, a, b);
    produced = bench::GeosVertexCount(result);
    GEOSGeom_destroy_r(context, result);
  }
  GEOSGeom_destroy_r(context, a);
  GEOSGeom_destroy_r(context, b);
  state.counters["vertices"] = produced;
}

void Clipper(benchmark::State& state, Kind kind, int vertices) {
  const ClipperLib::Path a = bench::ClipperPath(OutlineA(vertices));
  const ClipperLib::Path b = bench::ClipperPath(OutlineB(vertices));
  const ClipperLib::ClipType type = kind == Kind::kUnion          ? ClipperLib::ctUnion
                                    : kind == Kind::kIntersection ? ClipperLib::ctIntersection
                                                                  : ClipperLib::ctDifference;
  std::size_t produced = 0;
  for (auto _ : state) {
    ClipperLib::Clipper clipper;
    clipper.AddPath(a, ClipperLib::ptSubject, true);
    clipper.AddPath(b, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    clipper.Execute(type, solution);
    produced = bench::ClipperVertexCount(solution);
  }
  state.counters["vertices"] = double(produced);
}

const bool registered = [] {
  for (int vertices : {1000, 10000}) {
    for (Kind kind : {Kind::kUnion, Kind::kIntersection, Kind::kDifference}) {
      const std::string name = std::string(KindName(kind)) + "/" + std::to_string(vertices);
      benchmark::RegisterBenchmark(bench::CaseName(name, "ours").c_str(), Ours, kind, vertices)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(bench::CaseName(name, "geos").c_str(), Geos, kind, vertices)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(bench::CaseName(name, "clipper").c_str(), Clipper, kind, vertices)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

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
