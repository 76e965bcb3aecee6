// The column records of the flocking and flat fills. The fill area arrives as rectangles in horizontal bands
// (above = smaller y, right and bottom edges exclusive); a column is a run of rectangles, one per band, each
// touching the one above, that one series of rows can fill. Where a column splits below, or (flat mode) where
// branches meet above one rectangle, the branches become child columns; a column ending right above another tree
// is attached to it as its link and is stitched just before the part it leads into.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv::regionfill {

// One column. It points at rectangles it does not own and owns its children and its link tree.
struct tagChongKongFillParm {
  CList<const RECT*, const RECT*> rects;  // top to bottom, one per band
  INT top = 0;     // top of the first rectangle
  INT bottom = 0;  // bottom of the last one
  double rowOffset = 0;  // the row offset the column was stitched with
  std::unique_ptr<tagChongKongFillParm> link;  // a tree stitched before this column
  tagChongKongFillParm* parent = nullptr;      // the column this one branches from
  std::vector<std::unique_ptr<tagChongKongFillParm>> children;  // branches below, in the order found
};

using ChongKongFillParmArray = std::vector<std::unique_ptr<tagChongKongFillParm>>;

// Rectangles overlap in x when an end of either lies between the ends of the other, ends included, so
// rectangles that only touch at an end count as overlapping.
inline bool OverlapInX(const RECT& a, const RECT& b) { return a.left <= b.right && b.left <= a.right; }

// Fills the empty array with the column trees of the rectangles (given in band order). In flocking mode (1) a
// column runs on into a rectangle below it whatever joins it there; in the other modes a rectangle joined from
// above by two branches starts a child column. Columns leading into another tree become links; a lone column
// lower than `minimumHeight` is dropped unless it is the first. Rectangles without height are passed over.
void BuildChongKongFillParms(BYTE mode, const RECT* rects, int count, ChongKongFillParmArray& records,
                             double minimumHeight);

// The record and then each child's tree, in pre-order; links are not followed.
void CollectFillParmTree(std::vector<tagChongKongFillParm*>& members, tagChongKongFillParm& record);

// When a record of the tree starts right below the probe's last rectangle (its top at the probe's bottom, its
// first rectangle overlapping in x), that record takes the column as its link and the answer is true; the tree's
// head is tried first, then each child's tree in order. A record that has a link already keeps it, now at the end
// of the new column's own link chain, so both are stitched.
bool LinkFillParmBelow(std::unique_ptr<tagChongKongFillParm>& column, const tagChongKongFillParm& probe,
                       tagChongKongFillParm& tree);

}  // namespace kuv::regionfill
