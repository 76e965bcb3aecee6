#include "kuv/stitch/regionfill/direction_bending.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/contour_gathering.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/tatami_region.h"

namespace kuv::regionfill {

namespace {

constexpr double kDirectionCurveTolerance = 0.1;
constexpr double kShortest = 1e-6;
// The sine of the angle within which a stretch counts as parallel to the path's chord.
constexpr double kParallel = 1e-6;

double Distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

bool StartsCurvePiece(const tagsu_dPOINT& p) { return p.kind == kPointBezier || p.kind == kPointBezierInRun; }

double PathLength(const DesignPointList& path) {
  double length = 0;
  POSITION at = path.GetHeadPosition();
  if (!at) return 0;
  const tagsu_dPOINT* previous = &path.GetNext(at);
  while (at) {
    const tagsu_dPOINT& p = path.GetNext(at);
    length += Distance(previous->x, previous->y, p.x, p.y);
    previous = &p;
  }
  return length;
}

}  // namespace

void FlattenDirectionLine(const DesignPointList& outline, const tagGROUP_INFO& group, DesignPointList& path) {
  std::vector<tagsu_dPOINT> points;
  for (POSITION at = group.first; at;) {
    const POSITION current = at;
    points.push_back(outline.GetNext(at));
    if (current == group.last) break;
  }
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + 1 == n || !StartsCurvePiece(points[i])) {
      path.AddTail(points[i]);
      continue;
    }
    // The piece is this point and the next three, the group's first point standing in beyond its end.
    DesignPointList piece;
    for (size_t k = 0; k < 4; ++k) piece.AddTail(points[(i + k) % n]);
    DesignPointList flat;
    FlattenBezierPath(piece, kDirectionCurveTolerance, flat);
    const bool endsGroup = i + 3 >= n;
    // The piece's end starts the next piece or stands alone; it is added once.
    if (!endsGroup && !flat.IsEmpty()) flat.RemoveTail();
    for (const tagsu_dPOINT& p : flat) path.AddTail(p);
    if (endsGroup) break;
    i += 2;
  }
}

void PointAtPathLength(const DesignPointList& path, double length, tagsu_dPOINT& out) {
  POSITION at = path.GetHeadPosition();
  if (!at) return;
  const tagsu_dPOINT* a = &path.GetNext(at);
  double sum = 0;
  while (at) {
    const tagsu_dPOINT& b = path.GetNext(at);
    const double segment = Distance(a->x, a->y, b.x, b.y);
    if (sum + segment >= length) {
      const double t = segment > 0 ? (length - sum) / segment : 0;
      out.x = a->x + (b.x - a->x) * t;
      out.y = a->y + (b.y - a->y) * t;
      return;
    }
    sum += segment;
    a = &b;
  }
}

void BendStitchesAlongPath(const DesignPointList& path, StitchPointList& stitches) {
  if (path.IsEmpty()) return;
  const tagsu_dPOINT head = path.GetHead();
  const tagsu_dPOINT tail = path.GetTail();
  const double chordX = tail.x - head.x;
  const double chordY = tail.y - head.y;
  const double chord = std::hypot(chordX, chordY);
  const double total = PathLength(path);
  if (chord < kShortest || !(total > 0)) return;

  const auto nextMarker = [&](POSITION from) {
    for (POSITION at = from; at; stitches.GetNext(at)) {
      if (stitches.GetAt(at).role == kCrossingStitchType) return at;
    }
    return POSITION(nullptr);
  };
  for (POSITION a = nextMarker(stitches.GetHeadPosition()); a;) {
    POSITION afterA = a;
    stitches.GetNext(afterA);
    const POSITION b = nextMarker(afterA);
    if (!b) return;
    const tagSTITCH_PT start = stitches.GetAt(a);
    const tagSTITCH_PT end = stitches.GetAt(b);
    const double dx = end.x - start.x;
    const double dy = end.y - start.y;
    const double d = std::hypot(dx, dy);
    // Only a stretch along the path's chord is a row; one that runs from a row's end to the next row's start, or
    // along travel, keeps its stitches.
    const bool row = d >= kShortest && std::fabs(dx * chordY - dy * chordX) <= kParallel * d * chord;
    const double k = d / chord;
    // Against the chord the path is walked from its end, so the stretch keeps its own direction.
    const bool reversed = dx * chordX + dy * chordY < 0;
    const tagsu_dPOINT& origin = reversed ? tail : head;
    for (POSITION at = row ? a : nullptr; at;) {
      const POSITION current = at;
      tagSTITCH_PT& s = stitches.GetNext(at);
      // A stitch beyond the pair's far end takes the path's end.
      const double share = std::min(Distance(start.x, start.y, s.x, s.y) / d, 1.0);
      tagsu_dPOINT q = origin;
      PointAtPathLength(path, (reversed ? 1 - share : share) * total, q);
      s.x = start.x + k * (q.x - origin.x);
      s.y = start.y + k * (q.y - origin.y);
      if (current == b) break;
    }
    POSITION afterB = b;
    stitches.GetNext(afterB);
    a = nextMarker(afterB);
  }
}

void FillTatamiAlongPath(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                         const tagStitchParamBlock& block, StitchPointList& output) {
  FillTatamiRegion(outline, region, effects, block, output, 0, 0);
  DesignPointList path;
  for (const tagGROUP_INFO& group : region.m_GroupInfo) {
    if (GroupKindOf(group) == kGroupDirectionLine) FlattenDirectionLine(outline, group, path);
  }
  BendStitchesAlongPath(path, output);
}

}  // namespace kuv::regionfill
