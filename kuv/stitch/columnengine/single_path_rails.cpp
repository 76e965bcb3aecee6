#include "kuv/stitch/columnengine/single_path_rails.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kuv/geometry/columns/column_line_repair.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/globals.h"
#include "kuv/model/lines/line_request_blocks.h"
#include "kuv/stitch/columnengine/centred_rails.h"
#include "kuv/stitch/columnengine/outline_expansion.h"
#include "kuv/stitch/columnengine/path_offsets.h"

namespace kuv::columnengine {

namespace {

// Compensation sides: both, the second only, the first only.
constexpr BYTE kCompensateBoth = 0;
constexpr BYTE kCompensateSecond = 1;
constexpr BYTE kCompensateFirst = 2;

void Compensate(const tagCompensateParm& compensation, double& a, double& b) {
  if (!compensation.m_bOn || !std::isfinite(compensation.m_dValue)) return;
  const double k = compensation.m_dValue * 10;
  if (compensation.m_byType == kCompensateBoth || compensation.m_byType == kCompensateFirst) {
    a = std::max(0.0, a + k);
  }
  if (compensation.m_byType == kCompensateBoth || compensation.m_byType == kCompensateSecond) {
    b = std::max(0.0, b + k);
  }
}

// Marks on `second` where `first` crosses each dividing line.
void ApplyCutLines(const DividingLineList& lines, const DesignPointList& first, DesignPointList& second) {
  columnlines::TransferDividingCrossings(lines, first, second, [](const DividingLine& line) {
    return std::pair<const tagsu_dPOINT&, const tagsu_dPOINT&>(line.start, line.end);
  });
}

void BuildCentredRails(const DesignPointList& path, BYTE closed, double a, double b, DesignPointList& centre,
                       DesignPointList& first, DesignPointList& second, const DividingLineList* cutLines) {
  const bool cut = cutLines != nullptr && !cutLines->IsEmpty();
  if (std::fabs(a - b) > 0.001) {
    // Compensation made the sides unequal: all three rails are cleaned against the path's own centred line.
    DesignPointList base;
    BuildCentredRail(path, closed, 0, base, kCentredRailUnjoined, nullptr);
    BuildCentredRail(path, closed, (a - b) / 2, centre, kCentredRailCentre, &base);
    BuildCentredRail(path, closed, a, first, kCentredRailFirst, &base);
    BuildCentredRail(path, closed, -b, second, kCentredRailSecond, &base);
    if (!cut) return;
    for (DesignPointList* rail : {&base, &centre, &first, &second}) columnlines::CollapseKindTwoPairs(*rail);
    for (DesignPointList* rail : {&centre, &first, &second}) ApplyCutLines(*cutLines, base, *rail);
    return;
  }
  BuildCentredRail(path, closed, (a - b) / 2, centre, kCentredRailUnjoined, nullptr);
  BuildCentredRail(path, closed, a, first, kCentredRailFirst, &centre);
  BuildCentredRail(path, closed, -b, second, kCentredRailSecond, &centre);
  for (DesignPointList* rail : {&centre, &first, &second}) columnlines::CollapseKindTwoPairs(*rail);
  if (!cut) return;
  ApplyCutLines(*cutLines, centre, first);
  ApplyCutLines(*cutLines, centre, second);
  ApplyCutLines(*cutLines, centre, centre);
}

}  // namespace

void BuildColumnRails(const DesignPointList& outline, const tagGroupParamBlock& geometry,
                      const tagEffectParamBlock& effects, AngleList& angles, DesignPointList& centre,
                      DesignPointList& first, DesignPointList& second, BYTE centredMode,
                      const DividingLineList* cutLines) {
  const tagMidlineParm& column = geometry.m_Midline;
  if (!(column.m_dWidth > 0 && std::isfinite(column.m_dWidth)) || !std::isfinite(column.m_dOffsetRatio)) return;
  const double width = column.m_dWidth * 10;
  double a = (1 - column.m_dOffsetRatio) * width;
  double b = width - a;
  const double railAngle = column.m_dTipAngle * kRadiansPerDegree;
  g_dColumnWidthTwice = 2 * width;
  const BYTE closed = geometry.m_byFlags[kGeometryClosedFlag];
  const bool centred = centredMode != 0 && std::fabs(a - b) <= 1e-6;

  DesignPointList path;
  if (centred) {
    DesignPointList copy = outline;
    DropRepeatedLinePoints(copy);
    ExpandOutlineToPath(copy, path, closed);
  } else {
    ExpandOutlineToPath(outline, path, closed);
  }
  if (path.IsEmpty()) return;

  Compensate(effects.m_Compensate, a, b);
  ComputeVertexAngles(path, angles, closed);
  if (centred) {
    BuildCentredRails(path, closed, a, b, centre, first, second, cutLines);
    return;
  }
  OffsetPathWithCorners(path, angles, closed, (a - b) / 2, railAngle, centre);
  OffsetPathWithCorners(path, angles, closed, a, railAngle, first);
  OffsetPathWithCorners(path, angles, closed, -b, railAngle, second);
}

}  // namespace kuv::columnengine
