// The parameter blocks of the fill kinds: curve fill, region fill, duplicate fill and motif fill.
#include "plintor/base/angles.h"
#include "plintor/base/block_archive.h"
#include "plintor/stitch/objects/column_params.h"

namespace plintor {

// ---- curve fill -------------------------------------------------------------------------------------------------

tagCURVE_CEED_PARA& InitCurveCeedPara(tagCURVE_CEED_PARA& para) {
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.dDensity = 0.6;
  InitRailVarPara(para.railVar, true);
  InitUnderlayPara(para.underlay);
  para.compensation = g_SysParaEmbroider.compensation;
  return para;
}

void SerializeCurveCeedPara(CArchive& ar, tagCURVE_CEED_PARA& para) {
  SerializeBlock(ar, u"tagCURVE_CEED_PARA", para, 1, [](CBlockFields& io, tagCURVE_CEED_PARA& p, int version) {
    io(p.dMaxStep, p.dMinStep, p.dDensity);
    io.Sub(SerializeRailVarPara, p.railVar).Sub(SerializeUnderlayPara, p.underlay);
    if (version >= 1) io.Sub(SerializeCompensationPara, p.compensation);
  });
}

// ---- region fill ------------------------------------------------------------------------------------------------

tagCEED_FILL_PARA& InitCeedPara(tagCEED_FILL_PARA& para) {
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.dDensity = 0.4;
  para.ptRef = CPoint(0, 0);
  para.nBorderType = 0;
  para.nOption = 0;
  para.dAngle = g_Pi / 10;
  para.dValue = 0.8;
  para.nFlag = 1;
  para.dUnderlayInset = 0.3;
  para.dUnderlayStep = 0.6;
  InitRailVarPara(para.railVar, true);
  InitUnderlayPara(para.underlay);
  para.compensation = g_SysParaEmbroider.compensation;
  return para;
}

void SerializeCeedPara(CArchive& ar, tagCEED_FILL_PARA& para) {
  SerializeBlock(ar, u"tagCEED_FILL_PARA", para, 2, [](CBlockFields& io, tagCEED_FILL_PARA& p, int version) {
    io(p.dMaxStep, p.dMinStep, p.dDensity, p.ptRef, p.nBorderType, p.nOption);
    if (version >= 1) io(p.dAngle, p.dValue);
    io(p.nFlag, p.dUnderlayInset, p.dUnderlayStep);
    io.Sub(SerializeRailVarPara, p.railVar).Sub(SerializeUnderlayPara, p.underlay);
    if (version >= 2) io.Sub(SerializeCompensationPara, p.compensation);
  });
}

// ---- duplicate fill ---------------------------------------------------------------------------------------------

tagDUPFILL_PARA& InitDupFillPara(tagDUPFILL_PARA& para) {
  para = tagDUPFILL_PARA{12.1, 0.5, 2.0, 2.0, 0, 0, CPoint(0, 0), CPoint(0, 0), 1.0, 0.0, 0, 1};
  return para;
}

void SerializeDupFillPara(CArchive& ar, tagDUPFILL_PARA& para) {
  SerializeBlock(ar, u"tagDUPFILL_PARA", para, 1, [](CBlockFields& io, tagDUPFILL_PARA& p, int version) {
    io(p.dMaxStep, p.dMinStep, p.dStep, p.dSpace, p.nDivMode);
    if (version >= 1) io(p.nResidueMode);
    io(p.ptRefStart, p.ptRefEnd, p.dScale, p.dAngle, p.nMirror);
    if (version >= 1) io(p.bKeepCode);
  });
}

// ---- motif fill -------------------------------------------------------------------------------------------------

tagMOTIF_FILL_PARA& InitMotifFillPara(tagMOTIF_FILL_PARA& para) {
  para = tagMOTIF_FILL_PARA{12.1, 0.5, 0.3, 0.6, 1, 0};
  return para;
}

void SerializeMotifFillPara(CArchive& ar, tagMOTIF_FILL_PARA& para) {
  SerializeBlock(ar, u"tagMOTIF_FILL_PARA", para, 0, [](CBlockFields& io, tagMOTIF_FILL_PARA& p, int) {
    io(p.dMaxStep, p.dMinStep, p.dInsetWidth, p.dUnderlayStep, p.bClip, p.bTurnWithLayout);
  });
}

}  // namespace plintor
