// The seeded outlines in the peers' own forms: GEOS polygons (C API, one context per program) and Clipper paths on
// Clipper's integer grid.
#pragma once

#include <geos_c.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "bench/support/inputs.h"

namespace bench {

// Clipper works on integers: design units times this.
inline constexpr double kClipperScale = 1000.0;

inline void PrintGeosMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

inline GEOSContextHandle_t GeosContext() {
  static const GEOSContextHandle_t context = [] {
    GEOSContextHandle_t made = GEOS_init_r();
    GEOSContext_setErrorHandler_r(made, PrintGeosMessage);
    return made;
  }();
  return context;
}

// A polygon without holes; the ring closes on its first vertex as GEOS requires. The caller destroys it.
inline GEOSGeometry* GeosPolygon(const Outline& outline) {
  const GEOSContextHandle_t context = GeosContext();
  GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(context, unsigned(outline.size() + 1), 2);
  for (std::size_t i = 0; i <= outline.size(); ++i) {
    const XY& p = outline[i % outline.size()];
    GEOSCoordSeq_setXY_r(context, sequence, unsigned(i), p.x, p.y);
  }
  GEOSGeometry* ring = GEOSGeom_createLinearRing_r(context, sequence);
  return GEOSGeom_createPolygon_r(context, ring, nullptr, 0);
}

inline int GeosVertexCount(const GEOSGeometry* geometry) { return GEOSGetNumCoordinates_r(GeosContext(), geometry); }

inline ClipperLib::Path ClipperPath(const Outline& outline) {
  ClipperLib::Path path;
  path.reserve(outline.size());
  for (const XY& p : outline) {
    path.emplace_back(ClipperLib::cInt(std::llround(p.x * kClipperScale)),
                      ClipperLib::cInt(std::llround(p.y * kClipperScale)));
  }
  return path;
}

inline std::size_t ClipperVertexCount(const ClipperLib::Paths& paths) {
  std::size_t count = 0;
  for (const ClipperLib::Path& path : paths) count += path.size();
  return count;
}

}  // namespace bench
