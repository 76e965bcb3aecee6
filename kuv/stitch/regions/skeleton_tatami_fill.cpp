#include "kuv/stitch/regions/skeleton_tatami_fill.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/crand.h"

namespace kuv {

namespace {

constexpr double kShortSegment = 1e-6;
constexpr double kSamePoint = 1e-6;
constexpr double kReachSlack = 1e-9;
// Needle and travel steps shorter than this (design units) would lay points without end.
constexpr double kShortestStep = 0.01;
constexpr BYTE kPlainPoint = 0;
constexpr BYTE kNeedlePoint = 5;
constexpr BYTE kTurningRole = 6;
constexpr int kRandomRange = 32768;
constexpr int kMaxPhases = 16;

bool IsVertex(BYTE kind) { return kind >= 1 && kind <= 4; }
bool IsStep(double value) { return value >= kShortestStep && std::isfinite(value); }
double Distance(const Sk_Point& a, const Sk_Point& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// One row of a sub-region with its start and end in the line's point list.
struct RowView {
  INT line = 0;
  SkPointList* points = nullptr;
  POSITION start = nullptr;
  POSITION end = nullptr;

  Sk_Point& Start() const { return points->GetAt(start); }
  Sk_Point& End() const { return points->GetAt(end); }
  bool Forward() const { return line % 2 == 0; }
  // The point a row is stitched from, and the one it ends on.
  Sk_Point& First() const { return Forward() ? Start() : End(); }
  Sk_Point& Last() const { return Forward() ? End() : Start(); }
};

std::vector<RowView> RowsOf(const Sk_Region& region) {
  std::vector<RowView> rows;
  if (region.rows == nullptr || region.rowStarts == nullptr || region.rowEnds == nullptr) return rows;
  POSITION r = region.rows->GetHeadPosition();
  POSITION s = region.rowStarts->GetHeadPosition();
  POSITION e = region.rowEnds->GetHeadPosition();
  while (r != nullptr && s != nullptr && e != nullptr) {
    const Sk_Row& row = region.rows->GetNext(r);
    RowView view{row.dirLineIndex, row.points, region.rowStarts->GetNext(s), region.rowEnds->GetNext(e)};
    if (view.points != nullptr && view.start != nullptr && view.end != nullptr) rows.push_back(view);
  }
  return rows;
}

// ---- end extensions ----

// Moves the row's ends along its line by e: both (the end after the start, with the length before the move), the
// start only (mode 1) or the end only (2 and above). A row of no length has no direction and stays.
void ExtendRow(const RowView& row, BYTE mode, double e) {
  Sk_Point& p1 = row.Start();
  Sk_Point& p2 = row.End();
  const double l = Distance(p1, p2);
  if (l < kShortSegment) return;
  if (mode <= 1) {
    p1.x += (p1.x - p2.x) * e / l;
    p1.y += (p1.y - p2.y) * e / l;
  }
  if (mode != 1) {
    p2.x += (p2.x - p1.x) * e / l;
    p2.y += (p2.y - p1.y) * e / l;
  }
}

void ExtendRowEndsRandom(const std::vector<std::vector<RowView>>& regions, const tagShortStitchParm& random) {
  const double range = random.m_dCriticalRatio * 10;
  const int steps = random.m_byMaxCount;
  for (const auto& rows : regions) {
    for (const RowView& row : rows) {
      const int n = int(double(plat::crt_rand()) * steps / kRandomRange);
      ExtendRow(row, random.m_byType, n * range / steps - range / 2);
    }
  }
}

void ExtendRowEndsFixed(const std::vector<std::vector<RowView>>& regions, const tagCompensateParm& fixed) {
  for (const auto& rows : regions) {
    for (const RowView& row : rows) ExtendRow(row, fixed.m_byType, fixed.m_dValue * 10);
  }
}

// ---- needle points ----

Sk_Point PointAt(const Sk_Point& a, const Sk_Point& b, double d, BYTE kind) {
  Sk_Point p;
  PointAlongSegment(a, b, d, p);
  p.kind = kind;
  return p;
}

POSITION Step(const SkPointList& list, POSITION pos, bool forward) {
  if (forward) {
    list.GetNext(pos);
  } else {
    list.GetPrev(pos);
  }
  return pos;
}

// Walks the line from `from` in the direction and inserts a point of `kind` where the length walked reaches
// `distance`; its position, or null when the line ends first.
POSITION InsertAlong(SkPointList& list, POSITION from, bool forward, double distance, BYTE kind) {
  double walked = 0;
  for (POSITION at = from, next = Step(list, from, forward); next != nullptr; at = next, next = Step(list, next, forward)) {
    const Sk_Point& a = list.GetAt(at);
    const Sk_Point& b = list.GetAt(next);
    const double length = Distance(a, b);
    if (length < kShortSegment) continue;
    if (walked + length + kReachSlack >= distance) {
      const Sk_Point p = PointAt(a, b, std::min(distance - walked, length), kind);
      return forward ? list.InsertAfter(at, p) : list.InsertBefore(at, p);
    }
    walked += length;
  }
  return nullptr;
}

// Needle points every stitch length from `from`; answers the last one placed, or `from` when none fits.
POSITION NeedlesFrom(SkPointList& list, POSITION from, bool forward, double length) {
  POSITION last = from;
  for (POSITION next; (next = InsertAlong(list, last, forward, length, kNeedlePoint)) != nullptr;) last = next;
  return last;
}

// The crossing of the line with the perpendicular to the first line through `through`, inserted between the
// ends of the first segment (walked in the direction) that it meets.
POSITION FindRowReferencePoint(SkPointList& list, const LineEquation& first, const Sk_Point& through, bool forward) {
  // Distance along the first line's direction from the perpendicular.
  auto side = [&](const Sk_Point& p) { return (p.x - through.x) * first.b - (p.y - through.y) * first.a; };
  POSITION at = forward ? list.GetHeadPosition() : list.GetTailPosition();
  for (POSITION next = Step(list, at, forward); next != nullptr; at = next, next = Step(list, next, forward)) {
    const Sk_Point& a = list.GetAt(at);
    const Sk_Point& b = list.GetAt(next);
    const double sa = side(a);
    const double sb = side(b);
    if (sa * sb > 0) continue;
    const double t = sa == sb ? 0 : sa / (sa - sb);
    Sk_Point crossing;
    crossing.x = a.x + (b.x - a.x) * t;
    crossing.y = a.y + (b.y - a.y) * t;
    crossing.kind = kPlainPoint;
    return forward ? list.InsertAfter(at, crossing) : list.InsertBefore(at, crossing);
  }
  return nullptr;
}

void LayTatamiNeedlePoints(SkDirLineList& lines, const SkPhaseValues& phases, double length) {
  LineEquation first{};
  Sk_Point lastPlaced;
  bool forward = true;
  int k = 0;
  bool firstLine = true;
  for (Sk_DirLine& line : lines) {
    SkPointList* list = line.points;
    if (list == nullptr || list->IsEmpty()) {
      firstLine = false;
      continue;
    }
    if (firstLine) {
      const Sk_Point& head = list->GetHead();
      const Sk_Point& tail = list->GetTail();
      first = GetLineCoefficients(head.x, head.y, tail.x, tail.y);
      if (first.b < 0) first = {-first.a, -first.b, -first.c};
      lastPlaced = head;
      const POSITION last = NeedlesFrom(*list, list->GetHeadPosition(), true, length);
      if (last != list->GetHeadPosition()) lastPlaced = list->GetAt(last);
      firstLine = false;
      continue;
    }
    k = (k + 1) % phases.count;
    const POSITION reference = FindRowReferencePoint(*list, first, lastPlaced, forward);
    if (reference != nullptr) {
      const double u = SkeletonLinePhase(phases, k, forward);
      POSITION needle = nullptr;
      if (u * length < kShortSegment) {
        Sk_Point p = list->GetAt(reference);
        p.kind = kNeedlePoint;
        needle = list->InsertAfter(reference, p);
      } else {
        needle = InsertAlong(*list, reference, forward, u * length, kNeedlePoint);
      }
      if (needle != nullptr) {
        NeedlesFrom(*list, needle, !forward, length);
        lastPlaced = list->GetAt(NeedlesFrom(*list, needle, forward, length));
      }
    }
    forward = !forward;
  }
}

// ---- traversal ----

struct Corner {
  Sk_Point point;
  INT line = 0;
};

class SkeletonWalk {
 public:
  SkeletonWalk(const tagStitchParamBlock& parm, std::unordered_map<INT, SkPointList*> lines)
      : m_returnRows(parm.m_Tatami.m_byTipType), m_travelLength(parm.m_dTravelStitchLength * 10),
        m_lines(std::move(lines)) {}

  void Run(const std::vector<const Sk_Region*>& regions, const std::vector<std::vector<RowView>>& rows,
           StitchPointList& out) {
    const std::size_t count = regions.size();
    const bool fromLast = StartsAtLastRow(regions, rows);
    for (std::size_t r = 0; r < count; ++r) {
      const std::vector<RowView>& regionRows = rows[r];
      if (regionRows.empty()) continue;
      const bool reverse = fromLast || (regions[r]->lastRowFlag & 0xFF) != 0;
      const RowView& entryRow = reverse ? regionRows.back() : regionRows.front();
      const Corner entry = PickRegionEntryPoint(entryRow);
      if (m_previous == nullptr) {
        EmitTravelPath({entry.point});
        m_connector = m_laid.size();
      } else if (AreRegionsLinked(*m_previousRegion, *m_previous, *regions[r], regionRows)) {
        EmitTravelPath({m_exit.point, entry.point});
      } else {
        EmitRowConnector(m_exit, !m_previousReverse, true);
        const Sk_Point corner = RetraceToNearestCorner();
        EmitTravelPath({corner, entry.point});
        m_connector = m_laid.size();
        EmitRowConnector(entry, !reverse, false);
      }
      const bool last = r + 1 == count;
      if (last) {
        std::vector<tagSTITCH_PT> rowsOfLast;
        EmitRegionRows(regionRows, reverse, rowsOfLast);
        FinishSkeletonFill(rowsOfLast, regionRows);
      } else {
        EmitRegionRows(regionRows, reverse, m_laid);
      }
      m_previous = &regionRows;
      m_previousRegion = regions[r];
      m_previousReverse = reverse;
      m_exit = PickRegionExitPoint(reverse ? regionRows.front() : regionRows.back());
    }
    for (const tagSTITCH_PT& s : m_laid) out.AddTail(s);
  }

 private:
  // The walk starts at the first row unless the first open sub-region's starting corner is a row end.
  static bool StartsAtLastRow(const std::vector<const Sk_Region*>& regions,
                              const std::vector<std::vector<RowView>>& rows) {
    for (std::size_t r = 0; r < regions.size(); ++r) {
      if (regions[r]->type != 2 && regions[r]->type != 4) continue;
      for (const RowView& row : rows[r]) {
        if (row.Start().kind == 2 || row.Start().kind == 4) return false;
        if (row.End().kind == 2 || row.End().kind == 4) return true;
      }
      return true;
    }
    return false;
  }

  static Corner PickRegionEntryPoint(const RowView& row) { return {row.First(), row.line}; }
  static Corner PickRegionExitPoint(const RowView& row) { return {row.Last(), row.line}; }

  // Vertices next to each other on the boundary: the same vertex or its neighbour.
  static bool IsVertexNextTo(const Sk_Point& a, const Sk_Point& b) {
    return IsVertex(a.kind) && IsVertex(b.kind) && std::abs(a.vertexId - b.vertexId) <= 1;
  }

  static bool Contains(const CList<BYTE, BYTE>* list, BYTE value) {
    if (list == nullptr) return false;
    for (BYTE v : *list) {
      if (v == value) return true;
    }
    return false;
  }

  // Neighbours that share a vertex at their row corners.
  static bool AreRegionsLinked(const Sk_Region& a, const std::vector<RowView>& aRows, const Sk_Region& b,
                               const std::vector<RowView>& bRows) {
    if (!Contains(a.neighbours, b.id) && !Contains(b.neighbours, a.id)) return false;
    const Sk_Point* aCorners[] = {&aRows.front().Start(), &aRows.front().End(), &aRows.back().Start(),
                                  &aRows.back().End()};
    const Sk_Point* bCorners[] = {&bRows.front().Start(), &bRows.front().End(), &bRows.back().Start(),
                                  &bRows.back().End()};
    for (const Sk_Point* p : aCorners) {
      for (const Sk_Point* q : bCorners) {
        if (IsVertexNextTo(*p, *q) && (Contains(b.vertexTable, BYTE(p->vertexId)) ||
                                       Contains(a.vertexTable, BYTE(q->vertexId)))) {
          return true;
        }
      }
    }
    return false;
  }

  void Lay(std::vector<tagSTITCH_PT>& to, const Sk_Point& p, BYTE role) {
    // A stitch on the one before it is not laid twice.
    if (!to.empty() && std::fabs(to.back().x - p.x) < kSamePoint && std::fabs(to.back().y - p.y) < kSamePoint) return;
    tagSTITCH_PT s = StitchPointAt(p.x, p.y);
    s.role = role;
    to.push_back(s);
  }

  // One stitch at the path's first point, then one at every travel length along it.
  void EmitTravelPath(const std::vector<Sk_Point>& path) {
    Lay(m_laid, path.front(), 0);
    double next = m_travelLength;
    double walked = 0;
    for (std::size_t i = 1; i < path.size(); ++i) {
      const double length = Distance(path[i - 1], path[i]);
      for (; next <= walked + length; next += m_travelLength) {
        Lay(m_laid, PointAt(path[i - 1], path[i], next - walked, kPlainPoint), 0);
      }
      walked += length;
    }
  }

  // On the line beside the corner's row, the first vertex next to the corner: with it and then the corner when
  // walking forwards, with one of them when walking backwards.
  void EmitRowConnector(const Corner& corner, bool forward, bool leaving) {
    if (m_returnRows != 0) return;
    const INT beside = corner.line + ((forward == leaving) ? 1 : -1);
    const Sk_Point* vertex = nullptr;
    if (auto found = m_lines.find(beside); found != m_lines.end() && found->second != nullptr) {
      for (const Sk_Point& p : *found->second) {
        if (IsVertexNextTo(p, corner.point)) {
          vertex = &p;
          break;
        }
      }
    }
    if (vertex != nullptr) Lay(m_laid, *vertex, kTurningRole);
    if (forward || vertex == nullptr) Lay(m_laid, corner.point, kTurningRole);
  }

  // Lays the stitches since the last connector again backwards, down to the connector, and answers the end of
  // the previous sub-region's starting row nearer to it.
  Sk_Point RetraceToNearestCorner() {
    const std::size_t newest = m_laid.size();
    if (newest > m_connector) m_laid.reserve(2 * newest - m_connector);
    for (std::size_t i = newest - 1; newest >= 2 && i-- > m_connector;) m_laid.push_back(m_laid[i]);
    const std::vector<RowView>& rows = *m_previous;
    const RowView& row = m_previousReverse ? rows.back() : rows.front();
    if (m_connector >= newest) return row.Start();
    const tagSTITCH_PT& connector = m_laid[m_connector];
    const double toStart = std::hypot(row.Start().x - connector.x, row.Start().y - connector.y);
    const double toEnd = std::hypot(row.End().x - connector.x, row.End().y - connector.y);
    return toEnd < toStart - kSamePoint ? row.End() : row.Start();
  }

  // Rows walked start to end on even lines, end to start on odd ones; vertices become turning stitches.
  void EmitRegionRows(const std::vector<RowView>& rows, bool reverse, std::vector<tagSTITCH_PT>& to) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
      const RowView& row = rows[reverse ? rows.size() - 1 - k : k];
      const bool forward = row.Forward();
      if (!forward && m_returnRows >= 2) continue;
      POSITION pos = forward ? row.start : row.end;
      const POSITION stop = forward ? row.end : row.start;
      while (pos != nullptr) {
        const POSITION at = pos;
        const Sk_Point& p = forward ? row.points->GetNext(pos) : row.points->GetPrev(pos);
        const bool take = p.kind == kNeedlePoint || (IsVertex(p.kind) && (forward || m_returnRows == 1));
        if (take) Lay(to, p, p.kind == kNeedlePoint ? 0 : kTurningRole);
        if (at == stop) break;
      }
    }
  }

