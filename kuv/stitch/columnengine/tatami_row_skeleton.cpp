#include "kuv/stitch/columnengine/tatami_row_skeleton.h"

#include <cmath>
#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/parm/parm_set.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kStitchTatami = 4;
constexpr BYTE kStitchTexture = 11;
constexpr BYTE kStitchCurveTatami = 20;
constexpr BYTE kTipChisel = 0;
constexpr BYTE kTipSquare = 1;
constexpr BYTE kTipPointed = 2;
constexpr BYTE kRoleRowEnd = 6;

using PhaseList = CList<double, double>;

std::vector<const tagsu_dPOINT*> Indexed(const DesignPointList& list) {
  std::vector<const tagsu_dPOINT*> points;
  points.reserve(std::size_t(list.GetCount()));
  for (const tagsu_dPOINT& p : list) points.push_back(&p);
  return points;
}

tagSTITCH_PT SkeletonPoint(const tagsu_dPOINT& p) {
  tagSTITCH_PT s;
  s.x = p.x;
  s.y = p.y;
  s.role = kRoleRowEnd;
  return s;
}

// The point `distance` from `from` along the segment towards `to` (from itself for a segment too short to say).
tagsu_dPOINT MovedTowards(const tagsu_dPOINT& from, const tagsu_dPOINT& to, double distance) {
  tagsu_dPOINT out = from;
  PointAlongSegment(from, to, distance, out);
  return out;
}

// Returns the mode, or -1 when the set gives no rows.
int SkeletonMode(BYTE stitchType, const tagTatamiParm* tatami, BYTE plainColumn) {
  if (plainColumn) {
    if (tatami == nullptr) return -1;
    return tatami->m_byTipType == kTipPointed ? kTipSquare : tatami->m_byTipType;
  }
  if (stitchType == kStitchTexture) return kTipChisel;
  if (stitchType != kStitchTatami && stitchType != kStitchCurveTatami) return -1;
  return tatami != nullptr ? tatami->m_byTipType : -1;
}

// Hands rows to the two runs: before the exit rung to the end of one run, after it to the head of the other.
struct RunPair {
  StitchPointList* before;
  PhaseList* beforePhases;
  StitchPointList* after;
  PhaseList* afterPhases;

  void Before(const tagSTITCH_PT& a, const tagSTITCH_PT& b, double phase) {
    beforePhases->AddTail(phase);
    before->AddTail(a);
    before->AddTail(b);
  }
  // The other run reads the pair in reverse.
  void After(const tagSTITCH_PT& a, const tagSTITCH_PT& b, double phase) {
    afterPhases->AddHead(phase);
    after->AddHead(a);
    after->AddHead(b);
  }
};

}  // namespace

const tagTatamiParm* TatamiRecordFor(const tagStitchParmSet& param) {
  return param.m_byStitchType == kStitchCurveTatami ? param.m_pCurveTatami.get() : param.m_pTatami.get();
}

void BuildTatamiRowSkeleton(const DesignPointList& firstRail, const DesignPointList& secondRail,
                            const DesignPointList& outerFirst, const DesignPointList& outerSecond,
                            const tagStitchParmSet& param, const RailEntryExit& entryExit, StitchPointList& run1Points,
                            PhaseList& run1Phases, StitchPointList& run2Points, PhaseList& run2Phases,
                            BYTE plainColumn) {
  BuildTatamiRowSkeleton(firstRail, secondRail, outerFirst, outerSecond, param.m_byStitchType, TatamiRecordFor(param),
                         entryExit, run1Points, run1Phases, run2Points, run2Phases, plainColumn);
}

