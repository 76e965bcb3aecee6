#include "bench/support/inputs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

namespace bench {

std::filesystem::path DataFolder() {
  const char* given = std::getenv("KUV_BENCH_DATA");
  const std::filesystem::path folder =
      given != nullptr && *given != '\0' ? std::filesystem::path(given) : std::filesystem::temp_directory_path() / "kuv-bench";
  std::filesystem::create_directories(folder);
  return folder;
}

std::filesystem::path InputFile(const std::string& name,
                                const std::function<void(const std::filesystem::path&)>& make) {
  const std::filesystem::path path = DataFolder() / name;
  if (!std::filesystem::exists(path)) {
    // Written under another name first, so that an interrupted run never leaves half a file behind.
    const std::filesystem::path partial = path.string() + ".partial";
    make(partial);
    std::filesystem::rename(partial, path);
  }
  return path;
}

Outline LoadOrMakeOutline(const std::string& name, const std::function<Outline()>& make) {
  const std::filesystem::path path = InputFile(name + ".xy", [&](const std::filesystem::path& target) {
    const Outline outline = make();
    std::ofstream out(target, std::ios::binary);
    out.write(reinterpret_cast<const char*>(outline.data()), std::streamsize(outline.size() * sizeof(XY)));
  });
  Outline outline(std::filesystem::file_size(path) / sizeof(XY));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(outline.data()), std::streamsize(outline.size() * sizeof(XY)));
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return outline;
}

Outline WavyOutline(int count, double cx, double cy, double radius, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  constexpr int kHarmonics = 24;
  double amplitude[kHarmonics + 1] = {};
  double phase[kHarmonics + 1] = {};
  for (int k = 2; k <= kHarmonics; ++k) {
    amplitude[k] = 0.25 * unit(random) / k;
    phase[k] = 2 * std::numbers::pi * unit(random);
  }
  Outline outline(std::size_t(count > 0 ? count : 0));
  for (int i = 0; i < count; ++i) {
    const double angle = 2 * std::numbers::pi * i / count;
    double r = 1.0;
    for (int k = 2; k <= kHarmonics; ++k) r += amplitude[k] * std::sin(k * angle + phase[k]);
    r = std::max(r, 0.1);
    outline[std::size_t(i)] = {cx + radius * r * std::cos(angle), cy + radius * r * std::sin(angle)};
  }
  return outline;
}

std::string CaseName(const std::string& caseName, const std::string& implementation) {
  return caseName + "@" + implementation;
}

}  // namespace bench
