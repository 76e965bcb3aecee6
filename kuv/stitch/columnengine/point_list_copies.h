// Copying design point lists (and parts of them) onto the tail of another, every byte kept.
#pragma once

#include "kuv/geometry/points/design_point.h"

namespace kuv::columnengine {

// Appends the source's points: head to tail when `forwards`, else tail to head; with `everyOther` only the first,
// third, fifth ... in that walking order. The source may be the destination: its points as they were are taken.
void AppendPointList(const DesignPointList& source, DesignPointList& destination, bool forwards, bool everyOther);

// Appends the points of `list` from `start` to its tail.
void AppendPointsFrom(const DesignPointList& list, POSITION start, DesignPointList& destination);

}  // namespace kuv::columnengine
