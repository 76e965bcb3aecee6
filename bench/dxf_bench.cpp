// The DXF reader on a seeded drawing of about 20 MB (lines, polylines with bulges, arcs, fit and control-point
// splines, rotated and scaled block inserts; $KUV_BENCH_DXF_MB megabytes when set), written once by ezdxf: the
// import's read (CReadDxfData::Read: the file read, inserts resolved, curves flattened) against ezdxf.readfile
// timed inside a Python child on the same file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "bench/support/inputs.h"
#include "bench/support/memory_peak.h"
#include "kuv/cad/read_dxf_data.h"

namespace bench {
namespace {

// The child's whole output.
std::string RunChild(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) throw std::runtime_error("cannot start: " + command);
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  if (pclose(pipe) != 0) throw std::runtime_error("failed: " + command);
  return output;
}

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

std::string PeerCommand(const std::string& arguments) {
  return Quoted(BENCH_PYTHON) + " " + Quoted(BENCH_DXF_PEER) + " " + arguments;
}

std::string Megabytes() {
  const char* given = std::getenv("KUV_BENCH_DXF_MB");
  return given != nullptr && *given != '\0' ? given : "20";
}

std::filesystem::path Drawing() {
  return InputFile("drawing_" + Megabytes() + "mb.dxf", [](const std::filesystem::path& path) {
    RunChild(PeerCommand("make " + Quoted(path.string()) + " " + Quoted(Megabytes())));
  });
}

void Ours(benchmark::State& state) {
  const CString path = CString::FromUtf8(Drawing().string());
  INT_PTR curves = 0;
  RunWithPeak(state, [&] {
    kuv::CReadDxfData data;
    if (data.Read(path, 0, 0) == 0) state.SkipWithError("the import refused the drawing");
    curves = data.m_CurveList.GetCount();
  });
  state.counters["curves"] = double(curves);
}

// The child reports the seconds of the reading itself, without the interpreter's start and ezdxf's import.
void Ezdxf(benchmark::State& state) {
  const std::string command = PeerCommand("read " + Quoted(Drawing().string()));
  double entities = 0;
  for (auto _ : state) {
    const std::string output = RunChild(command);
    double seconds = 0;
    if (std::sscanf(output.c_str(), "%lf %lf", &seconds, &entities) != 2) {
      state.SkipWithError("the child printed no time");
      break;
    }
    state.SetIterationTime(seconds);
  }
  state.counters["entities"] = entities;
}

const bool registered = [] {
  const std::string name = "DXF read, " + Megabytes() + " MB";
  benchmark::RegisterBenchmark(CaseName(name, "ours").c_str(), Ours)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(CaseName(name, "ezdxf").c_str(), Ezdxf)
      ->UseManualTime()
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
