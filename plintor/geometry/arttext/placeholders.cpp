// Stand-in for the arc layout's mapping that curves already call: it leaves the point where it is until the arc
// layout is built.
#include "plintor/geometry/arttext/arttext_maps.h"

namespace plintor {

// Stand-in: no placements, so every point stays.
tagDPOINT CArtTextArcLayout::MapPoint(int x, int y, int) const { return tagDPOINT{double(x), double(y)}; }

}  // namespace plintor
