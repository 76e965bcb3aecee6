// Sequin positions filling a closed outline: a regular grid turned to the fill angle, kept where it falls inside
// the outline's region, row by row and split into runs of neighbouring positions.
#pragma once

#include "platform/base/array.h"
#include "platform/base/types.h"

class CRgn;

namespace kuv {

// One grid position, in integer tenths relative to the minimum corner of the outline's box.
struct tagSequinPt {
  INT x = 0;
  INT y = 0;
  WORD column = 0;  // the position's column in its row (low 16 bits)
};

// A run of positions whose columns follow without a gap. The four values are zeroed here and used by the sequin
// engine.
struct tagSequinDuan {
  CArray<tagSequinPt, tagSequinPt> points;
  INT values[4] = {};
};

// Each level is created with new and owned by the caller: rows hold rows, a row holds runs, a run holds one
// tagSequinDuan.
using SequinRun = CArray<tagSequinDuan*, tagSequinDuan*>;
using SequinRow = CArray<SequinRun*, SequinRun*>;
using SequinRows = CArray<SequinRow*, SequinRow*>;

// Appends one row per grid row (empty rows too) covering about twice the W x H box about its centre, the grid
// turned by `angle` degrees (in the sense of the design's rotations) and row j shifted along the row by
// round(j * rowShift). sx is the step along a row, sy the step between rows; steps that leave no whole column or
// row, zero or negative ones included, append nothing.
void LaySequinGrid(INT height, const CRgn& region, SequinRows& rows, INT width, INT sx, INT sy, double angle,
                   double rowShift);

}  // namespace kuv
