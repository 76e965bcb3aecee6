#include "kuv/stitch/sequins/sequin_tack_expansion.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/points/point_records.h"

namespace kuv {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kCoincident = 0.001;
// A run divided into more parts than this is not divided at all.
constexpr double kMaxRunParts = 1e6;

bool IsDrop(const tagSTITCH_PT& s) { return s.kind == kSequinDropKind; }

tagxypoint At(const tagSTITCH_PT& s) { return {s.x, s.y}; }

// Direction from a to b in degrees; -57.3 for coincident points, as the angle routine answers -1 for them.
double Direction(const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
  return GetSegmentAngle(a.x, a.y, b.x, b.y) * kDegreesPerRadian;
}

// Brings an angle at or above a full turn back below it (angles from a file may be anything).
double WrapBelowFullTurn(double g) {
  if (!std::isfinite(g)) return g;
  if (g >= 720) g = std::fmod(g, 360.0);
  while (g >= 360) g -= 360;
  return g;
}

// The pattern value v turned by the drop direction a as the tack direction byte asks.
double PatternAngle(double v, double a, BYTE mode) {
  double g = 360 - v;
  if (mode == 1) g = g + a;
  else if (mode == 2) g = (360 - g) + a;
  return g;
}

bool InFlySector(const tagSEQUIN_SCHEME& s, double g) {
  double lo = 360 - s.dOutAngle - s.dFlyAngle / 2;
  double hi = 360 - s.dOutAngle + s.dFlyAngle / 2;
  if (lo < 0) {
    lo += 360;
    hi += 360;
  }
  return (lo <= g && g <= hi) || (g < lo && g + 360 <= hi);
}

struct SchemeView {
  const tagSEQUIN_SCHEME* scheme = nullptr;
  size_t index = 0;
  std::vector<double> angles;
};

class TackExpansion {
 public:
  TackExpansion(StitchPointList& list, const tagSequinSchemeSet& set, const SequinEdgeTables& tables)
      : m_list(list), m_set(set), m_tables(tables) {
    size_t k = 0;
    for (const tagSEQUIN_SCHEME* s : set.m_Schemes) {
      SchemeView view;
      view.scheme = s;
      view.index = k++;
      for (double v : s->thread.lstValues) view.angles.push_back(v);
      m_schemes.push_back(std::move(view));
    }
  }

  void Run() {
    if (m_schemes.empty() || m_list.IsEmpty()) return;
    LeadInAtHead();
    RecordDirections();
    PlaceTacks();
    RemoveCoincidentPoints();
  }

 private:
  // A drop's scheme: the first whose code matches, else the last.
  const SchemeView& SchemeOf(const tagSTITCH_PT& drop) const {
    const INT code = static_cast<short>(drop.formMask);
    for (const SchemeView& s : m_schemes)
      if (s.scheme->iType == code) return s;
    return m_schemes.back();
  }

  tagSTITCH_PT PointFor(const tagSTITCH_PT& drop, const tagxypoint& p) const {
    tagSTITCH_PT s = StitchPointAt(p.x, p.y);
    CarryDropFields(drop, s);
    return s;
  }
  static void CarryDropFields(const tagSTITCH_PT& drop, tagSTITCH_PT& s) {
    s.alternation = drop.alternation;
    s.section = drop.section;
    s.sequinNumber = drop.sequinNumber;
  }

  tagxypoint Edge(const SchemeView& s, double g, const tagSTITCH_PT& drop) const {
    return SequinEdgePoint(m_tables, s.index, g, At(drop), s.scheme->dThreadExtend);
  }

  // A list that starts with a drop gets the stitch that leads into it, on the first scheme.
  void LeadInAtHead() {
    POSITION head = m_list.GetHeadPosition();
    const tagSTITCH_PT& drop = m_list.GetAt(head);
    if (!IsDrop(drop)) return;
    m_originalHead = head;
    double a = 0;
    if (m_list.GetCount() > 1) {
      POSITION second = head;
      m_list.GetNext(second);
      const tagSTITCH_PT& next = m_list.GetAt(second);
      a = m_set.m_nReverse ? Direction(next, drop) : Direction(drop, next);
    }
    const SchemeView& s0 = m_schemes.front();
    if (s0.angles.empty()) m_noPattern = true;
    const double b = s0.scheme->thread.iValue == 0 && !s0.angles.empty() ? 360 - s0.angles.front() : 180;
    const BYTE m = s0.scheme->byThreadDir;
    double r = m == 1 ? b + a : m == 2 ? (360 - b) + a : b;
    if (r >= 360) r -= 360;
    tagSTITCH_PT lead = StitchPointAt(0, 0);
    const tagxypoint p = Edge(s0, r, drop);
    lead.x = p.x;
    lead.y = p.y;
    lead.sequinNumber = drop.sequinNumber;
    m_list.InsertBefore(head, lead);
    m_directions.push_back(a);
  }