  // The last sub-region's rows up to its closing vertex, then its very last stitch.
  void FinishSkeletonFill(const std::vector<tagSTITCH_PT>& rows, const std::vector<RowView>& regionRows) {
    const Sk_Point* closing = nullptr;
    for (const RowView& row : regionRows) {
      if (row.End().kind == 3 || row.End().kind == 4) {
        closing = &row.End();
        break;
      }
    }
    for (const tagSTITCH_PT& s : rows) {
      Lay(m_laid, Sk_Point{s.x, s.y, kNeedlePoint}, s.role);
      if (closing != nullptr && std::fabs(s.x - closing->x) < kSamePoint && std::fabs(s.y - closing->y) < kSamePoint) {
        if (&s != &rows.back()) Lay(m_laid, Sk_Point{rows.back().x, rows.back().y, kNeedlePoint}, rows.back().role);
        return;
      }
    }
  }

  BYTE m_returnRows;
  double m_travelLength;
  std::unordered_map<INT, SkPointList*> m_lines;
  std::vector<tagSTITCH_PT> m_laid;
  std::size_t m_connector = 0;
  const std::vector<RowView>* m_previous = nullptr;
  const Sk_Region* m_previousRegion = nullptr;
  bool m_previousReverse = false;
  Corner m_exit;
};

void FreeLists(SkRegionList& regions, SkDirLineList& dirLines) {
  for (Sk_DirLine& line : dirLines) delete line.points;
  for (Sk_Region& region : regions) {
    delete region.rows;
    delete region.rowStarts;
    delete region.rowEnds;
    delete region.vertexTable;
    delete region.neighbours;
  }
  dirLines.RemoveAll();
  regions.RemoveAll();
}

// The settings the fill can work with: lengths that step forward and a random extension with steps.
bool CanFill(const tagEffectParamBlock& settings, const tagStitchParamBlock& parm) {
  if (!IsStep(parm.m_Tatami.m_dLength * 10) || !IsStep(parm.m_dTravelStitchLength * 10)) return false;
  const tagShortStitchParm& random = settings.m_ShortStitch;
  if (random.m_bOn && (random.m_byMaxCount == 0 || !std::isfinite(random.m_dCriticalRatio))) return false;
  const tagCompensateParm& fixed = settings.m_Compensate;
  return !fixed.m_bOn || std::isfinite(fixed.m_dValue);
}

}  // namespace

