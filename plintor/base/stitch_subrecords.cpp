#include "plintor/base/stitch_subrecords.h"

#include <algorithm>
#include <array>

#include "platform/io/archive.h"
#include "plintor/base/record_version.h"

namespace plintor {
namespace {

constexpr double kMinSpacing = 0.05;
constexpr double kMaxSpacing = 12.7;

constexpr tagDENSITY_STEP kDefaultRows[kDensityRowsMax] = {
    {0.1, 0.54}, {0.5, 0.52}, {1.0, 0.49}, {1.5, 0.48}, {2.0, 0.46}, {3.0, 0.43},
    {4.0, 0.40}, {5.0, 0.38}, {6.0, 0.36}, {7.0, 0.35}, {8.0, 0.34}, {9.0, 0.33}};

constexpr double kDefaultRailAmounts[10] = {-0.2, -0.33, -0.28, -0.24, -0.2, -0.23, -0.27, -0.33, -0.29, -0.25};

double ScaledSpacing(double spacing, double factor) { return std::clamp(spacing * factor, kMinSpacing, kMaxSpacing); }

void KeepRowCountInRange(tagDENSITY_PARA& para) {
  if (para.nRows < 0 || para.nRows > kDensityRowsMax) para.nRows = kDensityRowsMax;
}

void StoreSide(CArchive& ar, const tagRAIL_VAR_SIDE& side) {
  ar << INT(side.nKind) << INT(side.nCount);
  plat::wire::WriteBytes(ar, side.dAmount, UINT(sizeof side.dAmount));
}

void LoadSide(CArchive& ar, tagRAIL_VAR_SIDE& side) {
  ar >> side.nKind >> side.nCount;
  plat::wire::ReadBytes(ar, side.dAmount, UINT(sizeof side.dAmount));
}

}  // namespace

// ---- density -------------------------------------------------------------------------------------------------

tagDENSITY_PARA& InitDensityPara(tagDENSITY_PARA& para) {
  para.nDensityMode = 0;
  para.nPairMode = 1;
  para.bFineTune = 0;
  para.dFineTuneFactor = 0.15;
  para.dSpacing = 0.5;
  para.nRows = kDensityRowsMax;
  std::copy(std::begin(kDefaultRows), std::end(kDefaultRows), para.rows);
  para.nLaw = 0;
  para.dLawSpacing[0] = 2.0;
  para.dLawSpacing[1] = 0.4;
  return para;
}

void SerializeDensityPara(CArchive& ar, tagDENSITY_PARA& para) {
  if (ar.IsStoring()) {
    KeepRowCountInRange(para);
    ar << INT(0) << INT(para.nDensityMode) << INT(para.nPairMode) << INT(para.bFineTune) << para.dFineTuneFactor
       << para.dSpacing << INT(para.nRows);
    plat::wire::WriteBytes(ar, para.rows, UINT(para.nRows * sizeof(tagDENSITY_STEP)));
    ar << INT(para.nLaw) << para.dLawSpacing[0] << para.dLawSpacing[1];
    return;
  }
  ReadRecordVersion(ar, u"tagDENSITY_PARA");
  ar >> para.nDensityMode >> para.nPairMode >> para.bFineTune >> para.dFineTuneFactor >> para.dSpacing >> para.nRows;
  KeepRowCountInRange(para);
  plat::wire::ReadBytes(ar, para.rows, UINT(para.nRows * sizeof(tagDENSITY_STEP)));
  ar >> para.nLaw >> para.dLawSpacing[0] >> para.dLawSpacing[1];
}

void ScaleDensityPara(tagDENSITY_PARA& para, double factor) {
  switch (para.nDensityMode) {
    case 0:
      para.dSpacing = ScaledSpacing(para.dSpacing, factor);
      break;
    case 1: {
      const int rows = std::clamp(para.nRows, 0, kDensityRowsMax);
      for (int i = 0; i < rows; ++i) para.rows[i].dSpacing = ScaledSpacing(para.rows[i].dSpacing, factor);
      break;
    }
    case 2:
      para.dLawSpacing[0] = ScaledSpacing(para.dLawSpacing[0], factor);
      para.dLawSpacing[1] = ScaledSpacing(para.dLawSpacing[1], factor);
      break;
    default:
      break;
  }
}

// ---- split ---------------------------------------------------------------------------------------------------

tagSPLIT_PARA& InitSplitPara(tagSPLIT_PARA& para) {
  para.nKind = 0;
  para.nPieces = 2;
  std::fill(std::begin(para.nWeight), std::end(para.nWeight), 1);
  para.dEndLength1 = 3.0;
  para.dEndLength2 = 3.0;
  para.bThin1 = 0;
  para.bThin2 = 1;
  return para;
}

// The 40 raw bytes from the weights to the end-piece lengths, as the 32-bit image had them.
namespace {
constexpr std::size_t kSplitRawOffset = 8;
constexpr std::size_t kSplitRawSize = 40;
}  // namespace

void SerializeSplitPara(CArchive& ar, tagSPLIT_PARA& para) {
  if (ar.IsStoring()) {
    std::array<BYTE, plat::WireTraits<tagSPLIT_PARA>::size> image;
    plat::wire::Writer w(image);
    plat::WireTraits<tagSPLIT_PARA>::Write(w, para);
    ar << INT(2) << INT(para.nKind) << INT(para.nPieces);
    plat::wire::WriteBytes(ar, image.data() + kSplitRawOffset, UINT(kSplitRawSize));
    ar << para.dEndLength1 << para.dEndLength2 << INT(para.bThin1) << INT(para.bThin2);
    return;
  }
  const int version = ReadRecordVersion(ar, u"tagSPLIT_PARA", 2);
  ar >> para.nKind >> para.nPieces;
  std::array<BYTE, kSplitRawSize> raw;
  plat::wire::ReadBytes(ar, raw.data(), UINT(raw.size()));
  plat::wire::Reader r(raw);
  for (int32_t& weight : para.nWeight) r.Get(weight);
  r.Skip(4);  // filler
  r.Get(para.dEndLength1);
  r.Get(para.dEndLength2);
  // The lengths written again after the image are the ones kept.
  ar >> para.dEndLength1 >> para.dEndLength2;
  if (version >= 1) ar >> para.bThin1;
  if (version >= 2) ar >> para.bThin2;
}

// ---- rail variation ------------------------------------------------------------------------------------------

tagRAIL_VAR_PARA& InitRailVarPara(tagRAIL_VAR_PARA& para, bool forFill) {
  para.nSetting = forFill ? 0 : 1;
  para.nOption = 0;
  para.dValue1 = 0.4;
  para.dValue2 = 0.25;
  for (tagRAIL_VAR_SIDE* side : {&para.sideA, &para.sideB}) {
    side->nKind = 1;
    side->nCount = 2;
    std::copy(std::begin(kDefaultRailAmounts), std::end(kDefaultRailAmounts), side->dAmount);
  }
  return para;
}

void SerializeRailVarPara(CArchive& ar, tagRAIL_VAR_PARA& para) {
  if (ar.IsStoring()) {
    ar << INT(0) << INT(para.nSetting) << INT(para.nOption) << para.dValue1 << para.dValue2;
    StoreSide(ar, para.sideA);
    StoreSide(ar, para.sideB);
    return;
  }
  ReadRecordVersion(ar, u"tagRAIL_VAR_PARA");
  ar >> para.nSetting >> para.nOption >> para.dValue1 >> para.dValue2;
  LoadSide(ar, para.sideA);
  LoadSide(ar, para.sideB);
}

// ---- whole-image records -------------------------------------------------------------------------------------

tagUNDERLAY_PARA& InitUnderlayPara(tagUNDERLAY_PARA& para) {
  para = tagUNDERLAY_PARA{0, 0.2, 1.0, 3.0};
  return para;
}

void SerializeUnderlayPara(CArchive& ar, tagUNDERLAY_PARA& para) {
  SerializeVersionedImage(ar, u"tagUNDERLAY_PARA", para);
}

tagAUX_SWITCH_PARA& InitAuxSwitchPara(tagAUX_SWITCH_PARA& para) {
  para = tagAUX_SWITCH_PARA{0, 0.33};
  return para;
}

void SerializeAuxSwitchPara(CArchive& ar, tagAUX_SWITCH_PARA& para) {
  SerializeVersionedImage(ar, u"tagAUX_SWITCH_PARA", para);
}

tagSATIN_EXTRA_PARA& InitSatinExtraPara(tagSATIN_EXTRA_PARA& para) {
  para = tagSATIN_EXTRA_PARA{0, 0, 75.0, 0.5, 0, 45.0, 1, 8.0};
  return para;
}

void SerializeSatinExtraPara(CArchive& ar, tagSATIN_EXTRA_PARA& para) {
  SerializeVersionedImage(ar, u"tagSATIN_EXTRA_PARA", para);
}

tagMANUAL_STITCH_PARA& InitManualPara(tagMANUAL_STITCH_PARA& para) {
  para = tagMANUAL_STITCH_PARA{12.1, 0.5, 0};
  return para;
}

void SerializeManualPara(CArchive& ar, tagMANUAL_STITCH_PARA& para) {
  SerializeVersionedImage(ar, u"tagMANUAL_STITCH_PARA", para);
}

}  // namespace plintor
