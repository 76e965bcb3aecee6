// Archive of a whole parameter set: the head, then the records of its input style in guarded form (a presence
// byte) from each record's threshold version and in plain form below it.
#include <memory>

#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"

namespace kuv {

using namespace archive_io;

namespace {

// One record routine per record type, so that the slot helpers below can stay generic.
void ArchiveRecord(tagMidlineParm* p, CArchive& ar, double& v, BYTE&) { SerializeMidlineParm(p, ar, v); }
void ArchiveRecord(BYTE* p, CArchive& ar, double&, BYTE&) { Io(ar, *p); }
void ArchiveRecord(tagInlayParm* p, CArchive& ar, double&, BYTE&) { SerializeInlayParm(p, ar); }
void ArchiveRecord(tagTextParm* p, CArchive& ar, double& v, BYTE&) { SerializeTextParm(p, ar, v); }
void ArchiveRecord(tagRunParm* p, CArchive& ar, double& v, BYTE&) { SerializeRunParm(p, ar, v); }
void ArchiveRecord(tagSatinParm* p, CArchive& ar, double& v, BYTE&) { SerializeSatinParm(p, ar, v); }
void ArchiveRecord(tagTatamiParm* p, CArchive& ar, double&, BYTE&) { SerializeTatamiParm(p, ar); }
void ArchiveRecord(tagEStitchParm* p, CArchive& ar, double&, BYTE&) { SerializeEStitchParm(p, ar); }
void ArchiveRecord(tagContourParm* p, CArchive& ar, double&, BYTE&) { SerializeContourParm(p, ar); }
void ArchiveRecord(tagMotifParm* p, CArchive& ar, double& v, BYTE&) { SerializeMotifParm(p, ar, v); }
void ArchiveRecord(tagTextureParm* p, CArchive& ar, double& v, BYTE&) { SerializeTextureParm(p, ar, v); }
void ArchiveRecord(tagGridParm* p, CArchive& ar, double& v, BYTE&) { SerializeGridParm(p, ar, v); }
void ArchiveRecord(tagLineParm* p, CArchive& ar, double&, BYTE&) { SerializeLineParm(p, ar); }
void ArchiveRecord(tagTowelParm* p, CArchive& ar, double& v, BYTE&) { SerializeTowelParm(p, ar, v); }
void ArchiveRecord(tagChongKongParm* p, CArchive& ar, double& v, BYTE&) { SerializeChongKongParm(p, ar, v); }
void ArchiveRecord(tagCrossParm* p, CArchive& ar, double& v, BYTE&) { SerializeCrossParm(p, ar, v); }
void ArchiveRecord(tagScrewParm* p, CArchive& ar, double& v, BYTE&) { SerializeScrewParm(p, ar, v); }
void ArchiveRecord(tagAutoJumpParm* p, CArchive& ar, double& v, BYTE& f) { SerializeAutoJumpParm(p, ar, v, f); }
void ArchiveRecord(tagShortStitchParm* p, CArchive& ar, double& v, BYTE& f) {
  SerializeShortStitchParm(p, ar, v, f);
}
void ArchiveRecord(tagCompensateParm* p, CArchive& ar, double& v, BYTE& f) { SerializeCompensateParm(p, ar, v, f); }
void ArchiveRecord(tagUnderlayParm* p, CArchive& ar, double& v, BYTE& f) { SerializeUnderlayParm(p, ar, v, f); }
void ArchiveRecord(tagAngleEffectParm* p, CArchive& ar, double& v, BYTE& f) {
  SerializeAngleEffectParm(p, ar, v, f);
}
void ArchiveRecord(tagSawtoothParm* p, CArchive& ar, double& v, BYTE& f) { SerializeSawtoothParm(p, ar, v, f); }
void ArchiveRecord(tagDegradeParm* p, CArchive& ar, double& v, BYTE& f) { SerializeDegradeParm(p, ar, v, f); }
void ArchiveRecord(tagTextureEffectParm* p, CArchive& ar, double& v, BYTE& f) {
  SerializeTextureEffectParm(p, ar, v, f);
}
void ArchiveRecord(tagSequinSchemeSet* p, CArchive& ar, double& v, BYTE& f) { SerializeSequinSchemeSet(p, ar, v, f); }
void ArchiveRecord(tagRhinestoneSchemeSet* p, CArchive& ar, double& v, BYTE& f) {
  SerializeRhinestoneSchemeSet(p, ar, v, f);
}

void ArchiveRecord(tagSimpleTowelParm* p, CArchive& ar, double& v, BYTE&) {
  SerializeSimpleTowelParmAsStored(p, ar, v);
}

// Archives one set with the version and full-form byte of the call.
class SetArchiver {
 public:
  SetArchiver(CArchive& ar, tagStitchParmSet& set, double& v, BYTE& full) : ar_(ar), set_(set), v_(v), full_(full) {}

