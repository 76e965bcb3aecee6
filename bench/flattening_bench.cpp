// Bezier flattening: one chain of 100,000 cubic pieces (seeded, each a few millimetres long with handles turning
// every way) flattened at the project's tolerance, by FlattenBezierPath and by the generic path walk over the same
// points as a control-point path, against cairo_copy_path_flat at the same tolerance.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <random>

#include "bench/support/inputs.h"
#include "bench/support/memory_peak.h"
#include "kuv/geometry/paths/path_flattening.h"

namespace bench {
namespace {

constexpr int kPieces = 100000;

// Anchor, control, control, anchor, ...: 3 pieces + 1 points.
Outline Chain() {
  return LoadOrMakeOutline("bezier_chain", [] {
    std::mt19937 random(5000);
    std::uniform_real_distribution<double> step(-40.0, 40.0);
    Outline chain;
    chain.reserve(3 * kPieces + 1);
    XY at{0, 0};
    chain.push_back(at);
    for (int i = 0; i < 3 * kPieces; ++i) {
      at = {at.x + step(random), at.y + step(random)};
      chain.push_back(at);
    }
    return chain;
  });
}

kuv::DesignPointList ChainList(bool asPath) {
  kuv::DesignPointList list;
  int index = 0;
  for (const XY& p : Chain()) {
    kuv::tagsu_dPOINT point;
    point.x = p.x;
    point.y = p.y;
    if (asPath) point.kind = index % 3 == 0 ? kuv::kPointBezier : kuv::kPointBezierControl;
    list.AddTail(point);
    ++index;
  }
  if (asPath) list.GetTail().kind = kuv::kPointLine;
  return list;
}

void Ours(benchmark::State& state) {
  const kuv::DesignPointList chain = ChainList(false);
  INT_PTR produced = 0;
  RunWithPeak(state, [&] {
    kuv::DesignPointList out;
    kuv::FlattenBezierPath(chain, kuv::kFlatteningTolerance, out);
    produced = out.GetCount();
  });
  state.counters["vertices"] = double(produced);
}

void OursPath(benchmark::State& state) {
  const kuv::DesignPointList path = ChainList(true);
  INT_PTR produced = 0;
  RunWithPeak(state, [&] {
    kuv::DesignPointList out;
    kuv::FlattenPathToPolyline(out, path, 0);
    produced = out.GetCount();
  });
  state.counters["vertices"] = double(produced);
}

void Cairo(benchmark::State& state) {
  const Outline chain = Chain();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
  cairo_t* cr = cairo_create(surface);
  cairo_set_tolerance(cr, kuv::kFlatteningTolerance);
  cairo_move_to(cr, chain[0].x, chain[0].y);
  for (std::size_t i = 1; i + 2 < chain.size(); i += 3) {
    cairo_curve_to(cr, chain[i].x, chain[i].y, chain[i + 1].x, chain[i + 1].y, chain[i + 2].x, chain[i + 2].y);
  }
  int produced = 0;
  for (auto _ : state) {
    cairo_path_t* flat = cairo_copy_path_flat(cr);
    produced = flat->num_data;
    cairo_path_destroy(flat);
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  state.counters["path_data"] = produced;
}

const bool registered = [] {
  const char* name = "flatten 100,000 Bezier pieces";
  benchmark::RegisterBenchmark(CaseName(name, "ours").c_str(), Ours)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(CaseName(name, "ours path").c_str(), OursPath)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(CaseName(name, "cairo").c_str(), Cairo)->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
