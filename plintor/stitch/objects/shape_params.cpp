// The parameter blocks of the decorative shape kinds.
#include "plintor/base/block_archive.h"
#include "plintor/stitch/objects/column_params.h"

namespace plintor {

tagMALT_SHAPE_PARA& InitMaltShapePara(tagMALT_SHAPE_PARA& para) {
  para = tagMALT_SHAPE_PARA{12.1, 0.5, 2.0, 1.0, 0.4, 1};
  return para;
}

void SerializeMaltShapePara(CArchive& ar, tagMALT_SHAPE_PARA& para) {
  SerializeBlock(ar, u"tagMALT_SHAPE_PARA", para, 0, [](CBlockFields& io, tagMALT_SHAPE_PARA& p, int) {
    io(p.dMaxStep, p.dMinStep, p.dStep, p.dDensityA, p.dDensityB, p.nRepeat);
  });
}

tagWAVE_SHAPE_PARA& InitWaveShapePara(tagWAVE_SHAPE_PARA& para) {
  para = tagWAVE_SHAPE_PARA{12.1, 0.5, 1.0, 3, 2, 1};
  return para;
}

void SerializeWaveShapePara(CArchive& ar, tagWAVE_SHAPE_PARA& para) {
  SerializeBlock(ar, u"tagWAVE_SHAPE_PARA", para, 0, [](CBlockFields& io, tagWAVE_SHAPE_PARA& p, int) {
    io(p.dMaxStep, p.dMinStep, p.dStep, p.nPasses, p.nInterval, p.nRepeat);
  });
}

tagTRIANGLE_SHAPE_PARA& InitTriangleShapePara(tagTRIANGLE_SHAPE_PARA& para) {
  para = tagTRIANGLE_SHAPE_PARA{12.1, 0.5, 2.0, 0, 1};
  return para;
}

void SerializeTriangleShapePara(CArchive& ar, tagTRIANGLE_SHAPE_PARA& para) {
  SerializeBlock(ar, u"tagTRIANGLE_SHAPE_PARA", para, 0, [](CBlockFields& io, tagTRIANGLE_SHAPE_PARA& p, int) {
    io(p.dMaxStep, p.dMinStep, p.dStep, p.nType, p.nRepeat);
  });
}

tagLINKS_SHAPE_PARA& InitLinksShapePara(tagLINKS_SHAPE_PARA& para) {
  para = tagLINKS_SHAPE_PARA{12.1, 0.5, 2.0, 1};
  return para;
}

void SerializeLinksShapePara(CArchive& ar, tagLINKS_SHAPE_PARA& para) {
  SerializeBlock(ar, u"tagLINKS_SHAPE_PARA", para, 0,
                 [](CBlockFields& io, tagLINKS_SHAPE_PARA& p, int) { io(p.dMaxStep, p.dMinStep, p.dStep, p.nRepeat); });
}

tagBIRD_SHAPE_PARA& InitBirdShapePara(tagBIRD_SHAPE_PARA& para) {
  para = tagBIRD_SHAPE_PARA{12.1, 0.5, 2.0, 0, 3, 1};
  return para;
}

void SerializeBirdShapePara(CArchive& ar, tagBIRD_SHAPE_PARA& para) {
  SerializeBlock(ar, u"tagBIRD_SHAPE_PARA", para, 0, [](CBlockFields& io, tagBIRD_SHAPE_PARA& p, int) {
    io(p.dMaxStep, p.dMinStep, p.dStep, p.nType, p.nDropMode, p.nRepeat);
  });
}

tagASTROID_SHAPE_PARA& InitAstroidShapePara(tagASTROID_SHAPE_PARA& para) {
  para = tagASTROID_SHAPE_PARA{12.1, 0.5, 0, 2.0, 1, 0};
  return para;
}

void SerializeAstroidShapePara(CArchive& ar, tagASTROID_SHAPE_PARA& para) {
  SerializeBlock(ar, u"tagASTROID_SHAPE_PARA", para, 1, [](CBlockFields& io, tagASTROID_SHAPE_PARA& p, int version) {
    io(p.dMaxStep, p.dMinStep, p.bJump, p.dDensity, p.nRepeat);
    if (version >= 1) io(p.bWholeRepeat);
  });
}

tagCROSS_SHAPE_PARA& InitCrossShapePara(tagCROSS_SHAPE_PARA& para) {
  para = tagCROSS_SHAPE_PARA{12.1, 0.5, 0.0, 0.0, 0.0, 4.0, 0};
  return para;
}

void SerializeCrossShapePara(CArchive& ar, tagCROSS_SHAPE_PARA& para) {
  SerializeBlock(ar, u"tagCROSS_SHAPE_PARA", para, 0, [](CBlockFields& io, tagCROSS_SHAPE_PARA& p, int) {
    io(p.dMaxStep, p.dMinStep, p.dRefX, p.dRefY, p.dAngle, p.dSize, p.nType);
  });
}

// The density block starts from its own defaults with one spacing of 2.0 by point distance, not fine-tuned.
tagHELICED_SHAPE_PARA& InitHelicedShapePara(tagHELICED_SHAPE_PARA& para) {
  para.dStep = 2.0;
  para.dMaxStep = 12.1;
  para.dMinStep = 0.5;
  para.bClockwise = 1;
  InitDensityPara(para.density);
  para.density.nDensityMode = 0;
  para.density.nPairMode = 1;
  para.density.bFineTune = 0;
  para.density.dSpacing = 2.0;
  return para;
}

void SerializeHelicedShapePara(CArchive& ar, tagHELICED_SHAPE_PARA& para) {
  SerializeBlock(ar, u"tagHELICED_SHAPE_PARA", para, 0, [](CBlockFields& io, tagHELICED_SHAPE_PARA& p, int) {
    io(p.dStep, p.dMaxStep, p.dMinStep, p.bClockwise);
    io.Sub(SerializeDensityPara, p.density);
  });
}

}  // namespace plintor
