// How long the DXF reading takes to refuse hostile files: blocks that insert each other twice over forty levels, a
// grid insert of ten billion cells, a spline that would sample without end, an ellipse with a huge parameter, a
// number beyond every range, a file cut off in the middle.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "kuv/cad/read_dxf_data.h"

namespace {

using namespace kuv;

std::string Entities(const std::string& body) { return "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n"; }

std::string SelfMultiplyingBlocks() {
  std::string text = "0\nSECTION\n2\nBLOCKS\n";
  for (int level = 0; level < 40; ++level) {
    text += "0\nBLOCK\n2\nB" + std::to_string(level) + "\n10\n0\n20\n0\n";
    if (level == 0) {
      text += "0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n";
    } else {
      for (int copy = 0; copy < 2; ++copy) text += "0\nINSERT\n2\nB" + std::to_string(level - 1) + "\n10\n0\n20\n0\n";
    }
    text += "0\nENDBLK\n";
  }
  return text + "0\nENDSEC\n" + Entities("0\nINSERT\n2\nB39\n10\n0\n20\n0\n");
}

std::string HugeGrid() {
  return "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n1\n0\nENDBLK\n"
         "0\nENDSEC\n" +
         Entities("0\nINSERT\n2\nB\n10\n0\n20\n0\n70\n100000\n71\n100000\n44\n1\n45\n1\n");
}

// Control points a hundred kilometres apart: the sampling to 0.05 would never end.
std::string EndlessSpline() {
  std::string body = "0\nSPLINE\n71\n3\n";
  const int count = 2000;
  for (int i = 0; i < 4; ++i) body += "40\n0\n";
  for (int i = 1; i < count - 3; ++i) body += "40\n" + std::to_string(i) + "\n";
  for (int i = 0; i < 4; ++i) body += "40\n" + std::to_string(count - 3) + "\n";
  for (int i = 0; i < count; ++i) {
    body += "10\n" + std::to_string(i * 100000) + "\n20\n" + (i % 2 ? "100000000" : "-100000000") + "\n";
  }
  return Entities(body);
}

std::string Path(const std::string& name, const std::string& text) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("kuv-dxf-bench-" + name + ".dxf");
  std::ofstream(path, std::ios::binary) << text;
  return path.string();
}

void ReadHostile(benchmark::State& state, const std::string& name, const std::string& text) {
  const CString path = CString::FromUtf8(Path(name, text));
  for (auto _ : state) {
    CReadDxfData data;
    const int read = data.Read(path, 0, 0);
    if (read) state.SkipWithError("the hostile file was read");
    benchmark::DoNotOptimize(read);
  }
}

void BM_SelfMultiplyingBlocks(benchmark::State& state) { ReadHostile(state, "blocks", SelfMultiplyingBlocks()); }
void BM_HugeGrid(benchmark::State& state) { ReadHostile(state, "grid", HugeGrid()); }
void BM_EndlessSpline(benchmark::State& state) { ReadHostile(state, "spline", EndlessSpline()); }
void BM_HugeEllipseParameter(benchmark::State& state) {
  ReadHostile(state, "ellipse",
              Entities("0\nELLIPSE\n10\n0\n20\n0\n11\n10\n21\n0\n40\n0.5\n41\n1e17\n42\n2e17\n"));
}
void BM_NumberOutOfRange(benchmark::State& state) {
  ReadHostile(state, "number", Entities("0\nLINE\n10\n1e400\n20\n0\n11\n1\n21\n1\n"));
}
void BM_CutOff(benchmark::State& state) {
  const std::string whole = SelfMultiplyingBlocks();
  ReadHostile(state, "cut", whole.substr(0, whole.size() / 2));
}

BENCHMARK(BM_SelfMultiplyingBlocks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EndlessSpline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HugeEllipseParameter)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NumberOutOfRange)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutOff)->Unit(benchmark::kMillisecond);

}  // namespace
