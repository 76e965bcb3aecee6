// Deleting the selected control points of a path range together with the points that cannot live without them (the
// control points of a deleted Bezier anchor, the middle point of a deleted arc). The kinds of the neighbours are
// repaired so that the outline walkers can still read the path, and the range ends move with the deletions. A list
// with one element per path point may be kept in step.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

// The steps the deletion needs of the list kept in step with the path: its neighbours of an element and the
// removal of one. `list` is handed back to every step.
struct ParallelListSteps {
  void* list = nullptr;
  POSITION (*next)(void* list, POSITION at) = nullptr;
  POSITION (*prev)(void* list, POSITION at) = nullptr;
  void (*remove)(void* list, POSITION at) = nullptr;
};

// The steps of a class-library list.
template <class List>
ParallelListSteps StepsOfParallelList(List& list) {
  ParallelListSteps steps;
  steps.list = &list;
  steps.next = [](void* l, POSITION at) {
    static_cast<List*>(l)->GetNext(at);
    return at;
  };
  steps.prev = [](void* l, POSITION at) {
    static_cast<List*>(l)->GetPrev(at);
    return at;
  };
  steps.remove = [](void* l, POSITION at) { static_cast<List*>(l)->RemoveAt(at); };
  return steps;
}

// Walks the range from `start` to `end` (inclusive) and deletes every selected point (mark 1) by its kind:
// - a straight or curve point (0, 12, 16) alone; when it ends the range, the control and arc middle points before it
//   go too and the point that then ends the range becomes a line point;
// - a Bezier anchor (1, 2) with the control points of its piece; where it joined two pieces, the control points on
//   both sides go, leaving one piece;
// - an arc start (4) with its middle point; an arc middle point (5) alone, its arc start becoming a line point.
// A Bezier joint (2) that comes to start a run becomes a run start (1). The range ends follow the deletions; both
// become null when the whole range goes. `parallel` (may be null) and its range positions are kept in step; a null
// parallel start leaves the list alone. True when a selected point was met.
bool DeleteSelectedPathPointsInStep(DesignPointList& path, const ParallelListSteps* parallel, POSITION& start,
                                    POSITION& end, POSITION& parallelStart, POSITION& parallelEnd, BYTE closed);

template <class List>
bool DeleteSelectedPathPoints(DesignPointList& path, List& parallel, POSITION& start, POSITION& end,
                              POSITION& parallelStart, POSITION& parallelEnd, BYTE closed) {
  const ParallelListSteps steps = StepsOfParallelList(parallel);
  return DeleteSelectedPathPointsInStep(path, &steps, start, end, parallelStart, parallelEnd, closed);
}

// The same deletion without a list kept in step.
bool DeleteSelectedPathPointsPlain(DesignPointList& path, POSITION& start, POSITION& end, BYTE closed);

}  // namespace kuv
