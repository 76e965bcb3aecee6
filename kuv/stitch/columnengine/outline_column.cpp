#include "kuv/stitch/columnengine/outline_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/rail_compensation.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/underlay_points.h"
#include "platform/base/crand.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kCornerRole = 1;
constexpr int kRandomTableSize = 100;

struct LanePoint {
  double x = 0;
  double y = 0;
  BYTE role = 0;
  BYTE kind = 0;
};

// The lanes as one flat n x m grid: lane k, rung i.
class LaneGrid {
 public:
  LaneGrid(int lanes, int rungs) : m_lanes(lanes), m_rungs(rungs), m_points(size_t(lanes) * size_t(rungs)) {}
  int Lanes() const { return m_lanes; }
  int Rungs() const { return m_rungs; }
  LanePoint& At(int lane, int rung) { return m_points[size_t(lane) * size_t(m_rungs) + size_t(rung)]; }
  const LanePoint& At(int lane, int rung) const { return m_points[size_t(lane) * size_t(m_rungs) + size_t(rung)]; }

 private:
  int m_lanes;
  int m_rungs;
  std::vector<LanePoint> m_points;
};

tagsu_dPOINT Place(const LanePoint& p) {
  tagsu_dPOINT q;
  q.x = p.x;
  q.y = p.y;
  return q;
}

// Moves the lane's end point outwards by e along its last segment.
void ExtendLaneEnd(LanePoint& end, const LanePoint& inner, double e) {
  tagsu_dPOINT moved;
  if (!ExtendPathEnd(Place(end), moved, Place(inner), e)) return;
  end.x = moved.x;
  end.y = moved.y;
}

void ApplySawtooth(LaneGrid& grid, const tagSawtoothParm& settings) {
  const int n = grid.Lanes(), m = grid.Rungs();
  const int count = settings.m_byLevel;
  const double depth = settings.m_dRange * 10;
  // A count of 0 has no fractions to draw from: nothing is lengthened.
  if (!settings.m_bOn || n <= 2 || m < 2 || count == 0 || !std::isfinite(depth)) return;
  const auto draw = [&] { return double(plat::crt_rand() % (count + 1)) / count * depth; };
  if (settings.m_byType == 0 || settings.m_byType == 1)
    for (int k = n - 2; k >= 1; --k) ExtendLaneEnd(grid.At(k, 0), grid.At(k, 1), draw());
  if (settings.m_byType == 0 || settings.m_byType == 2)
    for (int k = n - 2; k >= 1; --k) ExtendLaneEnd(grid.At(k, m - 1), grid.At(k, m - 2), draw());
}

// One end pass of the short stitches: `forwards` walks each lane from its first point over the first half of its
// segments, otherwise from its last point back over the second half.
void ShortenLaneEnds(LaneGrid& grid, const tagShortStitchParm& settings, double u, bool forwards) {
  const int n = grid.Lanes(), m = grid.Rungs();
  const double reach = settings.m_dCriticalRatio * u;
  const int endRung = forwards ? 0 : m - 1;
  LanePoint anchor = grid.At(0, endRung);
  int shortened = 0;
  for (int k = 1; k <= n - 2; ++k) {
    const LanePoint& first = grid.At(k, endRung);
    if (!(PointDistance(first, anchor) < reach)) {
      anchor = first;
      continue;
    }
    double w = (1 - settings.m_dRatios[ShortStitchPatternEntry(settings, shortened++)]) * u;
    tagsu_dPOINT p = Place(first);
    const int segments = forwards ? m / 2 : m - 1 - m / 2;
    for (int s = 0; s < segments; ++s) {
      const int from = forwards ? s : m - 1 - s;
      const int to = forwards ? from + 1 : from - 1;
      const LanePoint& a = grid.At(k, from);
      const LanePoint& b = grid.At(k, to);
      const double length = PointDistance(a, b);
      if (w >= length) {
        w -= length;
        continue;
      }
      if (length >= kPlanarEpsilon) {
        PointAtDistanceTowards(Place(a), Place(b), w, p);
      } else if (w < kPlanarEpsilon) {
        p = Place(a);
      }
      for (int i = std::min(from, endRung); i <= std::max(from, endRung); ++i) {
        grid.At(k, i).x = p.x;
        grid.At(k, i).y = p.y;
      }
      break;
    }
  }
}

