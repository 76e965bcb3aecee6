#include "kuv/stitch/regionfill/block_refs.h"

#include <memory>

namespace kuv::regionfill {

su_CalcNode* AddBlockCell(su_CalcList& cells, su_CalcNode* block) {
  auto cell = std::make_unique<su_CalcNode*>(block);
  su_CalcNode* node = CalcListAddTail(cells, cell.get());
  cell.release();
  return node;
}

su_CalcNode* AddBlockCellAtHead(su_CalcList& cells, su_CalcNode* block) {
  auto cell = std::make_unique<su_CalcNode*>(block);
  su_CalcNode* node = CalcListAddHead(cells, cell.get());
  cell.release();
  return node;
}

void CopyBlockCells(su_CalcList& destination, const su_CalcList& source) {
  DeleteBlockCells(destination);
  for (const su_CalcNode* cell = source.head; cell; cell = cell->next) AddBlockCell(destination, BlockOfCell(cell));
}

void DeleteBlockCells(su_CalcList& cells) { CalcListDeleteAll<su_CalcNode*>(cells); }

bool CellsName(const su_CalcList& cells, const su_CalcNode* block) {
  for (const su_CalcNode* cell = cells.head; cell; cell = cell->next) {
    if (BlockOfCell(cell) == block) return true;
  }
  return false;
}

}  // namespace kuv::regionfill
