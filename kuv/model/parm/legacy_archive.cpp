// Archive forms of the three by-value parameter blocks that line objects held before design files carried a
// parameter set (below 1.95). Only reading is used, but each routine works in both directions.
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/archive_io.h"

namespace kuv {

using namespace archive_io;

namespace {

constexpr double kSetVersion = 1.95;  // streams from here on hold a parameter set instead

// Stitch types 17 and 18 joined the stored block in 2.52 and 2.54.
bool HasSimpleTowel(double v) { return From(v, 2.52); }
bool HasBoring(double v) { return From(v, 2.54); }

void StitchTypeRecord(tagStitchParamBlock& b, BYTE type, CArchive& ar, double& v) {
  switch (StitchType(type)) {
    case StitchType::Running: SerializeRunParm(&b.m_Run, ar, v); break;
    case StitchType::ManualSingle:
      if (Within(v, 8.0)) Io(ar, b.m_nManualValue);
      break;
    case StitchType::Satin: SerializeSatinParm(&b.m_Satin, ar, v); break;
    case StitchType::Tatami:
    case StitchType::CurveTatami: SerializeTatamiParm(&b.m_Tatami, ar); break;
    case StitchType::EStitch: SerializeEStitchParm(&b.m_EStitch, ar); break;
    case StitchType::Type6: SerializeLegacyType6Parm(&b.m_Type6, ar); break;
    case StitchType::Grid: SerializeGridParm(&b.m_Grid, ar, v); break;
    case StitchType::Type8: SerializeLegacyType8Parm(&b.m_Type8, ar); break;
    case StitchType::Type9: SerializeLegacyType9Parm(&b.m_Type9, ar); break;
    case StitchType::Motif: SerializeMotifParm(&b.m_Motif, ar, v); break;
    case StitchType::Texture: SerializeTextureParm(&b.m_Texture, ar, v); break;
    case StitchType::StraightLine: SerializeLineParm(&b.m_Line, ar); break;
    case StitchType::Outline: SerializeContourParm(&b.m_Contour, ar); break;
    case StitchType::Towel: SerializeTowelParm(&b.m_Towel, ar, v); break;
    case StitchType::Cross: SerializeCrossParm(&b.m_Cross, ar, v); break;
    case StitchType::OutlineScrew: SerializeScrewParm(&b.m_Screw, ar, v); break;
    case StitchType::SimpleTowel:
      if (HasSimpleTowel(v)) SerializeSimpleTowelParmAsStored(&b.m_SimpleTowel, ar, v);
      break;
    case StitchType::Boring:
      if (HasBoring(v)) SerializeChongKongParm(&b.m_ChongKong, ar, v);
      break;
    case StitchType::Zigzag: SerializeSatinParm(&b.m_Zigzag, ar, v); break;
    default: break;
  }
}

void SerializeEffectRecords(tagEffectParamBlock& b, BYTE& full, CArchive& ar, double& v) {
  SerializeAutoJumpParm(&b.m_AutoJump, ar, v, full);
  SerializeShortStitchParm(&b.m_ShortStitch, ar, v, full);
  SerializeCompensateParm(&b.m_Compensate, ar, v, full);
  SerializeUnderlayParm(&b.m_Underlay, ar, v, full);
  SerializeAngleEffectParm(&b.m_AngleEffect, ar, v, full);
  SerializeSawtoothParm(&b.m_Sawtooth, ar, v, full);
  SerializeDegradeParm(&b.m_Degrade, ar, v, full);
  SerializeTextureEffectParm(&b.m_TextureEffect, ar, v, full);
  SerializeSequinSchemeSet(&b.m_SequinSchemes, ar, v, full);
  SerializeRhinestoneSchemeSet(&b.m_RhinestoneSchemes, ar, v, full);
  SerializeLegacyPointEffect(&b, ar, v, full);
  SerializeLegacyGroupedEffect(&b.m_Extra, ar, v, full);
}

}  // namespace

void SerializeLegacyType6Parm(tagStitchType6Parm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byMode);
  IoArray(ar, p->m_dValues);
}

void SerializeLegacyType8Parm(tagStitchType8Parm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dValue1, p->m_dValue2, p->m_dValue3);
  IoFlag(ar, p->m_byValue);
  Io(ar, p->m_dValue4, p->m_dValue5);
}

void SerializeLegacyType9Parm(tagStitchType9Parm* p, CArchive& ar) {
  if (!p) return;
  Io(ar, p->m_byMode, p->m_dValue1, p->m_dValue2, p->m_nValue, p->m_dValue3, p->m_dValue4);
}

void SerializeLegacyPointEffect(tagEffectParamBlock* b, CArchive& ar, double& v, BYTE& full) {
  if (!b || SwitchEndsRecord(ar, b->m_bPointEffectOn, full)) return;
  Io(ar, b->m_byPointEffectType);
  SerializeSuDPointList(&b->m_PointEffectPoints, ar, v);
}

