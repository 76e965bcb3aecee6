#include "platform/gfx/raster_stroke.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gfx/gdi_constants.h"

namespace plat::raster {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Adds a ring, reversed when needed so that every ring has a positive signed area (y down).
void AddOriented(std::vector<FxPoint>& ring, PolyPolygon& out) {
  std::int64_t area2 = 0;
  const std::size_t n = ring.size();
  for (std::size_t i = 0; i < n; ++i) {
    const FxPoint& a = ring[i];
    const FxPoint& b = ring[(i + 1) % n];
    area2 += std::int64_t(a.x) * b.y - std::int64_t(b.x) * a.y;
  }
  if (area2 == 0) return;
  if (area2 < 0) std::reverse(ring.begin(), ring.end());
  out.AddRing(ring.data(), int(n));
}

void AddQuad(DPoint a, DPoint b, DPoint c, DPoint d, PolyPolygon& out) {
  std::vector<FxPoint> ring{ToFx(a.x, a.y), ToFx(b.x, b.y), ToFx(c.x, c.y), ToFx(d.x, d.y)};
  AddOriented(ring, out);
}

struct Seg {
  DPoint a, b;
  DPoint n;  // unit normal times half width
};

}  // namespace

void AddDisc(DPoint c, double r, PolyPolygon& out) {
  if (!(r > 0)) return;
  int n = int(std::ceil(kPi * 2 * r));
  n = std::clamp((n + 3) / 4 * 4, 8, 128);
  std::vector<FxPoint> ring;
  ring.reserve(std::size_t(n));
  for (int i = 0; i < n; ++i) {
    const double t = 2 * kPi * (i + 0.5) / n;
    ring.push_back(ToFx(c.x + r * std::cos(t), c.y + r * std::sin(t)));
  }
  AddOriented(ring, out);
}

void StrokePolyline(const DPoint* pts, int count, bool closed, const StrokeStyle& style, PolyPolygon& out) {
  const double h = style.width / 2;
  if (!(h > 0) || count < 2) return;
  // Segments without the zero-length ones.
  std::vector<Seg> segs;
  segs.reserve(std::size_t(count));
  const int last = closed ? count : count - 1;
  for (int i = 0; i < last; ++i) {
    const DPoint a = pts[i], b = pts[(i + 1) % count];
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len = std::hypot(dx, dy);
    if (len == 0) continue;
    segs.push_back({a, b, {-dy / len * h, dx / len * h}});
  }
  if (segs.empty()) return;

  const bool squareCaps = !closed && (style.endCap & PS_ENDCAP_MASK) == PS_ENDCAP_SQUARE;
  const bool roundCaps = !closed && (style.endCap & PS_ENDCAP_MASK) == PS_ENDCAP_ROUND;
  for (std::size_t i = 0; i < segs.size(); ++i) {
    Seg s = segs[i];
    if (squareCaps) {
      const DPoint d{s.n.y, -s.n.x};  // direction times half width
      if (i == 0) s.a = {s.a.x - d.x, s.a.y - d.y};
      if (i + 1 == segs.size()) s.b = {s.b.x + d.x, s.b.y + d.y};
    }
    AddQuad({s.a.x + s.n.x, s.a.y + s.n.y}, {s.b.x + s.n.x, s.b.y + s.n.y}, {s.b.x - s.n.x, s.b.y - s.n.y},
            {s.a.x - s.n.x, s.a.y - s.n.y}, out);
  }
  if (roundCaps) {
    AddDisc(segs.front().a, h, out);
    AddDisc(segs.back().b, h, out);
  }

  // Joins between consecutive segments (and between the last and the first of a closed figure).
  const std::size_t joins = closed ? segs.size() : segs.size() - 1;
  const UINT join = style.join & PS_JOIN_MASK;
  for (std::size_t i = 0; i < joins; ++i) {
    const Seg& p = segs[i];
    const Seg& q = segs[(i + 1) % segs.size()];
    const DPoint v = q.a;
    if (join == PS_JOIN_ROUND) {
      AddDisc(v, h, out);
      continue;
    }
    // The outer side is where the turn opens; cover both sides, the inner triangle is inside the quads anyway.
    for (int side = -1; side <= 1; side += 2) {
      const DPoint pc{v.x + side * p.n.x, v.y + side * p.n.y};
      const DPoint qc{v.x + side * q.n.x, v.y + side * q.n.y};
      bool mitred = false;
      if (join == PS_JOIN_MITER) {
        // The mitre tip lies along the bisector of the two normals.
        const double bx = p.n.x + q.n.x, by = p.n.y + q.n.y;
        const double bl = std::hypot(bx, by);
        if (bl > 1e-12) {
          const double cosHalf = bl / (2 * h);  // cos of half the angle between the normals
          const double tipDist = h / cosHalf;   // from v to the tip
          if (tipDist / h <= style.miterLimit) {
            const DPoint tip{v.x + side * bx / bl * tipDist, v.y + side * by / bl * tipDist};
            AddQuad(v, pc, tip, qc, out);
            mitred = true;
          }
        }
      }
      if (!mitred) {
        std::vector<FxPoint> tri{ToFx(v.x, v.y), ToFx(pc.x, pc.y), ToFx(qc.x, qc.y)};
        AddOriented(tri, out);
      }
    }
  }
}

}  // namespace plat::raster
