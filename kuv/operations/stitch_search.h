// Finding a stitch of the design by its design-wide number.
#pragma once

#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;

// Walks the design's objects with their entry and exit link lines, adding up their stitch counts in `count`, to the
// stitch numbered `number`; on success copies it to `stitch`, gives its list node and stores the object, the part
// and the local index as the content's current stitch.
bool LocateStitchByNumber(CDesignContent& content, INT number, INT& count, tagSTITCH_PT& stitch, POSITION& node);

}  // namespace kuv
