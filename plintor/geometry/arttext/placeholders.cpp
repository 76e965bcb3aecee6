// Stand-ins for the art-text mappings that curves already call. Each leaves the point where it is; the art-text
// layouts replace these bodies when they are built.
#include "plintor/geometry/arttext/arttext_maps.h"

namespace plintor {

// Stand-in: no placements, so every point stays.
tagDPOINT CArtTextArcLayout::MapPoint(int x, int y, int) const { return tagDPOINT{double(x), double(y)}; }

// Stand-in: no edge curves, so every point stays.
tagDPOINT CArtTextEnvelope::MapPoint(int x, int y, int) const { return tagDPOINT{double(x), double(y)}; }

}  // namespace plintor
