// A fill's shared point list with its stitch runs, released with it, and a plain view of the runs for the tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "kuv/stitch/regionfill/calc_span.h"
#include "kuv/stitch/regionfill/tests/point_list_test_util.h"

namespace kuv::regionfill::test {

struct RunView {
  INT kind = 0;
  BYTE forward = 0;
  INT blockId = 0;
  INT rowIndex = 0;
  BYTE edgeRow = 0;
  XYList points;  // first through last, in list order
};

// One field of every run, in run order.
inline std::vector<INT> Kinds(const std::vector<RunView>& runs) {
  std::vector<INT> kinds;
  for (const RunView& run : runs) kinds.push_back(run.kind);
  return kinds;
}
inline std::vector<BYTE> Forwards(const std::vector<RunView>& runs) {
  std::vector<BYTE> forwards;
  for (const RunView& run : runs) forwards.push_back(run.forward);
  return forwards;
}
inline std::vector<INT> RowIndexes(const std::vector<RunView>& runs) {
  std::vector<INT> rows;
  for (const RunView& run : runs) rows.push_back(run.rowIndex);
  return rows;
}

// Spans (su_CalcSpan) that are freed with the list.
struct OwnedSpans {
  su_CalcList list;
  OwnedSpans() = default;
  OwnedSpans(const OwnedSpans&) = delete;
  OwnedSpans& operator=(const OwnedSpans&) = delete;
  ~OwnedSpans() { CalcListDeleteAll<su_CalcSpan>(list); }
  void Add(su_CalcNode* first, su_CalcNode* last, INT index = 0) {
    CalcListAddTail(list, new su_CalcSpan{first, last, 0, index, 0});
  }
  const su_CalcSpan& At(int position) const { return *static_cast<const su_CalcSpan*>(NodeAt(list, position)->data); }
};

struct OwnedRuns {
  su_CalcList points;
  su_CalcList runs;
  ~OwnedRuns() {
    CalcListDeleteAll(points);
    CalcListDeleteAll<su_StitchRun>(runs);
  }

  // Appends a run over new points at the given coordinates.
  su_StitchRun& Add(INT kind, BYTE forward, INT rowIndex, std::initializer_list<std::pair<double, double>> xy,
                    INT blockId = 0, BYTE edgeRow = 0) {
    auto* run = new su_StitchRun;
    for (const auto& [x, y] : xy) {
      run->last = AppendPointCopy(points, CalcPointAt(x, y));
      if (!run->first) run->first = run->last;
    }
    run->kind = kind;
    run->forward = forward;
    run->rowIndex = rowIndex;
    run->blockId = blockId;
    run->edgeRow = edgeRow;
    CalcListAddTail(runs, run);
    return *run;
  }
  // A row across y from x1 to x2.
  su_StitchRun& Row(INT rowIndex, double y, double x1, double x2, BYTE forward) {
    return Add(kRunRow, forward, rowIndex, {{x1, y}, {x2, y}});
  }

  su_StitchRun& At(int position) const { return *static_cast<su_StitchRun*>(NodeAt(runs, position)->data); }
  std::vector<RunView> View() const {
    std::vector<RunView> views;
    for (const su_CalcNode* node = runs.head; node; node = node->next) {
      const auto& run = *static_cast<const su_StitchRun*>(node->data);
      RunView view{run.kind, run.forward, run.blockId, run.rowIndex, run.edgeRow, {}};
      for (const su_CalcNode* at = run.first; at; at = at->next) {
        view.points.emplace_back(PointOf(at)->x, PointOf(at)->y);
        if (at == run.last) break;
      }
      views.push_back(view);
    }
    return views;
  }
  // The x of the points of run i, in list order.
  std::vector<double> Xs(int i) const {
    const std::vector<RunView> views = View();
    std::vector<double> xs;
    for (const auto& [x, y] : views[size_t(i)].points) xs.push_back(x);
    return xs;
  }
};

// The points of every run follow each other in the point list in the order of the runs.
inline void ExpectPointsInRunOrder(const OwnedRuns& laid) {
  const su_CalcNode* expected = laid.points.head;
  for (const su_CalcNode* node = laid.runs.head; node; node = node->next) {
    const auto& run = *static_cast<const su_StitchRun*>(node->data);
    EXPECT_EQ(run.first, expected);
    expected = run.last->next;
  }
  EXPECT_EQ(expected, nullptr);
}

}  // namespace kuv::regionfill::test
