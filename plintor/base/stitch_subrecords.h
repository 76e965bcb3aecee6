// The reusable sub-records of a stitch object's parameter block: density, split, rail variation, underlay and
// three small blocks. Each has its defaults and an archive form with a version word of its own; an unknown version
// stops the load (ReadRecordVersion) and keeps the record as it was. Lengths are in millimetres.
#pragma once

#include <cstdint>

#include "platform/io/wire.h"
#include "plintor/base/density_step.h"

class CArchive;

namespace plintor {

inline constexpr int kDensityRowsMax = 12;

// Stitch spacing: one spacing (mode 0), a table by column width (mode 1) or a density law (mode 2).
struct tagDENSITY_PARA {
  int32_t nDensityMode = 0;
  int32_t nPairMode = 0;  // 1 point spacing, 2 line spacing
  int32_t bFineTune = 0;  // the kernel's carry check
  double dFineTuneFactor = 0.0;  // the kernel's carry tolerance
  double dSpacing = 0.0;  // mode 0
  int32_t nRows = 0;  // 0..12
  tagDENSITY_STEP rows[kDensityRowsMax] = {};  // mode 1, sorted by width
  int32_t nLaw = 0;  // mode 2, 0..9
  double dLawSpacing[2] = {};  // mode 2

  bool operator==(const tagDENSITY_PARA&) const = default;
};

// Split of long column stitches into pieces.
struct tagSPLIT_PARA {
  int32_t nKind = 0;
  int32_t nPieces = 0;
  int32_t nWeight[5] = {};
  double dEndLength1 = 0.0;
  double dEndLength2 = 0.0;
  int32_t bThin1 = 0;
  int32_t bThin2 = 0;

  bool operator==(const tagSPLIT_PARA&) const = default;
};

// One side of the rail variation: how, how many, and the amounts.
struct tagRAIL_VAR_SIDE {
  int32_t nKind = 0;
  int32_t nCount = 0;
  double dAmount[10] = {};

  bool operator==(const tagRAIL_VAR_SIDE&) const = default;
};

// Rail variation: the short stitches inserted along the sides. Only defaulted and stored here; the option and
// the two values are read by the generators that use them.
struct tagRAIL_VAR_PARA {
  int32_t nSetting = 0;
  int32_t nOption = 0;
  double dValue1 = 0.0;
  double dValue2 = 0.0;
  tagRAIL_VAR_SIDE sideA;
  tagRAIL_VAR_SIDE sideB;

  bool operator==(const tagRAIL_VAR_PARA&) const = default;
};

struct tagUNDERLAY_PARA {
  int32_t nKind = 0;  // 0 none
  double dInset = 0.0;  // edge inset
  double dStep = 0.0;
  double dSpacing = 0.0;

  bool operator==(const tagUNDERLAY_PARA&) const = default;
};

// A switch with its value; only defaulted and stored here.
struct tagAUX_SWITCH_PARA {
  int32_t bOn = 0;
  double dValue = 0.0;

  bool operator==(const tagAUX_SWITCH_PARA&) const = default;
};

// Further satin settings; only defaulted and stored here.
struct tagSATIN_EXTRA_PARA {
  int32_t nOption1 = 0;
  int32_t nOption2 = 0;
  double dAngle1 = 0.0;
  double dValue1 = 0.0;
  int32_t nOption3 = 0;
  double dAngle2 = 0.0;
  int32_t nOption4 = 0;
  double dValue2 = 0.0;

  bool operator==(const tagSATIN_EXTRA_PARA&) const = default;
};

// The manual stitch kind's parameter block.
struct tagMANUAL_STITCH_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  int32_t bJump = 0;  // every node a jump point

  bool operator==(const tagMANUAL_STITCH_PARA&) const = default;
};

// The names the stitch objects give the same records.
using tagSEG_PARA = tagSPLIT_PARA;
using tagSATIN_INSERT_PARA = tagRAIL_VAR_PARA;
using tagSTEREO_EXTRA = tagAUX_SWITCH_PARA;
using tagCOLUMN_EXTRA = tagSATIN_EXTRA_PARA;
using tagMANUAL_PARA = tagMANUAL_STITCH_PARA;

tagDENSITY_PARA& InitDensityPara(tagDENSITY_PARA& para);
// Version 0, field by field; the rows as count x 16 bytes. A row count outside 0..12 becomes 12 before writing
// and after reading.
void SerializeDensityPara(CArchive& ar, tagDENSITY_PARA& para);
// Multiplies the spacings of the active mode by `factor`, each clamped to 0.05..12.7; widths stay.
void ScaleDensityPara(tagDENSITY_PARA& para, double factor);

tagSPLIT_PARA& InitSplitPara(tagSPLIT_PARA& para);
// Version 2; versions 1 and 0 lack the second, and both, thinning flags.
void SerializeSplitPara(CArchive& ar, tagSPLIT_PARA& para);

