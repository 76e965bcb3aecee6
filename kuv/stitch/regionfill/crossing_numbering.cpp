#include "kuv/stitch/regionfill/crossing_numbering.h"

#include <cmath>
#include <unordered_map>
#include <vector>

#include "kuv/stitch/regionfill/contour_crossings.h"
#include "kuv/stitch/regionfill/scan_crossings.h"

namespace kuv::regionfill {

namespace {

constexpr double kSamePlace = 1e-6;

void ListContourVertices(const su_CalcList& contour, INT contourIndex, PtsInfoList& vertices) {
  for (const su_CalcNode* node = contour.head; node; node = node->next) {
    const su_CalcPoint& point = *PointOf(node);
    if (point.pointKind != kCrossingVertexKind) continue;
    _tagPtsInfo entry;
    entry.edgeIndex = point.edgeIndex;
    entry.contourIndex = contourIndex;
    entry.lineIndex = point.lineIndex;
    entry.x = point.x;
    entry.y = point.y;
    entry.pointFlag = point.pointFlag;
    entry.pointKind = kCrossingVertexKind;
    vertices.AddTail(entry);
  }
}

void Number(std::span<const su_CalcList> holes, su_CalcList& crossings, const su_CalcList& outer, bool byContour) {
  PtsInfoList vertices;
  ListCrossingVertices(outer, holes, byContour, vertices);

  // A vertex only ever matches crossings of its own line: each line's crossings, in list order.
  std::unordered_map<INT, std::vector<su_CalcPoint*>> crossingsOfLine;
  for (su_CalcNode* node = crossings.head; node; node = node->next)
    crossingsOfLine[PointOf(node)->lineIndex].push_back(PointOf(node));

  INT number = 0;
  for (const _tagPtsInfo& vertex : vertices) {
    const auto line = crossingsOfLine.find(vertex.lineIndex);
    if (line == crossingsOfLine.end()) continue;
    bool matched = false;
    int doubledCopies = 0;
    for (su_CalcPoint* crossing : line->second) {
      if (byContour && crossing->contourIndex != vertex.contourIndex) continue;
      if (std::fabs(crossing->x - vertex.x) > kSamePlace || std::fabs(crossing->y - vertex.y) > kSamePlace) continue;
      crossing->crossIndex = number;
      matched = true;
      if (crossing->pointFlag != kDoubledCrossingFlag) break;
      // Each copy of a doubled crossing takes a number of its own.
      ++number;
      if (++doubledCopies == 2) break;
    }
    if (matched && doubledCopies == 0) ++number;
  }
}

}  // namespace

void ListCrossingVertices(const su_CalcList& outer, std::span<const su_CalcList> holes, bool withContour,
                          PtsInfoList& vertices) {
  ListContourVertices(outer, 0, vertices);
  for (size_t i = 0; i < holes.size(); ++i) ListContourVertices(holes[i], withContour ? INT(i) + 1 : 0, vertices);
}

void NumberCrossings(std::span<const su_CalcList> holes, su_CalcList& crossings, const su_CalcList& outer) {
  Number(holes, crossings, outer, false);
}

void NumberCrossingsByContour(std::span<const su_CalcList> holes, su_CalcList& crossings, const su_CalcList& outer) {
  Number(holes, crossings, outer, true);
}

}  // namespace kuv::regionfill
