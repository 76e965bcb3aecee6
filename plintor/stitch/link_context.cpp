// The link context and the lock and fix decision; declared with the link-line settings they read.
#include "plintor/base/distances.h"
#include "plintor/base/sysparams.h"
#include "plintor/base/units.h"
#include "plintor/stitch/stitch.h"
#include "plintor/stitch/stitchpos.h"

namespace plintor {

tagLINK_CONTEXT g_LinkContext;

namespace {

// A live function record with the trim code.
bool IsTrimRecord(const CStitchPos* pos) { return pos && pos->IsTrim(); }

// Whether the needle travels at least `minimum` millimetres from `from` (or `fallback` without it) to `ref`.
bool IsFarEnough(const CStitchPos* from, const CPoint& fallback, const CPoint& ref, double minimum) {
  const POINT at = from ? POINT{from->x, from->y} : POINT(fallback);
  const double mm = IntPointDistance(at, ref.x, ref.y) * g_dInternalUnitMM;
  return minimum <= mm;
}

// Lock stitches at the start: always in mode 1; in mode 2 only with a valid start part, after a trim (LockMode2
// 0) or after a long enough travel from the previous object (1).
int LockKind(const tagLINK_LINE_PARA& p, const tagLINK_CONTEXT& c) {
  if (p.LockMode == 1) return p.LockType + 1;
  if (p.LockMode != 2 || c.bStart != 1) return 0;
  if (p.LockMode2 == 0) return IsTrimRecord(c.pPrevLast0) ? p.LockType + 1 : 0;
  if (p.LockMode2 == 1 && c.bLockDistance && IsFarEnough(c.pPrevLast1, c.ptStart, c.ptLockRef, p.LockLength))
    return p.LockType + 1;
  return 0;
}

// Fix stitches at the end, by the same rule with the end part.
int FixKind(const tagLINK_LINE_PARA& p, const tagLINK_CONTEXT& c) {
  if (p.FixMode == 1) return p.FixType + 1;
  if (p.FixMode != 2 || c.bEnd != 1) return 0;
  if (p.FixMode2 == 0) return IsTrimRecord(c.pEnd0) ? p.FixType + 1 : 0;
  if (p.FixMode2 == 1 && c.bFixDistance && IsFarEnough(c.pEnd1, c.ptEnd, c.ptFixRef, p.FixLength))
    return p.FixType + 1;
  return 0;
}

}  // namespace

void SetLinkStartContext(CStitch* previous, int x, int y) {
  if (!previous) return;
  tagLINK_CONTEXT& c = g_LinkContext;
  c.bStart = 1;
  c.pPrevLast0 = previous->GetLastStitchPos(FALSE);
  c.pPrevLast1 = previous->GetLastStitchPos(TRUE);
  c.ptStart = CPoint(x, y);
}

void SetLinkEndContext(int x, int y) {
  tagLINK_CONTEXT& c = g_LinkContext;
  c.bEnd = 1;
  c.pEnd0 = nullptr;
  c.pEnd1 = nullptr;
  c.ptEnd = CPoint(x, y);
}

void CopyLinkEndContext(const tagLINK_CONTEXT& other) {
  tagLINK_CONTEXT& c = g_LinkContext;
  c.bEnd = other.bEnd;
  c.pEnd0 = other.pEnd0;
  c.pEnd1 = other.pEnd1;
  c.ptEnd = other.ptEnd;
}

void SetLinkDistancePoints(int ax, int ay, int bx, int by) {
  tagLINK_CONTEXT& c = g_LinkContext;
  c.bLockDistance = 1;
  c.bFixDistance = 1;
  c.ptLockRef = CPoint(ax, ay);
  c.ptFixRef = CPoint(bx, by);
}

void ResetLinkContext(int value) {
  tagLINK_CONTEXT& c = g_LinkContext;
  c.bLockDistance = c.bFixDistance = c.bStart = c.bEnd = value;
  if (value == 0) c.pPrevLast0 = c.pPrevLast1 = c.pEnd0 = c.pEnd1 = nullptr;
}

int IsLinkContextActive() {
  const tagLINK_CONTEXT& c = g_LinkContext;
  return c.bLockDistance == 1 || c.bFixDistance == 1 || c.bStart == 1 || c.bEnd == 1;
}

int PlanLockAndFix(const tagLINK_LINE_PARA& para, tagLOCK_FIX_PLAN& plan) {
  const tagLINK_CONTEXT& c = g_LinkContext;
  plan = tagLOCK_FIX_PLAN{};
  plan.dLength = 1.0;
  plan.nCount = 1;
  plan.nStartKind = LockKind(para, c);
  plan.nEndKind = FixKind(para, c);
  if (plan.nStartKind == 0 && plan.nEndKind == 0) return 0;
  plan.dLength = para.RunStep;
  plan.nCount = para.Number;
  return 1;
}

}  // namespace plintor
