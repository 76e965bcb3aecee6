#include "kuv/stitch/regionfill/block_building.h"

#include <cstdlib>
#include <memory>

#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/list_release.h"
#include "kuv/stitch/regionfill/owned_calc_list.h"
#include "kuv/stitch/regionfill/point_list_operations.h"
#include "kuv/stitch/regionfill/scan_crossings.h"
#include "kuv/stitch/regionfill/span_operations.h"

namespace kuv::regionfill {

namespace {

// The line records of one build, freed however the build ends.
struct LineRecords {
  su_CalcList list;
  LineRecords() = default;
  LineRecords(const LineRecords&) = delete;
  LineRecords& operator=(const LineRecords&) = delete;
  ~LineRecords() { DeleteLineBlockIndex(list); }
};

bool IsCrossing(const su_CalcNode* node) { return PointOf(node)->stitchType == kCrossingStitchType; }

// One crossing apart along one contour: the contour runs from the one to the other without meeting another row.
bool AreOneApart(const su_CalcPoint& a, const su_CalcPoint& b) {
  return a.contourIndex == b.contourIndex && std::abs(a.crossIndex - b.crossIndex) == 1;
}

INT PieceNumber(PieceRule rule, size_t piece) { return rule == PieceRule::kFromCrossings ? INT(piece) : 0; }

void AddRow(su_FillBlock& block, const LinePiece& piece, INT line, INT extra) {
  su_CalcNode* start = AppendPointCopy(block.points, *piece.start);
  su_CalcNode* end = AppendPointCopy(block.points, *piece.end);
  auto row = std::make_unique<su_CalcSpan>(su_CalcSpan{start, end, 0, line, extra});
  CalcListAddTail(block.rows, row.get());
  row.release();
}

su_CalcNode* AppendNewBlock(su_CalcList& blocks, INT id) {
  auto block = std::make_unique<su_FillBlock>();
  InitFillBlock(*block);
  block->id = id;
  block->visited = 0;
  su_CalcNode* node = CalcListAddTail(blocks, block.get());
  block.release();
  return node;
}

su_LineBlocks& AddLineRecord(su_CalcList& lineRecords, INT line) {
  auto record = std::make_unique<su_LineBlocks>();
  record->line = line;
  CalcListAddTail(lineRecords, record.get());
  return *record.release();
}

const su_LineBlocks* LineRecordAt(su_CalcList& lineRecords, INT position) {
  if (position < 0 || position >= lineRecords.count) return nullptr;
  // While every line has given pieces, the record wanted is the last one.
  if (position == lineRecords.count - 1) return static_cast<const su_LineBlocks*>(lineRecords.tail->data);
  if (!lineRecords.indexValid) CalcListBuildIndex(lineRecords);
  return static_cast<const su_LineBlocks*>(CalcListAt(lineRecords, position)->data);
}

void Start(PieceRule rule, const su_CalcList& line, su_CalcList& lineRecords, su_CalcList& blocks, INT counter) {
  const std::vector<LinePiece> pieces = LinePieces(line, rule);
  su_LineBlocks* record = nullptr;
  for (size_t i = 0; i < pieces.size(); ++i) {
    su_CalcNode* block = AppendNewBlock(blocks, counter);
    AddRow(BlockOf(block), pieces[i], 0, PieceNumber(rule, i));
    if (!record) record = &AddLineRecord(lineRecords, 0);
    AddBlockCell(record->blocks, block);
  }
}

void Extend(PieceRule rule, const su_CalcList& previous, const su_CalcList& line, su_CalcList& lineRecords,
            su_CalcList& blocks, INT number, INT& counter) {
  const su_LineBlocks* previousRecord = LineRecordAt(lineRecords, number - 1);
  const std::vector<LinePiece> previousPieces = LinePieces(previous, rule);
  const std::vector<LinePiece> pieces = LinePieces(line, rule);
  su_LineBlocks* record = nullptr;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const LinePiece& piece = pieces[i];
    su_CalcNode* block = FindContinuedBlock(*piece.start, *piece.end, previousPieces, previousRecord);
    if (block) {
      AddRow(BlockOf(block), piece, number, PieceNumber(rule, i));
    } else {
      block = AppendNewBlock(blocks, ++counter);
      AddRow(BlockOf(block), piece, number, PieceNumber(rule, i));
      LinkNewBlock(blocks, *piece.start, *piece.end, previousPieces, previousRecord);
    }
    if (!record) record = &AddLineRecord(lineRecords, number);
    AddBlockCell(record->blocks, block);
  }
}

void Build(PieceRule rule, const su_CalcList& runs, su_CalcList& blocks) {
  LineRecords lineRecords;
  OwnedCalcList<> previous;
  OwnedCalcList<> line;
  INT counter = 0;
  INT number = 0;
  for (const su_CalcNode* run = runs.head; run; run = run->next, ++number) {
    CopySpanPoints(*static_cast<const su_CalcSpan*>(run->data), line.list);
    if (number == 0)
      Start(rule, line.list, lineRecords.list, blocks, counter);
    else
      Extend(rule, previous.list, line.list, lineRecords.list, blocks, number, counter);
    CalcListDeleteAll(previous.list);
    CalcListAppendNodes(previous.list, line.list);
  }
}

}  // namespace