void SerializeLegacyGroupedEffect(tagEffectExtraParm* p, CArchive& ar, double&, BYTE& full) {
  if (!p || SwitchEndsRecord(ar, p->m_bOn, full)) return;
  Io(ar, p->m_byType, p->m_dValue1, p->m_byValue2, p->m_dValue3, p->m_dValue4);
  for (int i = 0; i < 3; ++i) Io(ar, p->m_byFirst[i], p->m_dFirst[i], p->m_bySecond[i], p->m_dSecond[i]);
}

// The stored head: the input style, the three marker stitch points, a point pair (slots 0 and 1, its midpoint in
// slot 2), two more points (slots 3 and 4), three counters and a flag. The complex flag travels in the value that
// follows the midline record.
void SerializeGroupParamBlock(CArchive& ar, tagGroupParamBlock* b, double& v, BYTE& full) {
  if (!b) return;
  Io(ar, b->m_byGeomKind);
  for (tagSTITCH_PT& marker : b->m_Markers) SerializeStitchPt(&marker, ar, v);
  SerializePointPair(&b->m_Points[0], &b->m_Points[1], &b->m_Points[2], ar, v);
  SerializeSuDPoint(&b->m_Points[3], ar, v);
  SerializeSuDPoint(&b->m_Points[4], ar, v);
  Io(ar, b->m_nCounts[0], b->m_nCounts[1], b->m_nCounts[2]);
  SerializeFlag(&b->m_byFlags[0], ar);
  SerializeSequinFormTable(&b->m_SequinForms, ar, v);

  if (full) {
    SerializeMidlineParm(&b->m_Midline, ar, v);
    IoIntAsByte(ar, b->m_nMidlineTail);
    SerializeInlayParm(&b->m_Inlay, ar);
    SerializeTextParm(&b->m_Text, ar, v);
    return;
  }
  switch (InputStyle(b->m_byGeomKind)) {
    case InputStyle::CentreLine: SerializeMidlineParm(&b->m_Midline, ar, v); break;
    case InputStyle::CompoundFill: IoIntAsByte(ar, b->m_nMidlineTail); break;
    case InputStyle::Inlay: SerializeInlayParm(&b->m_Inlay, ar); break;
    case InputStyle::Text: SerializeTextParm(&b->m_Text, ar, v); break;
    case InputStyle::Star:
      // Star lines of the oldest files kept one more value, which nothing uses any longer.
      if (ar.IsLoading() && v < kSetVersion) {
        double dropped = 0;
        ar >> dropped;
      }
      break;
    default: break;
  }
}

void SerializeStitchParamBlock(CArchive& ar, tagStitchParamBlock* b, double& v, BYTE& full) {
  if (!b) return;
  Io(ar, b->m_byStitchType);
  if (Within(v, 8.2)) {
    Io(ar, b->m_byExtFlag1, b->m_dExtA1, b->m_dExtA2, b->m_dExtA3);
    Io(ar, b->m_byExtFlag2, b->m_dExtB1, b->m_dExtB2, b->m_dExtB3);
  }
  if (full) {
    SerializeRunParm(&b->m_Run, ar, v);
    SerializeSatinParm(&b->m_Satin, ar, v);
    SerializeTatamiParm(&b->m_Tatami, ar);
    SerializeEStitchParm(&b->m_EStitch, ar);
    SerializeLegacyType6Parm(&b->m_Type6, ar);
    SerializeGridParm(&b->m_Grid, ar, v);
    SerializeLegacyType8Parm(&b->m_Type8, ar);
    SerializeLegacyType9Parm(&b->m_Type9, ar);
    SerializeMotifParm(&b->m_Motif, ar, v);
    SerializeTextureParm(&b->m_Texture, ar, v);
    SerializeLineParm(&b->m_Line, ar);
    SerializeContourParm(&b->m_Contour, ar);
    SerializeTowelParm(&b->m_Towel, ar, v);
    SerializeCrossParm(&b->m_Cross, ar, v);
    SerializeScrewParm(&b->m_Screw, ar, v);
    if (HasSimpleTowel(v)) SerializeSimpleTowelParmAsStored(&b->m_SimpleTowel, ar, v);
    if (HasBoring(v)) SerializeChongKongParm(&b->m_ChongKong, ar, v);
  } else {
    StitchTypeRecord(*b, b->m_byStitchType, ar, v);
  }
  SerializeOuterLineParm(&b->m_OuterLine, ar, v);
  SerializeInnerLineParm(&b->m_InnerLine, ar);
}

void SerializeEffectParamBlock(tagEffectParamBlock* b, BYTE& full, CArchive& ar, double& v) {
  if (!b) return;
  // The block only borrows its scheme entries: entries read into its empty lists go to the caller, whose conversion
  // into the object's set takes them over, or are freed here when the stream fails.
  const bool freshSchemes =
      ar.IsLoading() && b->m_SequinSchemes.m_Schemes.IsEmpty() && b->m_RhinestoneSchemes.m_Entries.IsEmpty();
  try {
    SerializeEffectRecords(*b, full, ar, v);
  } catch (...) {
    if (freshSchemes) {
      b->m_SequinSchemes.m_Schemes.DeleteAll();
      b->m_RhinestoneSchemes.m_Entries.DeleteAll();
    }
    throw;
  }
}

}  // namespace kuv
