#include "kuv/model/drawing/outline_regions.h"

#include <array>
#include <vector>

#include "kuv/geometry/curves/three_point_arcs.h"
#include "kuv/geometry/points/point_records.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/editstate.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/region.h"

namespace kuv {
namespace {

constexpr BYTE kBezierStart = 1;
constexpr BYTE kBezierInRun = 2;
constexpr BYTE kArcStart = 4;

bool IsBezierStart(BYTE kind) { return kind == kBezierStart || kind == kBezierInRun; }

std::vector<tagsu_dPOINT> ToVector(const DesignPointList& list) { return std::vector<tagsu_dPOINT>(list.begin(), list.end()); }

// Collects the path on a memory DC of its own and hands its region over.
class RegionPath {
 public:
  explicit RegionPath(CDC* like) {
    dc_.CreateCompatibleDC(like);
    dc_.SetBkMode(TRANSPARENT);
    dc_.BeginPath();
  }
  void MoveTo(const POINT& p) { dc_.MoveTo(p); }
  void LineTo(const POINT& p) { dc_.LineTo(p); }
  void BezierTo(const POINT* points, int count) { dc_.PolyBezierTo(points, count); }
  // The arc from `from` through `middle` to `to` as two Beziers; nothing for points in a line.
  template <class ToPixels>
  void ArcTo(const tagsu_dPOINT& from, const tagsu_dPOINT& middle, const tagsu_dPOINT& to, ToPixels toPixels) {
    tagxypoint m{middle.x, middle.y};
    std::array<tagxypoint, 7> beziers;
    if (!ThreePointArcToBeziers(tagxypoint{from.x, from.y}, m, tagxypoint{to.x, to.y}, beziers)) return;
    POINT pixels[6];
    for (int i = 0; i < 6; ++i) pixels[i] = toPixels(beziers[i + 1]);
    dc_.PolyBezierTo(pixels, 6);
  }
  bool Finish(CRgn& region) { return dc_.EndPath() && dc_.PathToRegion(&region); }

 private:
  CDC dc_;
};

}  // namespace

bool OutlineToRegion(tagDocEditState& state, const DesignPointList& outline, CRgn& region) {
  if (outline.IsEmpty() || state.m_pCurDC == nullptr) return false;
  const std::vector<tagsu_dPOINT> p = ToVector(outline);
  const std::size_t n = p.size();
  auto pixels = [&state](const auto& point) {
    POINT out;
    DesignToScreenPoint(out, point.x, point.y, state);
    return out;
  };
  RegionPath path(state.m_pCurDC);
  path.MoveTo(pixels(p[0]));
  for (std::size_t i = 0; i < n;) {
    const BYTE kind = p[i].kind;
    if (IsBezierStart(kind)) {
      if (i + 2 >= n) break;  // the path ends where a Bezier lacks its controls
      const POINT controls[3] = {pixels(p[i + 1]), pixels(p[i + 2]), pixels(i + 3 < n ? p[i + 3] : p[0])};
      path.BezierTo(controls, 3);
      i += 3;
    } else if (kind == kArcStart) {
      path.ArcTo(p[i], p[(i + 1) % n], p[(i + 2) % n], pixels);
      i += 2;
    } else {
      path.LineTo(pixels(p[(i + 1) % n]));
      i += 1;
    }
  }
  return path.Finish(region);
}

bool RunsToRegion(CDC* dc, const DesignPointList& points, const GroupIndexList& runs, CRgn& region) {
  const std::vector<tagsu_dPOINT> p = ToVector(points);
  auto pixels = [](const auto& point) {
    tagsu_dPOINT at;
    at.x = point.x;
    at.y = point.y;
    CPoint out;
    RoundPointToInt(at, out);
    return POINT(out);
  };
  RegionPath path(dc);
  for (const tagGROUP_INDEX& run : runs) {
    const INT_PTR first = SlotToOrdinal(run.first);
    const INT_PTR last = SlotToOrdinal(run.last);
    if (first < 0 || last < first || last >= INT_PTR(p.size())) continue;
    path.MoveTo(pixels(p[first]));
    for (INT_PTR i = first; i < last;) {
      const BYTE kind = p[i].kind;
      if (IsBezierStart(kind)) {
        if (i + 3 > last) break;
        const POINT controls[3] = {pixels(p[i + 1]), pixels(p[i + 2]), pixels(p[i + 3])};
        path.BezierTo(controls, 3);
        i += 3;
      } else if (kind == kArcStart) {
        if (i + 2 > last) break;
        path.ArcTo(p[i], p[i + 1], p[i + 2], pixels);
        i += 2;
      } else {
        path.LineTo(pixels(p[i + 1]));
        i += 1;
      }
    }
  }
  return path.Finish(region);
}

}  // namespace kuv
