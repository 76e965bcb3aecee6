// The parameter block of every stitch object class: its fields with their defaults and its archive form. The
// object's constructor calls the block's Init and its Serialize the block's Serialize, so each block is a section
// of the design file. Lengths are in millimetres, angles in radians.
//
// Every Serialize writes the newest version. On loading it reads the versions it knows, the fields an older version
// lacks keeping their values; any other version stops the load (ReadRecordVersion) with the block unchanged. A
// block is read into a copy, so a load that stops midway leaves it unchanged too. Blocks that end in a pull
// compensation take its defaults from the global embroidery settings when they are initialised.
#pragma once

#include <cstdint>

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/stitch_subrecords.h"
#include "plintor/base/sysparams.h"

class CArchive;

namespace plintor {

// ---- column kinds -----------------------------------------------------------------------------------------------

// CSatin (kind 202) and CEdgeSat (212). Version 2; version 1 lacks the compensation, version 0 also the interval
// repeat.
struct tagSATIN_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  int32_t nRepeat = 0;
  int32_t bIntervalRepeat = 0;  // the mark setting
  tagDENSITY_PARA density;
  tagSEG_PARA split;
  tagSATIN_INSERT_PARA railVar;
  tagUNDERLAY_PARA underlay;
  tagSTEREO_EXTRA auxSwitch;
  tagCOLUMN_EXTRA satinExtra;
  tagCOMPENSATION_PARA compensation;

  bool operator==(const tagSATIN_PARA&) const = default;
};

// CTASatin (203): the satin block without the interval repeat. Version 1; version 0 lacks the compensation.
struct tagTASATIN_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  int32_t nRepeat = 0;
  tagDENSITY_PARA density;
  tagSEG_PARA split;
  tagSATIN_INSERT_PARA railVar;
  tagUNDERLAY_PARA underlay;
  tagSTEREO_EXTRA auxSwitch;
  tagCOLUMN_EXTRA satinExtra;
  tagCOMPENSATION_PARA compensation;

  bool operator==(const tagTASATIN_PARA&) const = default;
};

// CJumpSat (205). Version 1; version 0 lacks the compensation.
struct tagJUMP_SATIN_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dJumpStep = 0.0;
  tagDENSITY_PARA density;
  tagSATIN_INSERT_PARA railVar;
  tagUNDERLAY_PARA underlay;
  tagSTEREO_EXTRA auxSwitch;
  tagCOLUMN_EXTRA satinExtra;
  tagCOMPENSATION_PARA compensation;

  bool operator==(const tagJUMP_SATIN_PARA&) const = default;
};

// CStereo (204). Version 1; version 0 holds the first four fields and the aux switch as one 48-byte image, then
// the aux switch again, and no compensation.
struct tagSTEREO_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dDensity = 0.0;
  int32_t nSegments = 0;
  tagSTEREO_EXTRA auxSwitch;
  tagCOMPENSATION_PARA compensation;

  bool operator==(const tagSTEREO_PARA&) const = default;
};

// CEChar (206). Version 1; version 0 holds the first six fields and the aux switch as one 64-byte image, then the
// aux switch again, and no compensation.
struct tagECHAR_PARA {
  double dDensity = 0.0;
  int32_t nSingleNum = 0;  // single stitches
  double dStep = 0.0;
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  int32_t nRepeat = 0;
  tagSTEREO_EXTRA auxSwitch;
  tagCOMPENSATION_PARA compensation;

  bool operator==(const tagECHAR_PARA&) const = default;
};

// CTurnCeed (207). Version 2; version 1 lacks the compensation; version 0 also the two border values.
struct tagTURNCEED_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  tagDENSITY_PARA density;
  tagSEG_PARA split;
  tagSATIN_INSERT_PARA railVar;
  int32_t nBorderType = 0;
  int32_t nSpare = 0;
  double dBorderMaxAngle = 0.0;  // edited in degrees, 5 .. 180
  double dBorderMinStep = 0.0;   // edited 0.1 .. 12.7
  tagUNDERLAY_PARA underlay;
  tagSTEREO_EXTRA auxSwitch;
  tagCOLUMN_EXTRA satinExtra;
  tagCOMPENSATION_PARA compensation;

  bool operator==(const tagTURNCEED_PARA&) const = default;
};

// ---- fill kinds -------------------------------------------------------------------------------------------------

// CCurveCeed (208). Version 1; version 0 lacks the compensation.
struct tagCURVE_CEED_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dDensity = 0.0;
  tagSATIN_INSERT_PARA railVar;  // the fill defaults (setting 0)
  tagUNDERLAY_PARA underlay;
  tagCOMPENSATION_PARA compensation;

  bool operator==(const tagCURVE_CEED_PARA&) const = default;
};