// Where the stitches of one lane go and how far apart.
class LaneStitcher {
 public:
  LaneStitcher(StitchPointList& out, double s, double u, double stagger, double variation, BYTE turnMode)
      : m_out(out), m_s(s), m_u(u), m_stagger(std::isfinite(stagger) ? stagger : 0), m_turnMode(turnMode) {
    if (variation > 0) {
      for (double& r : m_random) r = double(plat::crt_rand()) / plat::RAND_MAX_CRT;
      m_shortest = std::max((1 - variation) * u, s);
      m_range = u - m_shortest;
      m_varied = true;
    }
  }

  void SewLane(const LaneGrid& grid, int k, const tagsu_dPOINT& q0, const tagsu_dPOINT& q1) {
    const int m = grid.Rungs();
    m_forward = k % 2 == 0;
    m_placed = 0;
    m_head = m_out.GetTailPosition();
    const LanePoint& first = grid.At(k, 0);
    double x = Phase(k, first, q0, q1);
    if (m_forward) {
      Put(first.x, first.y);
    } else if (m_turnMode != 0 && k > 0 && PointDistance(first, grid.At(k - 1, 0)) >= m_s / 2) {
      Put(first.x, first.y);
    }
    if (x < m_s) x += m_u * std::ceil((m_s - x) / m_u);
    while (x < m_s) x += m_u;
    for (int i = 1; i < m; ++i) {
      const LanePoint& a = grid.At(k, i - 1);
      const LanePoint& b = grid.At(k, i);
      const double z = PointDistance(a, b);
      if (x > z) {
        x -= z;
      } else {
        double at = x;
        while (at <= z) {
          Put(a.x + (b.x - a.x) * at / z, a.y + (b.y - a.y) * at / z);
          at += NextLength();
        }
        x = at - z;
      }
      if (b.role == kCornerRole && i < m - 1) {
        if (x < m_s) RemoveLast();
        Put(b.x, b.y);
        x = m_u - x;
      }
    }
    const LanePoint& end = grid.At(k, m - 1);
    if (m_placed > 0 && PointDistance(m_last, end) < m_s) RemoveLast();
    if (m_forward) {
      Put(end.x, end.y);
    } else if (m_turnMode != 0 && k > 0 && PointDistance(end, grid.At(k - 1, m - 1)) >= m_s / 2) {
      Put(end.x, end.y);
    }
  }

 private:
  // The distance from the lane start to its first stitch: the lane's stagger plus how far its start lies ahead of
  // the reference line through the first two points of lane 0, brought to at most one length.
  double Phase(int k, const LanePoint& first, const tagsu_dPOINT& q0, const tagsu_dPOINT& q1) const {
    const LineEquation line = GetLineCoefficients(q0.x, q0.y, q1.x, q1.y);
    const tagxypoint foot = GetPerpendicularFoot(first.x, first.y, line);
    double x = k * (m_stagger * m_u) + (PointDistance(foot, q1) - PointDistance(q0, q1));
    if (!std::isfinite(x)) return 0;
    if (x > m_u) x -= m_u * std::ceil(x / m_u - 1);
    while (x > m_u) x -= m_u;
    return x;
  }

  double NextLength() {
    if (!m_varied) return m_u;
    return m_shortest + m_range * m_random[size_t(plat::crt_rand() % kRandomTableSize)];
  }

  // A forward lane goes to the tail; a backward lane's points go one after another right after the tail it found,
  // so they come out in reverse.
  void Put(double x, double y) {
    const tagSTITCH_PT stitch = StitchPointAt(x, y);
    if (m_forward || m_head == nullptr) {
      m_out.AddTail(stitch);
    } else {
      m_out.InsertAfter(m_head, stitch);
    }
    ++m_placed;
    m_last = stitch;
  }