  void RecordDirections() {
    POSITION at = m_originalHead != nullptr ? m_originalHead : m_list.GetHeadPosition();
    const tagSTITCH_PT* previous = &m_list.GetNext(at);
    while (at != nullptr) {
      const tagSTITCH_PT& s = m_list.GetNext(at);
      if (IsDrop(s)) {
        const bool last = at == nullptr;
        const tagSTITCH_PT& following = last ? s : m_list.GetAt(at);
        double a = 0;
        if (m_set.m_nReverse) a = last ? Direction(s, *previous) : Direction(following, *previous);
        else a = Direction(*previous, following);
        m_directions.push_back(a);
      }
      previous = &s;
    }
  }

  void PlaceTacks() {
    tagSTITCH_PT last = m_list.GetHead();
    size_t direction = 0;
    POSITION at = m_list.GetHeadPosition();
    while (at != nullptr) {
      const POSITION dropAt = at;
      tagSTITCH_PT& drop = m_list.GetNext(at);
      if (!IsDrop(drop)) {
        last.x = drop.x;
        last.y = drop.y;
        continue;
      }
      const POSITION following = at;
      const SchemeView& s = SchemeOf(drop);
      const double a = direction < m_directions.size() ? m_directions[direction] : 0;
      ++direction;
      POSITION cursor = TackDrop(dropAt, s, a, last);
      last = m_list.GetAt(cursor);

      if (m_noPattern) {
        const tagSTITCH_PT d = m_list.GetAt(dropAt);
        POSITION before = cursor;
        m_list.GetPrev(before);
        if (before == nullptr) continue;
        tagSTITCH_PT previousCopy = m_list.GetAt(before);
        previousCopy.kind = 0;
        CarryDropFields(d, previousCopy);
        tagSTITCH_PT dropCopy = d;
        dropCopy.kind = 0;
        cursor = m_list.InsertAfter(cursor, previousCopy);
        m_list.InsertAfter(cursor, dropCopy);
        // The walk goes on with the copy of the drop, a plain stitch now, then with what followed the drop.
        last.x = dropCopy.x;
        last.y = dropCopy.y;
        continue;
      }
      if (following != nullptr && IsDrop(m_list.GetAt(following)) && direction < m_directions.size())
        RunToNextDrop(dropAt, cursor, last, following, m_directions[direction]);
    }
  }

  // Steps b and c of a drop: what goes before it, then its tacks; answers the cursor.
  POSITION TackDrop(POSITION dropAt, const SchemeView& s, double a, const tagSTITCH_PT& last) {
    const tagSTITCH_PT drop = m_list.GetAt(dropAt);
    const tagSTITCH_PT centre = PointFor(drop, At(drop));
    const std::vector<double>& values = s.angles;
    const BYTE tackDir = s.scheme->byThreadDir;
    const INT mode = s.scheme->thread.iValue;
    constexpr size_t kNone = size_t(-1);
    size_t special = kNone;

    if (!values.empty()) {
      if (mode == 2) {
        m_list.InsertBefore(dropAt, centre);
        const double g = WrapOnce(PatternAngle(values.front(), a, tackDir));
        m_list.InsertBefore(dropAt, PointFor(drop, Edge(s, g, drop)));
        special = 0;
      } else {
        special = mode == 0 ? 0 : kNone;
        const double a2 = Direction(drop, last);
        if (InFlySector(*s.scheme, a2)) {
          m_list.InsertBefore(dropAt, centre);
          double g = a2;
          bool allInside = true;
          for (size_t j = 0; j < values.size(); ++j) {
            const double gj = WrapBelowFullTurn(PatternAngle(values[j], a, tackDir));
            if (!InFlySector(*s.scheme, gj)) {
              g = gj;
              allInside = false;
              if (j + 1 < values.size()) special = j;
              break;
            }
          }
          if (allInside) g = a2;
          if (mode == 1)
            for (int turn = 0; turn < 2 && InFlySector(*s.scheme, g); ++turn) g = WrapOnce(g + 270);
          m_list.InsertBefore(dropAt, PointFor(drop, Edge(s, g, drop)));
        }
      }
    }

    POSITION cursor = dropAt;
    for (size_t j = 0; j < values.size(); ++j) {
      double g = WrapBelowFullTurn(PatternAngle(values[j], a, tackDir));
      if (g < 0) g += 360;
      const tagSTITCH_PT edge = PointFor(drop, Edge(s, g, drop));
      const bool lastValue = j + 1 == values.size();
      for (int r = 0; r < s.scheme->byThreadRepeat; ++r) {
        cursor = m_list.InsertAfter(cursor, edge);
        cursor = m_list.InsertAfter(cursor, centre);
      }
      if (j == special) {
        // The lead-in across the fly sector happens once per list.
        if (!m_leadInPending) continue;
        m_leadInPending = false;
        const POSITION inserted = m_list.InsertBefore(cursor, edge);
        if (!lastValue) cursor = m_list.InsertAfter(cursor, centre);
        else cursor = inserted;
      } else {
        cursor = m_list.InsertAfter(cursor, edge);
        if (!(lastValue && mode == 0)) cursor = m_list.InsertAfter(cursor, centre);
      }
    }
    return cursor;
  }

  static double WrapOnce(double g) { return g >= 360 ? g - 360 : g; }

