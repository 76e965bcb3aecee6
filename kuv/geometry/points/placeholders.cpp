// Neutral bodies of kernel services whose own code is not built yet.
#include "kuv/geometry/points/segment_path_snap.h"

namespace kuv {

bool TrySnapSegmentToPath(const tagsu_dPOINT[2], BYTE, const DesignPointList&, INT) { return false; }

}  // namespace kuv
