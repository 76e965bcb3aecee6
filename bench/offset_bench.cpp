// Offsets of closed outlines of 100, 1,000 and 10,000 vertices by 2 mm outwards, with mitre and with round joins:
// the project's path offset (round joins flattened afterwards, so that every implementation delivers a polygon)
// and its integer mitre offset with loop removal, against GEOS buffers and Clipper offsets of the same outline.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/inputs.h"
#include "bench/support/kuv_inputs.h"
#include "bench/support/memory_peak.h"
#include "bench/support/peer_geometry.h"
#include "kuv/geometry/offsets/corner_joins.h"
#include "kuv/geometry/offsets/miter_offset.h"
#include "kuv/geometry/offsets/offset_sets.h"
#include "kuv/geometry/paths/path_flattening.h"

namespace bench {
namespace {

constexpr double kDistance = 20.0;  // design units: 2 mm
constexpr double kRoundCut = 0.5;   // where a round join cuts the corner, between the corner and the mitre point
constexpr double kMitreLimit = 5.0;

Outline OffsetInput(int vertices) {
  return LoadOrMakeOutline("offset_" + std::to_string(vertices),
                           [&] { return WavyOutline(vertices, 0, 0, 1000, 1000u + unsigned(vertices)); });
}

void Ours(benchmark::State& state, int vertices, int joinStyle) {
  const Outline outline = OffsetInput(vertices);
  std::size_t produced = 0;
  RunWithPeak(state, [&] {
    kuv::DesignPointList path, offset, flat;
    kuv::GroupIndexList groups;
    AppendOutline(path, outline);
    kuv::OffsetPathWithCaps(path, 1, offset, groups, kDistance, 1, 0, 0, joinStyle, kuv::kEndNone,
                            joinStyle == kuv::kJoinRound ? kRoundCut : 0.0);
    if (joinStyle == kuv::kJoinRound) {
      kuv::FlattenPathToPolyline(flat, offset, 1);
      produced = std::size_t(flat.GetCount());
    } else {
      produced = std::size_t(offset.GetCount());
    }
  });
  state.counters["vertices"] = double(produced);
}

// The grid offset works in tenths of a design unit on an open polyline: the outline is closed by repeating its
// first vertex.
void OursGrid(benchmark::State& state, int vertices) {
  const Outline outline = OffsetInput(vertices);
  std::vector<kuv::CCurvePoint> grid;
  for (std::size_t i = 0; i <= outline.size(); ++i) {
    kuv::CCurvePoint p;
    p.x = INT(std::lround(outline[i % outline.size()].x * 10));
    p.y = INT(std::lround(outline[i % outline.size()].y * 10));
    grid.push_back(p);
  }
  std::size_t produced = 0;
  RunWithPeak(state, [&] {
    // The grid's y axis is reversed: side 1 lies outside the anticlockwise outline there.
    const std::vector<kuv::CCurvePoint> offset = kuv::OffsetGridPolyline(
        kuv::OffsetControl(), grid.data(), INT(grid.size()), kuv::kOffsetSideRight, kDistance * 10);
    produced = offset.size();
  });
  state.counters["vertices"] = double(produced);
}

void Geos(benchmark::State& state, int vertices, int joinStyle) {
  GEOSGeometry* polygon = GeosPolygon(OffsetInput(vertices));
  const int geosJoin = joinStyle == kuv::kJoinRound ? GEOSBUF_JOIN_ROUND : GEOSBUF_JOIN_MITRE;
  int produced = 0;
  for (auto _ : state) {
    GEOSGeometry* buffer = GEOSBufferWithStyle_r(GeosContext(), polygon, kDistance, 8, GEOSBUF_CAP_ROUND, geosJoin,
                                                 kMitreLimit);
    produced = GeosVertexCount(buffer);
    GEOSGeom_destroy_r(GeosContext(), buffer);
  }
  GEOSGeom_destroy_r(GeosContext(), polygon);
  state.counters["vertices"] = produced;
}

void Clipper(benchmark::State& state, int vertices, int joinStyle) {
  const ClipperLib::Path path = ClipperPath(OffsetInput(vertices));
  std::size_t produced = 0;
  for (auto _ : state) {
    // Round joins step at the tolerance the project flattens curves with.
    ClipperLib::ClipperOffset offset(kMitreLimit, kuv::kFlatteningTolerance * kClipperScale);
    offset.AddPath(path, joinStyle == kuv::kJoinRound ? ClipperLib::jtRound : ClipperLib::jtMiter,
                   ClipperLib::etClosedPolygon);
    ClipperLib::Paths solution;
    offset.Execute(solution, kDistance * kClipperScale);
    produced = ClipperVertexCount(solution);
  }
  state.counters["vertices"] = double(produced);
}

const bool registered = [] {
  for (int vertices : {100, 1000, 10000}) {
    for (int join : {int(kuv::kJoinMitre), int(kuv::kJoinRound)}) {
      const std::string name =
          std::string("offset ") + (join == kuv::kJoinRound ? "round" : "mitre") + "/" + std::to_string(vertices);
      benchmark::RegisterBenchmark(CaseName(name, "ours").c_str(), Ours, vertices, join)
          ->Unit(benchmark::kMicrosecond);
      if (join == kuv::kJoinMitre) {
        benchmark::RegisterBenchmark(CaseName(name, "ours grid").c_str(), OursGrid, vertices)
            ->Unit(benchmark::kMicrosecond);
      }
      benchmark::RegisterBenchmark(CaseName(name, "geos").c_str(), Geos, vertices, join)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(CaseName(name, "clipper").c_str(), Clipper, vertices, join)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  return true;
}();

}  // namespace
}  // namespace bench