bool GetSkeletonPhaseValues(const tagStitchParamBlock& parm, double length, SkPhaseValues& phases) {
  const tagTatamiParm& tatami = parm.m_Tatami;
  phases = {};
  switch (tatami.m_byOffsetType) {
    case 0:
      phases.values[0] = tatami.m_dOffsetA;
      phases.values[1] = tatami.m_dOffsetB;
      phases.count = 2;
      return true;
    case 1: {
      const double angle = tatami.m_dSplitAngle;
      phases.values[0] = angle == 90 ? 0 : tatami.m_dSpacing * 10 / std::tan(angle * kPi / 180) / length;
      phases.count = 1;
      return true;
    }
    default:
      phases.table = true;
      phases.count = std::min<int>(tatami.m_byOffsetCount, kMaxPhases);
      for (int k = 0; k < phases.count; ++k) phases.values[k] = tatami.m_dOffsets[k];
      return phases.count > 0;
  }
}

double SkeletonLinePhase(const SkPhaseValues& phases, int k, bool forward) {
  if (!phases.table) return forward ? phases.values[k] : 1 - phases.values[k];
  const double d = phases.values[k] - phases.values[k == 0 ? phases.count - 1 : k - 1];
  if (forward) {
    const double u = 1 - d;
    return u > 1 ? u - 1 : u;
  }
  return d < 0 ? d + 1 : d;
}

