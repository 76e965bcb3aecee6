// The first step of every column worker of a column given by one path and a width (geometry kind 4): from the
// outline and the width settings, the corner angles, the centre rail and the two side rails.
#pragma once

#include "kuv/geometry/paths/path_splitting.h"
#include "kuv/geometry/points/design_point.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/rail_roles.h"

namespace kuv::columnengine {

// Appends to the four lists (not emptied first): the angle at each vertex of the expanded outline, the centre rail,
// the first rail (left of travel, the width times 1 - split) and the second rail (right, the rest of the width),
// pull compensation applied to the two widths. Writes twice the width to g_dColumnWidthTwice.
//
// `centredMode` asks for the centred construction, used when the split is even: the satin worker passes 0, the
// type-19 worker its new-corner switch, every other worker 1. The dividing lines of a satin or type-19 column (or
// none) are marked on the centred rails where they cross them.
//
// A width that is not positive and finite, or a split that is not finite, makes nothing.
void BuildColumnRails(const DesignPointList& outline, const tagGroupParamBlock& geometry,
                      const tagEffectParamBlock& effects, AngleList& angles, DesignPointList& centre,
                      DesignPointList& first, DesignPointList& second, BYTE centredMode,
                      const DividingLineList* cutLines = nullptr);

}  // namespace kuv::columnengine
