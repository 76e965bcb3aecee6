#include "kuv/stitch/regionfill/list_release.h"

namespace kuv::regionfill {

su_CalcList& ReleaseBlockLinks(su_CalcList& links) {
  return ReleaseCellRecords<su_BlockLink, &su_BlockLink::path>(links);
}

su_CalcList& ReleaseHoleContacts(su_CalcList& contacts) {
  return ReleaseCellRecords<su_HoleContact, &su_HoleContact::blocks>(contacts);
}

void DeleteBlockContents(su_FillBlock& block) {
  CalcListDeleteAll(block.points);
  CalcListDeleteAll<su_CalcSpan>(block.rows);
  CalcListDeleteAll(block.outline);
  CalcListDeleteAll(block.spine);
  DeleteBlockCells(block.above);
  DeleteBlockCells(block.below);
  ReleaseHoleContacts(block.holeContacts);
}

void RemoveFillBlock(su_CalcNode* node, su_CalcList& blocks) {
  auto* block = static_cast<su_FillBlock*>(CalcListRemoveAt(node, blocks));
  if (!block) return;
  DeleteBlockContents(*block);
  delete block;
}

}  // namespace kuv::regionfill
