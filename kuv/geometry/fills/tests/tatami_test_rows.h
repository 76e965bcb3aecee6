// Hand-made rows of the direction-line tatami fill for the tests: straight horizontal pieces with their stitches.
#pragma once

#include <memory>
#include <vector>

#include "kuv/geometry/fills/tatami_rows.h"

namespace kuv::test {

struct Anchors {
  int startBefore, startAfter, endBefore, endAfter;
};

// A piece of line `row` at height y from x0 to x1, crossing edges that start at the anchors (edge from = anchor
// before, edge to = anchor after), stitched every `step`.
inline std::unique_ptr<tagTatamiQuLine> MakeRow(int row, double y, double x0, double x1, Anchors a,
                                                double step = 10, int contour = 0) {
  auto r = std::make_unique<tagTatamiQuLine>();
  r->row = row;
  r->startContour = r->endContour = contour;
  r->startEdgeFrom = r->startAnchorBefore = a.startBefore;
  r->startEdgeTo = r->startAnchorAfter = a.startAfter;
  r->endEdgeFrom = r->endAnchorBefore = a.endBefore;
  r->endEdgeTo = r->endAnchorAfter = a.endAfter;
  tagsu_dPOINT p;
  p.x = x0;
  p.y = y;
  r->path.AddTail(p);
  p.x = x1;
  r->path.AddTail(p);
  const int n = std::max(1, int((x1 - x0) / step + 0.5));
  for (int i = 0; i <= n; ++i) {
    tagSTITCH_PT s;
    s.x = x0 + (x1 - x0) * i / n;
    s.y = y;
    r->stitches.AddTail(s);
  }
  r->stitches.AddTail(r->stitches.GetTail());
  return r;
}

struct RowSet {
  std::vector<std::unique_ptr<tagTatamiQuLine>> owned;
  TatamiRowSequence sequence;
  tagTatamiQuLine* Add(std::unique_ptr<tagTatamiQuLine> row) {
    owned.push_back(std::move(row));
    sequence.push_back(owned.back().get());
    return owned.back().get();
  }
};

// A U-shaped contour open at the top, vertices 1 to 9 (the last closing the first); rows along x: one across the
// bottom bar on line 5, then a left and a right piece on lines 4 down to 1.
inline RowSet URows() {
  RowSet rows;
  rows.Add(MakeRow(5, 10, 0, 100, {8, 9, 2, 3}));
  for (int line = 4; line >= 1; --line) {
    const double y = 30 + 20 * (4 - line);
    rows.Add(MakeRow(line, y, 0, 30, {8, 9, 6, 7}));
    rows.Add(MakeRow(line, y, 70, 100, {4, 5, 2, 3}));
  }
  return rows;
}
inline constexpr int kUVertexCount = 9;

}  // namespace kuv::test
