// Archive forms of the stitch-type, input-style and connection records.
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"

namespace kuv {

using namespace archive_io;

namespace {

// A field present only in some versions: read streams that lack it give it `fallback`.
template <class T, class D>
void IoOrDefault(CArchive& ar, bool present, T& field, D fallback) {
  if (present)
    Io(ar, field);
  else if (ar.IsLoading())
    field = T(fallback);
}

}  // namespace

void SerializeMidlineParm(tagMidlineParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_dWidth, p->m_dOffsetRatio, p->m_dCornerFactor, p->m_dTipAngle);
  if (From(v, 2.72)) Io(ar, p->m_nUnderlayLine);
}

void SerializeInlayParm(tagInlayParm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byPlacementMode, p->m_dPlacementLength, p->m_dPlacementOffset, p->m_byPlacementFrameOut);
  Io(ar, p->m_byTackStitch, p->m_dTackRunLength, p->m_dTackRunOffset, p->m_dTackESpacing, p->m_byTackERunCount);
  Io(ar, p->m_dTackEWidth, p->m_dTackEInner, p->m_dTackEOuter, p->m_dTackZigzagSpacing, p->m_byTackZigzagCount);
  Io(ar, p->m_dTackZigzagWidth, p->m_dTackZigzagInner, p->m_dTackZigzagOuter, p->m_byTackFrameOut);
  Io(ar, p->m_dCoverWidth, p->m_dCoverInward, p->m_dCoverOutward, p->m_dFrameOutX, p->m_dFrameOutY);
}

void SerializeTextParm(tagTextParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_strFont);
  if (From(v, 6.3)) Io(ar, p->m_nSize);
  if (ar.IsLoading() && p->m_nSize < 2) p->m_nSize = 12;
  if (ar.IsStoring()) {
    ar << INT(p->m_Lines.GetCount());
    for (const CString& line : p->m_Lines) ar << line;
  } else {
    INT count = 0;
    ar >> count;
    p->m_Lines.RemoveAll();
    for (INT i = 0; i < count; ++i) {
      CString line;
      ar >> line;
      p->m_Lines.AddTail(line);
    }
  }
  IoFlag(ar, p->m_byTextFlag1);
  Io(ar, p->m_byStyleBits, p->m_byFillKind);
  IoFlag(ar, p->m_bMatchEnds);
  Io(ar, p->m_dCornerAngle, p->m_dCornerFactor);
  IoFlag(ar, p->m_bSeparateSerifs);
  IoFlag(ar, p->m_bBreakAngle);
  Io(ar, p->m_dBreakAngle);
  IoFlag(ar, p->m_bCreateOverlap);
  Io(ar, p->m_dTJoint, p->m_dOJoint, p->m_dFillAngle, p->m_dHeight, p->m_dWidthPercent, p->m_dItalicAngle);
  Io(ar, p->m_byLayoutKind);
  IoArray(ar, p->m_dLayout);
  Io(ar, p->m_byBaselinePosition, p->m_byLayoutDirection, p->m_dLayoutExtra, p->m_byAlignment);
  Io(ar, p->m_dLetterSpacing, p->m_dLineSpacing);
  Io(ar, p->m_byLetterOrder, p->m_byLineOrder, p->m_byCentreOut, p->m_byConnection);
}

void SerializeOuterLineParm(tagOuterLineParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byStyle, p->m_dRunLength, p->m_dJumpLength);
  if (From(v, 2.71)) Io(ar, p->m_nOuterValue);
  Io(ar, p->m_byTrimMode, p->m_dTrimLength, p->m_byStartLockMode, p->m_dStartLockLength);
  IoFlag(ar, p->m_bStartLockStraight);
  Io(ar, p->m_byEndLockMode, p->m_dEndLockLength);
  IoFlag(ar, p->m_bEndLockStraight);
  IoOrDefault(ar, Within(v, 8.4), p->m_nFilterShort, 1);
  IoOrDefault(ar, Within(v, 8.4), p->m_nHorizontal, 0);
}

void SerializeInnerLineParm(tagInnerLineParm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byStyle, p->m_dRunLength, p->m_dJumpLength, p->m_byTrimMode, p->m_dTrimLength);
  Io(ar, p->m_byStartLockMode, p->m_dStartLockLength);
  IoFlag(ar, p->m_bStartLockStraight);
  Io(ar, p->m_byEndLockMode, p->m_dEndLockLength);
  IoFlag(ar, p->m_bEndLockStraight);
}

void SerializeRunParm(tagRunParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dLength);
  IoFlag(ar, p->m_bVariableLength);
  Io(ar, p->m_dMinStep, p->m_dChordHeight, p->m_byRepeatType, p->m_byIntervalRepeat, p->m_byBackForthCount);
  Io(ar, p->m_dBackForthSwing, p->m_dBackForthSpacing);
  if (Within(v, 8.87)) Io(ar, p->m_byRunValue2);
  IoOrDefault(ar, From(v, 6.6), p->m_nFixedStitch, 0);
  IoOrDefault(ar, From(v, 6.6), p->m_byRunValue1, 2);
}

void SerializeSatinParm(tagSatinParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_bAutoSpacing, p->m_dSpacing, p->m_dValue2);
  for (int i = 0; i < 11; ++i) Io(ar, p->m_dWidths[i], p->m_dWidthSpacings[i]);
  IoArray(ar, p->m_dTipValues);
  Io(ar, p->m_byIntervalCount, p->m_byRepeatCount, p->m_byTipType, p->m_byOverlapExit);
  if (From(v, 2.7)) IoFlag(ar, p->m_bEquidistant);
  if (From(v, 2.78)) Io(ar, p->m_nCentreUnderlay);
  IoFlag(ar, p->m_bAutoSplit);
  Io(ar, p->m_dSplitLength, p->m_dRandom);
  IoOrDefault(ar, Within(v, 8.35), p->m_nNewSatin, 0);
  IoOrDefault(ar, Within(v, 8.67), p->m_nInsertStitch, 0);
}

