// Contour generators keep a point's mark in the second flag byte; the stitch builders read it from the first.
#pragma once

#include "plintor/base/curvepoint.h"

namespace plintor {

// Each record's first flag byte takes the second's value; the other bytes are cleared and x, y kept.
void MoveContourMarks(tagCEED_POINT* points, int count);

}  // namespace plintor
