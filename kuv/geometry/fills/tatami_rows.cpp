#include "kuv/geometry/fills/tatami_rows.h"

#include <cmath>

#include "kuv/geometry/points/points_at_distance.h"

namespace kuv {

std::vector<tagSTITCH_PT> TatamiTravelRun(const tagxypoint& from, const tagxypoint& to) {
  std::vector<tagSTITCH_PT> run;
  const double d = GetDistance(from.x, from.y, to.x, to.y);
  const double count = std::trunc(d / kMaxStitchLength);
  if (!(count >= 1)) return run;
  tagsu_dPOINT anchor;
  anchor.x = from.x;
  anchor.y = from.y;
  run.reserve(std::size_t(count));
  for (double k = 1; k <= count; ++k) {
    tagsu_dPOINT placed;
    placed.x = to.x;
    placed.y = to.y;
    PlaceDPointAtDistance(anchor, placed, float(k * kMaxStitchLength));
    tagSTITCH_PT stitch;
    stitch.x = placed.x;
    stitch.y = placed.y;
    run.push_back(stitch);
  }
  return run;
}

}  // namespace kuv
