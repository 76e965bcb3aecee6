#include "kuv/model/parm/change_transfer.h"

#include <cstddef>
#include <type_traits>

#include "kuv/model/parm/list_copies.h"
#include "kuv/model/parm/member_count.h"
#include "kuv/model/parm/parm_compare.h"

namespace kuv {

namespace {

// The field rule over a list of members (arrays element by element).
template <class R>
class FieldTransfer {
 public:
  FieldTransfer(R& target, const R& edited, const R& before) : m_target(target), m_edited(edited), m_before(before) {}

  template <auto... Members>
  FieldTransfer& Counted() {
    (Carry(Members, true), ...);
    return *this;
  }
  template <auto... Members>
  FieldTransfer& Uncounted() {
    (Carry(Members, false), ...);
    return *this;
  }
  // A change found by a rule of the record's own.
  FieldTransfer& Changed(bool changed) {
    m_changed = m_changed || changed;
    return *this;
  }
  int Result() const { return m_changed ? 0 : 1; }

 private:
  template <class F>
  void Carry(F R::*member, bool counts) {
    if constexpr (std::is_array_v<F>) {
      for (std::size_t i = 0; i < std::extent_v<F>; ++i) {
        CarryValue((m_target.*member)[i], (m_edited.*member)[i], (m_before.*member)[i], counts);
      }
    } else {
      CarryValue(m_target.*member, m_edited.*member, m_before.*member, counts);
    }
  }
  template <class V>
  void CarryValue(V& target, const V& edited, const V& before, bool counts) {
    if (edited != before) {  // a NaN differs from everything
      target = edited;
      m_changed = m_changed || counts;
    }
  }