  // Presence byte, then the record: reading 0 destroys the held record, anything else creates a missing one.
  template <class T>
  void Guarded(std::unique_ptr<T>& slot) {
    BYTE present = slot ? 1 : 0;
    Io(ar_, present);
    if (ar_.IsLoading()) {
      if (present == 0)
        slot.reset();
      else
        EnsureRecord(slot);
    }
    if (slot) ArchiveRecord(slot.get(), ar_, v_, full_);
  }
  // No presence byte: a missing record is created in both directions.
  template <class T>
  void Plain(std::unique_ptr<T>& slot) {
    ArchiveRecord(&EnsureRecord(slot), ar_, v_, full_);
  }
  template <class T>
  void Slot(std::unique_ptr<T>& slot, double threshold) {
    if (From(v_, threshold))
      Guarded(slot);
    else
      Plain(slot);
  }
  template <class T>
  void WhenSet(std::unique_ptr<T>& slot) {
    if (slot) ArchiveRecord(slot.get(), ar_, v_, full_);
  }
  template <class T>
  void Selected(BYTE code, std::unique_ptr<T>& slot, double threshold) {
    if (set_.m_byStitchType == code) Slot(slot, threshold);
  }
  // The curve tatami record: guarded only for styles 5 to 7 from 7.3 below 50.0, absent from 6.1 to 7.3.
  void CurveTatami() {
    if (v_ < 6.1) {
      Plain(set_.m_pCurveTatami);
      return;
    }
    const BYTE style = set_.m_byInputStyle;
    if (style >= 5 && style <= 7 && Within(v_, 7.3, kUpperWide)) Guarded(set_.m_pCurveTatami);
  }

  void Head() {
    Io(ar_, set_.m_byInputStyle, set_.m_nObjAttr1, set_.m_nObjAttr2, set_.m_nObjAttr3, set_.m_byStitchType);
    if (Within(v_, 8.0)) Io(ar_, set_.m_nManualValue);
    if (Within(v_, 8.2)) {
      Io(ar_, set_.m_byExtFlag1, set_.m_dExtA1, set_.m_dExtA2, set_.m_dExtA3);
      Io(ar_, set_.m_byExtFlag2, set_.m_dExtB1, set_.m_dExtB2, set_.m_dExtB3);
      if (Within(v_, 8.6)) Io(ar_, set_.m_nExtValue);
    }
  }
  void Connections() {
    SerializeInnerLineParm(&set_.m_InnerLine, ar_);
    SerializeOuterLineParm(&set_.m_OuterLine, ar_, v_);
  }
  void CommonStart() {
    Connections();
    Slot(set_.m_pAutoJump, 6.0);
  }
  void Schemes() {
    Slot(set_.m_pSequinSchemes, 6.0);
    Slot(set_.m_pRhinestoneSchemes, 6.0);
  }

  void Manual() {
    CommonStart();
    Schemes();
  }

