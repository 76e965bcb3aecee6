#include "kuv/model/lineobjdata.h"

#include <cmath>

#include "kuv/model/parm/parm_set_copies.h"
#include "kuv/geometry/points/point_records.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/parm/list_copies.h"
#include "kuv/model/parm/parm_compare.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/parm/parm_defaults.h"

namespace kuv {
namespace {

constexpr double kSamePointTolerance = 0.001;

void CopySavedStitches(tagLineObjData& target, const tagLineObjData& source) {
  CopyPointParmRecord(target.m_FirstStitch, source.m_FirstStitch);
  CopyPointParmRecord(target.m_LastStitch, source.m_LastStitch);
  CopyPointParmRecord(target.m_RunEndStitch, source.m_RunEndStitch);
}

void CopyCoordinates(tagsu_dPOINT& target, const tagsu_dPOINT& source) {
  target.x = source.x;
  target.y = source.y;
}

}  // namespace

tagLineObjData::tagLineObjData() { ResetStitchParmSet(m_Parm); }

tagLineObjData::tagLineObjData(const tagLineObjData& other) : tagLineObjData() {
  if (&other == this) return;
  CopyKindRecord(m_Parm, other.m_Parm);
  CopyStitchList(m_StitchList, other.m_StitchList);
  m_bHasStoredStitches = other.m_bHasStoredStitches;
  m_bStitchesOutdated = other.m_bStitchesOutdated;
  CopySavedStitches(*this, other);
}

tagLineObjData& tagLineObjData::operator=(const tagLineObjData& other) {
  if (&other == this) return *this;
  CopyKindRecord(m_Parm, other.m_Parm);
  m_bHasStoredStitches = other.m_bHasStoredStitches;
  m_bStitchesOutdated = other.m_bStitchesOutdated;
  CopySavedStitches(*this, other);
  CopyStitchList(m_StitchList, other.m_StitchList);
  CopyCoordinates(m_StitchExtent.min, other.m_StitchExtent.min);
  CopyCoordinates(m_StitchExtent.max, other.m_StitchExtent.max);
  CopyCoordinates(m_StitchExtent.centre, other.m_StitchExtent.centre);
  // The whole-set copy keeps the target's own two values of the first connection block; an assignment takes them.
  CopyOuterLineParm(m_Parm.m_OuterLine, other.m_Parm.m_OuterLine);
  return *this;
}

tagLineObjData::~tagLineObjData() = default;

void CopyLineStitchList(tagLineObjData& target, const tagLineObjData& source) {
  if (&target == &source) return;
  MatchStitchList(target.m_StitchList, source.m_StitchList);
  if (target.m_pOwner != nullptr && target.m_pOwner->GetReferenceStitchList() != nullptr) {
    target.m_pOwner->CopyStitchesToReference();
  }
}

bool IsSameLineData(const tagLineObjData& record, const tagLineObjData& other) {
  return IsSameStitchParmSet(record.m_Parm, other.m_Parm, record.m_bCompareEffects) == kParmSetsEqual &&
         record.m_bHasStoredStitches == other.m_bHasStoredStitches;
}

bool IsSameLineStitches(const tagLineObjData& record, const tagLineObjData& other) {
  return SameInOrder(record.m_StitchList, other.m_StitchList, IsSameStitchPoint);
}

bool IsSameStitchPoint(const tagSTITCH_PT& a, const tagSTITCH_PT& b) {
  return std::fabs(a.x - b.x) < kSamePointTolerance && std::fabs(a.y - b.y) < kSamePointTolerance &&
         a.role == b.role && a.mark == b.mark && a.funcCode == b.funcCode && a.kind == b.kind &&
         a.subCode == b.subCode && a.color == b.color && a.formMask == b.formMask && a.alternation == b.alternation;
}

bool CompareLineEffects(tagLineObjData& record, const tagLineObjData& other) {
  record.m_bEffectsDiffer = 0;
  if (record.m_Parm.m_OuterLine == other.m_Parm.m_OuterLine && record.m_Parm.m_InnerLine == other.m_Parm.m_InnerLine) {
    return true;
  }
  record.m_bEffectsDiffer = 1;
  return false;
}

void SetParamTypeAndDefaults(tagLineObjData& record, const tagDocEditState& ctx, BYTE useStoredDefaults,
                             BYTE kind) {
  record.m_Parm.m_byInputStyle = kind;
  if (useStoredDefaults || (ctx.m_pDocDefaults && ctx.m_pDocDefaults->m_nInitialized == 1)) {
    GetDefaultStitchParms(record.m_Parm, &ctx);
  } else {
    LoadStitchParmDefaults(record.m_Parm, &ctx);
  }
}

}  // namespace kuv
