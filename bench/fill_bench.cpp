// The region fills on a 100 x 100 mm square with three round holes, rows 0.4 mm (4 design units) apart: the
// region line fill (one pass of lines along x) and the direction-line tatami fill (rows along a slanted line). No
// library does these jobs, so there is no peer: the result is the rows filled per second.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/inputs.h"
#include "bench/support/kuv_inputs.h"
#include "bench/support/memory_peak.h"
#include "kuv/geometry/fills/direction_tatami.h"
#include "kuv/geometry/fills/direction_tatami_contours.h"
#include "kuv/geometry/fills/direction_tatami_rows.h"
#include "kuv/geometry/fills/region_line_fill.h"
#include "kuv/model/parm/parm_set.h"

namespace bench {
namespace {

constexpr double kRowSpacing = 4.0;   // design units
constexpr double kStitchLength = 30;  // design units

struct Region {
  kuv::DesignPointList path;
  kuv::GroupIndexList groups;
};

// The square from 0 to 1000 design units with three wavy holes of 64 vertices.
Region SquareWithHoles() {
  const Outline square = LoadOrMakeOutline("fill_square", [] { return Outline{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}; });
  Region region;
  AppendOutline(region.path, square, &region.groups);
  const XY centres[3] = {{270, 300}, {700, 350}, {480, 720}};
  for (int i = 0; i < 3; ++i) {
    const Outline hole = LoadOrMakeOutline("fill_hole_" + std::to_string(i), [&] {
      return WavyOutline(64, centres[i].x, centres[i].y, 120, 4000u + unsigned(i));
    });
    AppendOutline(region.path, hole, &region.groups);
  }
  return region;
}

kuv::DesignPointList DirectionLine() {
  kuv::DesignPointList line;
  AppendOutline(line, Outline{{100, 400}, {900, 600}});
  return line;
}

kuv::tagStitchParmSet TatamiParameters() {
  kuv::tagStitchParmSet parameters;
  parameters.m_byStitchType = 20;
  kuv::tagTatamiParm& tatami = kuv::EnsureRecord(parameters.m_pCurveTatami);
  tatami.m_dSpacing = 2 * kRowSpacing / 10;  // millimetres; the rows lie half a spacing apart
  tatami.m_dLength = kStitchLength / 10;
  return parameters;
}

void ReportRows(benchmark::State& state, std::size_t rows, INT_PTR stitches) {
  state.counters["rows"] = double(rows);
  state.counters["rows_per_s"] = benchmark::Counter(double(rows), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["stitches"] = double(stitches);
}

void LineFill(benchmark::State& state) {
  const Region region = SquareWithHoles();
  kuv::LineFillValues values;
  values.spacing = kRowSpacing;
  values.runStep = kStitchLength;
  values.jump = kStitchLength;

  // Rows: the scan segments of the pass, counted once.
  std::size_t rows = 0;
  {
    kuv::LineFillContext context;
    kuv::LineFillPasses passes;
    kuv::BuildFillPasses(context, region.path, region.groups, values, kuv::kLineFillSatinRegion, passes);
    for (const kuv::StitchFillList& pass : passes.passes) {
      for (const kuv::tagStitch_Fill& record : pass) rows += record.lineMarker == kuv::kLineMarkerStart ? 1 : 0;
    }
  }

  INT_PTR stitches = 0;
  RunWithPeak(state, [&] {
    kuv::LineFillContext context;
    kuv::StitchPointList out;
    kuv::FillRegionWithLineValues(out, context, region.path, region.groups, values, kuv::kLineFillSatinRegion);
    stitches = out.GetCount();
  });
  ReportRows(state, rows, stitches);
}

void TatamiRows(benchmark::State& state) {
  const Region region = SquareWithHoles();
  const kuv::DesignPointList directionLine = DirectionLine();
  const kuv::tagStitchParmSet parameters = TatamiParameters();

  // Rows: the row pieces the fill lays, counted once.
  std::size_t rows = 0;
  {
    std::vector<const kuv::tagGROUP_INDEX*> contours;
    for (const kuv::tagGROUP_INDEX& group : region.groups) contours.push_back(&group);
    kuv::TatamiVertexSequence vertices;
    kuv::PointExtent box;
    kuv::BuildRegionTatamiContours(region.path, contours, vertices, box);
    kuv::DesignPointList line;
    kuv::PrepareTatamiDirectionLine(directionLine, box, line);
    kuv::TatamiQuRows built;
    kuv::BuildTatamiQuRows(line, vertices, 2 * kRowSpacing, kStitchLength, CRgn(), built);
    for (const kuv::tagTatamiQuLine* row : built.sequence) rows += row != nullptr ? 1 : 0;
  }

  INT_PTR stitches = 0;
  RunWithPeak(state, [&] {
    kuv::StitchPointList out;
    kuv::FillRegionTatamiAlongLine(region.path, region.groups, parameters, out, directionLine);
    stitches = out.GetCount();
  });
  ReportRows(state, rows, stitches);
}

const bool registered = [] {
  benchmark::RegisterBenchmark(CaseName("line fill 100 mm, 3 holes", "ours").c_str(), LineFill)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(CaseName("tatami rows 100 mm, 3 holes", "ours").c_str(), TatamiRows)
      ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
}  // namespace bench
