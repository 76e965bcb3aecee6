// CArchive on 1,000,000 seeded design points (24 MB): the list stored into a memory file and loaded back from it,
// against a plain memcpy of the same bytes, the physical limit of either direction.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <vector>

#include "bench/support/inputs.h"
#include "bench/support/memory_peak.h"
#include "kuv/geometry/points/design_point.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace bench {
namespace {

constexpr int kPoints = 1000000;

kuv::DesignPointList Points() {
  const Outline outline = LoadOrMakeOutline("archive_points", [] {
    std::mt19937 random(7000);
    std::uniform_real_distribution<double> coordinate(-5000.0, 5000.0);
    Outline points(kPoints);
    for (XY& p : points) p = {coordinate(random), coordinate(random)};
    return points;
  });
  kuv::DesignPointList list;
  BYTE kind = 0;
  for (const XY& p : outline) {
    kuv::tagsu_dPOINT point;
    point.x = p.x;
    point.y = p.y;
    point.kind = kind;
    kind = BYTE((kind + 1) % 4);
    list.AddTail(point);
  }
  return list;
}

// The archive's bytes of the list, for loading and for the copy.
std::vector<BYTE> Stored(kuv::DesignPointList& points) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    points.Serialize(ar);
    ar.Close();
  }
  std::vector<BYTE> bytes(std::size_t(file.GetLength()));
  file.SeekToBegin();
  file.Read(bytes.data(), UINT(bytes.size()));
  return bytes;
}

void Store(benchmark::State& state) {
  kuv::DesignPointList points = Points();
  RunWithPeak(state, [&] {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    points.Serialize(ar);
    ar.Close();
    benchmark::DoNotOptimize(file.GetLength());
  });
  state.SetBytesProcessed(state.iterations() * kPoints * 24);
}

void Load(benchmark::State& state) {
  kuv::DesignPointList source = Points();
  std::vector<BYTE> bytes = Stored(source);
  INT_PTR loaded = 0;
  RunWithPeak(state, [&] {
    CMemFile file(bytes.data(), UINT(bytes.size()));
    CArchive ar(&file, CArchive::load);
    kuv::DesignPointList points;
    points.Serialize(ar);
    loaded = points.GetCount();
  });
  state.SetBytesProcessed(state.iterations() * kPoints * 24);
  state.counters["points"] = double(loaded);
}

void Copy(benchmark::State& state) {
  kuv::DesignPointList source = Points();
  const std::vector<BYTE> bytes = Stored(source);
  std::vector<BYTE> target(bytes.size());
  for (auto _ : state) {
    std::memcpy(target.data(), bytes.data(), bytes.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kPoints * 24);
}

const bool registered = [] {
  benchmark::RegisterBenchmark(CaseName("CArchive store 1,000,000 points", "ours").c_str(), Store)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(CaseName("CArchive store 1,000,000 points", "memcpy").c_str(), Copy)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(CaseName("CArchive load 1,000,000 points", "ours").c_str(), Load)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(CaseName("CArchive load 1,000,000 points", "memcpy").c_str(), Copy)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
