// The library's system parameter records: their defaults, their sections in the settings file and the archive
// forms of the records that design files carry. The globals live for the whole process and have no lock (the
// library runs on one thread).
#pragma once

#include <cstdint>

#include "platform/io/wire.h"
#include "plintor/base/geom.h"

class CArchive;

namespace plintor {

class CSettingsProfile;

// How a stitch object is linked to the next one: locking and fixing stitches, the run along the link, cutting and
// the link mode. Design files keep it as a 96-byte image (see the wire layout below).
struct tagLINK_LINE_PARA {
  int32_t LockMode = 0;
  int32_t LockMode2 = 0;
  int32_t LockType = 0;
  double LockLength = 0.0;
  int32_t FixMode = 0;
  int32_t FixMode2 = 0;
  int32_t FixType = 0;
  double FixLength = 0.0;
  int32_t Number = 0;
  double RunStep = 0.0;
  int32_t CutMode = 0;
  double CutLength = 0.0;
  int32_t LinkMode = 0;
  double LinkStep = 0.0;

  bool operator==(const tagLINK_LINE_PARA&) const = default;
};

// Pull compensation; a zeroed record until InitCompensationPara gives it its defaults.
struct tagCOMPENSATION_PARA {
  int32_t bOn = 0;
  double dLen = 0.0;  // millimetres

  bool operator==(const tagCOMPENSATION_PARA&) const = default;
};

// Thread-length estimate: iType 1 standard ratios, 2 the second fixed pair, anything else the stored ratios.
struct tagCALTHREADLEN_PARA {
  int32_t iType = 0;
  double Sur_Real_Ther_Ratio = 0.0;  // top thread per stitched length
  double Und_Sur_Ratio = 0.0;        // bobbin thread per stitched length

  bool operator==(const tagCALTHREADLEN_PARA&) const = default;
};

// The embroidery behaviour settings (section SYSPARA_EMBROIDER and the two sections of its leading blocks). The
// flags are switches read by the editing and generation code; this record only keeps and stores them.
struct tagSYSPARA_EMBROIDER {
  tagCOMPENSATION_PARA compensation;
  tagCALTHREADLEN_PARA threadLength;
  int32_t nMaxStepDivMode = 0;  // long stitches: 0 even division, 1 random lengths, 2 none
  double dMSDRandFactor = 0.0;  // how far apart random lengths must lie, 0 .. 0.4
  double dMinStep0 = 0.0;       // limits of every minimum-step field (mm)
  double dMinStep1 = 0.0;
  double dMaxStep0 = 0.0;  // limits of every maximum-step field (mm)
  double dMaxStep1 = 0.0;
  int32_t bAlterSatVecTexture = 0;
  int32_t SlowVelocity = 0;  // ms between two steps of the slow stitch display
  int32_t nRunTimeFlag = 0;  // kept in memory only
  int32_t nPasteTypeDfltT = 0;
  int32_t nPasteTypeDfltF = 0;
  int32_t bKeepCodeWhenCreateStitch = 0;
  int32_t bCopyWithCurSPNeedle = 0;
  int32_t bAddSObjOnlyAtCurLayer = 0;
  int32_t bArrowDirectionHand = 0;
  int32_t bSBtoNextColorTail = 0;
  int32_t bSBtoPrevColorHead = 0;
  int32_t bInsertObjWithSameColor = 0;
  int32_t bShowTempDragHandObjOutline = 0;
  int32_t bShowTempDragHandObjStitch = 0;
  int32_t nPunchMode = 0;
  int32_t bCreateDefaultDirection = 0;
  int32_t bSatinEntryPt = 0;
  int32_t bSatinVectorTexture = 0;
  int32_t bDupFillAutoAdjStepSpace = 0;
  int32_t bRunAfterInputOther = 0;
  int32_t bRunLineAfterInputOther = 0;
  int32_t bRestoreCurveTypeWhenReturn = 0;
  int32_t bRButtonToggle = 0;
  int32_t bInstantCreateStitch = 0;
  int32_t bKeepDefaultEntry = 0;
  int32_t bReCreateStitch_Mirror = 0;
  int32_t bReCreateStitch_Rotate = 0;
  int32_t bDivideObjWhenDelSP = 0;
  int32_t nRunTimeFlag2 = 0;  // kept in memory only
  int32_t nRunTimeFlag3 = 0;  // kept in memory only
  int32_t bWSES_ShowKeyPt = 0;
  int32_t bWSES_ShowEmbRect = 0;

