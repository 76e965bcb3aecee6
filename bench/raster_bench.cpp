// The raster DC on a 2000 x 2000 surface: 10,000 seeded polygons filled (no outline) and 10,000 polylines stroked,
// with one-pixel pens and with 5-pixel pens, against cairo drawing the same shapes, aliased, on the same pixels.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <random>
#include <vector>

#include "bench/support/inputs.h"
#include "bench/support/memory_peak.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/raster_dc.h"

namespace bench {
namespace {

constexpr int kSize = 2000;
constexpr int kShapes = 10000;
constexpr int kVertices = 8;

// kShapes shapes of kVertices points each, every shape within a box of up to 200 pixels.
const std::vector<POINT>& Shapes() {
  static const std::vector<POINT> shapes = [] {
    const Outline stored = LoadOrMakeOutline("raster_shapes", [] {
      std::mt19937 random(8000);
      std::uniform_int_distribution<int> place(0, kSize - 200);
      std::uniform_int_distribution<int> offset(0, 200);
      Outline points;
      for (int s = 0; s < kShapes; ++s) {
        const int x = place(random), y = place(random);
        for (int v = 0; v < kVertices; ++v) points.push_back({double(x + offset(random)), double(y + offset(random))});
      }
      return points;
    });
    std::vector<POINT> points;
    for (const XY& p : stored) points.push_back({LONG(p.x), LONG(p.y)});
    return points;
  }();
  return shapes;
}

void OursFill(benchmark::State& state) {
  const std::vector<POINT>& shapes = Shapes();
  plat::RasterDC dc(kSize, kSize);
  CBrush brush(RGB(200, 40, 40));
  dc.SelectObject(&brush);
  dc.SelectStockObject(NULL_PEN);
  for (auto _ : state) {
    for (int s = 0; s < kShapes; ++s) dc.Polygon(&shapes[std::size_t(s) * kVertices], kVertices);
  }
}

void OursStroke(benchmark::State& state, int width) {
  const std::vector<POINT>& shapes = Shapes();
  plat::RasterDC dc(kSize, kSize);
  CPen pen(PS_SOLID, width, RGB(20, 40, 200));
  dc.SelectObject(&pen);
  for (auto _ : state) {
    for (int s = 0; s < kShapes; ++s) dc.Polyline(&shapes[std::size_t(s) * kVertices], kVertices);
  }
}

// Cairo paints into the same kind of surface: 32-bit pixels, rows top-down.
struct CairoOnSurface {
  plat::Surface pixels{kSize, kSize, 0xFFFFFF};
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(pixels.Data()), CAIRO_FORMAT_RGB24, kSize, kSize, pixels.StrideBytes());
  cairo_t* cr = cairo_create(surface);

  CairoOnSurface() { cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE); }
  ~CairoOnSurface() {
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  // Pixel centres lie on whole coordinates in the DC: the shapes move by half a pixel for cairo.
  void Trace(const POINT* points, bool closed) {
    cairo_move_to(cr, points[0].x + 0.5, points[0].y + 0.5);
    for (int v = 1; v < kVertices; ++v) cairo_line_to(cr, points[v].x + 0.5, points[v].y + 0.5);
    if (closed) cairo_close_path(cr);
  }
};

void CairoFill(benchmark::State& state) {
  const std::vector<POINT>& shapes = Shapes();
  CairoOnSurface target;
  cairo_set_source_rgb(target.cr, 200 / 255.0, 40 / 255.0, 40 / 255.0);
  cairo_set_fill_rule(target.cr, CAIRO_FILL_RULE_EVEN_ODD);
  for (auto _ : state) {
    for (int s = 0; s < kShapes; ++s) {
      target.Trace(&shapes[std::size_t(s) * kVertices], true);
      cairo_fill(target.cr);
    }
    cairo_surface_flush(target.surface);
  }
}

void CairoStroke(benchmark::State& state, int width) {
  const std::vector<POINT>& shapes = Shapes();
  CairoOnSurface target;
  cairo_set_source_rgb(target.cr, 20 / 255.0, 40 / 255.0, 200 / 255.0);
  cairo_set_line_width(target.cr, width);
  cairo_set_line_cap(target.cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(target.cr, CAIRO_LINE_JOIN_ROUND);
  for (auto _ : state) {
    for (int s = 0; s < kShapes; ++s) {
      target.Trace(&shapes[std::size_t(s) * kVertices], false);
      cairo_stroke(target.cr);
    }
    cairo_surface_flush(target.surface);
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark(CaseName("raster fill 10,000 polygons", "ours").c_str(), OursFill)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(CaseName("raster fill 10,000 polygons", "cairo").c_str(), CairoFill)
      ->Unit(benchmark::kMillisecond);
  for (int width : {1, 5}) {
    const std::string name = "raster stroke 10,000 polylines/" + std::to_string(width) + " px";
    benchmark::RegisterBenchmark(CaseName(name, "ours").c_str(), OursStroke, width)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(CaseName(name, "cairo").c_str(), CairoStroke, width)->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace bench