// CCeed (209). Version 2; version 1 lacks the compensation; version 0 also the angle and value.
struct tagCEED_FILL_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dDensity = 0.0;
  CPoint ptRef{0, 0};
  int32_t nBorderType = 0;
  int32_t nOption = 0;
  double dAngle = 0.0;  // the turning fill's border pair
  double dValue = 0.0;
  int32_t nFlag = 0;
  double dUnderlayInset = 0.0;
  double dUnderlayStep = 0.0;
  tagSATIN_INSERT_PARA railVar;  // the fill defaults (setting 0)
  tagUNDERLAY_PARA underlay;
  tagCOMPENSATION_PARA compensation;

  bool operator==(const tagCEED_FILL_PARA&) const = default;
};

// CDupFill (210). Version 1; version 0 lacks nResidueMode and bKeepCode.
struct tagDUPFILL_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dStep = 0.0;
  double dSpace = 0.0;
  int32_t nDivMode = 0;
  int32_t nResidueMode = 0;
  CPoint ptRefStart{0, 0};
  CPoint ptRefEnd{0, 0};
  double dScale = 0.0;
  double dAngle = 0.0;
  int32_t nMirror = 0;
  int32_t bKeepCode = 0;

  bool operator==(const tagDUPFILL_PARA&) const = default;
};

// CMotifFill (211). Version 0.
struct tagMOTIF_FILL_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dInsetWidth = 0.0;
  double dUnderlayStep = 0.0;
  int32_t bClip = 0;
  int32_t bTurnWithLayout = 0;

  bool operator==(const tagMOTIF_FILL_PARA&) const = default;
};

// ---- decorative shapes ------------------------------------------------------------------------------------------

// CMaltShape (213). Version 0.
struct tagMALT_SHAPE_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dStep = 0.0;
  double dDensityA = 0.0;
  double dDensityB = 0.0;
  int32_t nRepeat = 0;

  bool operator==(const tagMALT_SHAPE_PARA&) const = default;
};

// CWaveShape (214). Version 0.
struct tagWAVE_SHAPE_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dStep = 0.0;
  int32_t nPasses = 0;
  int32_t nInterval = 0;
  int32_t nRepeat = 0;

  bool operator==(const tagWAVE_SHAPE_PARA&) const = default;
};

// CTriangleShape (215) and CSquareShape (216). Version 0.
struct tagTRIANGLE_SHAPE_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dStep = 0.0;
  int32_t nType = 0;
  int32_t nRepeat = 0;

  bool operator==(const tagTRIANGLE_SHAPE_PARA&) const = default;
};
using tagSQUARE_SHAPE_PARA = tagTRIANGLE_SHAPE_PARA;

// CLinksShape (217) and CTwoLinksShape (223). Version 0.
struct tagLINKS_SHAPE_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dStep = 0.0;
  int32_t nRepeat = 0;

  bool operator==(const tagLINKS_SHAPE_PARA&) const = default;
};

// CBirdShape (218). Version 0.
struct tagBIRD_SHAPE_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dStep = 0.0;
  int32_t nType = 0;
  int32_t nDropMode = 0;
  int32_t nRepeat = 0;

  bool operator==(const tagBIRD_SHAPE_PARA&) const = default;
};

// CAstroidShape (219). Version 1; version 0 lacks bWholeRepeat.
struct tagASTROID_SHAPE_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  int32_t bJump = 0;
  double dDensity = 0.0;
  int32_t nRepeat = 0;
  int32_t bWholeRepeat = 0;

  bool operator==(const tagASTROID_SHAPE_PARA&) const = default;
};

// CCrossShape (220). Version 0.
struct tagCROSS_SHAPE_PARA {
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  double dRefX = 0.0;
  double dRefY = 0.0;
  double dAngle = 0.0;  // degrees
  double dSize = 0.0;
  int32_t nType = 0;

  bool operator==(const tagCROSS_SHAPE_PARA&) const = default;
};

// CHelicedShape (221). Version 0.
struct tagHELICED_SHAPE_PARA {
  double dStep = 0.0;
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  int32_t bClockwise = 0;
  tagDENSITY_PARA density;

  bool operator==(const tagHELICED_SHAPE_PARA&) const = default;
};

// ---- run, manual, slant texture and tape ------------------------------------------------------------------------

// CRun (201). Version 3; version 2 lacks bIntervalRepeat; version 1 also bVariableLength and dChordHeight;
// version 0 also bJump and bWholeRepeat.
struct tagRUN_PARA {
  double dStep = 0.0;
  double dMaxStep = 0.0;
  double dMinStep = 0.0;
  int32_t bJump = 0;
  int32_t nRepeat = 0;
  int32_t bWholeRepeat = 0;
  int32_t bIntervalRepeat = 0;
  int32_t nDivisionType = 0;  // 1 large equal division, 2 equal distance, 3 small equal division
  int32_t bKeepVertices = 0;
  int32_t bVariableLength = 0;
  double dChordHeight = 0.0;

  bool operator==(const tagRUN_PARA&) const = default;
};

// CManual (200) keeps tagMANUAL_PARA with InitManualPara and SerializeManualPara (stitch_subrecords.h).