void SkeletonTatamiFill(const tagEffectParamBlock& settings, const tagStitchParamBlock& parm, SkRegionList& regions,
                        SkDirLineList& dirLines, StitchPointList& out) {
  const double length = parm.m_Tatami.m_dLength * 10;
  SkPhaseValues phases;
  if (!CanFill(settings, parm) || !GetSkeletonPhaseValues(parm, length, phases)) {
    FreeLists(regions, dirLines);
    return;
  }
  std::vector<const Sk_Region*> regionOrder;
  std::vector<std::vector<RowView>> rows;
  for (const Sk_Region& region : regions) {
    regionOrder.push_back(&region);
    rows.push_back(RowsOf(region));
  }
  if (settings.m_ShortStitch.m_bOn) ExtendRowEndsRandom(rows, settings.m_ShortStitch);
  if (settings.m_Compensate.m_bOn) ExtendRowEndsFixed(rows, settings.m_Compensate);
  LayTatamiNeedlePoints(dirLines, phases, length);
  std::unordered_map<INT, SkPointList*> lines;
  for (const Sk_DirLine& line : dirLines) lines.emplace(line.index, line.points);
  SkeletonWalk(parm, std::move(lines)).Run(regionOrder, rows, out);
  FreeLists(regions, dirLines);
}

}  // namespace kuv
