// The seeded inputs of the cases. Each is made once by its generator and written to the data folder; every program
// of a run reads the same bytes from there, so ours and the peers always work on one input.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct XY {
  double x = 0;
  double y = 0;
};
using Outline = std::vector<XY>;

// $KUV_BENCH_DATA, else kuv-bench in the system's temporary folder; created when missing.
std::filesystem::path DataFolder();

// The file `name` of the data folder, written by `make` (given the path) when it is not there yet.
std::filesystem::path InputFile(const std::string& name, const std::function<void(const std::filesystem::path&)>& make);

// The outline stored as `name`, made by `make` first when missing.
Outline LoadOrMakeOutline(const std::string& name, const std::function<Outline()>& make);

// A closed, smooth, wavy outline of `count` vertices around (cx, cy): a circle of `radius` whose radius varies
// with seeded harmonics (and stays above a tenth of it). Star-shaped around the centre, so it never crosses itself;
// anticlockwise with the y axis up. The last vertex is not a repeat of the first.
Outline WavyOutline(int count, double cx, double cy, double radius, unsigned seed);

// The benchmark name the table pairs: "<case>@<implementation>", the project's own implementation being "ours".
std::string CaseName(const std::string& caseName, const std::string& implementation);

}  // namespace bench
