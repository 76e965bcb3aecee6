#include "kuv/stitch/regionfill/short_stitches.h"

#include <cmath>

namespace kuv::regionfill {

namespace {

constexpr BYTE kRowEndType = 6;

int Rank(BYTE type) {
  switch (type) {
    case kRowEndType: return 3;
    case 4: return 2;
    case 5: return 1;
    default: return 0;
  }
}

double Distance(const tagSTITCH_PT& a, const tagSTITCH_PT& b) { return std::hypot(b.x - a.x, b.y - a.y); }

POSITION After(const StitchPointList& list, POSITION pos) {
  list.GetNext(pos);
  return pos;
}

}  // namespace

void RemoveShortStitches(StitchPointList& stitches, double length) {
  if (stitches.IsEmpty()) return;
  const double limit = length - 0.01;
  // The last kept point: its node and the values the tests read.
  POSITION keptAt = stitches.GetHeadPosition();
  tagSTITCH_PT kept = stitches.GetAt(keptAt);
  for (POSITION at = After(stitches, keptAt); at;) {
    const tagSTITCH_PT& q = stitches.GetAt(at);
    const POSITION next = After(stitches, at);
    if (!(Distance(kept, q) < limit)) {
      keptAt = at;
      kept = q;
      at = next;
      continue;
    }
    if (kept.role != kRowEndType) {
      if (Rank(q.role) > Rank(kept.role)) {
        stitches.RemoveAt(keptAt);
        keptAt = at;
        kept = q;
      } else {
        stitches.RemoveAt(at);
      }
      at = next;
      continue;
    }
    // A kept row end: close points after it go, a close row end together with the point after it.
    if (!next) {
      stitches.RemoveAt(keptAt);
      return;
    }
    if (q.role != kRowEndType) {
      stitches.RemoveAt(at);
      at = next;
      continue;
    }
    const POSITION afterNext = After(stitches, next);
    const tagSTITCH_PT r = stitches.GetAt(next);
    stitches.RemoveAt(at);
    if (!afterNext) {
      if (Distance(kept, r) < limit) stitches.RemoveAt(keptAt);
      return;
    }
    // Whatever r's type, the scan goes on after it with the kept point unchanged.
    stitches.RemoveAt(next);
    at = afterNext;
  }
}

}  // namespace kuv::regionfill
