#include "kuv/geometry/fills/line_fill_region.h"

#include <vector>

#include "kuv/geometry/fills/line_fill_records.h"

namespace kuv {

LineFillRegion::LineFillRegion() { m_region.CreateRectRgn(0, 0, 0, 0); }

int LineFillRegion::GridX(double x) const { return RegionGridCoordinate(x, m_originX); }
int LineFillRegion::GridY(double y) const { return RegionGridCoordinate(y, m_originY); }

void LineFillRegion::Build(std::span<const DesignPointList* const> contours, double originX, double originY) {
  m_originX = originX;
  m_originY = originY;
  m_region.CreateRectRgn(0, 0, 0, 0);
  bool first = true;
  std::vector<POINT> polygon;
  for (const DesignPointList* contour : contours) {
    if (contour == nullptr || contour->GetCount() <= 2) continue;
    polygon.clear();
    polygon.reserve(std::size_t(contour->GetCount()));
    for (const tagsu_dPOINT& p : *contour) polygon.push_back(POINT{GridX(p.x), GridY(p.y)});
    CRgn piece;
    piece.CreatePolygonRgn(polygon.data(), int(polygon.size()), WINDING);
    m_region.CombineRgn(first ? &piece : &m_region, first ? nullptr : &piece, first ? RGN_COPY : RGN_DIFF);
    first = false;
  }
}

}  // namespace kuv
