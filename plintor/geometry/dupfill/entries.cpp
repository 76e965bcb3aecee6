// The four entries: the slots by the placement method, the motif's transformed base copies, then one placed copy
// per slot in the entry's output form. The kernel's scratch exhaustion (and that of the motif's gatherers) ends the
// run at the entry's exit point with the failure value; the copies made so far stay with the record for its
// release.
#include "platform/base/ptr_collections.h"
#include "plintor/base/distances.h"
#include "plintor/geometry/dupfill/dupfill_kernel.h"
#include "plintor/objects/curves/curve.h"
#include "plintor/stitch/objects/dupfill.h"
#include "plintor/stitch/objects/motif.h"

namespace plintor {

namespace {

bool Alternates(int mirror) { return mirror == DUPFILL_MIRROR_ODD || mirror == DUPFILL_MIRROR_EVEN; }

// Whether copy k takes the unmirrored variant: mode 2 from the first copy on, mode 3 from the second.
bool TakesPlainCopy(int mirror, int k) {
  return (mirror == DUPFILL_MIRROR_ODD && k % 2 == 0) || (mirror == DUPFILL_MIRROR_EVEN && k % 2 == 1);
}

}  // namespace

bool CDupFillKernel::IsReady() const {
  return m_pMotif && m_nState == DUPFILL_READY && (m_dCopyLen >= 1.0 || m_dPitch >= 1.0) && m_pOutlinePts &&
         m_nOutlinePts > 0;
}

template <class Body>
bool CDupFillKernel::RunEntry(Body&& body) {
  m_nExitCode = RunToExit(m_exitPoint, std::forward<Body>(body));
  return m_nExitCode == 0 && m_nSlots > 0;
}

void CDupFillKernel::ComputeSlots() {
  if (m_nMethod == DUPFILL_METHOD_CHAIN)
    PlaceAlongChain(m_pOutlinePts, m_nOutlinePts, m_bClosed, m_dCopyLen, m_dPitch);
  else
    PlaceAlongPath(m_pOutlinePts, m_nOutlinePts, m_bClosed, m_dCopyLen, m_dPitch);
}

template <class MakeCopy>
void CDupFillKernel::PrepareCopies(MakeCopy&& makeCopy) {
  if (m_pMotifAlt) ReleaseCopies(m_pMotifAlt);
  m_pMotifAlt = nullptr;
  if (Alternates(m_nMirror)) {
    tagMATRIX3 plain;
    MakeBaseTransform(plain, m_ptBaseA, m_ptBaseB, m_dScale, m_dAngle, 0);
    m_pMotifAlt = makeCopy(m_pMotif, plain);
  }
  MakeBaseTransform(m_mBase, m_ptBaseA, m_ptBaseB, m_dScale, m_dAngle, m_nMirror);
  if (m_dScale != 1.0 || m_dAngle != 0 || m_nMirror != 0) {
    CMotif* copy = makeCopy(m_pMotif, m_mBase);
    if (m_bOwnMotif) ReleaseCopies(m_pMotif);
    m_pMotif = copy;
    m_bOwnMotif = 1;
  }
}

template <class Emit>
void CDupFillKernel::PlaceCopies(bool keepSingleSize, Emit&& emit) {
  for (int i = 0; i + 1 < m_nSlots; i += 2) {
    POINT* slot = m_pSlots + i;
    if (m_dCopyLen == 0) {
      MakeTranslation(m_mPlace, static_cast<double>(slot[0].x) - m_ptBaseA.x,
                      static_cast<double>(slot[0].y) - m_ptBaseA.y);
    } else {
      if (keepSingleSize && m_nSlots == 2) {
        // A single copy keeps the motif's size: its end is pulled onto the circle of radius |AB| about the start.
        const double base = Distance(m_ptBaseA, m_ptBaseB), length = Distance(slot[0], slot[1]);
        if (base > 0 && length > 0)
          InterpolatePoint(slot[1], slot[0].x, slot[0].y, slot[1].x, slot[1].y, base / length);
      }
      MakeSegmentMapping(m_mPlace, slot[0], slot[1], m_ptBaseA, m_ptBaseB);
    }
    emit(i / 2);
  }
}

CMotif* CDupFillKernel::CopyFor(int k) const {
  return m_pMotifAlt && TakesPlainCopy(m_nMirror, k) ? m_pMotifAlt : m_pMotif;
}

void CDupFillKernel::WriteHandleLine() {
  if (m_nSlots <= 1 || !m_pDupFill) return;
  m_pDupFill->m_para.ptRefStart = CPoint(m_pSlots[0]);
  m_pDupFill->m_para.ptRefEnd = CPoint(m_nMethod == DUPFILL_METHOD_CHAIN ? m_ptFirstEnd : m_pSlots[1]);
}

template <class Record>
Record* CDupFillKernel::GenerateRecords(int* count, MakeCopyFn makeCopy, AppendFn append) {
  *count = 0;
  if (!IsReady()) return nullptr;
  Record* result = nullptr;
  int total = 0;
  const bool ok = RunEntry([&] {
    ComputeSlots();
    if (m_nSlots <= 0) return;
    PrepareCopies([&](CMotif* motif, const tagMATRIX3& m) { return (this->*makeCopy)(motif, m); });
    result = reinterpret_cast<Record*>(GetLow());
    PlaceCopies(true, [&](int k) { (this->*append)(total, CopyFor(k), m_mPlace); });
    WriteHandleLine();
  });
  if (!ok) return nullptr;
  *count = total;
  return result;
}

tagCEED_POINT* CDupFillKernel::GenerateStitchPoints(int* count) {
  return GenerateRecords<tagCEED_POINT>(count, &CDupFillKernel::MakePointCopy, &CDupFillKernel::AppendCopyPoints);
}

tagNEEDLE_REC* CDupFillKernel::GenerateStitchRecords(int* count) {
  return GenerateRecords<tagNEEDLE_REC>(count, &CDupFillKernel::MakeRecordCopy, &CDupFillKernel::AppendCopyRecords);
}

int CDupFillKernel::GenerateObjectGroup(CGroup* group) {
  if (!IsReady() || !group) return 0;
  const bool ok = RunEntry([&] {
    ComputeSlots();
    if (m_nSlots <= 0) return;
    PrepareCopies([this](CMotif* motif, const tagMATRIX3& m) { return MakeObjectCopy(motif, m); });
    // The group's copies leave the object's handle line alone.
    PlaceCopies(true, [&](int k) { AddCopyToGroup(group, CopyFor(k), m_mPlace); });
  });
  return ok ? 1 : 0;
}

CCurveList* CDupFillKernel::GenerateOutlineCurves() {
  if (!IsReady()) return nullptr;
  m_nState = 0;
  const bool ok = RunEntry([&] {
    m_pCurveList = new CCurveList(10);
    MakeMotifBox(m_pMotif);
    ComputeSlots();
    if (m_nSlots <= 0) return;
    // The box is turned by matrices of the base line as read; no motif copies are made.
    CCurve plain;
    if (Alternates(m_nMirror)) {
      tagMATRIX3 m;
      MakeBaseTransform(m, m_ptOrigA, m_ptOrigB, m_dScale, m_dAngle, 0);
      plain.CopyFrom(m_pMotifBox);
      plain.TransformPointsOnly(m);
    }
    MakeBaseTransform(m_mBase, m_ptOrigA, m_ptOrigB, m_dScale, m_dAngle, m_nMirror);
    m_pMotifBox->TransformPointsOnly(m_mBase);
    const bool hasPlain = !plain.m_points.IsEmpty();
    PlaceCopies(false, [&](int k) {
      AddCopyCurve(hasPlain && TakesPlainCopy(m_nMirror, k) ? &plain : m_pMotifBox, m_mPlace);
    });
    delete m_pMotifBox;
    m_pMotifBox = nullptr;
    WriteHandleLine();
  });
  if (ok) return m_pCurveList;
  // Nobody takes the curves of a failed run.
  if (m_pCurveList) {
    while (!m_pCurveList->IsEmpty()) delete m_pCurveList->RemoveHead();
    delete m_pCurveList;
    m_pCurveList = nullptr;
  }
  delete m_pMotifBox;
  m_pMotifBox = nullptr;
  return nullptr;
}

}  // namespace plintor