  void RemoveLast() {
    if (m_placed == 0) return;
    if (m_forward || m_head == nullptr) {
      m_out.RemoveTail();
    } else {
      POSITION newest = m_head;
      m_out.GetNext(newest);
      m_out.RemoveAt(newest);
    }
    if (--m_placed > 0) {
      POSITION newest = m_head;
      if (m_forward || m_head == nullptr) {
        m_last = m_out.GetTail();
      } else {
        m_out.GetNext(newest);
        m_last = m_out.GetAt(newest);
      }
    }
  }

  StitchPointList& m_out;
  double m_s;
  double m_u;
  double m_stagger;
  BYTE m_turnMode;
  bool m_varied = false;
  std::array<double, kRandomTableSize> m_random{};
  double m_shortest = 0;
  double m_range = 0;
  bool m_forward = true;
  int m_placed = 0;
  POSITION m_head = nullptr;
  tagSTITCH_PT m_last;
};

}  // namespace

bool ExtendPathEnd(const tagsu_dPOINT& a, tagsu_dPOINT& out, const tagsu_dPOINT& b, double length) {
  const double distance = PointDistance(a, b);
  if (distance < kPlanarEpsilon) {
    out = a;
    return false;
  }
  out = a;
  PointAlongSegment(b, a, distance + length, out);
  return true;
}

void ComputeOutlineColumn(const DesignPointList& firstRail, const DesignPointList& secondRail, StitchPointList& out,
                          const tagEffectParamBlock& effects, const tagStitchParamBlock& params) {
  const tagContourParm& outline = params.m_Contour;
  const double s = outline.m_dSpacing * 10;
  const double u = outline.m_dLength * 10;
  const int m = int(std::min(firstRail.GetCount(), secondRail.GetCount()));
  if (m == 0 || !IsUsableLength(s) || !IsUsableLength(u)) return;

  std::vector<tagsu_dPOINT> r1(firstRail.begin(), firstRail.end());
  std::vector<tagsu_dPOINT> r2(secondRail.begin(), secondRail.end());
  double widest = 0;
  double railLength = 0;
  for (int i = 0; i < m; ++i) {
    widest = std::max(widest, PointDistance(r2[size_t(i)], r1[size_t(i)]));
    if (i > 0)
      railLength +=
          std::max(PointDistance(r1[size_t(i - 1)], r1[size_t(i)]), PointDistance(r2[size_t(i - 1)], r2[size_t(i)]));
  }
  double lanes = std::floor(widest / s + 1 + 0.5);
  if (std::fmod(lanes, 2) == 0) lanes += 1;
  // The grid and the stitches of all lanes must stay within what a line can hold.
  if (!(lanes * m <= kMaxRunStitches) || !(lanes * (railLength + 2 * widest) / std::min(s, u) <= kMaxRunStitches))
    return;
  const int n = int(lanes);

  LaneGrid grid(n, m);
  DesignPointList spread;
  for (int i = 0; i < m; ++i) {
    spread.RemoveAll();
    AppendEvenPointsOnSegment(n, spread, r2[size_t(i)], r1[size_t(i)]);
    int k = 0;
    for (const tagsu_dPOINT& p : spread) grid.At(k++, i) = {p.x, p.y, r2[size_t(i)].mark, p.kind};
  }
  ApplySawtooth(grid, effects.m_Sawtooth);
  if (effects.m_ShortStitch.m_bOn && n > 2) {
    ShortenLaneEnds(grid, effects.m_ShortStitch, u, true);
    ShortenLaneEnds(grid, effects.m_ShortStitch, u, false);
  }

  LaneStitcher stitcher(out, s, u, outline.m_dOffsetFactor, outline.m_dRandomFactor, outline.m_byTipType);
  const tagsu_dPOINT q0 = Place(grid.At(0, 0));
  const tagsu_dPOINT q1 = Place(grid.At(0, m > 1 ? 1 : 0));
  for (int k = 0; k < n; ++k) stitcher.SewLane(grid, k, q0, q1);
}

}  // namespace kuv::columnengine
