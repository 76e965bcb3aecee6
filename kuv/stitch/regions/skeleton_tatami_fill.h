// The skeleton tatami fill: a region given as sub-regions whose rows lie on shared direction lines, stitched row by
// row with staggered needle points. Nothing builds the sub-regions yet, so the region fill hands it empty lists.
#pragma once

#include "kuv/geometry/points/stitch_point_list.h"
#include "platform/base/list.h"
#include "platform/base/types.h"

namespace kuv {

struct tagEffectParamBlock;
struct tagStitchParamBlock;

// A point on a direction line: 0 plain, 1 to 4 boundary vertices rows start or end on, 5 a needle point.
struct Sk_Point {
  double x = 0;
  double y = 0;
  BYTE kind = 0;
  INT vertexId = 0;
  void* pointer1 = nullptr;
  void* pointer2 = nullptr;
  WORD word = 0;
  INT value1 = 0;
  INT value2 = 0;
};
using SkPointList = CList<Sk_Point, Sk_Point>;

// A direction line: its index (the parity chooses the stitching direction of its rows) and its points in order,
// owned and freed by the fill.
struct Sk_DirLine {
  INT index = 0;
  SkPointList* points = nullptr;
};
using SkDirLineList = CList<Sk_DirLine, Sk_DirLine>;

// One row of a sub-region: the direction line it lies on and that line's points (the line's, not the row's).
struct Sk_Row {
  INT dirLineIndex = 0;
  SkPointList* points = nullptr;
};

// A sub-region; its five lists are owned and freed by the fill. The three row lists run in parallel.
struct Sk_Region {
  BYTE id = 0;
  BYTE type = 0;  // 2 or 4: the walk may start here
  CList<Sk_Row, Sk_Row>* rows = nullptr;
  CList<POSITION, POSITION>* rowStarts = nullptr;
  CList<POSITION, POSITION>* rowEnds = nullptr;
  CList<BYTE, BYTE>* vertexTable = nullptr;
  CList<BYTE, BYTE>* neighbours = nullptr;
  INT lastRowFlag = 0;
};
using SkRegionList = CList<Sk_Region, Sk_Region>;

// Appends the fill of the sub-regions to `out` and consumes the owned contents of both lists. A stitch length or
// travel length that is not positive, a random extension of no steps or a phase table without entries makes
// nothing.
void SkeletonTatamiFill(const tagEffectParamBlock& settings, const tagStitchParamBlock& parm, SkRegionList& regions,
                        SkDirLineList& dirLines, StitchPointList& out);

// How far along the stitch length each direction line's needle points are shifted: the offset mode's values, or
// the phase table whose neighbouring entries give the shift.
struct SkPhaseValues {
  double values[16] = {};
  int count = 0;
  bool table = false;
};
// The values of the tatami record for stitch length `length` (design units); false when the table is empty.
bool GetSkeletonPhaseValues(const tagStitchParamBlock& parm, double length, SkPhaseValues& phases);
// The phase, as a share of the stitch length, of a line that takes entry `k` and is walked forwards or not.
double SkeletonLinePhase(const SkPhaseValues& phases, int k, bool forward);

}  // namespace kuv