  bool operator==(const tagSYSPARA_EMBROIDER&) const = default;
};

// The library's records; zeroed at load until the start-up reset gives them their defaults.
extern tagSYSPARA_EMBROIDER g_SysParaEmbroider;
extern tagLINK_LINE_PARA g_LinkLinePara;

// ---- link-line record ------------------------------------------------------------------------------------------

tagLINK_LINE_PARA& InitLinkLinePara(tagLINK_LINE_PARA& para);
// Version 0 and the 96-byte image. Loading reads the image only after version 0; another version leaves the
// record as it was. A short file raises the archive's end-of-file exception.
void SerializeLinkLinePara(CArchive& ar, tagLINK_LINE_PARA& para);
// Section LINK_LINE_PARA, the fourteen keys in field order; reading keeps what is in memory for missing keys.
void SaveLinkLinePara(CSettingsProfile& app, const tagLINK_LINE_PARA& para);
void LoadLinkLinePara(CSettingsProfile& app, tagLINK_LINE_PARA& para);

// ---- embroidery parameters -------------------------------------------------------------------------------------

tagCOMPENSATION_PARA& InitCompensationPara(tagCOMPENSATION_PARA& para);
// Version 0 and a 16-byte image; loading any other version reads nothing more.
void SerializeCompensationPara(CArchive& ar, tagCOMPENSATION_PARA& para);
void SaveCompensationPara(CSettingsProfile& app, const tagCOMPENSATION_PARA& para);
void LoadCompensationPara(CSettingsProfile& app, tagCOMPENSATION_PARA& para);

tagCALTHREADLEN_PARA& InitCalThreadLenPara(tagCALTHREADLEN_PARA& para);
void SaveCalThreadLenPara(CSettingsProfile& app, const tagCALTHREADLEN_PARA& para);
void LoadCalThreadLenPara(CSettingsProfile& app, tagCALTHREADLEN_PARA& para);
// The ratios the thread-length estimate multiplies by (top, bobbin), clamped to 0.8..3.0 and 0.3..2.0; answers 1.
int GetThreadLengthRatios(const tagCALTHREADLEN_PARA& para, double& top, double& bottom);

// Every field at its default (the start-up reset of the embroidery group).
tagSYSPARA_EMBROIDER& InitSysParaEmbroider(tagSYSPARA_EMBROIDER& para);
// The two block sections, then section SYSPARA_EMBROIDER; doubles with six decimals.
void SaveSysParaEmbroider(CSettingsProfile& app, const tagSYSPARA_EMBROIDER& para);
// The same keys; dMSDRandFactor is brought back into 0..0.4, no other key is range-tested.
void LoadSysParaEmbroider(CSettingsProfile& app, tagSYSPARA_EMBROIDER& para);

// Whether an edit by `matrix` is a mirror (or a rotation) whose stitches the settings say not to rebuild: mirror
// is tested first and ends the test. Callers pass the object's needle point count (0 for no object); both flags
// stay 0 for an object without needle points or when both kinds of edit rebuild the stitches.
void GetStitchTransformFlags(const tagMATRIX3& matrix, int objectNeedlePoints, int& rotate, int& mirror);

}  // namespace plintor

// Stored images, laid out as the 32-bit build had them (zero gaps before the doubles).
template <>
struct plat::WireTraits<plintor::tagLINK_LINE_PARA>
    : plat::wire::Layout<plintor::tagLINK_LINE_PARA, 96, plat::wire::Field<&plintor::tagLINK_LINE_PARA::LockMode, 0>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LockMode2, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LockType, 8>, plat::wire::Pad<12, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LockLength, 16>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::FixMode, 24>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::FixMode2, 28>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::FixType, 32>, plat::wire::Pad<36, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::FixLength, 40>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::Number, 48>, plat::wire::Pad<52, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::RunStep, 56>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::CutMode, 64>, plat::wire::Pad<68, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::CutLength, 72>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LinkMode, 80>, plat::wire::Pad<84, 4>,
                         plat::wire::Field<&plintor::tagLINK_LINE_PARA::LinkStep, 88>> {};

template <>
struct plat::WireTraits<plintor::tagCOMPENSATION_PARA>
    : plat::wire::Layout<plintor::tagCOMPENSATION_PARA, 16, plat::wire::Field<&plintor::tagCOMPENSATION_PARA::bOn, 0>,
                         plat::wire::Pad<4, 4>, plat::wire::Field<&plintor::tagCOMPENSATION_PARA::dLen, 8>> {};
