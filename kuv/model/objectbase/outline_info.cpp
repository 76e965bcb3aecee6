#include "kuv/model/objectbase/outline_info.h"

#include <cmath>

#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/editstate.h"

namespace kuv {

namespace {

constexpr double kMillimetre = 10.0;

}  // namespace

void ComputeObjectOutlineInfo(const tagsu_dBOX& extents, tagOutlineInfo& info, const tagDocEditState& ctx) {
  UnionDoubleBoxes(extents, info.box, info.box);
  const tagsu_dBOX& box = info.box;
  info.centreX = (box.min.x + box.max.x) / 2;
  info.centreY = (box.min.y + box.max.y) / 2;
  info.posX = (info.centreX - ctx.m_nDesignOriginX) / kMillimetre;
  info.posY = -((info.centreY - ctx.m_nDesignOriginY) / kMillimetre);
  info.width = std::fabs(box.max.x - box.min.x) / kMillimetre;
  info.height = std::fabs(box.max.y - box.min.y) / kMillimetre;
  info.valid = 1;
}

}  // namespace kuv
