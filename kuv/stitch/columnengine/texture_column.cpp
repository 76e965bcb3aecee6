#include "kuv/stitch/columnengine/texture_column.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/stitch/columnengine/leg_sink.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/satin_zigzag.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/columnengine/tatami_path_column.h"
#include "kuv/stitch/columnengine/tatami_steps.h"
#include "kuv/stitch/regions/texture_column_split.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kPatternMode = 0;
constexpr BYTE kRegularMode = 1;
constexpr BYTE kRegularMode2 = 2;
constexpr double kShortestLeg = 1;
constexpr double kFlatLeg = 1e-6;
constexpr double kBackLegInset = 0.8;
constexpr ZigzagSectionRules kTextureSectionRules{true, false};

// The lengths of the texture record in design units; usable only when each is a length the walks can step by.
struct TextureLengths {
  double length;   // S
  double minimum;  // M
  double shift;    // X0
  double spacing;  // the rung spacing

  explicit TextureLengths(const tagTextureParm& t)
      : length(t.m_dStitchLength * 10), minimum(t.m_dMinStep * 10), shift(t.m_dStitchLength * 10 * t.m_dOffset),
        spacing(t.m_dStitchSpacing * 10) {}

  bool Usable() const { return IsUsableLength(length) && std::isfinite(minimum) && std::isfinite(shift); }
};

// A straight leg from A to B in the stitch list.
struct LegLine {
  tagSTITCH_PT a;
  double dx = 0, dy = 0, d = 0;

  LegLine(const tagSTITCH_PT& from, const tagSTITCH_PT& to) : a(from), d(PointDistance(from, to)) {
    if (d > 0) {
      dx = (to.x - from.x) / d;
      dy = (to.y - from.y) / d;
    }
  }
  double Along(const tagSTITCH_PT& p) const { return (p.x - a.x) * dx + (p.y - a.y) * dy; }
  tagSTITCH_PT At(double t) const { return StitchPointAt(a.x + t * dx, a.y + t * dy); }
};

// q brought above 0 by whole lengths.
double RaiseAboveZero(double q, double length) {
  if (q > 0) return q;
  q += length * std::floor(-q / length);
  while (q <= 0) q += length;
  return q;
}

// Inserts a needle point at distance t from A between A and B, before the first leg point at least that far.
void InsertOnLeg(StitchPointList& out, const tagGROUP_INFO& leg, const LegLine& line, double t) {
  POSITION pos = leg.first;
  out.GetNext(pos);
  while (pos != nullptr && pos != leg.last && line.Along(out.GetAt(pos)) < t) out.GetNext(pos);
  out.InsertBefore(pos != nullptr ? pos : leg.last, line.At(t));
}

// The legs of a zigzag: a row end and the point after it, the walk going on after that point.
void CollectPairLegs(const StitchPointList& out, GroupIndexList& legs) {
  for (POSITION pos = out.GetHeadPosition(); pos != nullptr;) {
    const POSITION here = pos;
    if (!IsLegStitch(out.GetNext(pos)) || pos == nullptr) continue;
    tagGROUP_INFO leg;
    leg.first = here;
    leg.last = pos;
    legs.AddTail(leg);
    out.GetNext(pos);
  }
}

}  // namespace

void TrimPatternCutLegs(const tagTextureParm& texture, const GroupIndexList& legs, StitchPointList& out) {
  const TextureLengths lengths(texture);
  if (!lengths.Usable()) return;
  const double m = lengths.minimum, s = lengths.length;
  for (POSITION r = legs.GetHeadPosition(); r != nullptr;) {
    const tagGROUP_INFO& record = legs.GetNext(r);
    if (!IsLegStitch(out.GetAt(record.last)) || r == nullptr) continue;
    const tagGROUP_INFO& u = legs.GetNext(r);
    const LegLine line(out.GetAt(u.first), out.GetAt(u.last));
    if (line.d > kFlatLeg) {
      POSITION pos = u.first;
      out.GetNext(pos);
      while (pos != nullptr && pos != u.last) {
        const double t = line.Along(out.GetAt(pos));
        if (t >= m) {
          if (t > s) out.InsertBefore(pos, line.At(m));
          break;
        }
        const POSITION gone = pos;
        out.GetNext(pos);
        out.RemoveAt(gone);
      }
      pos = u.last;
      out.GetPrev(pos);
      while (pos != nullptr && pos != u.first) {
        const double t = line.d - line.Along(out.GetAt(pos));
        if (t >= m) {
          if (t > s) out.InsertAfter(pos, line.At(line.d - m));
          break;
        }
        const POSITION gone = pos;
        out.GetPrev(pos);
        out.RemoveAt(gone);
      }
    }
    out.RemoveAt(u.first);
    out.RemoveAt(u.last);
  }
}

void SplitTextureLegsRegularly(const tagTextureParm& texture, const GroupIndexList& legs, StitchPointList& out) {
  const TextureLengths lengths(texture);
  if (!lengths.Usable()) return;
  const double s = lengths.length, m = lengths.minimum, x0 = lengths.shift;
  TatamiStepSource steps(s, m, texture.m_dRandom);
  bool outLeg = true, firstLeg = true;
  double carry = 0;
  for (const tagGROUP_INFO& leg : legs) {
    const LegLine line(out.GetAt(leg.first), out.GetAt(leg.last));
    const double d = line.d;
    const bool wasOut = outLeg;
    double q = outLeg ? (firstLeg ? s : carry - x0) : x0 + carry;
    outLeg = !outLeg;
    firstLeg = false;
    q = RaiseAboveZero(q, s);
    if (d > kShortestLeg) {
      while (q < d) {
        if (m > d) {
          q += s;
          continue;
        }
        const double at = q < m ? m : (q <= d - m ? q : d - m);
        InsertOnLeg(out, leg, line, at);
        q += steps.Next();
      }
    }
    if (!wasOut) {
      out.RemoveAt(leg.first);
      out.RemoveAt(leg.last);
    } else if (!IsLegStitch(out.GetAt(leg.last))) {
      outLeg = true;
    }
    carry = d - q;
  }
}

