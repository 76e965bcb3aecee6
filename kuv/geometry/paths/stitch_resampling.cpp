#include "kuv/geometry/paths/stitch_resampling.h"

#include <array>
#include <cmath>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/point_records.h"
#include "platform/base/crand.h"

namespace kuv {

namespace {

tagSTITCH_PT PlainStitchAt(double x, double y) {
  tagSTITCH_PT p;
  p.x = x;
  p.y = y;
  return p;
}

constexpr BYTE kRoleRowEnd = 6;
constexpr int kRandomTableSize = 100;

}  // namespace

void SplitStitchesToLength(POSITION start, StitchPointList& stitches, double limit) {
  if (!start || stitches.IsEmpty() || !(limit > 0)) return;
  POSITION insertAfter = start;
  double prevX = stitches.GetAt(start).x;
  double prevY = stitches.GetAt(start).y;
  POSITION pos = start;
  stitches.GetNext(pos);
  while (pos) {
    const POSITION current = pos;
    const tagSTITCH_PT& c = stitches.GetNext(pos);
    const double d = GetDistance(prevX, prevY, c.x, c.y);
    if (limit > d) {
      if (!pos) break;  // the last point stays, however close
      stitches.RemoveAt(current);
      continue;
    }
    const int n = int(RoundNearestHalfUp(d / limit));
    for (int k = 1; k < n; ++k) {
      const double t = d == 0 ? 0 : (k * d / n) / d;
      insertAfter =
          stitches.InsertAfter(insertAfter, PlainStitchAt(prevX + t * (c.x - prevX), prevY + t * (c.y - prevY)));
    }
    prevX = c.x;
    prevY = c.y;
    insertAfter = current;
  }
}

void SplitMarkedStitches(StitchPointList& stitches, double limit, double randomShare) {
  if (stitches.IsEmpty() || !(limit > 0)) return;
  const bool random = randomShare > 0;
  std::array<double, kRandomTableSize> table{};
  if (random)
    for (double& value : table) value = plat::crt_rand() / 32767.0;
  const double span = limit * randomShare;
  const double base = limit - span;
  const double margin = limit / 10;  // no random piece at either end is shorter than this

  POSITION pos = stitches.GetHeadPosition();
  tagSTITCH_PT prev = stitches.GetNext(pos);
  while (pos) {
    const POSITION current = pos;
    const tagSTITCH_PT c = stitches.GetNext(pos);
    if (prev.role == kRoleRowEnd || c.role == kRoleRowEnd) {
      const double o = GetDistance(prev.x, prev.y, c.x, c.y);
      if (o > limit) {
        const double ux = (c.x - prev.x) / o;
        const double uy = (c.y - prev.y) / o;
        const auto insertAt = [&](double t) {
          stitches.InsertBefore(current, PlainStitchAt(prev.x + t * ux, prev.y + t * uy));
        };
        if (!random) {
          const double k = std::ceil(o / limit);
          const double v = o / k;
          for (int i = 1; o - i * v > 1e-6; ++i) insertAt(i * v);
        } else {
          double t = base + span * table[plat::crt_rand() % kRandomTableSize];
          double placed = 0;
          while (o > t) {
            double at;
            if (t < margin)
              at = margin;
            else if (o - t >= margin)
              at = t;
            else if (o - placed > limit)
              at = o - margin;
            else
              break;
            // A random share of 1 or more can draw steps that do not advance: stop rather than loop or go back.
            if (at <= placed) break;
            insertAt(at);
            placed = at;
            t = placed + base + span * table[plat::crt_rand() % kRandomTableSize];
          }
        }
      }
    }
    prev = c;
  }
}

void JoinPathPieces(DesignPointList& output, const GroupIndexList& ranges, const DesignPointList& source) {
  output.RemoveAll();
  std::vector<POSITION> nodes;
  nodes.reserve(size_t(source.GetCount()));
  for (POSITION pos = source.GetHeadPosition(); pos; source.GetNext(pos)) nodes.push_back(pos);

  const auto append = [&](POSITION node, BYTE mark) {
    const tagsu_dPOINT& p = source.GetAt(node);
    tagsu_dPOINT copy;
    copy.x = p.x;
    copy.y = p.y;
    copy.kind = p.kind;
    copy.mark = mark;
    output.AddTail(copy);
  };
  constexpr BYTE kPieceEnd = 255;
  for (const tagGROUP_INDEX& range : ranges) {
    const INT first = SlotToOrdinal(range.first);
    const INT last = SlotToOrdinal(range.last);
    if (first < 0 || last < first || size_t(last) >= nodes.size()) continue;
    for (INT i = first; i < last; ++i) append(nodes[size_t(i)], 0);
    if (GroupLowByte(range) == 1) {
      append(nodes[size_t(last)], 0);
      append(nodes[size_t(first)], kPieceEnd);
    } else {
      append(nodes[size_t(last)], kPieceEnd);
    }
  }
}

CRect GetPointsIntBounds(const DesignPointList& path) {
  if (path.IsEmpty()) return CRect(0, 0, 0, 0);
  CPoint head;
  RoundPointToInt(path.GetHead(), head);
  CRect box(head, head);
  for (const tagsu_dPOINT& p : path) {
    CPoint rounded;
    RoundPointToInt(p, rounded);
    if (rounded.x < box.left) box.left = rounded.x;
    if (rounded.x > box.right) box.right = rounded.x;
    if (rounded.y < box.top) box.top = rounded.y;
    if (rounded.y > box.bottom) box.bottom = rounded.y;
  }
  return box;
}

void FitPointsToBox(INT width, INT height, DesignPointList& path) {
  const CRect box = GetPointsIntBounds(path);
  const INT boxWidth = box.right - box.left;
  const INT boxHeight = box.bottom - box.top;
  if (boxWidth == 0 || boxHeight == 0) return;  // nothing to scale against
  const double sx = double(width) / boxWidth;
  const double sy = double(height) / boxHeight;
  const INT ox = (width - INT(boxWidth * sx)) / 2 - 1;
  const INT oy = (height - INT(boxHeight * sy)) / 2 - 1;
  for (tagsu_dPOINT& p : path) {
    p.x = box.left + sx * (p.x - box.left) + ox;
    p.y = box.top + sy * (p.y - box.top) + oy;
  }
}

bool ScalePointListToSize(INT width, INT height, DesignPointList& path) {
  const CRect box = GetPointsIntBounds(path);
  const INT boxWidth = box.right - box.left;
  const INT boxHeight = box.bottom - box.top;
  if (boxWidth == 0 || boxHeight == 0) return false;  // nothing to scale against
  const double sx = double(width) / boxWidth;
  const double sy = double(height) / boxHeight;
  for (tagsu_dPOINT& p : path) {
    p.x = box.left + (p.x - box.left) * sx - 1;
    p.y = box.top + (p.y - box.top) * sy - 1;
  }
  return true;
}

}  // namespace kuv
