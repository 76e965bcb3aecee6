// Archive forms of the effect records and the sequin and rhinestone scheme lists.
#include <memory>

#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"

namespace kuv {

using namespace archive_io;

namespace {

// The sawtooth sides: ten ratios, maximum, minimum and random factor, in that order.
double* SideValue(double (&ratios)[10], double& max, double& min, double& random, int i) {
  if (i < 10) return &ratios[i];
  return i == 10 ? &max : i == 11 ? &min : &random;
}

// Reads `count` entries into `list`, reusing the held entries in order, appending new ones and deleting what is
// left over.
template <class T, class ReadEntry>
void ReadOwnedList(OwnedPtrList<T>& list, INT count, ReadEntry read) {
  POSITION pos = list.GetHeadPosition();
  for (INT i = 0; i < count; ++i) {
    if (pos) {
      read(*list.GetNext(pos));
    } else {
      read(list.AppendNew());
    }
  }
  while (pos) {
    const POSITION at = pos;
    T* extra = list.GetNext(pos);
    list.RemoveAt(at);
    delete extra;
  }
}

}  // namespace

void SerializeAutoJumpParm(tagAutoJumpParm* p, CArchive& ar, double&, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  Io(ar, p->m_dMaxLength, p->m_dJumpLength, p->m_byDirection);
}

void SerializeShortStitchParm(tagShortStitchParm* p, CArchive& ar, double&, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  Io(ar, p->m_byType, p->m_dCriticalRatio, p->m_byMaxCount);
  IoArray(ar, p->m_dRatios);
}

void SerializeCompensateParm(tagCompensateParm* p, CArchive& ar, double&, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  Io(ar, p->m_byType, p->m_dValue);
}

void SerializeUnderlayParm(tagUnderlayParm* p, CArchive& ar, double& v, BYTE& full) {
  if (!p) return;
  // Streams below 2.86 always hold the whole record.
  BYTE wholeRecord = v < 2.86 ? BYTE(1) : full;
  if (SwitchEndsRecord(ar, p->m_bOn, wholeRecord)) return;
  if (From(v, 2.67)) IoFlag(ar, p->m_bJump);
  Io(ar, p->m_dMargin);
  IoFlag(ar, p->m_bContour);
  Io(ar, p->m_dContourLength, p->m_dMarginInset);
  if (From(v, 2.73)) {
    IoFlag(ar, p->m_bVariableRun);
    Io(ar, p->m_dMinStep, p->m_dArcHeight);
  }
  if (From(v, 2.97)) Io(ar, p->m_nStepOn, p->m_dStep);
  IoFlag(ar, p->m_bTatami);
  Io(ar, p->m_byChiselType, p->m_dTatamiSpacing, p->m_dTatamiLength, p->m_dOffsetAngle);
  IoFlag(ar, p->m_bSawtooth);
  Io(ar, p->m_bySawtoothType, p->m_dSawtoothSpacing, p->m_dSawtoothLength);
  if (From(v, 3.9)) Io(ar, p->m_nPriority);
  if (Within(v, 6.82, kUpperWide)) Io(ar, p->m_dRunStep);
  IoFlag(ar, p->m_bGrid);
  Io(ar, p->m_byGridPointType, p->m_dGridAngle, p->m_dGridSpacing);
  IoFlag(ar, p->m_bVertical);
  Io(ar, p->m_dVerticalLength, p->m_byVerticalCount);
}

void SerializeAngleEffectParm(tagAngleEffectParm* p, CArchive& ar, double& v, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  IoFlag(ar, p->m_bMiter);
  Io(ar, p->m_dMiterAngle, p->m_dMiterOverlap);
  IoFlag(ar, p->m_bCap);
  Io(ar, p->m_dCapAngle, p->m_dCapOverlap, p->m_dMaxLength);
  if (From(v, 2.73)) IoFlag(ar, p->m_bNewCorner);
}

void SerializeSawtoothParm(tagSawtoothParm* p, CArchive& ar, double& v, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  Io(ar, p->m_byType, p->m_byLevel, p->m_dRange);
  if (!From(v, 4.0)) return;
  Io(ar, p->m_nNewSawtooth, p->m_byMethod);
  Io(ar, p->m_bySide1State, p->m_bySide1Method, p->m_bySide1Type, p->m_bySide1Count, p->m_dSide1Threshold);
  Io(ar, p->m_bySide2Type, p->m_bySide2Count);
  for (int i = 0; i < 13; ++i) {
    Io(ar, *SideValue(p->m_dSide1Ratios, p->m_dSide1Max, p->m_dSide1Min, p->m_dSide1Random, i));
    Io(ar, *SideValue(p->m_dSide2Ratios, p->m_dSide2Max, p->m_dSide2Min, p->m_dSide2Random, i));
  }
  if (Within(v, 7.0, kUpperWide)) Io(ar, p->m_nInterval1, p->m_nInterval2);
}

void SerializeDegradeParm(tagDegradeParm* p, CArchive& ar, double&, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  Io(ar, p->m_byType, p->m_dMaxSpacing, p->m_dMinSpacing);
}

void SerializeTextureEffectParm(tagTextureEffectParm* p, CArchive& ar, double& v, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  Io(ar, p->m_byType);
  SerializeSuDPointList(&p->m_Points, ar, v);
  SerializeGroupIndexList(&p->m_Groups, ar, v);
  Io(ar, p->m_dSizeX, p->m_dSizeY, p->m_dRotation, p->m_dInset, p->m_dColumnSpacing, p->m_dColumnOffset);
  Io(ar, p->m_dRowSpacing, p->m_dRowOffset);
}

void SerializeSequinScheme(tagSEQUIN_SCHEME* s, CArchive& ar, double& v) {
  if (!s) return;
  Io(ar, s->iType, s->byThreadDir, s->byThreadRepeat, s->dThreadExtend, s->dSpacing, s->dOutAngle, s->dFlyAngle);
  tagNamedValueList& thread = s->thread;
  Io(ar, thread.iId, thread.strName);
  IoIntAsByte(ar, thread.iValue);
  if (ar.IsStoring()) {
    ar << INT(thread.lstValues.GetCount());
    for (double d : thread.lstValues) ar << d;
  } else {
    INT count = 0;
    ar >> count;
    thread.lstValues.RemoveAll();
    for (INT i = 0; i < count; ++i) {
      double d = 0;
      ar >> d;
      thread.lstValues.AddTail(d);
    }
  }
  if (!From(v, 3.5)) return;
  BYTE hasForm = s->pCustomForm ? 1 : 0;
  Io(ar, hasForm);
  if (hasForm != 1) return;
  Io(ar, s->bCustom);
  if (!s->pCustomForm) s->pCustomForm = std::make_unique<tagSequinForm>();
  SerializeSequinForm(s->pCustomForm.get(), ar, v);
}

void SerializeSequinSchemeList(SequinSchemeList* list, CArchive& ar, double& v) {
  if (!list) return;
  if (ar.IsStoring()) {
    ar << INT(list->GetCount());
    for (tagSEQUIN_SCHEME* s : *list) SerializeSequinScheme(s, ar, v);
    return;
  }
  INT count = 0;
  ar >> count;
  ReadOwnedList(*list, count, [&](tagSEQUIN_SCHEME& s) { SerializeSequinScheme(&s, ar, v); });
}

void SerializeSequinSchemeSet(tagSequinSchemeSet* p, CArchive& ar, double& v, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  IoFlag(ar, p->m_bManualFill);
  Io(ar, p->m_byFitMode);
  if (From(v, 2.842)) Io(ar, p->m_bySequinValue1);
  if (Within(v, 6.9, kUpperWide)) Io(ar, p->m_byAutoStitch);
  if (Within(v, 8.38)) Io(ar, p->m_nKeep);
  if (Within(v, 8.65)) Io(ar, p->m_nReverse);
  Io(ar, p->m_dMin, p->m_dRun, p->m_dMax);
  SerializeSequinSchemeList(&p->m_Schemes, ar, v);
}

void SerializeRhinestoneSchemeList(RhinestoneSchemeList* list, CArchive& ar, double&) {
  if (!list) return;
  if (ar.IsStoring()) {
    ar << INT(list->GetCount());
    for (tagRHINESTONE_SCHEME* e : *list) ar << e->iType << e->dSpacing;
    return;
  }
  INT count = 0;
  ar >> count;
  ReadOwnedList(*list, count, [&](tagRHINESTONE_SCHEME& e) { ar >> e.iType >> e.dSpacing; });
}

void SerializeRhinestoneSchemeSet(tagRhinestoneSchemeSet* p, CArchive& ar, double& v, BYTE& full) {
  if (!p || v <= 1.45 || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  Io(ar, p->m_byFitMode);
  if (From(v, 2.842)) Io(ar, p->m_byRhinestoneValue);
  SerializeRhinestoneSchemeList(&p->m_Entries, ar, v);
}

}  // namespace kuv