std::vector<LinePiece> LinePieces(const su_CalcList& line, PieceRule rule) {
  std::vector<LinePiece> pieces;
  if (rule == PieceRule::kPairs) {
    for (const su_CalcNode* node = line.head; node && node->next; node = node->next->next)
      pieces.push_back({PointOf(node), PointOf(node->next)});
    return pieces;
  }
  for (const su_CalcNode* node = line.head; node;) {
    if (!IsCrossing(node)) {
      node = node->next;
      continue;
    }
    const su_CalcNode* end = node->next;
    while (end && end->next && !IsCrossing(end)) end = end->next;
    if (!end) end = node;  // a crossing at the row's very end
    pieces.push_back({PointOf(node), PointOf(end)});
    node = end->next;
  }
  return pieces;
}

void BuildFillBlocks(const su_CalcList& runs, su_CalcList& blocks) { Build(PieceRule::kPairs, runs, blocks); }

void BuildFillBlocksFromRows(const su_CalcList& runs, su_CalcList& blocks) {
  Build(PieceRule::kFromCrossings, runs, blocks);
}

void StartBlocks(const su_CalcList& line, su_CalcList& lineRecords, su_CalcList& blocks, INT& counter) {
  Start(PieceRule::kPairs, line, lineRecords, blocks, counter);
}

void StartBlocksFromRow(const su_CalcList& line, su_CalcList& lineRecords, su_CalcList& blocks, INT& counter) {
  Start(PieceRule::kFromCrossings, line, lineRecords, blocks, counter);
}

void ExtendBlocks(const su_CalcList& previous, const su_CalcList& line, su_CalcList& lineRecords,
                  su_CalcList& blocks, INT number, INT& counter) {
  Extend(PieceRule::kPairs, previous, line, lineRecords, blocks, number, counter);
}

void ExtendBlocksFromRow(const su_CalcList& previous, const su_CalcList& line, su_CalcList& lineRecords,
                         su_CalcList& blocks, INT number, INT& counter) {
  Extend(PieceRule::kFromCrossings, previous, line, lineRecords, blocks, number, counter);
}

su_CalcNode* FindContinuedBlock(const su_CalcPoint& s, const su_CalcPoint& e, std::span<const LinePiece> previous,
                                const su_LineBlocks* previousRecord) {
  // Both ends doubled: a hole meets the line from both sides, and what lies below is a new branch.
  if (s.pointFlag == kDoubledCrossingFlag && e.pointFlag == kDoubledCrossingFlag) return nullptr;
  if (!previousRecord) return nullptr;
  const su_CalcNode* cell = previousRecord->blocks.head;
  for (const LinePiece& piece : previous) {
    if (!cell) break;
    if (AreOneApart(s, *piece.start) && AreOneApart(e, *piece.end)) return BlockOfCell(cell);
    cell = cell->next;
  }
  return nullptr;
}

void LinkNewBlock(su_CalcList& blocks, const su_CalcPoint& s, const su_CalcPoint& e,
                  std::span<const LinePiece> previous, const su_LineBlocks* previousRecord) {
  if (previous.empty() || !blocks.tail || !previousRecord) return;
  su_CalcNode* const added = blocks.tail;
  const su_CalcNode* cell = previousRecord->blocks.head;
  for (const LinePiece& piece : previous) {
    if (!cell) break;
    if (DoRowPiecesOverlap(s, e, *piece.start, *piece.end) || AreEndsAdjacent(s, e, *piece.start, *piece.end)) {
      su_CalcNode* const upper = BlockOfCell(cell);
      AddBlockCell(BlockOf(upper).below, added);
      AddBlockCell(BlockOf(added).above, upper);
    }
    cell = cell->next;
  }
}

bool AreEndsAdjacent(const su_CalcPoint& s, const su_CalcPoint& e, const su_CalcPoint& p, const su_CalcPoint& q) {
  return AreOneApart(s, p) || AreOneApart(e, q);
}

void DropIsolatedBlocks(su_CalcList& blocks) {
  for (su_CalcNode* node = blocks.tail; node && blocks.count >= 2;) {
    su_CalcNode* const before = node->prev;
    const su_FillBlock& block = BlockOf(node);
    if (!block.above.head && !block.below.head) RemoveFillBlock(node, blocks);
    node = before;
  }
}

void DeleteLineBlockIndex(su_CalcList& lineRecords) {
  ReleaseCellRecords<su_LineBlocks, &su_LineBlocks::blocks>(lineRecords);
}

}  // namespace kuv::regionfill
