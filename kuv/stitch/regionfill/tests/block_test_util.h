// Hand-built blocks, regions and fill orders for the block stage tests; everything is freed with its owner.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "kuv/stitch/regionfill/block_building.h"
#include "kuv/stitch/regionfill/block_refs.h"
#include "kuv/stitch/regionfill/crossing_numbering.h"
#include "kuv/stitch/regionfill/fill_order.h"
#include "kuv/stitch/regionfill/list_release.h"
#include "kuv/stitch/regionfill/region_tree.h"
#include "kuv/stitch/regionfill/scan_crossings.h"

namespace kuv::regionfill::test {

// One row: its start and end point, the scan line both carry, and the contour each lies on.
struct TestRow {
  double x1, y1, x2, y2;
  INT line = 0;
  INT startContour = 0;
  INT endContour = 0;
};

// A row across y from x1 to x2, on scan line `line`.
inline TestRow Across(double y, double x1, double x2, INT line) { return {x1, y, x2, y, line}; }

struct TestBlocks {
  su_CalcList list;
  ~TestBlocks() {
    while (list.head) RemoveFillBlock(list.head, list);
  }

  su_CalcNode* Add(std::initializer_list<TestRow> rows) { return Add(std::vector<TestRow>(rows)); }
  su_CalcNode* Add(const std::vector<TestRow>& rows) {
    auto* block = new su_FillBlock;
    block->id = list.count;
    for (const TestRow& r : rows) {
      su_CalcPoint start = CalcPointAt(r.x1, r.y1);
      su_CalcPoint end = CalcPointAt(r.x2, r.y2);
      start.lineIndex = end.lineIndex = r.line;
      start.contourIndex = r.startContour;
      end.contourIndex = r.endContour;
      auto* span = new su_CalcSpan{AppendPointCopy(block->points, start), AppendPointCopy(block->points, end), 0,
                                   r.line, 0};
      CalcListAddTail(block->rows, span);
    }
    return CalcListAddTail(list, block);
  }
  // Rows on lines first .. first + count - 1, at y = 10 x line, from x1 to x2.
  su_CalcNode* AddStack(INT first, INT count, double x1, double x2) {
    std::vector<TestRow> rows;
    for (INT line = first; line < first + count; ++line) rows.push_back(Across(10.0 * line, x1, x2, line));
    return Add(rows);
  }

  static void Link(su_CalcNode* upper, su_CalcNode* lower) {
    AddBlockCell(BlockOf(upper).below, lower);
    AddBlockCell(BlockOf(lower).above, upper);
  }
};

// The block nodes a cell list names.
inline std::vector<su_CalcNode*> Named(const su_CalcList& cells) {
  std::vector<su_CalcNode*> blocks;
  for (const su_CalcNode* cell = cells.head; cell; cell = cell->next) blocks.push_back(BlockOfCell(cell));
  return blocks;
}

struct TestOrder {
  su_CalcList list;
  ~TestOrder() {
    for (su_CalcNode* node = list.head; node; node = node->next)
      CalcListDeleteAll(static_cast<su_FillOrderItem*>(node->data)->travel);
    DeleteFillOrderItems(list);
  }
  su_FillOrderItem& Add(su_CalcNode* block) {
    auto* item = new su_FillOrderItem;
    item->block = block;
    CalcListAddTail(list, item);
    return *item;
  }
  su_FillOrderItem& At(int position) const {
    su_CalcNode* node = list.head;
    while (position-- > 0) node = node->next;
    return *static_cast<su_FillOrderItem*>(node->data);
  }
  std::vector<su_CalcNode*> Blocks() const {
    std::vector<su_CalcNode*> blocks;
    for (const su_CalcNode* node = list.head; node; node = node->next)
      blocks.push_back(static_cast<const su_FillOrderItem*>(node->data)->block);
    return blocks;
  }
};

struct TestTree {
  su_RegionTREE top;
  explicit TestTree(su_CalcNode* start) { top.region = start; }
  ~TestTree() { DeleteRegionTree(top); }
};

struct TestLinks {
  su_CalcList list;
  ~TestLinks() { ReleaseBlockLinks(list); }
};

// An outer contour and its holes, given as point lists; the contours' points are freed with it.
struct TestRegion {
  su_CalcList outer;
  std::vector<su_CalcList> holes;

  TestRegion(std::initializer_list<std::pair<double, double>> outline,
             std::initializer_list<std::initializer_list<std::pair<double, double>>> holeOutlines = {})
      : holes(holeOutlines.size()) {
    Fill(outer, outline);
    size_t i = 0;
    for (const auto& hole : holeOutlines) Fill(holes[i++], hole);
  }
  ~TestRegion() {
    CalcListDeleteAll(outer);
    for (su_CalcList& hole : holes) CalcListDeleteAll(hole);
  }
  std::span<su_CalcList> Holes() { return holes; }

 private:
  static void Fill(su_CalcList& list, std::initializer_list<std::pair<double, double>> xy) {
    for (const auto& [x, y] : xy) AppendPointCopy(list, CalcPointAt(x, y));
  }
};

// Horizontal scan lines from x = -10 to x = 110 at the given heights, as spans over their two points.
struct TestScanLines {
  su_CalcList points;
  su_CalcList lines;
  explicit TestScanLines(std::initializer_list<double> heights) {
    INT number = 0;
    for (double y : heights) {
      su_CalcNode* first = AppendPointCopy(points, CalcPointAt(-10, y));
      su_CalcNode* last = AppendPointCopy(points, CalcPointAt(110, y));
      CalcListAddTail(lines, new su_CalcSpan{first, last, 0, number++, 0});
    }
  }
  ~TestScanLines() {
    CalcListDeleteAll(points);
    CalcListDeleteAll<su_CalcSpan>(lines);
  }
  // The points of run i.
  std::vector<const su_CalcPoint*> Run(int i) const {
    const su_CalcNode* node = lines.head;
    while (i-- > 0) node = node->next;
    const auto& span = *static_cast<const su_CalcSpan*>(node->data);
    std::vector<const su_CalcPoint*> run;
    for (const su_CalcNode* at = span.first; at; at = at->next) {
      run.push_back(PointOf(at));
      if (at == span.last) break;
    }
    return run;
  }
};

// A 100 x 100 square with a 50 x 30 hole in its middle.
inline TestRegion Ring() {
  return TestRegion({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{{25, 35}, {75, 35}, {75, 65}, {25, 65}}});
}

// Crosses the region with scan lines at y = 10, 20, ..., 90, numbers the crossings and builds the blocks.
inline void BuildNineLineBlocks(TestRegion& region, su_CalcList& blocks, PieceRule rule = PieceRule::kPairs) {
  TestScanLines scan{10, 20, 30, 40, 50, 60, 70, 80, 90};
  CrossScanLines(region.outer, region.Holes(), scan.points, scan.lines);
  NumberCrossings(region.holes, scan.points, region.outer);
  if (rule == PieceRule::kPairs)
    BuildFillBlocks(scan.lines, blocks);
  else
    BuildFillBlocksFromRows(scan.lines, blocks);
}

}  // namespace kuv::regionfill::test