void FillTexturePathColumn(const tagEffectParamBlock& effect, const tagStitchParamBlock& params,
                           const DesignPointList& firstRail, const DesignPointList& secondRail, StitchPointList& out) {
  const tagTextureParm& texture = params.m_Texture;
  const double spacing = texture.m_dStitchSpacing * 10;
  const double rowSpacing = effect.m_Degrade.m_bOn ? 1.0 : spacing;
  ZigzagColumnSections(firstRail, secondRail, effect, rowSpacing, spacing, kTextureSectionRules, out);
  InsertTatamiTipPoints(params, out);
  GroupIndexList legs;
  CollectPairLegs(out, legs);
  ApplyTextureToColumnStitches(params, out, legs);
  // Modes 1 and 2 split alike.
  if (texture.m_byType == kPatternMode) {
    TrimPatternCutLegs(texture, legs, out);
  } else if (texture.m_byType == kRegularMode || texture.m_byType == kRegularMode2) {
    SplitTextureLegsRegularly(texture, legs, out);
  }
}

namespace {

// The walk over the legs of both satin parts of a two-rail column.
class TextureLegWalk {
 public:
  TextureLegWalk(const TextureLengths& lengths, TatamiStepSource& steps, double carry, LegSink& sink)
      : m_lengths(lengths), m_steps(steps), m_m(carry), m_sink(sink) {}

  void Leg(const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
    const double s = m_lengths.length, x0 = m_lengths.shift, rung = m_lengths.spacing;
    const bool out = m_out;
    m_out = !m_out;
    POSITION start = nullptr;
    if (out) {
      start = m_sink.Put(a);
      m_m = m_m - x0 + kBackLegInset;
    } else {
      m_m = m_m + x0 - kBackLegInset;
    }
    m_m = RaiseAboveZero(m_m, s);
    const LegLine line(a, b);
    const double d = line.d;
    if (d < kShortestLeg) {
      m_m = d - m_m;
      return;
    }
    if (out) {
      while (m_m < d) {
        if (rung > d) {
          m_m += s;
          continue;
        }
        const double at = m_m < rung ? rung : (m_m <= d - rung ? m_m : d - rung);
        m_sink.Put(line.At(at));
        m_m += m_steps.Next();
      }
      m_sink.Leg(start, m_sink.Put(b), false);
    } else {
      POSITION first = nullptr, last = nullptr;
      int made = 0;
      while (m_m < d) {
        last = m_sink.Put(line.At(m_m));
        if (first == nullptr) first = last;
        ++made;
        m_m += m_steps.Next();
      }
      if (made >= 2) m_sink.Leg(first, last, true);
    }
    m_m = d - m_m;
  }

 private:
  const TextureLengths& m_lengths;
  TatamiStepSource& m_steps;
  double m_m;
  LegSink& m_sink;
  bool m_out = true;
};

std::vector<const tagSTITCH_PT*> Pointers(const StitchPointList& list) {
  std::vector<const tagSTITCH_PT*> items;
  items.reserve(std::size_t(list.GetCount()));
  for (const tagSTITCH_PT& s : list) items.push_back(&s);
  return items;
}

}  // namespace

void FillTextureTwoRailColumn(GroupIndexList& legs, StitchPointList& out, const StitchPointList& firstPart,
                              const StitchPointList& secondRun, const StitchPointList& secondPart,
                              const tagStitchParamBlock& params) {
  const TextureLengths lengths(params.m_Texture);
  if (!lengths.Usable() || !std::isfinite(lengths.spacing)) return;
  const std::vector<const tagSTITCH_PT*> first = Pointers(firstPart);
  std::vector<const tagSTITCH_PT*> second = Pointers(secondPart);
  std::reverse(second.begin(), second.end());
  double m;
  if (first.size() >= 2) {
    m = PointDistance(*first[0], *first[1]) / 2 - lengths.shift;
  } else if (second.size() >= 2) {
    m = PointDistance(*second[1], *second[0]) / 2 - lengths.shift;
  } else {
    return;
  }
  if (m > 0) m -= lengths.length * std::ceil(m / lengths.length);
  while (m > 0) m -= lengths.length;

  TatamiStepSource steps(lengths.length, lengths.spacing, params.m_Texture.m_dRandom);
  LegSink sink(out, legs);
  TextureLegWalk walk(lengths, steps, m, sink);
  std::size_t i = 0;
  for (; i + 1 < first.size(); i += 2) walk.Leg(*first[i], *first[i + 1]);
  if (i < first.size()) out.AddTail(*first[i]);
  for (const tagSTITCH_PT& travel : secondRun) out.AddTail(travel);
  sink.StartBackwards();
  i = 0;
  if (second.size() % 2 == 1) sink.Put(*second[i++]);
  for (; i + 1 < second.size(); i += 2) walk.Leg(*second[i], *second[i + 1]);
}

}  // namespace kuv::columnengine
