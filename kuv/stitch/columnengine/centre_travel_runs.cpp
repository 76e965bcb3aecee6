#include "kuv/stitch/columnengine/centre_travel_runs.h"

#include "kuv/geometry/paths/stitch_length_division.h"
#include "kuv/stitch/columnengine/column_points.h"
#include "kuv/stitch/columnengine/path_pieces.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

namespace {

tagSTITCH_PT TravelStitch(const tagsu_dPOINT& point) {
  tagSTITCH_PT stitch = StitchPointAt(point.x, point.y);
  MarkAsTravel(stitch);
  return stitch;
}

// The zigzag with the centre line: the runs between a stitch and one end of the column.
class CentreRuns {
 public:
  CentreRuns(const StitchPointList& satin, const DesignPointList& centre, double step)
      : m_satin(satin), m_centre(centre), m_step(step) {}

  // The divided path from the column's first stitch along the centre line to the stitch at `q`: the centre points
  // up to the one nearest the middle of q's leg (q and the nearest leg point before it).
  DesignPointList FromStart(POSITION q) const {
    DesignPointList path;
    path.AddTail(StitchPlace(m_satin.GetHead()));
    const int last = NearestCentreIndex(q, false);
    int index = 0;
    for (POSITION c = m_centre.GetHeadPosition(); c != nullptr && index <= last; ++index) {
      path.AddTail(m_centre.GetNext(c));
    }
    path.AddTail(StitchPlace(m_satin.GetAt(q)));
    return Divided(path);
  }

  // The divided path from the stitch at `q` along the centre line, from the point nearest the middle of q's leg
  // (q and the nearest leg point after it), to the column's last stitch.
  DesignPointList ToEnd(POSITION q) const {
    DesignPointList path;
    path.AddTail(StitchPlace(m_satin.GetAt(q)));
    const int first = NearestCentreIndex(q, true);
    int index = 0;
    for (POSITION c = m_centre.GetHeadPosition(); c != nullptr; ++index) {
      const tagsu_dPOINT& point = m_centre.GetNext(c);
      if (index >= first) path.AddTail(point);
    }
    path.AddTail(StitchPlace(m_satin.GetTail()));
    return Divided(path);
  }

 private:
  int NearestCentreIndex(POSITION q, bool forwards) const {
    const tagsu_dPOINT at = StitchPlace(m_satin.GetAt(q));
    tagsu_dPOINT leg = at;
    POSITION pos = q;
    forwards ? m_satin.GetNext(pos) : m_satin.GetPrev(pos);
    while (pos != nullptr) {
      const tagSTITCH_PT& stitch = forwards ? m_satin.GetNext(pos) : m_satin.GetPrev(pos);
      if (IsLegStitch(stitch)) {
        leg = StitchPlace(stitch);
        break;
      }
    }
    return IndexOfNearestPoint(m_centre, PlainPoint((at.x + leg.x) / 2, (at.y + leg.y) / 2));
  }

  DesignPointList Divided(const DesignPointList& path) const {
    DesignPointList divided;
    DividePolylineByLength(path, divided, m_step);
    return divided;
  }

  const StitchPointList& m_satin;
  const DesignPointList& m_centre;
  double m_step;
};

// Appends the points from `skipFront` after the first to `skipBack` before the last, in order or reversed.
void AppendTravel(const DesignPointList& points, int skipFront, int skipBack, bool reversed, StitchPointList& out) {
  const int count = int(points.GetCount()) - skipFront - skipBack;
  if (count <= 0) return;
  POSITION pos = reversed ? points.FindIndex(skipFront + count - 1) : points.FindIndex(skipFront);
  for (int i = 0; i < count; ++i) out.AddTail(TravelStitch(reversed ? points.GetPrev(pos) : points.GetNext(pos)));
}

// From the stitch at `pos`, `count` times to the next (or previous) stitch and then past any travel stitches.
POSITION WalkPastOverlap(const StitchPointList& satin, POSITION pos, int count, bool forwards) {
  for (int i = 0; i < count && pos != nullptr; ++i) {
    forwards ? satin.GetNext(pos) : satin.GetPrev(pos);
    while (pos != nullptr && IsTravelStitch(satin.GetAt(pos))) forwards ? satin.GetNext(pos) : satin.GetPrev(pos);
  }
  return pos;
}

}  // namespace

void BuildCentreTravelRuns(const DesignPointList& rungs1, StitchPointList& entryTravel, const StitchPointList& satin,
                           const SatinEntryExit& entryExit, int overlap, const DesignPointList& rungs2,
                           StitchPointList& exitTravel, double step) {
  if (!IsUsableLength(step) || satin.IsEmpty()) return;
  DesignPointList centre;
  MidpointList(rungs1, centre, rungs2);
  const CentreRuns runs(satin, centre, step);
  const int count = int(satin.GetCount());
  const int s = entryExit.entry;
  const int e = entryExit.exit;
  const bool entryFirst = s <= e;
  const POSITION head = satin.GetHeadPosition();
  const POSITION tail = satin.GetTailPosition();

  if (s >= 0 && s < count) {
    const POSITION q = satin.FindIndex(s);
    if (entryFirst && q != head) {
      const DesignPointList divided = runs.FromStart(q);
      if (divided.GetCount() > 2) AppendTravel(divided, 1, 0, true, entryTravel);
    } else if (!entryFirst && q != tail) {
      AppendTravel(runs.ToEnd(q), 0, 1, false, entryTravel);
    }
  }

  if (e >= 0 && e < count) {
    const POSITION q = WalkPastOverlap(satin, satin.FindIndex(e), overlap, entryFirst);
    if (entryFirst && q != nullptr && q != tail) {
      AppendTravel(runs.ToEnd(q), 1, 1, false, exitTravel);
    } else if (!entryFirst && q != nullptr && q != head) {
      AppendTravel(runs.FromStart(q), 1, 1, true, exitTravel);
    }
  }
}

}  // namespace kuv::columnengine
