// Sequins and rhinestones along a running line: spaced by their extents in one of three fill modes, or one on
// every control point, with a running line sewn under them and the scheme numbers the user gave kept.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/geometry/points/point_list_utilities.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/columnengine/decorated_runs.h"
#include "kuv/stitch/columnengine/leg_decorations.h"
#include "kuv/stitch/columnengine/path_stepping.h"
#include "kuv/stitch/columnengine/running_entries.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::columnengine {

namespace {

// Designs from this file version on number their sequins; older ones alternate 1 and 2.
constexpr double kSequinOrdinalVersion = 4.21;
constexpr int kSequinKindCode = 11;
constexpr double kSewingLineTolerance = 0.4;
// A line that would carry more decorations than this gets none.
constexpr double kMostDecorations = 1e7;

// Numbers the sequin points of one run, by ordinal or by alternation byte as the design's version asks.
class SequinTags {
 public:
  SequinTags() : m_ordinals(g_dDesignFileVersion >= kSequinOrdinalVersion) {}

  void Tag(tagSTITCH_PT& point) {
    if (m_ordinals) {
      point.sequinNumber = m_next++;
    } else {
      point.alternation = m_alternation;
      m_alternation = BYTE(3 - m_alternation);
    }
  }

 private:
  bool m_ordinals;
  WORD m_next = 1;
  BYTE m_alternation = 1;
};

// Places the sequin at (x, y). When `firstPlain` asks for it and nothing is sewn yet, a plain point with the
// sequin's number comes first: in front of the sequin (`alongside`), or in its place.
void AppendSequin(StitchPointList& out, double x, double y, INT code, SequinTags& tags, BYTE& firstPlain,
                  bool alongside) {
  tagSTITCH_PT sequin = DecorationPoint(x, y, kSequinPoint, code);
  tags.Tag(sequin);
  if (firstPlain != 0 && out.IsEmpty()) {
    tagSTITCH_PT plain = StitchPointAt(x, y);
    plain.alternation = sequin.alternation;
    plain.sequinNumber = sequin.sequinNumber;
    out.AddTail(plain);
    firstPlain = 0;
    if (!alongside) return;
  }
  out.AddTail(sequin);
}

// The shortest room one record takes; 0 when a record takes none (or a number that is not one), which would never
// let the count end.
double ShortestSpan(const DecorationCycle& cycle) {
  double shortest = HUGE_VAL;
  for (const su_Sequin& e : cycle.extents) {
    const double span = e.before + e.after;
    if (!(span > 0) || !std::isfinite(span)) return 0;
    shortest = std::min(shortest, span);
  }
  return shortest;
}

// How many decorations fit the line and the gap added between them by the fill mode.
void CountAlongLine(const DecorationCycle& cycle, double length, bool closed, BYTE fillMode, size_t& count,
                    double& gap) {
  count = 1;
  gap = 0;
  const auto span = [&cycle](size_t i) { return cycle.At(i).before + cycle.At(i).after; };
  double leftover = 0;
  bool cut = false;
  if (closed) {
    double taken = span(0);
    while (length > taken) {
      const double next = span(count);
      if (length < taken + next) {
        leftover = length - taken;
        if (fillMode == kDecorationsShrunk) {
          ++count;
          leftover -= next;
        }
        gap = leftover / double(count);
        cut = true;
        break;
      }
      taken += next;
      ++count;
    }
  } else {
    double taken = 0;
    while (length > taken) {
      const double between = cycle.At(count - 1).after + cycle.At(count).before;
      if (length < taken + between) {
        leftover = length - taken;
        if (fillMode == kDecorationsShrunk) {
          ++count;
          leftover -= between;
        }
        gap = count > 1 ? leftover / double(count - 1) : leftover;
        cut = true;
        break;
      }
      taken += between;
      ++count;
    }
  }
  if (!cut || fillMode == kDecorationsPacked) gap = 0;
}

// Hands the place and record of every decoration spaced along the flattened line to place(x, y, record).
template <class Place>
void SpaceAlongLine(const DesignPointList& path, BYTE closed, const DecorationCycle& cycle, BYTE fillMode,
                    Place&& place) {
  const double shortest = ShortestSpan(cycle);
  if (shortest == 0) return;
  DesignPointList line;
  FlattenPathToPolyline(line, path, closed);
  if (line.IsEmpty()) return;
  double length = 0;
  GetPathLength(line, length);
  if (!std::isfinite(length) || length / shortest > kMostDecorations) return;
  size_t count = 0;
  double gap = 0;
  CountAlongLine(cycle, length, closed != 0, fillMode, count, gap);

  // The segments in order with the arc length at which each starts.
  struct Segment {
    const tagsu_dPOINT* from;
    const tagsu_dPOINT* to;
    double start;
  };
  std::vector<Segment> segments;
  double at = 0;
  ForEachMeasuredSegment(line, [&](const tagsu_dPOINT& from, const tagsu_dPOINT& to) {
    segments.push_back({&from, &to, at});
    at += GetDistance(from.x, from.y, to.x, to.y);
  });

  double s = 0;
  size_t segment = 0;
  for (size_t k = 0; k < count; ++k) {
    if (k > 0) s += cycle.At(k - 1).after + gap + cycle.At(k).before;
    tagsu_dPOINT point = line.GetHead();
    if (!segments.empty()) {
      if (s < segments[segment].start) segment = 0;
      while (segment + 1 < segments.size() && s > segments[segment + 1].start) ++segment;
      const Segment& on = segments[segment];
      PointAlongSegment(*on.from, *on.to, s - on.start, point);
    }
    place(point.x, point.y, cycle.At(k));
  }
}

// The running line sewn from the path's end back to its start, where the first sequin lies (and, for the second
// method, on to the end again).
void AppendSewingLine(StitchPointList& out, const DesignPointList& path, double step, BYTE method) {
  if (!(step > 0) || !std::isfinite(step)) return;
  DesignPointList simple;
  OutlineToPolyline(path, simple, kSewingLineTolerance, 0);
  DesignPointList reversed;
  for (POSITION pos = simple.GetTailPosition(); pos != nullptr;) reversed.AddTail(simple.GetPrev(pos));
  DesignPointList division;
  DividePathByLengthEx(reversed, division, step, 0, 10);
  for (const tagsu_dPOINT& p : division) out.AddTail(StitchPointAt(p.x, p.y));
  if (method != 2 || division.GetCount() < 2) return;
  POSITION pos = division.GetTailPosition();
  division.GetPrev(pos);
  while (pos != nullptr) {
    const tagsu_dPOINT& p = division.GetPrev(pos);
    out.AddTail(StitchPointAt(p.x, p.y));
  }
}

void AppendPlainRun(const tagStitchParamBlock& params, const DesignPointList& path, StitchPointList& out) {
  DesignPointList points;
  ComputeRunningStitchPointsLegacy(params, path, points);
  PointListToStitchList(points, out);
}

// Gives the remembered numbers back to the middle of the new sequins (or the middle of the numbers to them).
void RestoreSchemeNumbers(StitchPointList& out, const std::vector<WORD>& remembered) {
  std::vector<tagSTITCH_PT*> sequins;
  for (tagSTITCH_PT& s : out) {
    if (s.kind == kSequinPoint) sequins.push_back(&s);
  }
  const size_t n = sequins.size(), k = remembered.size();
  if (n >= k) {
    const size_t first = (n - k) / 2;
    for (size_t i = 0; i < k; ++i) sequins[first + i]->formMask = remembered[i];
  } else {
    const size_t first = (k - n) / 2;
    for (size_t i = 0; i < n; ++i) sequins[i]->formMask = remembered[first + i];
  }
}

}  // namespace