void BuildTatamiRowSkeleton(const DesignPointList& firstRail, const DesignPointList& secondRail,
                            const DesignPointList& outerFirst, const DesignPointList& outerSecond, BYTE stitchType,
                            const tagTatamiParm* tatami, const RailEntryExit& entryExit, StitchPointList& run1Points,
                            PhaseList& run1Phases, StitchPointList& run2Points, PhaseList& run2Phases,
                            BYTE plainColumn) {
  const int mode = SkeletonMode(stitchType, tatami, plainColumn);
  if (mode < 0) return;
  const std::vector<const tagsu_dPOINT*> first = Indexed(firstRail);
  const std::vector<const tagsu_dPOINT*> second = Indexed(secondRail);
  const std::vector<const tagsu_dPOINT*> outerA = Indexed(outerFirst);
  const std::vector<const tagsu_dPOINT*> outerB = Indexed(outerSecond);
  if (first.empty() || second.empty()) return;

  const int entry = entryExit.EntryRung();
  const int exit = entryExit.ExitRung();
  const bool reversed = entry > exit;
  const bool startOnFirst = (entryExit.firstEntry >= 0 && !reversed) || (entryExit.firstEntry == -1 && reversed);
  const int endOnStartSide = startOnFirst ? entryExit.firstExit : entryExit.secondExit;
  RunPair runs = reversed ? RunPair{&run2Points, &run2Phases, &run1Points, &run1Phases}
                          : RunPair{&run1Points, &run1Phases, &run2Points, &run2Phases};

  tagsu_dPOINT referenceStart = *first[0];
  tagsu_dPOINT referenceEnd = *second[0];
  const std::size_t rungs = std::min(first.size(), second.size());
  for (std::size_t i = 0; i < rungs; ++i) {
    const tagsu_dPOINT& a = *first[i];
    const tagsu_dPOINT& b = *second[i];
    const double shift = RowStartShift(a, b, referenceEnd, referenceStart);
    if (mode == kTipPointed) {
      referenceStart = a;
      referenceEnd = b;
    }
    const tagSTITCH_PT r1 = SkeletonPoint(startOnFirst ? a : b);
    const tagSTITCH_PT r2 = SkeletonPoint(startOnFirst ? b : a);
    const int rung = int(i);
    if (rung < exit) {
      runs.Before(r1, r2, shift);
    } else if (rung > exit) {
      runs.After(r1, r2, shift);
    } else {
      runs.beforePhases->AddTail(shift);
      runs.afterPhases->AddHead(shift);
      runs.before->AddTail(r1);
      if (endOnStartSide >= 0) {
        runs.after->AddHead(r1);
        runs.after->AddHead(r2);
      } else {
        runs.before->AddTail(r2);
        runs.after->AddHead(r2);
      }
    }

    const bool returnRow = (mode == kTipChisel || mode == kTipSquare) && i + 1 < rungs && 2 * i + 2 < outerA.size() &&
                           2 * i + 2 < outerB.size();
    if (!returnRow) continue;
    const tagsu_dPOINT& nextA = *first[i + 1];
    const tagsu_dPOINT& nextB = *second[i + 1];
    const tagsu_dPOINT& midA = *outerA[2 * i + 1];
    const tagsu_dPOINT& midB = *outerB[2 * i + 1];
    tagsu_dPOINT ta, tb;
    tagSTITCH_PT from, to;
    if (startOnFirst) {
      // How far this row was cut back at its end, and the next row at its start.
      const double cutEnd = PointDistance(*outerB[2 * i], a) - PointDistance(b, a);
      tb = MovedTowards(midB, midA, cutEnd);
      const double cutStart = PointDistance(*outerA[2 * i + 2], nextB) - PointDistance(nextA, nextB);
      ta = MovedTowards(midA, midB, cutStart);
      from = SkeletonPoint(tb);
      to = SkeletonPoint(ta);
    } else {
      const double cutEnd = PointDistance(*outerA[2 * i], b) - PointDistance(a, b);
      ta = MovedTowards(midA, midB, cutEnd);
      const double cutStart = PointDistance(*outerB[2 * i + 2], nextA) - PointDistance(nextB, nextA);
      tb = MovedTowards(midB, midA, cutStart);
      from = SkeletonPoint(ta);
      to = SkeletonPoint(tb);
    }
    const double returnShift = RowStartShift(ta, tb, b, a);
    referenceStart = ta;
    referenceEnd = tb;
    if (rung < exit) {
      runs.Before(from, to, returnShift);
    } else {
      runs.After(from, to, returnShift);
    }
  }
  if (run2Points.GetCount() == 1) run2Points.RemoveAll();
}

double RowStartShift(const tagsu_dPOINT& a, const tagsu_dPOINT& b, const tagsu_dPOINT& p, const tagsu_dPOINT& q) {
  if (PointDistance(q, a) < 1e-6) return 0;
  double ex = 1, ey = 0;
  const double length = PointDistance(a, b);
  if (!(length < 1e-6)) {
    ex = (a.x - b.x) / length;
    ey = (a.y - b.y) / length;
  }
  return (p.x - a.x) * ex + (p.y - a.y) * ey + PointDistance(q, p);
}

}  // namespace kuv::columnengine
