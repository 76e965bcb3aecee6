#include "kuv/model/parm/parm_compare.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "kuv/model/object_codes.h"
#include "kuv/model/parm/record_slots.h"

namespace kuv {
namespace {

constexpr double kPointTolerance = 0.001;

bool SameValueLists(const CList<double, double>& a, const CList<double, double>& b) {
  return SameInOrder(a, b, [](double x, double y) { return x == y; });
}

bool SameForms(const tagSequinForm* a, const tagSequinForm* b) {
  if (!a || !b) return a == b;
  return a->m_strName == b->m_strName && a->m_dSize == b->m_dSize && a->m_nColor == b->m_nColor &&
         a->m_nColor2 == b->m_nColor2 && IsSamePointList(a->m_Points, b->m_Points) &&
         IsSameGroupIndexList(a->m_Groups, b->m_Groups);
}

bool SameSchemes(const tagSEQUIN_SCHEME* a, const tagSEQUIN_SCHEME* b) {
  if (!a || !b) return a == b;
  return a->iType == b->iType && a->byThreadDir == b->byThreadDir && a->byThreadRepeat == b->byThreadRepeat &&
         a->dThreadExtend == b->dThreadExtend && a->dSpacing == b->dSpacing && a->dOutAngle == b->dOutAngle &&
         a->dFlyAngle == b->dFlyAngle && a->thread.iId == b->thread.iId &&
         a->thread.strName == b->thread.strName && a->thread.iValue == b->thread.iValue &&
         SameValueLists(a->thread.lstValues, b->thread.lstValues) && a->bCustom == b->bCustom &&
         SameForms(a->pCustomForm.get(), b->pCustomForm.get());
}

// --- The records each input style compares ---

// A record held by one set only counts as equal unless its presence matters.
bool SameSlot(const tagStitchParmSet& a, const tagStitchParmSet& b, ParmSlot slot, bool presenceCounts = false) {
  return WithSlotMember(slot, [&](auto member) {
    const auto& x = a.*member;
    const auto& y = b.*member;
    if (x && y) return IsSameParmRecord(*x, *y);
    return !(presenceCounts && (x || y));
  });
}

bool SameSlots(const tagStitchParmSet& a, const tagStitchParmSet& b, std::initializer_list<ParmSlot> slots,
               bool presenceCounts = false) {
  return std::all_of(slots.begin(), slots.end(),
                     [&](ParmSlot slot) { return SameSlot(a, b, slot, presenceCounts); });
}

using StitchTypeSet = std::uint32_t;

constexpr StitchTypeSet Types(std::initializer_list<StitchType> types) {
  StitchTypeSet set = 0;
  for (const StitchType type : types) set |= StitchTypeSet(1) << unsigned(type);
  return set;
}

using T = StitchType;
constexpr StitchTypeSet kAdjustTypes = Types({T::Running, T::Motif, T::Cross});
constexpr StitchTypeSet kColumnTypes = Types({T::Running, T::Satin, T::Tatami, T::EStitch, T::Texture,
                                              T::StraightLine, T::Outline, T::Zigzag, T::CurveTatami});
constexpr StitchTypeSet kCompoundTypes =
    Types({T::Running, T::Satin, T::Tatami, T::EStitch, T::Grid, T::Motif, T::Texture, T::Towel, T::OutlineScrew,
           T::SimpleTowel, T::Boring, T::Zigzag, T::CurveTatami});
constexpr StitchTypeSet kRaceTypes =
    Types({T::Running, T::Satin, T::Tatami, T::EStitch, T::Grid, T::Motif, T::Texture, T::Towel});
constexpr StitchTypeSet kInlayTypes = Types({T::Satin, T::EStitch});
constexpr StitchTypeSet kCombinedTypes =
    Types({T::Running, T::Satin, T::Tatami, T::EStitch, T::Texture, T::StraightLine, T::OutlineScrew});
constexpr StitchTypeSet kTextTypes = Types({T::Running, T::Satin, T::Tatami, T::EStitch, T::Texture, T::StraightLine});

// The record of the set's stitch type, when the style compares that type.
bool SameStitchTypeRecord(const tagStitchParmSet& a, const tagStitchParmSet& b, StitchTypeSet compared,
                          bool curveTatamiPresenceCounts = false) {
  const BYTE code = a.m_byStitchType;
  if (code > BYTE(T::CurveTatami) || !(compared & (StitchTypeSet(1) << code))) return true;
  switch (StitchType(code)) {
    case T::Running: return SameSlot(a, b, ParmSlot::Run);
    case T::Satin: return SameSlot(a, b, ParmSlot::Satin);
    case T::Tatami: return SameSlot(a, b, ParmSlot::Tatami);
    case T::EStitch: return SameSlot(a, b, ParmSlot::EStitch);
    case T::Grid: return SameSlot(a, b, ParmSlot::Grid);
    case T::Motif: return SameSlots(a, b, {ParmSlot::Run, ParmSlot::Motif});
    case T::Texture: return SameSlot(a, b, ParmSlot::Texture);
    case T::StraightLine: return SameSlot(a, b, ParmSlot::Line);
    case T::Outline: return SameSlot(a, b, ParmSlot::Contour);
    case T::Towel: return SameSlot(a, b, ParmSlot::Towel);
    case T::Cross: return SameSlot(a, b, ParmSlot::Cross);
    case T::OutlineScrew: return SameSlot(a, b, ParmSlot::Screw);
    case T::SimpleTowel: return SameSlot(a, b, ParmSlot::SimpleTowel);
    case T::Boring: return SameSlot(a, b, ParmSlot::ChongKong);
    case T::Zigzag: return SameSlot(a, b, ParmSlot::Zigzag);
    case T::CurveTatami: return SameSlot(a, b, ParmSlot::CurveTatami, curveTatamiPresenceCounts);
    default: return true;
  }
}

bool SameRecordsOfStyle(const tagStitchParmSet& a, const tagStitchParmSet& b) {
  using P = ParmSlot;
  switch (a.m_byInputStyle) {
    case BYTE(InputStyle::Manual):
      return a.m_nManualValue == b.m_nManualValue &&
             SameSlots(a, b, {P::AutoJump, P::SequinSchemes, P::RhinestoneSchemes}, true);
    case BYTE(InputStyle::Adjust):
      return SameStitchTypeRecord(a, b, kAdjustTypes) &&
             SameSlots(a, b, {P::AutoJump, P::SequinSchemes, P::RhinestoneSchemes});
    case BYTE(InputStyle::CentreLine):
      return SameSlot(a, b, P::Midline, true) && SameStitchTypeRecord(a, b, kColumnTypes) &&
             SameSlots(a, b, {P::AutoJump, P::ShortStitch, P::Compensate, P::Underlay, P::AngleEffect, P::Sawtooth,
                              P::Degrade, P::TextureEffect, P::SequinSchemes, P::RhinestoneSchemes});
    case BYTE(InputStyle::OppositeEdge):
    case BYTE(InputStyle::DoubleEdge):
      return SameStitchTypeRecord(a, b, kColumnTypes) &&
             SameSlots(a, b, {P::AutoJump, P::ShortStitch, P::Compensate, P::Underlay, P::Sawtooth, P::Degrade,
                              P::TextureEffect, P::SequinSchemes, P::RhinestoneSchemes});
    case BYTE(InputStyle::CompoundFill):
      return SameSlot(a, b, P::ComplexFlag) && SameStitchTypeRecord(a, b, kCompoundTypes, true) &&
             SameSlots(a, b, {P::AutoJump, P::Compensate, P::Underlay, P::Sawtooth, P::Degrade, P::SequinSchemes,
                              P::RhinestoneSchemes});
    case BYTE(InputStyle::Race):
      return SameStitchTypeRecord(a, b, kRaceTypes) &&
             SameSlots(a, b, {P::AutoJump, P::Compensate, P::Underlay, P::Sawtooth, P::Degrade, P::SequinSchemes,
                              P::RhinestoneSchemes});
    case BYTE(InputStyle::Star): return SameSlots(a, b, {P::Satin, P::AutoJump});
    case BYTE(InputStyle::Branch): return SameSlots(a, b, {P::Run, P::AutoJump});
    case BYTE(InputStyle::RawStitches): return SameSlot(a, b, P::AutoJump);
    case BYTE(InputStyle::Inlay):
      return SameSlot(a, b, P::Inlay, true) && SameStitchTypeRecord(a, b, kInlayTypes) &&
             SameSlot(a, b, P::AutoJump);
    case BYTE(InputStyle::Combined):
      return SameStitchTypeRecord(a, b, kCombinedTypes) &&
             SameSlots(a, b, {P::AutoJump, P::ShortStitch, P::Compensate, P::Sawtooth});
    case BYTE(InputStyle::Text):
      return SameSlot(a, b, P::Text) && SameStitchTypeRecord(a, b, kTextTypes) &&
             SameSlots(a, b, {P::AutoJump, P::ShortStitch, P::Compensate, P::Sawtooth});
    default: return true;
  }
}

}  // namespace

bool IsSamePointList(const DesignPointList& a, const DesignPointList& b) {
  return SameInOrder(a, b, [](const tagsu_dPOINT& p, const tagsu_dPOINT& q) {
    return std::fabs(p.x - q.x) < kPointTolerance && std::fabs(p.y - q.y) < kPointTolerance && p.extra == q.extra;
  });
}

bool IsSameGroupIndexList(const GroupIndexList& a, const GroupIndexList& b) {
  return SameInOrder(a, b, [](const tagGROUP_INDEX& g, const tagGROUP_INDEX& h) {
    return g.first == h.first && g.last == h.last && g.flags == h.flags && g.value == h.value;
  });
}

bool IsSameStringList(const CStringList& a, const CStringList& b) {
  return SameInOrder(a, b, [](const CString& s, const CString& t) { return s == t; });
}

bool IsSameSequinSchemeList(const SequinSchemeList& a, const SequinSchemeList& b) {
  return SameInOrder(a, b, SameSchemes);
}

bool IsSameRhinestoneEntries(const RhinestoneSchemeList& a, const RhinestoneSchemeList& b) {
  return SameInOrder(a, b, [](const tagRHINESTONE_SCHEME* x, const tagRHINESTONE_SCHEME* y) {
    if (!x || !y) return x == y;
    return x->iType == y->iType && x->dSpacing == y->dSpacing;
  });
}

bool IsSameParmRecord(const tagEStitchParm& a, const tagEStitchParm& b) {
  return a.m_dSpacing == b.m_dSpacing && a.m_byRunCount == b.m_byRunCount && a.m_byEValue == b.m_byEValue;
}

bool IsSameParmRecord(const tagTatamiParm& a, const tagTatamiParm& b) {
  const int used = std::min<int>(a.m_byOffsetCount, tagTatamiParm::kMaxOffsets);
  return a.m_byOffsetType == b.m_byOffsetType && a.m_dSpacing == b.m_dSpacing && a.m_dLength == b.m_dLength &&
         a.m_dMinSpacing == b.m_dMinSpacing && a.m_byTipType == b.m_byTipType &&
         a.m_dTatamiValue == b.m_dTatamiValue && a.m_dOffsetA == b.m_dOffsetA && a.m_dOffsetB == b.m_dOffsetB &&
         a.m_dSplitAngle == b.m_dSplitAngle && a.m_byOffsetCount == b.m_byOffsetCount &&
         std::equal(a.m_dOffsets, a.m_dOffsets + used, b.m_dOffsets) && a.m_dRandom == b.m_dRandom;
}

bool IsSameParmRecord(const tagMotifParm& a, const tagMotifParm& b) {
  return a.m_byMode == b.m_byMode && a.m_strName == b.m_strName && IsSamePointList(a.m_Points, b.m_Points) &&
         IsSameGroupIndexList(a.m_Groups, b.m_Groups) && a.m_dSizeX == b.m_dSizeX && a.m_dSizeY == b.m_dSizeY &&
         a.m_dMotifValue == b.m_dMotifValue && a.m_dColumnSpacing == b.m_dColumnSpacing &&
         a.m_dColumnOffset == b.m_dColumnOffset && a.m_dRowSpacing == b.m_dRowSpacing &&
         a.m_dRowOffset == b.m_dRowOffset && a.m_byFireworks == b.m_byFireworks && a.m_byDensity == b.m_byDensity &&
         a.m_dGradientRatio == b.m_dGradientRatio;
}

bool IsSameParmRecord(const tagTextureParm& a, const tagTextureParm& b) {
  return a.m_byType == b.m_byType && IsSamePointList(a.m_Points, b.m_Points) &&
         IsSameGroupIndexList(a.m_Groups, b.m_Groups) && a.m_dSizeX == b.m_dSizeX && a.m_dSizeY == b.m_dSizeY &&
         a.m_dColumnSpacing == b.m_dColumnSpacing && a.m_dColumnOffset == b.m_dColumnOffset &&
         a.m_dRowSpacing == b.m_dRowSpacing && a.m_dRowOffset == b.m_dRowOffset &&
         a.m_dStitchSpacing == b.m_dStitchSpacing && a.m_dStitchLength == b.m_dStitchLength &&
         a.m_dMinStep == b.m_dMinStep && a.m_dOffset == b.m_dOffset && a.m_dRandom == b.m_dRandom;
}

bool IsSameParmRecord(const tagTextureEffectParm& a, const tagTextureEffectParm& b) {
  return a.m_bOn == b.m_bOn && a.m_byType == b.m_byType && IsSamePointList(a.m_Points, b.m_Points) &&
         IsSameGroupIndexList(a.m_Groups, b.m_Groups) && a.m_dSizeX == b.m_dSizeX && a.m_dSizeY == b.m_dSizeY &&
         a.m_dRotation == b.m_dRotation && a.m_dInset == b.m_dInset && a.m_dColumnSpacing == b.m_dColumnSpacing &&
         a.m_dColumnOffset == b.m_dColumnOffset && a.m_dRowSpacing == b.m_dRowSpacing &&
         a.m_dRowOffset == b.m_dRowOffset;
}

bool IsSameParmRecord(const tagCrossParm& a, const tagCrossParm& b) {
  return a.m_strName.CompareNoCase(b.m_strName) == 0 && IsSamePointList(a.m_Points, b.m_Points) &&
         a.m_dSizeX == b.m_dSizeX && a.m_dSizeY == b.m_dSizeY;
}

bool IsSameParmRecord(const tagTextParm& a, const tagTextParm& b) {
  if (a.m_strFont != b.m_strFont || !IsSameStringList(a.m_Lines, b.m_Lines)) return false;
  if (a.m_byTextFlag1 == 0 && a.m_nSize != b.m_nSize) return false;
  const TextLayoutPositions layout = TextLayoutPositionsOf(a.m_byLayoutKind);
  for (int i = 0; i < layout.count; ++i) {
    if (a.m_dLayout[layout.first[i]] != b.m_dLayout[layout.first[i]]) return false;
  }
  return a.m_byTextFlag1 == b.m_byTextFlag1 && a.m_byStyleBits == b.m_byStyleBits &&
         a.m_byFillKind == b.m_byFillKind && a.m_bMatchEnds == b.m_bMatchEnds &&
         a.m_dCornerAngle == b.m_dCornerAngle && a.m_dCornerFactor == b.m_dCornerFactor &&
         a.m_bSeparateSerifs == b.m_bSeparateSerifs && a.m_bBreakAngle == b.m_bBreakAngle &&
         a.m_dBreakAngle == b.m_dBreakAngle && a.m_bCreateOverlap == b.m_bCreateOverlap &&
         a.m_dTJoint == b.m_dTJoint && a.m_dOJoint == b.m_dOJoint && a.m_dFillAngle == b.m_dFillAngle &&
         a.m_dHeight == b.m_dHeight && a.m_dWidthPercent == b.m_dWidthPercent &&
         a.m_dItalicAngle == b.m_dItalicAngle && a.m_byLayoutKind == b.m_byLayoutKind &&
         a.m_byBaselinePosition == b.m_byBaselinePosition && a.m_byLayoutDirection == b.m_byLayoutDirection &&
         a.m_dLayoutExtra == b.m_dLayoutExtra && a.m_byAlignment == b.m_byAlignment &&
         a.m_dLetterSpacing == b.m_dLetterSpacing && a.m_dLineSpacing == b.m_dLineSpacing &&
         a.m_byLetterOrder == b.m_byLetterOrder && a.m_byLineOrder == b.m_byLineOrder &&
         a.m_byCentreOut == b.m_byCentreOut && a.m_byConnection == b.m_byConnection;
}

bool IsSameParmRecord(const tagSequinSchemeSet& a, const tagSequinSchemeSet& b) {
  return a.m_bOn == b.m_bOn && a.m_bManualFill == b.m_bManualFill && a.m_byFitMode == b.m_byFitMode &&
         a.m_byAutoStitch == b.m_byAutoStitch && a.m_nKeep == b.m_nKeep && a.m_nReverse == b.m_nReverse &&
         a.m_dMin == b.m_dMin && a.m_dRun == b.m_dRun && a.m_dMax == b.m_dMax &&
         IsSameSequinSchemeList(a.m_Schemes, b.m_Schemes);
}

bool IsSameParmRecord(const tagRhinestoneSchemeSet& a, const tagRhinestoneSchemeSet& b) {
  return a.m_bOn == b.m_bOn && a.m_byFitMode == b.m_byFitMode && IsSameRhinestoneEntries(a.m_Entries, b.m_Entries);
}

BYTE IsSameStitchParmSet(const tagStitchParmSet& a, const tagStitchParmSet& b, BYTE withConnections) {
  if (a.m_byInputStyle != b.m_byInputStyle || a.m_nObjAttr1 != b.m_nObjAttr1 || a.m_nObjAttr2 != b.m_nObjAttr2 ||
      a.m_nObjAttr3 != b.m_nObjAttr3 || a.m_byStitchType != b.m_byStitchType) {
    return kParmSetsDiffer;
  }
  const bool connectionsDiffer =
      withConnections != 0 && !(a.m_OuterLine == b.m_OuterLine && a.m_InnerLine == b.m_InnerLine);
  if (a.m_byExtFlag1 != b.m_byExtFlag1 || a.m_dExtA1 != b.m_dExtA1 || a.m_dExtA2 != b.m_dExtA2 ||
      a.m_dExtA3 != b.m_dExtA3 || a.m_byExtFlag2 != b.m_byExtFlag2 || a.m_dExtB1 != b.m_dExtB1 ||
      a.m_dExtB2 != b.m_dExtB2 || a.m_dExtB3 != b.m_dExtB3 || a.m_nExtValue != b.m_nExtValue) {
    return kParmSetsDiffer;
  }
  if (!SameRecordsOfStyle(a, b)) return kParmSetsDiffer;
  return connectionsDiffer ? kParmSetsDifferInConnections : kParmSetsEqual;
}

}  // namespace kuv
