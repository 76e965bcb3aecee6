// Stand-ins for the outline geometry that other engines already call. Each one gives the neutral result its
// callers are written to handle; the real engines replace these bodies when they are built.
#include "plintor/geometry/outline/path_stitcher.h"

namespace plintor {

// Stand-in: the path stitcher keeps nothing and makes no stitches (its own "no points" result).
CPathStitcher::CPathStitcher() = default;
CPathStitcher::~CPathStitcher() = default;

void CPathStitcher::SetPathAndBuffer(const tagCEED_POINT*, int, int, const tagPATH_STITCH_PARA&, BYTE*, int) {}

POINT* CPathStitcher::GetStitchPoints(int& count) {
  count = 0;
  return nullptr;
}

}  // namespace plintor