  // Step f: the thread from the drop's last tack to the next drop.
  void RunToNextDrop(POSITION dropAt, POSITION cursor, const tagSTITCH_PT& last, POSITION nextAt, double a2) {
    const tagSTITCH_PT drop = m_list.GetAt(dropAt);
    const tagSTITCH_PT& next = m_list.GetAt(nextAt);
    const SchemeView& s2 = SchemeOf(next);
    if (s2.scheme->thread.iValue == 0) {
      const double base = s2.angles.empty() ? 0 : 360 - s2.angles.front();
      const BYTE m = s2.scheme->byThreadDir;
      double g = m == 1 ? base + a2 : m == 2 ? (360 - base) + a2 : base;
      g = WrapBelowFullTurn(g);
      if (g < 0) g += 360;
      const tagxypoint p2 = Edge(s2, g, next);
      const tagSTITCH_PT entry = StitchPointAt(p2.x, p2.y);
      if (IsDrop(last) || GetDistance(last.x, last.y, entry.x, entry.y) > m_set.m_dMin * 10) {
        StitchPointList run;
        AppendStepRun(last, entry, m_set.m_dRun * 10, run);
        run.RemoveHead();
        for (tagSTITCH_PT& p : run) {
          CarryDropFields(drop, p);
          cursor = m_list.InsertAfter(cursor, p);
        }
      } else {
        tagSTITCH_PT& moved = m_list.GetAt(cursor);
        moved.x = (last.x + entry.x) / 2;
        moved.y = (last.y + entry.y) / 2;
        CarryDropFields(drop, moved);
      }
      return;
    }
    if (GetDistance(last.x, last.y, next.x, next.y) <= m_set.m_dMax * 10) return;
    StitchPointList run;
    AppendStepRun(last, next, m_set.m_dRun * 10, run);
    run.RemoveHead();
    run.RemoveTail();
    for (tagSTITCH_PT& p : run) {
      CarryDropFields(drop, p);
      cursor = m_list.InsertAfter(cursor, p);
    }
  }

  static bool Coincide(const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
    return std::fabs(a.x - b.x) < kCoincident && std::fabs(a.y - b.y) < kCoincident;
  }

  void RemoveCoincidentPoints() {
    POSITION previous = m_list.GetHeadPosition();
    if (previous == nullptr) return;
    POSITION at = previous;
    m_list.GetNext(at);
    while (at != nullptr) {
      const POSITION current = at;
      m_list.GetNext(at);
      const tagSTITCH_PT& prev = m_list.GetAt(previous);
      if (!IsDrop(prev)) {
        previous = current;
        continue;
      }
      POSITION back = previous;
      m_list.GetPrev(back);
      // Another sequin at the same place stays: only thread points go.
      while (back != nullptr && !IsDrop(m_list.GetAt(back)) && Coincide(m_list.GetAt(back), prev)) {
        const POSITION gone = back;
        m_list.GetPrev(back);
        m_list.RemoveAt(gone);
      }
      if (!IsDrop(m_list.GetAt(current)) && Coincide(m_list.GetAt(current), prev)) m_list.RemoveAt(current);
      else previous = current;
    }
  }

  StitchPointList& m_list;
  const tagSequinSchemeSet& m_set;
  const SequinEdgeTables& m_tables;
  std::vector<SchemeView> m_schemes;
  std::vector<double> m_directions;
  POSITION m_originalHead = nullptr;
  bool m_noPattern = false;
  bool m_leadInPending = true;
};

}  // namespace

void AppendStepRun(const tagSTITCH_PT& from, const tagSTITCH_PT& to, double step, StitchPointList& list) {
  list.AddTail(from);
  const double length = GetDistance(from.x, from.y, to.x, to.y);
  if (std::isfinite(step) && step > 0 && length / step <= kMaxRunParts) {
    const int n = int(std::floor(length / step + 0.5));
    const double actual = n > 0 ? length / n : 0;
    for (int j = 1; j < n; ++j) {
      tagSTITCH_PT p = StitchPointAt(from.x, from.y);
      if (length < 1) {
        CopyPointParmRecord(p, from);
        p.kind = 0;
      }
      PointAlongSegment(from, to, j * actual, p);
      list.AddTail(p);
    }
  }
  list.AddTail(to);
}

void ExpandSequinDrops(StitchPointList& stitches, const tagSequinSchemeSet& schemes, const SequinEdgeTables& tables) {
  TackExpansion(stitches, schemes, tables).Run();
}

void PostProcessStitchList(StitchPointList& stitches, const tagEffectParamBlock& settings) {
  const tagSequinSchemeSet& schemes = settings.m_SequinSchemes;
  if (schemes.m_Schemes.IsEmpty() || stitches.IsEmpty()) return;
  SequinEdgeTables tables;
  BuildSequinEdgeTables(schemes, tables);
  WORD number = 0;
  for (tagSTITCH_PT& s : stitches)
    if (IsDrop(s)) s.sequinNumber = ++number;
  ExpandSequinDrops(stitches, schemes, tables);
}

}  // namespace kuv