// Setting 1 for column kinds, 0 for fill kinds; all else equal.
tagRAIL_VAR_PARA& InitRailVarPara(tagRAIL_VAR_PARA& para, bool forFill);
void SerializeRailVarPara(CArchive& ar, tagRAIL_VAR_PARA& para);

tagUNDERLAY_PARA& InitUnderlayPara(tagUNDERLAY_PARA& para);
void SerializeUnderlayPara(CArchive& ar, tagUNDERLAY_PARA& para);

tagAUX_SWITCH_PARA& InitAuxSwitchPara(tagAUX_SWITCH_PARA& para);
void SerializeAuxSwitchPara(CArchive& ar, tagAUX_SWITCH_PARA& para);

tagSATIN_EXTRA_PARA& InitSatinExtraPara(tagSATIN_EXTRA_PARA& para);
void SerializeSatinExtraPara(CArchive& ar, tagSATIN_EXTRA_PARA& para);

tagMANUAL_STITCH_PARA& InitManualPara(tagMANUAL_STITCH_PARA& para);
void SerializeManualPara(CArchive& ar, tagMANUAL_STITCH_PARA& para);

}  // namespace plintor

// Stored images as the 32-bit build laid them out (zero filler before doubles that followed an odd int).
template <>
struct plat::WireTraits<plintor::tagSPLIT_PARA>
    : plat::wire::Layout<plintor::tagSPLIT_PARA, 56, plat::wire::Field<&plintor::tagSPLIT_PARA::nKind, 0>,
                         plat::wire::Field<&plintor::tagSPLIT_PARA::nPieces, 4>,
                         plat::wire::Field<&plintor::tagSPLIT_PARA::nWeight, 8>, plat::wire::Pad<28, 4>,
                         plat::wire::Field<&plintor::tagSPLIT_PARA::dEndLength1, 32>,
                         plat::wire::Field<&plintor::tagSPLIT_PARA::dEndLength2, 40>,
                         plat::wire::Field<&plintor::tagSPLIT_PARA::bThin1, 48>,
                         plat::wire::Field<&plintor::tagSPLIT_PARA::bThin2, 52>> {};

template <>
struct plat::WireTraits<plintor::tagUNDERLAY_PARA>
    : plat::wire::Layout<plintor::tagUNDERLAY_PARA, 32, plat::wire::Field<&plintor::tagUNDERLAY_PARA::nKind, 0>,
                         plat::wire::Pad<4, 4>, plat::wire::Field<&plintor::tagUNDERLAY_PARA::dInset, 8>,
                         plat::wire::Field<&plintor::tagUNDERLAY_PARA::dStep, 16>,
                         plat::wire::Field<&plintor::tagUNDERLAY_PARA::dSpacing, 24>> {};

template <>
struct plat::WireTraits<plintor::tagAUX_SWITCH_PARA>
    : plat::wire::Layout<plintor::tagAUX_SWITCH_PARA, 16, plat::wire::Field<&plintor::tagAUX_SWITCH_PARA::bOn, 0>,
                         plat::wire::Pad<4, 4>, plat::wire::Field<&plintor::tagAUX_SWITCH_PARA::dValue, 8>> {};

template <>
struct plat::WireTraits<plintor::tagSATIN_EXTRA_PARA>
    : plat::wire::Layout<plintor::tagSATIN_EXTRA_PARA, 56,
                         plat::wire::Field<&plintor::tagSATIN_EXTRA_PARA::nOption1, 0>,
                         plat::wire::Field<&plintor::tagSATIN_EXTRA_PARA::nOption2, 4>,
                         plat::wire::Field<&plintor::tagSATIN_EXTRA_PARA::dAngle1, 8>,
                         plat::wire::Field<&plintor::tagSATIN_EXTRA_PARA::dValue1, 16>,
                         plat::wire::Field<&plintor::tagSATIN_EXTRA_PARA::nOption3, 24>, plat::wire::Pad<28, 4>,
                         plat::wire::Field<&plintor::tagSATIN_EXTRA_PARA::dAngle2, 32>,
                         plat::wire::Field<&plintor::tagSATIN_EXTRA_PARA::nOption4, 40>, plat::wire::Pad<44, 4>,
                         plat::wire::Field<&plintor::tagSATIN_EXTRA_PARA::dValue2, 48>> {};

template <>
struct plat::WireTraits<plintor::tagMANUAL_STITCH_PARA>
    : plat::wire::Layout<plintor::tagMANUAL_STITCH_PARA, 24,
                         plat::wire::Field<&plintor::tagMANUAL_STITCH_PARA::dMaxStep, 0>,
                         plat::wire::Field<&plintor::tagMANUAL_STITCH_PARA::dMinStep, 8>,
                         plat::wire::Field<&plintor::tagMANUAL_STITCH_PARA::bJump, 16>, plat::wire::Pad<20, 4>> {};