void SerializeTatamiParm(tagTatamiParm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byOffsetType, p->m_dSpacing, p->m_dLength, p->m_dMinSpacing, p->m_byTipType);
  Io(ar, p->m_dTatamiValue, p->m_dOffsetA, p->m_dOffsetB, p->m_dSplitAngle, p->m_byOffsetCount);
  IoArray(ar, p->m_dOffsets);
  Io(ar, p->m_dRandom);
}

void SerializeGridParm(tagGridParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byPointType, p->m_dSpacing, p->m_dLength);
  IoFlag(ar, p->m_bSecondLayer);
  Io(ar, p->m_dSecondAngle);
  if (From(v, 2.75)) Io(ar, p->m_nFullRun);
}

void SerializeEStitchParm(tagEStitchParm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dSpacing, p->m_byRunCount);
  IoFlag(ar, p->m_byEValue);
}

void SerializeMotifParm(tagMotifParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byMode);
  if (v > 2.05) Io(ar, p->m_strName);
  SerializeSuDPointList(&p->m_Points, ar, v);
  SerializeGroupIndexList(&p->m_Groups, ar, v);
  Io(ar, p->m_dSizeX, p->m_dSizeY, p->m_dMotifValue, p->m_dColumnSpacing, p->m_dColumnOffset, p->m_dRowSpacing);
  Io(ar, p->m_dRowOffset, p->m_byFireworks, p->m_byDensity, p->m_dGradientRatio);
}

void SerializeTextureParm(tagTextureParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byType);
  SerializeSuDPointList(&p->m_Points, ar, v);
  SerializeGroupIndexList(&p->m_Groups, ar, v);
  Io(ar, p->m_dSizeX, p->m_dSizeY, p->m_dColumnSpacing, p->m_dColumnOffset, p->m_dRowSpacing, p->m_dRowOffset);
  Io(ar, p->m_dStitchSpacing, p->m_dStitchLength, p->m_dMinStep, p->m_dOffset, p->m_dRandom);
}

void SerializeLineParm(tagLineParm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dSpacing, p->m_dEdgeLength);
}

void SerializeContourParm(tagContourParm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dSpacing, p->m_dLength, p->m_dOffsetFactor, p->m_dRandomFactor, p->m_byTipType);
  IoFlag(ar, p->m_bChordHeight);
  Io(ar, p->m_dChordLength, p->m_dChordHeight);
}

void SerializeTowelParm(tagTowelParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dSpacing, p->m_dStitchLength, p->m_dTowelLength);
  IoOrDefault(ar, Within(v, 7.9, kUpperWide), p->m_nNewTowel, 0);
  IoOrDefault(ar, Within(v, 8.7, kUpperWide), p->m_nNewAction, 0);
  if (Within(v, 8.1)) Io(ar, p->m_dRowInterval, p->m_dColumnInterval, p->m_dAngle);
  IoOrDefault(ar, Within(v, 8.3), p->m_dLinkStep, 2.0);
}

void SerializeSimpleTowelParm(tagSimpleTowelParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dSpacing, p->m_dOffset, p->m_dTowelLength, p->m_bSequin);
  IoOrDefault(ar, Within(v, 8.36), p->m_bNewAction, 0);
  IoOrDefault(ar, Within(v, 8.37), p->m_dLinkStep, 2.0);
  IoOrDefault(ar, Within(v, 8.41), p->m_bNewSimpleTowel, 0);
}

void SerializeSimpleTowelParmAsStored(tagSimpleTowelParm* p, CArchive& ar, double& v) {
  if (!p) return;
  if (v != 2.52) {
    SerializeSimpleTowelParm(p, ar, v);
    return;
  }
  tagTowelParm towel;
  towel.m_byMode = p->m_byMode;
  towel.m_dSpacing = p->m_dSpacing;
  towel.m_dStitchLength = p->m_dTowelLength;
  SerializeTowelParm(&towel, ar, v);
  p->m_byMode = towel.m_byMode;
  p->m_dSpacing = towel.m_dSpacing;
  p->m_dTowelLength = towel.m_dStitchLength;
}

void SerializeChongKongParm(tagChongKongParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dColumnSpacing, p->m_dAngle, p->m_dRowSpacing);
  if (From(v, 3.4)) Io(ar, p->m_byFillMode);
  if (Within(v, 6.8, kUpperWide)) Io(ar, p->m_nBorderStitch, p->m_dStep);
  if (Within(v, 7.8, kUpperWide)) Io(ar, p->m_nSameColumn, p->m_nSameRow);
}

void SerializeCrossParm(tagCrossParm* p, CArchive& ar, double& v) {
  if (!p) return;
  Io(ar, p->m_byMode);
  if (From(v, 2.85)) Io(ar, p->m_strName);
  SerializeSuDPointList(&p->m_Points, ar, v);
  Io(ar, p->m_dSizeX, p->m_dSizeY);
}

void SerializeScrewParm(tagScrewParm* p, CArchive& ar, double& v) {
  if (!p || v < 2.3) return;
  Io(ar, p->m_byMode, p->m_dRunStep, p->m_dScrewSpacing, p->m_dScrewWidth, p->m_dScrewHeight, p->m_dScrewOverlap);
}

}  // namespace kuv
