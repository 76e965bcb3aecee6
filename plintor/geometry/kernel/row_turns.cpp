// Turn trimming of the guide-rail sweep: every second row is entered further along and left earlier, so that the
// needle turns from one row into the next with one sharp stitch of at least the minimum length instead of a short
// step across the row spacing.
#include <cmath>
#include <cstdlib>

#include "plintor/base/angles.h"
#include "plintor/geometry/kernel/bottom_list.h"
#include "plintor/geometry/kernel/region_kernel.h"

namespace plintor {

namespace {

// Points closer than this in x and in y give no direction.
constexpr int kNearUnits = 3;
// Turns sharper than 45 degrees.
double SharpTurn() { return g_Pi / 4; }

bool Near(const tagCEED_POINT& a, const tagCEED_POINT& b) {
  return std::abs(a.x - b.x) <= kNearUnits && std::abs(a.y - b.y) <= kNearUnits;
}

tagPOINT At(const tagCEED_POINT& p) { return tagPOINT{p.x, p.y}; }

}  // namespace

int CRegionKernel::SkipNearBackward(const tagCEED_POINT* path, int bound, int index) {
  for (int i = index - 1; i >= bound; --i)
    if (!Near(path[i], path[index])) return i;
  return bound - 1;
}

int CRegionKernel::SkipNearForward(const tagCEED_POINT* path, int first, int last) {
  for (int i = first + 1; i <= last; ++i)
    if (!Near(path[i], path[first])) return i;
  return last + 1;
}

int CRegionKernel::TrimRowTurns(int count) {
  tagCEED_POINT* const path = m_pOutPoints;
  if (!path || count <= 2) return count;
  const int row0End = NextBoundary(path, count, 0);
  if (row0End < 0) return count;

  // Whether the stitch from path[at] to path[i] turns back sharply against the direction towards path[from] and
  // is long enough.
  const auto turnsInto = [&](int at, int from, int i) {
    const tagPOINT vertex = At(path[at]);
    return AngleBetween(At(path[from]), At(path[i]), vertex.x, vertex.y) < SharpTurn() &&
           PointDistance(vertex, At(path[i])) >= m_dMinLen;
  };

  BottomList out(*this, path + count);
  out.AppendRange(path, 0, row0End);
  int u = row0End;
  int v = SkipNearBackward(path, 0, u);
  for (;;) {
    const int j = NextBoundary(path, count, u);  // row R+1
    if (j < 0) break;
    const int k = NextBoundary(path, count, j);
    if (k < 0) {
      out.AppendRange(path, j, count - 1);
      break;
    }
    int s = -1;
    for (int i = j + 1; i < k && s < 0; ++i)
      if (turnsInto(u, v, i)) s = i;

    const int w = NextBoundary(path, count, k);  // row R+2
    int z = w >= 0 ? NextBoundary(path, count, w) : -1;
    const bool lastRow = w >= 0 && z < 0;
    if (lastRow) z = count - 1;

    if (s < 0) {
      if (w < 0) {
        out.AppendRange(path, u + 1, count - 1);
        break;
      }
    } else if (w < 0) {
      out.AppendRange(path, s, count - 1);
      break;
    } else {
      // A row R+2 whose points all stay near its start gives no direction of its own beyond its last point.
      int t = SkipNearForward(path, w, z);
      if (t > z) t = z;
      int e = -1;
      for (int i = k - 1; i >= s && e < 0; --i)
        if (turnsInto(w, t, i)) e = i;
      if (e >= 0) {
        out.Append(path[s], NEEDLE_MARK_STROKE_END);
        if (e > s) {
          out.AppendRange(path, s + 1, e - 1);
          out.Append(path[e], NEEDLE_MARK_STROKE_END);
        }
      }
    }
    out.AppendRange(path, w, z);
    if (lastRow) break;
    u = z;
    v = SkipNearBackward(path, w, u);
  }
  return out.CopyOver(path);
}

}  // namespace plintor