  void Adjust() {
    auto& s = set_;
    if (full_) {
      Slot(s.m_pRun, 6.0);
      Slot(s.m_pMotif, 6.0);
      Slot(s.m_pCross, 6.0);
    } else {
      Selected(1, s.m_pRun, 6.0);
      Selected(10, s.m_pMotif, 6.0);
      Selected(15, s.m_pCross, 6.0);
    }
    Connections();
    if (From(v_, 6.0)) {
      Guarded(s.m_pRun);
      Guarded(s.m_pMotif);
      Guarded(s.m_pCross);
      if (!From(v_, 6.5)) return;
    }
    Plain(s.m_pAutoJump);
    Plain(s.m_pSequinSchemes);
    Plain(s.m_pRhinestoneSchemes);
  }

  // Midline, Opposite and Twain share their stitch types; Midline switches the whole group at 6.1.
  void ColumnStyle(bool midline, BYTE withTail) {
    auto& s = set_;
    if (midline) Plain(s.m_pMidline);
    if (From(v_, 2.77)) {
      if (midline && v_ < 6.1)
        WhenSet(s.m_pZigzag);
      else
        Slot(s.m_pZigzag, 6.1);
    }
    if (full_) {
      Slot(s.m_pRun, midline ? 6.1 : 6.0);
      Slot(s.m_pSatin, 6.1);
      Slot(s.m_pTatami, 6.1);
      Slot(s.m_pEStitch, 6.1);
      Slot(s.m_pContour, 6.1);
      Slot(s.m_pTexture, 6.1);
      Slot(s.m_pLine, 6.1);
      if (midline && !withTail) return;
    } else {
      Selected(1, s.m_pRun, 6.0);
      Selected(3, s.m_pSatin, 6.1);
      Selected(4, s.m_pTatami, 6.1);
      Selected(5, s.m_pEStitch, 6.1);
      Selected(11, s.m_pTexture, 6.1);
      Selected(12, s.m_pLine, 6.1);
      Selected(13, s.m_pContour, 6.1);
      if (!midline && s.m_byStitchType == 20) CurveTatami();
    }
    CommonStart();
    Slot(s.m_pShortStitch, 6.2);
    Slot(s.m_pCompensate, 6.2);
    Slot(s.m_pUnderlay, 6.2);
    if (midline) Slot(s.m_pAngleEffect, 6.2);
    Slot(s.m_pSawtooth, 6.2);
    Slot(s.m_pDegrade, 6.2);
    Slot(s.m_pTextureEffect, 6.2);
    Schemes();
  }

  // Complex and Race.
  void AreaStyle(bool complex) {
    auto& s = set_;
    if (complex) Slot(s.m_pComplexFlag, 6.1);
    if (full_) {
      Slot(s.m_pRun, 6.0);
      Slot(s.m_pSatin, 6.1);
      Slot(s.m_pTatami, 6.1);
      Slot(s.m_pEStitch, 6.1);
      Slot(s.m_pMotif, 6.0);
      Slot(s.m_pTexture, 6.1);
      Slot(s.m_pGrid, 6.1);
      Slot(s.m_pTowel, 6.1);
      if (complex) {
        Slot(s.m_pScrew, 6.1);
        if (From(v_, 2.52)) Slot(s.m_pSimpleTowel, 6.1);
        if (From(v_, 2.54)) Slot(s.m_pChongKong, 6.1);
      }
    } else {
      Selected(1, s.m_pRun, 6.0);
      Selected(10, s.m_pMotif, 6.0);
      Selected(3, s.m_pSatin, 6.1);
      Selected(4, s.m_pTatami, 6.1);
      Selected(5, s.m_pEStitch, 6.1);
      Selected(7, s.m_pGrid, 6.1);
      Selected(11, s.m_pTexture, 6.1);
      Selected(14, s.m_pTowel, 6.1);
      Selected(16, s.m_pScrew, 6.1);
      if (complex) {
        if (From(v_, 2.52)) Selected(17, s.m_pSimpleTowel, 6.1);
        if (From(v_, 2.54)) Selected(18, s.m_pChongKong, 6.1);
        if (s.m_byStitchType == 20) CurveTatami();
      }
    }
    CommonStart();
    Slot(s.m_pCompensate, 6.2);
    Slot(s.m_pUnderlay, 6.2);
    Slot(s.m_pSawtooth, 6.2);
    Slot(s.m_pDegrade, 6.2);
    Schemes();
  }

