#include "kuv/stitch/paths/connecting_stitches.h"

#include <cmath>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/points_at_distance.h"
#include "kuv/model/globals.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/columnengine/single_stitch_points.h"

namespace kuv {

namespace {

constexpr BYTE kRoleConnection = 3;
constexpr BYTE kJump = 1;
constexpr BYTE kKindTrim = 5;
constexpr int kTrimKindCode = 4;  // what the kind code reader makes of a trim mark
constexpr BYTE kQuiltingMode = 1;
constexpr double kUnitsPerMm = 10;

enum LockMode : BYTE {
  kLockOff = 0,
  kLockAlways = 1,
  kLockAfterTrim = 2,
  kLockNew = 3,
};

enum TrimMode : BYTE {
  kTrimOff = 0,
  kTrimAlways = 1,
  kTrimWhenLong = 2,
};

// The step of the connection and whether it is sewn as jumps: the inner block for geometry kind 1 (running only
// for style 1), the outer block otherwise (running for any style but 0).
struct LinkStep {
  bool jump = false;
  double length = 0;
};

LinkStep LinkStepOf(BYTE kind, const tagStitchParamBlock& parm) {
  if (kind == BYTE(GeometryKind::InnerConnection)) {
    const tagInnerLineParm& inner = parm.m_InnerLine;
    const bool jump = inner.m_byStyle != 1;
    return {jump, (jump ? inner.m_dJumpLength : inner.m_dRunLength) * kUnitsPerMm};
  }
  const tagOuterLineParm& outer = parm.m_OuterLine;
  const bool jump = outer.m_byStyle == 0;
  return {jump, (jump ? outer.m_dJumpLength : outer.m_dRunLength) * kUnitsPerMm};
}

bool IsTrimMark(const tagSTITCH_PT& s) { return GetStitchKindCode(&s) == kTrimKindCode; }

// S, the points every D / n towards E, and E; a connection shorter than half a step, or one whose length or step
// is not a usable number (a damaged design file), is S and E alone.
void AppendDividedRun(const tagSTITCH_PT& s, const tagSTITCH_PT& e, double distance, double step,
                      StitchPointList& run) {
  const bool usable = step > 0 && std::isfinite(step) && std::isfinite(distance);
  const double n = usable ? std::floor(distance / step + 0.5) : 0;
  if (n < 1) {
    run.AddTail(s);
    run.AddTail(e);
    return;
  }
  columnengine::AppendStitchPointFromTemplate(s, run, e, distance / n);
}

// The four points of a lock at `anchor`, pointing at `towards`, in the order the lock routine makes them.
StitchPointList LockPoints(const tagSTITCH_PT& anchor, const tagSTITCH_PT& towards, BYTE style, double lengthMm) {
  StitchPointList lock;
  const double angle = GetVectorAngleAcos(anchor.x, anchor.y, towards.x, towards.y);
  const double length = lengthMm * kUnitsPerMm;
  columnengine::AppendTieFigure(lock, style, anchor.x, anchor.y, angle, length, length * 0.5);
  if (!lock.IsEmpty()) lock.RemoveHead();  // the anchor itself
  return lock;
}

// Trim or not at the connection's start, then the end point goes.
void ApplyTrim(const tagOuterLineParm& outer, double distance, StitchPointList& run) {
  const BYTE mode = outer.m_byTrimMode;
  const bool longEnough = outer.m_dTrimLength * kUnitsPerMm <= distance;
  if (mode == kTrimAlways || (mode == kTrimWhenLong && longEnough)) {
    if (!g_bMachineImport) {
      run.GetHead().kind = kKindTrim;
      run.GetHead().subCode = kJump;
    }
  } else if (mode == kTrimOff || mode == kTrimWhenLong) {
    run.RemoveHead();
  }
  if (!run.IsEmpty()) run.RemoveTail();
}

// Going back from the end over jumps, a trim mark comes before any stitch that is not a jump.
bool EndsAfterTrim(const StitchPointList& run) {
  for (POSITION pos = run.GetTailPosition(); pos != nullptr;) {
    const tagSTITCH_PT& s = run.GetPrev(pos);
    if (IsTrimMark(s)) return true;
    if (s.subCode != kJump) return false;
  }
  return false;
}

// The locks of a connection between objects: at S where the connection starts, at E where it ends.
void ApplyLocks(const tagOuterLineParm& outer, const tagSTITCH_PT& s, const tagSTITCH_PT& e, StitchPointList& run) {
  bool startLock = outer.m_byStartLockMode == kLockAlways;
  const BYTE endMode = outer.m_byEndLockMode;
  if (endMode == kLockAlways || (endMode == kLockAfterTrim && !run.IsEmpty() && IsTrimMark(run.GetHead()))) {
    StitchPointList lock = LockPoints(s, e, outer.m_bEndLockStraight, outer.m_dEndLockLength);
    run.AddHead(&lock);
  } else if (endMode == kLockNew) {
    if (run.GetCount() >= 2) {
      POSITION pos = run.GetTailPosition();
      const tagSTITCH_PT last = run.GetPrev(pos);
      const tagSTITCH_PT& secondLast = run.GetAt(pos);
      tagsu_dPOINT from{secondLast.x, secondLast.y}, to{last.x, last.y};
      PlaceDPointAtDistance(from, to, float(2 * PointDistance(secondLast, last)));
      tagSTITCH_PT beyond = last;
      beyond.x = to.x;
      beyond.y = to.y;
      run.AddTail(beyond);
    }
    startLock = true;
  }
  if (outer.m_byStartLockMode == kLockAfterTrim && EndsAfterTrim(run)) startLock = true;
  if (!startLock) return;
  const StitchPointList lock = LockPoints(e, s, outer.m_bStartLockStraight, outer.m_dStartLockLength);
  for (POSITION pos = lock.GetTailPosition(); pos != nullptr;) run.AddTail(lock.GetPrev(pos));
}

// The connection from S to E, appended to `out`. In Quilting mode a jump connection shorter than the minimum link
// length is one move.
void Connect(const tagSTITCH_PT& s, const tagSTITCH_PT& e, BYTE kind, const tagStitchParamBlock& parm, bool quilting,
             StitchPointList& out) {
  const double distance = PointDistance(s, e);
  const LinkStep step = LinkStepOf(kind, parm);
  StitchPointList run;
  if (quilting && step.jump && g_dQuiltingMinLinkLength * kUnitsPerMm > distance) {
    out.RemoveAll();
    for (tagSTITCH_PT end : {s, e}) {
      if (!g_bMachineImport) end.subCode = kJump;
      out.AddTail(end);
    }
    return;
  }

  AppendDividedRun(s, e, distance, step.length, run);
  const BYTE jump = step.jump ? kJump : 0;
  for (tagSTITCH_PT& point : run) {
    point.role = kRoleConnection;
    if (!g_bMachineImport) point.subCode = jump;
  }
  if (step.jump) run.AddTail(run.GetTail());  // E twice

  if (kind == BYTE(GeometryKind::OuterConnection)) {
    ApplyTrim(parm.m_OuterLine, distance, run);
    ApplyLocks(parm.m_OuterLine, s, e, run);
  }
  out.AddTail(&run);
}

// The Quilting form of the entry below.
void GenerateStitchesDefaultKindQuilting(const tagGroupParamBlock& kindRec, const tagStitchParamBlock& parm,
                                         StitchPointList& out) {
  const tagSTITCH_PT& start = kindRec.m_Markers[kGeometryStartRecordSlot];
  const tagSTITCH_PT& end = kindRec.m_Markers[kGeometryEndRecordSlot];
  Connect(StitchPointAt(start.x, start.y), StitchPointAt(end.x, end.y), kindRec.m_byGeomKind, parm, true, out);
}

}  // namespace

void GenerateStitchesDefaultKind(const tagGroupParamBlock& kindRec, const tagStitchParamBlock& parm,
                                 StitchPointList& out) {
  if (g_RunningMode == kQuiltingMode) {
    GenerateStitchesDefaultKindQuilting(kindRec, parm, out);
    return;
  }
  const tagSTITCH_PT& start = kindRec.m_Markers[kGeometryStartRecordSlot];
  const tagSTITCH_PT& end = kindRec.m_Markers[kGeometryEndRecordSlot];
  Connect(StitchPointAt(start.x, start.y), StitchPointAt(end.x, end.y), kindRec.m_byGeomKind, parm, false, out);
}

void GenerateStitchesBetweenPoints(const tagxypoint& start, const tagxypoint& end, StitchPointList& out,
                                   tagGroupParamBlock& kindRec, tagStitchParamBlock& parm) {
  Connect(StitchPointAt(start.x, start.y), StitchPointAt(end.x, end.y), kindRec.m_byGeomKind, parm, false, out);
}

}  // namespace kuv
