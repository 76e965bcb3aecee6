// Lines drawn as chains of small arcs: in the arch line type every arc bulges to the same side, in the wave type the
// arcs alternate. A chain alternates arc starts (kind 4) and arc middles (kind 5) and ends in a plain point (kind 0).
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

enum LineType : BYTE { kLineNormal = 0, kLineArch = 1, kLineWave = 2 };

// Empties `out` and fills it with points at equal distances along the flattened path, its first and last point
// included: n = floor(L / step + 0.6667) steps (at least 1) of L / n each. A path of length 0, or a step that is
// not a positive finite number, gives the first point alone.
void ResamplePathEvenly(DesignPointList& out, const DesignPointList& path, double step);

// Empties `out` and fills it with the arch chain of the path by the editing state's line type, side, chord length
// and arc height (millimetres, times 10 in design units). n arcs give 2n + 1 points.
void BuildArchChain(const tagDocEditState& state, DesignPointList& out, const DesignPointList& path);

// Replaces, in place, every straight, Bezier and arc piece of the outline by its arch chain; `closed` lets the last
// piece run to the head. The pieces' end points stay.
void ApplyArchChain(const tagDocEditState& state, DesignPointList& outline, BYTE closed);

}  // namespace kuv