void GenerateSequinRun(tagGroupParamBlock& geometry, const tagStitchParamBlock& params, const DesignPointList& path,
                       tagEffectParamBlock& effect, StitchPointList& out, BYTE firstPlain) {
  if (path.IsEmpty()) return;
  const tagSequinSchemeSet& settings = effect.m_SequinSchemes;
  std::vector<WORD> remembered;
  if (settings.m_nKeep != 0) {
    for (const tagSTITCH_PT& s : out) {
      if (GetStitchKindCode(&s) == kSequinKindCode) remembered.push_back(s.formMask);
    }
    out.RemoveAll();
  }
  const DecorationCycle cycle = SequinCycle(geometry, effect);
  if (cycle.extents.empty()) {
    AppendPlainRun(params, path, out);
    return;
  }
  if (settings.m_byAutoStitch != 0) AppendSewingLine(out, path, 10 * params.m_Run.m_dLength, settings.m_byAutoStitch);

  const BYTE closed = geometry.m_byFlags[kGeometryClosedFlag];
  SequinTags tags;
  if (settings.m_bManualFill != 0) {
    size_t next = 0;
    for (const tagsu_dPOINT& p : path) {
      if (p.kind == kPointBezierControl) continue;
      AppendSequin(out, p.x, p.y, cycle.At(next++).code, tags, firstPlain, true);
    }
    if (closed != 0 && !out.IsEmpty()) out.RemoveTail();
  } else {
    SpaceAlongLine(path, closed, cycle, settings.m_byFitMode, [&](double x, double y, const su_Sequin& record) {
      AppendSequin(out, x, y, record.code, tags, firstPlain, false);
    });
  }
  if (!remembered.empty()) RestoreSchemeNumbers(out, remembered);
  if (!out.IsEmpty()) PostProcessStitchList(out, effect);
}

void GenerateRhinestoneRun(const tagStitchParamBlock& params, const DesignPointList& path, tagGroupParamBlock& geometry,
                           tagEffectParamBlock& effect, StitchPointList& out) {
  if (path.IsEmpty()) return;
  const DecorationCycle cycle = RhinestoneCycle(geometry, effect);
  if (cycle.extents.empty()) {
    AppendPlainRun(params, path, out);
    return;
  }
  SpaceAlongLine(path, geometry.m_byFlags[kGeometryClosedFlag], cycle, effect.m_RhinestoneSchemes.m_byFitMode,
                 [&](double x, double y, const su_Sequin& record) {
                   out.AddTail(DecorationPoint(x, y, kRhinestonePoint, record.code));
                 });
}

}  // namespace kuv::columnengine
