// The table of Plintor record routines the plintor_records harness picks from.
#pragma once

#include <iterator>
#include <memory>

#include "plintor/base/lettering_records.h"
#include "plintor/base/objhead.h"
#include "plintor/base/stitch_subrecords.h"
#include "plintor/base/sysparams.h"
#include "plintor/objects/pattern.h"
#include "plintor/stitch/objects/column_params.h"
#include "platform/io/archive.h"

namespace fuzz {

using namespace plintor;

template <class Para, void (*Routine)(CArchive&, Para&)>
void PlintorRecord(CArchive& ar) {
  auto para = std::make_unique<Para>();
  Routine(ar, *para);
}

// Each works in the archive's direction: the harness reads with it, make_seeds writes the seeds with it.
inline void (*const kPlintorRecords[])(CArchive&) = {
    PlintorRecord<tagPATTERN_INFO, SerializePatternInfo>,
    PlintorRecord<tagDENSITY_PARA, SerializeDensityPara>,
    PlintorRecord<tagSPLIT_PARA, SerializeSplitPara>,
    PlintorRecord<tagRAIL_VAR_PARA, SerializeRailVarPara>,
    PlintorRecord<tagUNDERLAY_PARA, SerializeUnderlayPara>,
    PlintorRecord<tagAUX_SWITCH_PARA, SerializeAuxSwitchPara>,
    PlintorRecord<tagSATIN_EXTRA_PARA, SerializeSatinExtraPara>,
    PlintorRecord<tagMANUAL_STITCH_PARA, SerializeManualPara>,
    PlintorRecord<tagLINK_LINE_PARA, SerializeLinkLinePara>,
    PlintorRecord<tagCOMPENSATION_PARA, SerializeCompensationPara>,
    PlintorRecord<tagDIGITIZE_DOC_PARA, SerializeDigitizeDocPara>,
    PlintorRecord<tagWORD_FONT_PARA, SerializeWordFontPara>,
    PlintorRecord<tagTEXT_PARA, SerializeTextPara>,
    PlintorRecord<tagOBJ_HEAD, SerializeObjectHead>,
    PlintorRecord<tagOBJ_ATTR, SerializeObjectAttr>,
    PlintorRecord<tagMATRIX3, SerializeMatrix3>,
    PlintorRecord<tagSATIN_PARA, SerializeSatinPara>,
    PlintorRecord<tagTASATIN_PARA, SerializeTASatinPara>,
    PlintorRecord<tagJUMP_SATIN_PARA, SerializeJumpSatPara>,
    PlintorRecord<tagSTEREO_PARA, SerializeStereoPara>,
    PlintorRecord<tagECHAR_PARA, SerializeECharPara>,
    PlintorRecord<tagTURNCEED_PARA, SerializeTurnCeedPara>,
    PlintorRecord<tagCURVE_CEED_PARA, SerializeCurveCeedPara>,
    PlintorRecord<tagCEED_FILL_PARA, SerializeCeedPara>,
    PlintorRecord<tagDUPFILL_PARA, SerializeDupFillPara>,
    PlintorRecord<tagMOTIF_FILL_PARA, SerializeMotifFillPara>,
    PlintorRecord<tagMALT_SHAPE_PARA, SerializeMaltShapePara>,
    PlintorRecord<tagWAVE_SHAPE_PARA, SerializeWaveShapePara>,
    PlintorRecord<tagTRIANGLE_SHAPE_PARA, SerializeTriangleShapePara>,
    PlintorRecord<tagLINKS_SHAPE_PARA, SerializeLinksShapePara>,
    PlintorRecord<tagBIRD_SHAPE_PARA, SerializeBirdShapePara>,
    PlintorRecord<tagASTROID_SHAPE_PARA, SerializeAstroidShapePara>,
    PlintorRecord<tagCROSS_SHAPE_PARA, SerializeCrossShapePara>,
    PlintorRecord<tagHELICED_SHAPE_PARA, SerializeHelicedShapePara>,
    PlintorRecord<tagRUN_PARA, SerializeRunPara>,
    PlintorRecord<tagSLANT_TEXTURE_PARA, SerializeSlantTexturePara>,
    PlintorRecord<tagTAPE_PARA, SerializeTapePara>,
};

}  // namespace fuzz
