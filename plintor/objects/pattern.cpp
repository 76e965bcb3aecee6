#include "plintor/objects/pattern.h"

#include "plintor/base/block_archive.h"

namespace plintor {

void SerializePatternInfo(CArchive& ar, tagPATTERN_INFO& info) {
  SerializeBlock(ar, u"tagPATTERN_INFO", info, 0, [](CBlockFields& io, tagPATTERN_INFO& p, int) {
    io(p.strText1, p.strText2, p.strText3, p.nValue);
    io(p.dWidth, p.dHeight, p.dSpacing1, p.dOffset1, p.dSpacing2, p.dOffset2, p.dExtra);
    io(p.ptReference, p.ptPair2, p.ptPair3);
  });
}

}  // namespace plintor
