// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- skeleton tatami fill ---
#include "kuv/stitch/regions/skeleton_tatami_fill.h"

namespace kuv {

// Stand-in: appends nothing and frees what the lists own.
void SkeletonTatamiFill(const tagEffectParamBlock&, const tagStitchParamBlock&, SkRegionList& regions,
                        SkDirLineList& dirLines, StitchPointList&) {
  for (Sk_DirLine& line : dirLines) delete line.points;
  for (Sk_Region& region : regions) {
    delete region.rows;
    delete region.rowStarts;
    delete region.rowEnds;
    delete region.vertexTable;
    delete region.neighbours;
  }
  dirLines.RemoveAll();
  regions.RemoveAll();
}

}  // namespace kuv
