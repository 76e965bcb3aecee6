// The motif in its transformed forms and the placed copies in the entries' output forms: needle points and
// records appended at the low end, cloned members added to a group, box curves added to the curve list. The
// motif's gatherers write into a pool laid over the kernel's free space with the kernel's exit, so their arrays
// start at the kernel's low end and an overflow ends the entry like any other.
#include <cstring>
#include <utility>

#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/objects/group.h"
#include "plintor/stitch/needlestitch.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/motif.h"
#include "plintor/stitch/objects/run.h"

namespace plintor {

namespace {

constexpr int kRecordBytes = 12;

POINT CentreOf(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A motif holding one running-stitch object with the given stitch data.
template <class FillStitch>
CMotif* MotifWithOneRun(FillStitch&& fill) {
  auto* copy = new CMotif;
  auto* run = new CRun;
  fill(run->m_stitch);
  copy->m_listObject.AddTail(run);
  return copy;
}

void Map(POINT& p, const tagMATRIX3& m) { CDupFillKernel::TransformPoint(p, m); }
template <class Record>
void Map(Record& r, const tagMATRIX3& m) {
  CDupFillKernel::TransformRecordPoint(r, m);
}

// Lets the motif gather into a pool over the kernel's free space (its arrays start at the kernel's low end) and
// maps every record through m where it lies.
template <class Record, class Gather>
Record* GatherMapped(CDupFillKernel& k, const tagMATRIX3& m, int& n, Gather&& gather) {
  CWorkMemPool pool(k.GetLow(), k.GetFreeSize(), &k.m_exitPoint);
  n = 0;
  Record* records = gather(pool, &n);
  for (int i = 0; i < n; ++i) Map(records[i], m);
  return records;
}

// The mapped records kept at the low end, after those of the copies before.
template <class Record, class Gather>
void AppendGathered(CDupFillKernel& k, int& count, const tagMATRIX3& m, Gather&& gather) {
  int n = 0;
  Record* gathered = GatherMapped<Record>(k, m, n, std::forward<Gather>(gather));
  if (n <= 0) return;
  auto* kept = reinterpret_cast<Record*>(k.AllocLow(n, kRecordBytes));
  if (kept != gathered) std::memmove(kept, gathered, static_cast<std::size_t>(n) * kRecordBytes);
  count += n;
}

}  // namespace

void CDupFillKernel::AppendCopyPoints(int& count, CMotif* motif, const tagMATRIX3& m) {
  AppendGathered<tagCEED_POINT>(*this, count, m,
                                [&](CWorkMemPool& pool, int* n) { return motif->GetNeedlePointsFlagged(pool, n); });
}

void CDupFillKernel::AppendCopyRecords(int& count, CMotif* motif, const tagMATRIX3& m) {
  AppendGathered<tagNEEDLE_REC>(*this, count, m,
                                [&](CWorkMemPool& pool, int* n) { return motif->GetNeedleRecords(pool, n); });
}

CMotif* CDupFillKernel::MakePointCopy(CMotif* motif, const tagMATRIX3& m) {
  int n = 0;
  POINT* points = GatherMapped<POINT>(*this, m, n, [&](CWorkMemPool& pool, int* c) {
    return motif->GetNeedlePoints(pool, c);
  });
  return MotifWithOneRun([&](CStitch& stitch) {
    if (n > 0) stitch.m_listNeedle.AddTail(new CNeedleStitch(points, n, 0));
  });
}

CMotif* CDupFillKernel::MakeRecordCopy(CMotif* motif, const tagMATRIX3& m) {
  int n = 0;
  tagNEEDLE_REC* records = GatherMapped<tagNEEDLE_REC>(*this, m, n, [&](CWorkMemPool& pool, int* c) {
    return motif->GetNeedleRecords(pool, c);
  });
  return MotifWithOneRun([&](CStitch& stitch) {
    if (n <= 0) return;
    stitch.AppendNeedleRecords(records, n);
    stitch.MarkSpecialPositions(0);
  });
}

CMotif* CDupFillKernel::MakeObjectCopy(CMotif* motif, const tagMATRIX3& m) {
  CMotif* copy = CreateMotifFrom(motif);
  // Each member is handed the previous member's new centre as its reference point.
  POINT reference{0, 0};
  for (POSITION pos = copy->m_listObject.GetHeadPosition(); pos;) {
    CObject* member = copy->m_listObject.GetNext(pos);
    RECT bounds{};
    if (!TransformObjectByKind(member, m, bounds, reference.x, reference.y, nullptr, 0, nullptr)) continue;
    reference = CentreOf(bounds);
    SetObjectCentre(member, reference.x, reference.y);
  }
  return copy;
}

void CDupFillKernel::AddCopyToGroup(CGroup* group, CMotif* motif, const tagMATRIX3& m) {
  for (POSITION pos = motif->m_listObject.GetHeadPosition(); pos;) {
    CObject* clone = CloneObjectByKind(motif->m_listObject.GetNext(pos));
    if (!clone) continue;
    RECT bounds{};
    if (!TransformObjectByKind(clone, m, bounds, 0, 0, nullptr, 0, nullptr)) {
      // Nobody else holds the rejected clone.
      delete clone;
      continue;
    }
    const POINT centre = CentreOf(bounds);
    SetObjectCentre(clone, centre.x, centre.y);
    group->AddMember(clone);
  }
}

void CDupFillKernel::AddCopyCurve(const CCurve* curve, const tagMATRIX3& m) {
  CCurve* copy = CCurve::Clone(curve);
  copy->Transform(m, 0, 0, 0);
  m_pCurveList->AddTail(copy);
}

void CDupFillKernel::MakeMotifBox(CMotif* motif) {
  m_pMotifBox = new CCurve;
  RECT r{};
  GetMotifBounds(motif, r);
  for (const POINT corner : {POINT{r.left, r.top}, POINT{r.right, r.top}, POINT{r.right, r.bottom},
                             POINT{r.left, r.bottom}})
    m_pMotifBox->m_points.AddTail(CCurvePoint(corner, NODE_STRAIGHT, 0));
  RECT closed{};
  m_pMotifBox->CloseCurve(&closed);
}

int CDupFillKernel::GetMotifBounds(CMotif* motif, RECT& rect) {
  motif->GetBounds(&rect);
  return 1;
}

}  // namespace plintor