  void Inlay() {
    auto& s = set_;
    WhenSet(s.m_pInlay);
    const bool guarded = From(v_, 6.1);
    auto record = [&](BYTE code, auto& slot) {
      if (!full_ && s.m_byStitchType != code) return;
      if (guarded)
        Guarded(slot);
      else
        WhenSet(slot);
    };
    record(3, s.m_pSatin);
    record(5, s.m_pEStitch);
    CommonStart();
  }

  // Unite and Text.
  void UniteStyle(bool text) {
    auto& s = set_;
    if (text) Slot(s.m_pText, 6.2);
    if (full_) {
      Slot(s.m_pRun, 6.0);
      Slot(s.m_pSatin, 6.1);
      Slot(s.m_pTatami, 6.1);
      Slot(s.m_pEStitch, 6.1);
      Slot(s.m_pTexture, 6.1);
      Slot(s.m_pLine, 6.1);
      Slot(s.m_pScrew, 6.1);
    } else {
      Selected(1, s.m_pRun, 6.0);
      Selected(3, s.m_pSatin, 6.1);
      Selected(4, s.m_pTatami, 6.1);
      Selected(5, s.m_pEStitch, 6.1);
      Selected(11, s.m_pTexture, 6.1);
      Selected(12, s.m_pLine, 6.1);
      Selected(16, s.m_pScrew, 6.1);
    }
    CommonStart();
    Slot(s.m_pShortStitch, 6.2);
    Slot(s.m_pCompensate, 6.2);
    Slot(s.m_pSawtooth, 6.2);
  }

  void Body(BYTE withTail) {
    switch (set_.m_byInputStyle) {
      case 2: Manual(); break;
      case 3: Adjust(); break;
      case 4: ColumnStyle(true, withTail); break;
      case 5:
      case 6: ColumnStyle(false, withTail); break;
      case 7: AreaStyle(true); break;
      case 8: AreaStyle(false); break;
      case 9:
        Slot(set_.m_pSatin, 6.1);
        CommonStart();
        break;
      case 10:
        Slot(set_.m_pRun, 6.0);
        CommonStart();
        break;
      case 11: Inlay(); break;
      case 12: CommonStart(); break;
      case 13: UniteStyle(false); break;
      case 14: UniteStyle(true); break;
      default: break;  // in-link, out-link and unknown styles end with the head
    }
  }

 private:
  CArchive& ar_;
  tagStitchParmSet& set_;
  double& v_;
  BYTE& full_;
};

}  // namespace

void SerializeStitchParmSet(CArchive& ar, tagStitchParmSet* set, double& version, BYTE& full, BYTE keepStyle,
                            BYTE withTail) {
  if (!set) return;
  SetArchiver archiver(ar, *set, version, full);
  if (keepStyle && ar.IsLoading()) {
    const BYTE style = set->m_byInputStyle, stitchType = set->m_byStitchType;
    const INT attr1 = set->m_nObjAttr1, attr2 = set->m_nObjAttr2, attr3 = set->m_nObjAttr3;
    archiver.Head();
    if (set->m_byInputStyle != style) {
      set->m_byInputStyle = style;
      set->m_nObjAttr1 = attr1;
      set->m_nObjAttr2 = attr2;
      set->m_nObjAttr3 = attr3;
      set->m_byStitchType = stitchType;
      return;
    }
  } else {
    archiver.Head();
  }
  archiver.Body(withTail);
}

void SerializeStitchParmDefaultTable(tagStitchParmDefaultTable* table, double& version, CArchive& ar) {
  if (!table) return;
  SerializeSequinFormTable(&table->m_SequinForms, ar, version);
  Io(ar, table->m_nTableValue1, table->m_nTableValue2, table->m_nTableValue3);
  for (int style = 0; style < kInputStyleCount; ++style) {
    BYTE full = style >= 2 ? 1 : 0;
    SerializeStitchParmSet(ar, &table->m_Sets[style], version, full, 0, 0);
  }
}

}  // namespace kuv
