// Reaching blocks and their rows through the block list, and the cell lists that name blocks. A cell is a pointer
// to a block-list node, allocated on its own and owned by the list that holds it (`above`, `below`, hole contacts,
// link paths); deleting a cell never touches the block it names.
#pragma once

#include "kuv/stitch/regionfill/fill_block.h"

namespace kuv::regionfill {

inline su_FillBlock& BlockOf(const su_CalcNode* node) { return *static_cast<su_FillBlock*>(node->data); }
inline const su_CalcSpan& SpanOf(const su_CalcNode* node) { return *static_cast<const su_CalcSpan*>(node->data); }
inline const su_CalcPoint& RowStart(const su_CalcSpan& row) { return *PointOf(row.first); }
inline const su_CalcPoint& RowEnd(const su_CalcSpan& row) { return *PointOf(row.last); }

// The first or last row of a block; the block must have rows.
inline const su_CalcSpan& FirstRow(const su_FillBlock& block) { return SpanOf(block.rows.head); }
inline const su_CalcSpan& LastRow(const su_FillBlock& block) { return SpanOf(block.rows.tail); }

// The block node a cell names.
inline su_CalcNode* BlockOfCell(const su_CalcNode* cell) { return *static_cast<su_CalcNode* const*>(cell->data); }
inline void SetCellBlock(su_CalcNode* cell, su_CalcNode* block) { *static_cast<su_CalcNode**>(cell->data) = block; }

// Appends a new cell naming the block.
su_CalcNode* AddBlockCell(su_CalcList& cells, su_CalcNode* block);
// Puts a new cell naming the block at the head.
su_CalcNode* AddBlockCellAtHead(su_CalcList& cells, su_CalcNode* block);
// Empties the destination (its cells deleted) and appends cells naming the source's blocks in order.
void CopyBlockCells(su_CalcList& destination, const su_CalcList& source);
// Deletes every cell and node; the index array is kept.
void DeleteBlockCells(su_CalcList& cells);
// Whether some cell of the list names the block.
bool CellsName(const su_CalcList& cells, const su_CalcNode* block);

}  // namespace kuv::regionfill