  R& m_target;
  const R& m_edited;
  const R& m_before;
  bool m_changed = false;
};

// The initializers a member takes in braces: one per element of an array.
template <class R, class F>
constexpr std::size_t InitializersOf(F R::*) {
  return std::is_array_v<F> ? std::extent_v<F> : 1;
}

// Records whose every member is carried and counted: the list must name them all.
template <class R, auto... Members>
int CarryEveryField(R& target, const R& edited, const R& before) {
  static_assert(HasBasesAndMembers<R, (InitializersOf(Members) + ...)>, "name the new member in its ApplyChanges");
  return FieldTransfer<R>(target, edited, before).template Counted<Members...>().Result();
}

bool SameSchemes(const tagSEQUIN_SCHEME* a, const tagSEQUIN_SCHEME* b) {
  if (!a || !b) return a == b;
  return IsSameSequinScheme(*a, *b);
}

bool SameTextNoCase(const CString& a, const CString& b) { return a.CompareNoCase(b) == 0; }

}  // namespace

int ApplyChanges(tagOuterLineParm& t, const tagOuterLineParm& e, const tagOuterLineParm& b) {
  using R = tagOuterLineParm;
  return CarryEveryField<R, &R::m_byStyle, &R::m_dRunLength, &R::m_dJumpLength, &R::m_nOuterValue, &R::m_byTrimMode,
                         &R::m_dTrimLength, &R::m_byStartLockMode, &R::m_dStartLockLength, &R::m_bStartLockStraight,
                         &R::m_byEndLockMode, &R::m_dEndLockLength, &R::m_bEndLockStraight, &R::m_nFilterShort,
                         &R::m_nHorizontal>(t, e, b);
}

int ApplyChanges(tagInnerLineParm& t, const tagInnerLineParm& e, const tagInnerLineParm& b) {
  using R = tagInnerLineParm;
  return CarryEveryField<R, &R::m_byStyle, &R::m_dRunLength, &R::m_dJumpLength, &R::m_byTrimMode, &R::m_dTrimLength,
                         &R::m_byStartLockMode, &R::m_dStartLockLength, &R::m_bStartLockStraight,
                         &R::m_byEndLockMode, &R::m_dEndLockLength, &R::m_bEndLockStraight>(t, e, b);
}

int ApplyChanges(tagAutoJumpParm& t, const tagAutoJumpParm& e, const tagAutoJumpParm& b) {
  using R = tagAutoJumpParm;
  return CarryEveryField<R, &R::m_bOn, &R::m_bFixed, &R::m_dMaxLength, &R::m_dJumpLength, &R::m_byDirection>(t, e,
                                                                                                             b);
}

int ApplyChanges(tagShortStitchParm& t, const tagShortStitchParm& e, const tagShortStitchParm& b) {
  using R = tagShortStitchParm;
  return CarryEveryField<R, &R::m_bOn, &R::m_byType, &R::m_dCriticalRatio, &R::m_byMaxCount, &R::m_dRatios>(t, e, b);
}

int ApplyChanges(tagCompensateParm& t, const tagCompensateParm& e, const tagCompensateParm& b) {
  using R = tagCompensateParm;
  return CarryEveryField<R, &R::m_bOn, &R::m_byType, &R::m_dValue>(t, e, b);
}

int ApplyChanges(tagUnderlayParm& t, const tagUnderlayParm& e, const tagUnderlayParm& b) {
  using R = tagUnderlayParm;
  return CarryEveryField<R, &R::m_bOn, &R::m_bJump, &R::m_dMargin, &R::m_bContour, &R::m_dContourLength,
                         &R::m_dMarginInset, &R::m_bVariableRun, &R::m_dMinStep, &R::m_dArcHeight, &R::m_nStepOn,
                         &R::m_dStep, &R::m_bTatami, &R::m_byChiselType, &R::m_dTatamiSpacing, &R::m_dTatamiLength,
                         &R::m_dOffsetAngle, &R::m_bSawtooth, &R::m_bySawtoothType, &R::m_dSawtoothSpacing,
                         &R::m_dSawtoothLength, &R::m_nPriority, &R::m_dRunStep, &R::m_bGrid, &R::m_byGridPointType,
                         &R::m_dGridAngle, &R::m_dGridSpacing, &R::m_bVertical, &R::m_dVerticalLength,
                         &R::m_byVerticalCount>(t, e, b);
}

int ApplyChanges(tagAngleEffectParm& t, const tagAngleEffectParm& e, const tagAngleEffectParm& b) {
  using R = tagAngleEffectParm;
  return CarryEveryField<R, &R::m_bOn, &R::m_bNewCorner, &R::m_bMiter, &R::m_dMiterAngle, &R::m_dMiterOverlap,
                         &R::m_bCap, &R::m_dCapAngle, &R::m_dCapOverlap, &R::m_dMaxLength>(t, e, b);
}

int ApplyChanges(tagSawtoothParm& t, const tagSawtoothParm& e, const tagSawtoothParm& b) {
  using R = tagSawtoothParm;
  return CarryEveryField<R, &R::m_bOn, &R::m_byType, &R::m_byLevel, &R::m_dRange, &R::m_nNewSawtooth, &R::m_byMethod,
                         &R::m_nInterval1, &R::m_nInterval2, &R::m_bySide1State, &R::m_bySide1Method,
                         &R::m_bySide1Type, &R::m_bySide1Count, &R::m_dSide1Threshold, &R::m_dSide1Ratios,
                         &R::m_dSide1Max, &R::m_dSide1Min, &R::m_dSide1Random, &R::m_bySide2Type,
                         &R::m_bySide2Count, &R::m_dSide2Ratios, &R::m_dSide2Max, &R::m_dSide2Min,
                         &R::m_dSide2Random>(t, e, b);
}

int ApplyChanges(tagDegradeParm& t, const tagDegradeParm& e, const tagDegradeParm& b) {
  using R = tagDegradeParm;
  return CarryEveryField<R, &R::m_bOn, &R::m_byType, &R::m_dMaxSpacing, &R::m_dMinSpacing>(t, e, b);
}

int ApplyChanges(tagInlayParm& t, const tagInlayParm& e, const tagInlayParm& b) {
  using R = tagInlayParm;
  return CarryEveryField<R, &R::m_byPlacementMode, &R::m_dPlacementLength, &R::m_dPlacementOffset,
                         &R::m_byPlacementFrameOut, &R::m_byTackStitch, &R::m_dTackRunLength, &R::m_dTackRunOffset,
                         &R::m_dTackESpacing, &R::m_byTackERunCount, &R::m_dTackEWidth, &R::m_dTackEInner,
                         &R::m_dTackEOuter, &R::m_dTackZigzagSpacing, &R::m_byTackZigzagCount,
                         &R::m_dTackZigzagWidth, &R::m_dTackZigzagInner, &R::m_dTackZigzagOuter,
                         &R::m_byTackFrameOut, &R::m_dCoverWidth, &R::m_dCoverInward, &R::m_dCoverOutward,
                         &R::m_dFrameOutX, &R::m_dFrameOutY>(t, e, b);
}

int ApplyChanges(tagRunParm& t, const tagRunParm& e, const tagRunParm& b) {
  using R = tagRunParm;
  return CarryEveryField<R, &R::m_byMode, &R::m_dLength, &R::m_bVariableLength, &R::m_dMinStep, &R::m_dChordHeight,
                         &R::m_byRepeatType, &R::m_byIntervalRepeat, &R::m_byBackForthCount, &R::m_dBackForthSwing,
                         &R::m_dBackForthSpacing, &R::m_nFixedStitch, &R::m_byRunValue1, &R::m_byRunValue2>(t, e, b);
}

int ApplyChanges(tagSatinParm& t, const tagSatinParm& e, const tagSatinParm& b) {
  using R = tagSatinParm;
  return CarryEveryField<R, &R::m_bAutoSpacing, &R::m_dSpacing, &R::m_dValue2, &R::m_dWidths, &R::m_dWidthSpacings,
                         &R::m_dTipValues, &R::m_byIntervalCount, &R::m_byRepeatCount, &R::m_byTipType,
                         &R::m_byOverlapExit, &R::m_bAutoSplit, &R::m_dSplitLength, &R::m_dRandom,
                         &R::m_bEquidistant, &R::m_nCentreUnderlay, &R::m_nNewSatin, &R::m_nInsertStitch>(t, e, b);
}

int ApplyChanges(tagTatamiParm& t, const tagTatamiParm& e, const tagTatamiParm& b) {
  using R = tagTatamiParm;
  return CarryEveryField<R, &R::m_byOffsetType, &R::m_dSpacing, &R::m_dLength, &R::m_dMinSpacing, &R::m_byTipType,
                         &R::m_dTatamiValue, &R::m_dOffsetA, &R::m_dOffsetB, &R::m_dSplitAngle, &R::m_byOffsetCount,
                         &R::m_dOffsets, &R::m_dRandom>(t, e, b);
}

int ApplyChanges(tagEStitchParm& t, const tagEStitchParm& e, const tagEStitchParm& b) {
  using R = tagEStitchParm;
  return CarryEveryField<R, &R::m_byMode, &R::m_dSpacing, &R::m_byRunCount, &R::m_byEValue>(t, e, b);
}

int ApplyChanges(tagContourParm& t, const tagContourParm& e, const tagContourParm& b) {
  using R = tagContourParm;
  return CarryEveryField<R, &R::m_byMode, &R::m_dSpacing, &R::m_dLength, &R::m_dOffsetFactor, &R::m_dRandomFactor,
                         &R::m_byTipType, &R::m_bChordHeight, &R::m_dChordLength, &R::m_dChordHeight>(t, e, b);
}

int ApplyChanges(tagGridParm& t, const tagGridParm& e, const tagGridParm& b) {
  using R = tagGridParm;
  return CarryEveryField<R, &R::m_byPointType, &R::m_dSpacing, &R::m_dLength, &R::m_bSecondLayer,
                         &R::m_dSecondAngle, &R::m_nFullRun, &R::m_nGridValue>(t, e, b);
}

int ApplyChanges(tagLineParm& t, const tagLineParm& e, const tagLineParm& b) {
  using R = tagLineParm;
  return CarryEveryField<R, &R::m_byMode, &R::m_dSpacing, &R::m_dEdgeLength>(t, e, b);
}

int ApplyChanges(tagTowelParm& t, const tagTowelParm& e, const tagTowelParm& b) {
  using R = tagTowelParm;
  return CarryEveryField<R, &R::m_byMode, &R::m_dSpacing, &R::m_dStitchLength, &R::m_dTowelLength, &R::m_nNewTowel,
                         &R::m_nNewAction, &R::m_dRowInterval, &R::m_dColumnInterval, &R::m_dAngle,
                         &R::m_dLinkStep>(t, e, b);
}

int ApplyChanges(tagSimpleTowelParm& t, const tagSimpleTowelParm& e, const tagSimpleTowelParm& b) {
  using R = tagSimpleTowelParm;
  return CarryEveryField<R, &R::m_byMode, &R::m_dSpacing, &R::m_dTowelLength, &R::m_dOffset, &R::m_bSequin,
                         &R::m_bNewAction, &R::m_dLinkStep, &R::m_bNewSimpleTowel>(t, e, b);
}

int ApplyChanges(tagChongKongParm& t, const tagChongKongParm& e, const tagChongKongParm& b) {
  using R = tagChongKongParm;
  return CarryEveryField<R, &R::m_byMode, &R::m_dColumnSpacing, &R::m_dRowSpacing, &R::m_dAngle, &R::m_byFillMode,
                         &R::m_nBorderStitch, &R::m_dStep, &R::m_nSameColumn, &R::m_nSameRow>(t, e, b);
}

int ApplyChanges(tagScrewParm& t, const tagScrewParm& e, const tagScrewParm& b) {
  using R = tagScrewParm;
  return CarryEveryField<R, &R::m_byMode, &R::m_dRunStep, &R::m_dScrewSpacing, &R::m_dScrewWidth,
                         &R::m_dScrewHeight, &R::m_dScrewOverlap>(t, e, b);
}

int ApplyChanges(tagTextureEffectParm& t, const tagTextureEffectParm& e, const tagTextureEffectParm& b) {
  using R = tagTextureEffectParm;
  CopyPointList(t.m_Points, e.m_Points);
  CopyGroupIndexList(t.m_Groups, e.m_Groups);
  return FieldTransfer<R>(t, e, b)
      .Counted<&R::m_bOn, &R::m_byType, &R::m_dSizeX, &R::m_dSizeY, &R::m_dRotation, &R::m_dInset,
               &R::m_dColumnSpacing, &R::m_dColumnOffset, &R::m_dRowSpacing, &R::m_dRowOffset>()
      .Result();
}

int ApplyChanges(tagTextureParm& t, const tagTextureParm& e, const tagTextureParm& b) {
  using R = tagTextureParm;
  CopyPointList(t.m_Points, e.m_Points);
  CopyGroupIndexList(t.m_Groups, e.m_Groups);
  return FieldTransfer<R>(t, e, b)
      .Counted<&R::m_byType, &R::m_dSizeX, &R::m_dSizeY, &R::m_dColumnSpacing, &R::m_dColumnOffset,
               &R::m_dRowSpacing, &R::m_dRowOffset, &R::m_dStitchSpacing, &R::m_dStitchLength, &R::m_dMinStep,
               &R::m_dOffset, &R::m_dRandom>()
      .Result();
}

int ApplyChanges(tagMotifParm& t, const tagMotifParm& e, const tagMotifParm& b) {
  using R = tagMotifParm;
  CopyPointList(t.m_Points, e.m_Points);
  CopyGroupIndexList(t.m_Groups, e.m_Groups);
  return FieldTransfer<R>(t, e, b)
      .Uncounted<&R::m_byMode, &R::m_strName, &R::m_byFireworks, &R::m_byDensity>()
      .Counted<&R::m_dSizeX, &R::m_dSizeY, &R::m_dMotifValue, &R::m_dColumnSpacing, &R::m_dColumnOffset,
               &R::m_dRowSpacing, &R::m_dRowOffset, &R::m_dGradientRatio>()
      .Result();
}

int ApplyChanges(tagCrossParm& t, const tagCrossParm& e, const tagCrossParm& b) {
  static_assert(HasBasesAndMembers<tagCrossParm, 5>, "carry the new member in its ApplyChanges");
  using R = tagCrossParm;
  CopyPointList(t.m_Points, e.m_Points);
  return FieldTransfer<R>(t, e, b).Counted<&R::m_byMode, &R::m_strName, &R::m_dSizeX, &R::m_dSizeY>().Result();
}

int ApplyChanges(tagSequinSchemeSet& t, const tagSequinSchemeSet& e, const tagSequinSchemeSet& b) {
  static_assert(HasBasesAndMembers<tagSequinSchemeSet, 12>, "carry the new member in its ApplyChanges");
  using R = tagSequinSchemeSet;
  const bool schemesEdited = !SameInOrder(e.m_Schemes, b.m_Schemes, SameSchemes);
  if (schemesEdited) CopySequinSchemeList(t.m_Schemes, e.m_Schemes);
  return FieldTransfer<R>(t, e, b)
      .Counted<&R::m_bOn, &R::m_bManualFill, &R::m_byFitMode, &R::m_bySequinValue1, &R::m_bySequinValue2,
               &R::m_byAutoStitch, &R::m_nKeep, &R::m_nReverse, &R::m_dMin, &R::m_dRun, &R::m_dMax>()
      .Changed(schemesEdited)
      .Result();
}

int ApplyChanges(tagRhinestoneSchemeSet& t, const tagRhinestoneSchemeSet& e, const tagRhinestoneSchemeSet& b) {
  static_assert(HasBasesAndMembers<tagRhinestoneSchemeSet, 4>, "carry the new member in its ApplyChanges");
  using R = tagRhinestoneSchemeSet;
  const bool entriesEdited = !IsSameRhinestoneEntries(e.m_Entries, b.m_Entries);
  if (entriesEdited) CopyRhinestoneEntries(t.m_Entries, e.m_Entries);
  return FieldTransfer<R>(t, e, b)
      .Counted<&R::m_bOn, &R::m_byFitMode, &R::m_byRhinestoneValue>()
      .Changed(entriesEdited)
      .Result();
}

int ApplyChanges(tagMidlineParm& t, const tagMidlineParm& e, const tagMidlineParm& b) {
  static_assert(HasBasesAndMembers<tagMidlineParm, 5>, "carry the new member in its ApplyChanges");
  const bool edited = e.m_dWidth != b.m_dWidth || e.m_dOffsetRatio != b.m_dOffsetRatio ||
                      e.m_dCornerFactor != b.m_dCornerFactor || e.m_dTipAngle != b.m_dTipAngle ||
                      e.m_nUnderlayLine != b.m_nUnderlayLine;
  if (!edited) return 1;
  if (&t != &e) t = e;
  return 0;
}

int ApplyChanges(tagTextParm& t, const tagTextParm& e, const tagTextParm& b) {
  static_assert(HasBasesAndMembers<tagTextParm, 30 + 24>, "carry the new member in its ApplyChanges");
  using R = tagTextParm;
  const bool fontEdited = !SameTextNoCase(e.m_strFont, b.m_strFont);
  if (fontEdited) t.m_strFont = e.m_strFont;
  // A changed number of lines is an edit too: leaving the target's lines alone would drop it silently.
  const bool linesEdited = !SameInOrder(e.m_Lines, b.m_Lines, SameTextNoCase);
  if (linesEdited) CopyStringList(t.m_Lines, e.m_Lines);
  return FieldTransfer<R>(t, e, b)
      .Counted<&R::m_nSize, &R::m_byTextFlag1, &R::m_byStyleBits, &R::m_byFillKind, &R::m_bMatchEnds,
               &R::m_dCornerAngle, &R::m_dCornerFactor, &R::m_bSeparateSerifs, &R::m_bBreakAngle, &R::m_dBreakAngle,
               &R::m_bCreateOverlap, &R::m_dTJoint, &R::m_dOJoint, &R::m_dFillAngle, &R::m_dHeight,
               &R::m_dWidthPercent, &R::m_dItalicAngle, &R::m_byLayoutKind, &R::m_dLayout,
               &R::m_byBaselinePosition, &R::m_byLayoutDirection, &R::m_dLayoutExtra, &R::m_byAlignment,
               &R::m_dLetterSpacing, &R::m_dLineSpacing, &R::m_byLetterOrder, &R::m_byLineOrder,
               &R::m_byCentreOut, &R::m_byConnection>()
      .Changed(fontEdited || linesEdited)
      .Result();
}

}  // namespace kuv
