#include "kuv/stitch/regionfill/motif_outline.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kuv/geometry/curves/curve_construction.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/regionfill/bezier_chain.h"

namespace kuv::regionfill {

namespace {

constexpr BYTE kNoKind = 255;
// Halvings after which the rest of a group counts as flat (only absurd coordinates get there).
constexpr int kMostHalvings = 1 << 20;

// The integer part toward zero, plus one when the rest exceeds one half; held within the integer range (a value
// that is not a number counts as 0).
LONG RoundedCoordinate(double v) {
  const double whole = std::trunc(std::isnan(v) ? 0.0 : std::clamp(v, -2.0e9, 2.0e9));
  return LONG(whole) + (v - whole > 0.5 ? 1 : 0);
}

// The scale that makes an extent the size; 1 for an extent of nothing.
double ScaleOf(int size, LONG extent) { return extent == 0 ? 1.0 : double(size) / double(extent); }

// Half the room the scaled extent leaves in the size, less one.
LONG ShiftOf(int size, LONG extent, double scale) { return (size - LONG(std::trunc(extent * scale))) / 2 - 1; }

POSITION Following(const DesignPointList& list, POSITION at) {
  list.GetNext(at);
  return at;
}

}  // namespace

void BuildMotifOutline(const tagStitchParamBlock& parm, DesignPointList& flat) {
  const tagMotifParm& motif = parm.m_Motif;
  DesignPointList points;
  for (tagsu_dPOINT p : motif.m_Points) {
    p.extra = 0;
    points.AddTail(p);
  }
  int inserted = 0;
  for (const tagGROUP_INDEX& group : motif.m_Groups) {
    if (GroupLowByte(group) != 1) continue;
    const POSITION first = motif.m_Points.FindIndex(SlotToOrdinal(group.first));
    if (!first) continue;
    tagsu_dPOINT closing;
    closing.x = motif.m_Points.GetAt(first).x;
    closing.y = motif.m_Points.GetAt(first).y;
    const POSITION after = points.FindIndex(INT_PTR(SlotToOrdinal(group.last)) + inserted);
    if (after)
      points.InsertAfter(after, closing);
    else
      points.AddTail(closing);
    ++inserted;
  }
  FlattenMotifOutline(points, flat, kMotifFlatness);
}

void FlattenMotifOutline(const DesignPointList& points, DesignPointList& flat, double tolerance) {
  for (POSITION at = points.GetHeadPosition(); at;) {
    const tagsu_dPOINT& p = points.GetNext(at);
    if (p.kind == kPointLine) {
      flat.AddTail(p);
      continue;
    }
    if (p.kind != kPointBezier && p.kind != kPointBezierInRun) continue;
    DesignPointList group;
    group.AddTail(p);
    for (int i = 0; i < 3 && at; ++i) group.AddTail(points.GetNext(at));
    if (group.GetCount() < 4) return;
    FlattenBezierGroup(group, flat, tolerance);
    flat.RemoveTail();
  }
}

void FlattenBezierGroup(DesignPointList& group, DesignPointList& flat, double tolerance) {
  int halvings = 0;
  for (POSITION a = group.GetHeadPosition(); a;) {
    const POSITION b = Following(group, a);
    const POSITION c = b ? Following(group, b) : nullptr;
    const POSITION d = c ? Following(group, c) : nullptr;
    if (!d) break;
    const std::array<tagsu_dPOINT, 4> piece{group.GetAt(a), group.GetAt(b), group.GetAt(c), group.GetAt(d)};
    const double flatness = DesignBezierFlatness(piece[0], piece[1], piece[2], piece[3]);
    if (flatness <= tolerance || !std::isfinite(flatness) || halvings >= kMostHalvings) {
      a = d;
      continue;
    }
    ++halvings;
    group.RemoveAt(b);
    group.RemoveAt(c);
    InsertBezierHalves(piece, a, group);
  }
  int place = 0;
  for (const tagsu_dPOINT& p : group) {
    if (place++ % 3 == 0) flat.AddTail(p);
  }
}

RECT GetStitchListBoxRounded(const StitchPointList& stitches) {
  RECT box{0, 0, 0, 0};
  bool first = true;
  for (const tagSTITCH_PT& s : stitches) {
    const LONG x = RoundedCoordinate(s.x);
    const LONG y = RoundedCoordinate(s.y);
    if (first) {
      box = {x, y, x, y};
      first = false;
      continue;
    }
    box.left = std::min(box.left, x);
    box.top = std::min(box.top, y);
    box.right = std::max(box.right, x);
    box.bottom = std::max(box.bottom, y);
  }
  return box;
}

void FitStitchListToBox(int width, int height, StitchPointList& stitches) {
  if (stitches.IsEmpty()) return;
  const RECT box = GetStitchListBoxRounded(stitches);
  const LONG extentX = box.right - box.left;
  const LONG extentY = box.bottom - box.top;
  const double sx = ScaleOf(width, extentX);
  const double sy = ScaleOf(height, extentY);
  const LONG ox = ShiftOf(width, extentX, sx);
  const LONG oy = ShiftOf(height, extentY, sy);
  for (tagSTITCH_PT& s : stitches) {
    s.x = box.left + sx * (s.x - box.left) + ox;
    s.y = box.top + sy * (s.y - box.top) + oy;
    s.kind = kNoKind;
  }
}

}  // namespace kuv::regionfill
