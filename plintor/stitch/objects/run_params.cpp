// The parameter blocks of the running stitch, the slant texture and the tape.
#include "plintor/base/angles.h"
#include "plintor/base/block_archive.h"
#include "plintor/stitch/objects/column_params.h"

namespace plintor {

tagRUN_PARA& InitRunPara(tagRUN_PARA& para) {
  para = tagRUN_PARA{2.0, 12.1, 0.5, 0, 1, 0, 0, 1, 1, 0, 5 * g_RadPerDegree};
  return para;
}

// Each older version lacks more of the switches: 2 the interval repeat, 1 also the variable length and its chord
// height, 0 also the jump and the whole repeat.
void SerializeRunPara(CArchive& ar, tagRUN_PARA& para) {
  SerializeBlock(ar, u"tagRUN_PARA", para, 3, [](CBlockFields& io, tagRUN_PARA& p, int version) {
    io(p.dStep, p.dMaxStep, p.dMinStep);
    if (version >= 1) io(p.bJump);
    io(p.nRepeat);
    if (version >= 1) io(p.bWholeRepeat);
    if (version >= 3) io(p.bIntervalRepeat);
    io(p.nDivisionType, p.bKeepVertices);
    if (version >= 2) io(p.bVariableLength, p.dChordHeight);
  });
}

tagSLANT_TEXTURE_PARA& InitSlantTexturePara(tagSLANT_TEXTURE_PARA& para) {
  para.dStep = 2.0;
  para.dOffsetA = 0.2;
  para.dOffsetB = 0.2;
  para.nRepeat = 1;
  para.ptRef = CPoint(0, 0);
  return para;
}

void SerializeSlantTexturePara(CArchive& ar, tagSLANT_TEXTURE_PARA& para) {
  SerializeBlock(ar, u"tagSLANT_TEXTURE_PARA", para, 0, [](CBlockFields& io, tagSLANT_TEXTURE_PARA& p, int) {
    io(p.dStep, p.dOffsetA, p.dOffsetB, p.nRepeat, p.ptRef);
  });
}

tagTAPE_PARA& InitTapePara(tagTAPE_PARA& para) { return para; }

void SerializeTapePara(CArchive& ar, tagTAPE_PARA& para) {
  SerializeBlock(ar, u"tagTAPE_PARA", para, 0, [](CBlockFields& io, tagTAPE_PARA& p, int) { io(p.byValue); });
}

}  // namespace plintor