// CSlantTexture (703). Version 0; the leading field is neither set nor stored here.
struct tagSLANT_TEXTURE_PARA {
  int32_t nLead = 0;
  double dStep = 0.0;
  double dOffsetA = 0.0;  // fractions of the step
  double dOffsetB = 0.0;
  int32_t nRepeat = 0;
  CPoint ptRef{0, 0};

  bool operator==(const tagSLANT_TEXTURE_PARA&) const = default;
};

// CTape (600). Version 0; the defaults operation sets nothing.
struct tagTAPE_PARA {
  BYTE byValue = 0;

  bool operator==(const tagTAPE_PARA&) const = default;
};

tagSATIN_PARA& InitSatinPara(tagSATIN_PARA& para);
void SerializeSatinPara(CArchive& ar, tagSATIN_PARA& para);
tagTASATIN_PARA& InitTASatinPara(tagTASATIN_PARA& para);
void SerializeTASatinPara(CArchive& ar, tagTASATIN_PARA& para);
tagJUMP_SATIN_PARA& InitJumpSatPara(tagJUMP_SATIN_PARA& para);
void SerializeJumpSatPara(CArchive& ar, tagJUMP_SATIN_PARA& para);
tagSTEREO_PARA& InitStereoPara(tagSTEREO_PARA& para);
void SerializeStereoPara(CArchive& ar, tagSTEREO_PARA& para);
tagECHAR_PARA& InitECharPara(tagECHAR_PARA& para);
void SerializeECharPara(CArchive& ar, tagECHAR_PARA& para);
tagTURNCEED_PARA& InitTurnCeedPara(tagTURNCEED_PARA& para);
void SerializeTurnCeedPara(CArchive& ar, tagTURNCEED_PARA& para);

tagCURVE_CEED_PARA& InitCurveCeedPara(tagCURVE_CEED_PARA& para);
void SerializeCurveCeedPara(CArchive& ar, tagCURVE_CEED_PARA& para);
tagCEED_FILL_PARA& InitCeedPara(tagCEED_FILL_PARA& para);
void SerializeCeedPara(CArchive& ar, tagCEED_FILL_PARA& para);
tagDUPFILL_PARA& InitDupFillPara(tagDUPFILL_PARA& para);
void SerializeDupFillPara(CArchive& ar, tagDUPFILL_PARA& para);
tagMOTIF_FILL_PARA& InitMotifFillPara(tagMOTIF_FILL_PARA& para);
void SerializeMotifFillPara(CArchive& ar, tagMOTIF_FILL_PARA& para);

tagMALT_SHAPE_PARA& InitMaltShapePara(tagMALT_SHAPE_PARA& para);
void SerializeMaltShapePara(CArchive& ar, tagMALT_SHAPE_PARA& para);
tagWAVE_SHAPE_PARA& InitWaveShapePara(tagWAVE_SHAPE_PARA& para);
void SerializeWaveShapePara(CArchive& ar, tagWAVE_SHAPE_PARA& para);
tagTRIANGLE_SHAPE_PARA& InitTriangleShapePara(tagTRIANGLE_SHAPE_PARA& para);
void SerializeTriangleShapePara(CArchive& ar, tagTRIANGLE_SHAPE_PARA& para);
tagLINKS_SHAPE_PARA& InitLinksShapePara(tagLINKS_SHAPE_PARA& para);
void SerializeLinksShapePara(CArchive& ar, tagLINKS_SHAPE_PARA& para);
tagBIRD_SHAPE_PARA& InitBirdShapePara(tagBIRD_SHAPE_PARA& para);
void SerializeBirdShapePara(CArchive& ar, tagBIRD_SHAPE_PARA& para);
tagASTROID_SHAPE_PARA& InitAstroidShapePara(tagASTROID_SHAPE_PARA& para);
void SerializeAstroidShapePara(CArchive& ar, tagASTROID_SHAPE_PARA& para);
tagCROSS_SHAPE_PARA& InitCrossShapePara(tagCROSS_SHAPE_PARA& para);
void SerializeCrossShapePara(CArchive& ar, tagCROSS_SHAPE_PARA& para);
tagHELICED_SHAPE_PARA& InitHelicedShapePara(tagHELICED_SHAPE_PARA& para);
void SerializeHelicedShapePara(CArchive& ar, tagHELICED_SHAPE_PARA& para);

tagRUN_PARA& InitRunPara(tagRUN_PARA& para);
void SerializeRunPara(CArchive& ar, tagRUN_PARA& para);
tagSLANT_TEXTURE_PARA& InitSlantTexturePara(tagSLANT_TEXTURE_PARA& para);
void SerializeSlantTexturePara(CArchive& ar, tagSLANT_TEXTURE_PARA& para);
tagTAPE_PARA& InitTapePara(tagTAPE_PARA& para);
void SerializeTapePara(CArchive& ar, tagTAPE_PARA& para);

}  // namespace plintor
