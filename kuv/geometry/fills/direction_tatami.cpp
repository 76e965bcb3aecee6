#include "kuv/geometry/fills/direction_tatami.h"

#include <vector>

#include "kuv/geometry/fills/direction_tatami_contours.h"
#include "kuv/geometry/fills/direction_tatami_rows.h"
#include "kuv/model/wait_cursor.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/stitch/columnengine/tatami_row_skeleton.h"

namespace kuv {

namespace {

// Millimetres in the parameter record, design units (0.1 mm) in the geometry.
constexpr double kUnitsPerMillimetre = 10.0;

void RunFill(const tagStitchParmSet& parameters, const tagTatamiParm& tatami, const DesignPointList& directionLine,
             const TatamiVertexSequence& vertices, const PointExtent& box, const CRgn& inside,
             StitchPointList& stitches) {
  DesignPointList line;
  PrepareTatamiDirectionLine(directionLine, box, line);
  TatamiQuFill(parameters, line, vertices, tatami.m_dSpacing * kUnitsPerMillimetre,
               tatami.m_dLength * kUnitsPerMillimetre, inside, stitches);
}

}  // namespace

void FillRegionTatamiAlongLine(const DesignPointList& path, const GroupIndexList& groups,
                               const tagStitchParmSet& parameters, StitchPointList& stitches,
                               const DesignPointList& directionLine) {
  const tagTatamiParm* tatami = columnengine::TatamiRecordFor(parameters);
  if (tatami == nullptr) return;
  std::vector<const tagGROUP_INDEX*> contours;
  for (const tagGROUP_INDEX& g : groups) {
    const BYTE kind = GroupKindOf(g);
    if (kind == kGroupPlain || kind == kGroupFromShaping) contours.push_back(&g);
  }
  if (contours.empty()) return;

  ScopedWaitCursor wait;
  TatamiVertexSequence vertices;
  PointExtent box;
  BuildRegionTatamiContours(path, contours, vertices, box);
  RunFill(parameters, *tatami, directionLine, vertices, box, CRgn(), stitches);
}

void FillColumnTatamiAlongLine(const DesignPointList& path, const GroupIndexList& groups,
                               const tagStitchParmSet& parameters, StitchPointList& stitches,
                               const DesignPointList& directionLine) {
  const tagTatamiParm* tatami = columnengine::TatamiRecordFor(parameters);
  if (tatami == nullptr) return;
  const tagGROUP_INDEX* rails[2] = {};
  int found = 0;
  for (const tagGROUP_INDEX& g : groups) {
    if (GroupKindOf(g) != kGroupPlain) continue;
    rails[found++] = &g;
    if (found == 2) break;
  }
  if (found == 0) return;

  ScopedWaitCursor wait;
  TatamiVertexSequence vertices;
  PointExtent box;
  CRgn inside;
  BuildColumnTatamiContour(path, *rails[0], rails[1], vertices, box, inside);
  RunFill(parameters, *tatami, directionLine, vertices, box, inside, stitches);
}

}  // namespace kuv
