#include "plintor/base/page_size.h"

#include "plintor/base/units.h"

namespace plintor {

void SetDigitizerPageSize(tagPAGE_SIZE& page, unsigned type, int unit) {
  // Width and height in 0.1 mm; every type not listed is type 3.
  static constexpr double kSizes[7][2] = {{15240, 11176}, {12192, 9144}, {9144, 6096}, {6096, 4572},
                                          {4572, 3048},   {3048, 3048},  {2540, 2540}};
  const unsigned row = type < 7 ? type : 3;
  page.PageType = static_cast<int8_t>(row);
  page.PageW = kSizes[row][0];
  page.PageH = kSizes[row][1];
  page.PageUnit = static_cast<int8_t>(UNIT_TENTH_MM);
  const double ratio = GetUnitRatio(UNIT_TENTH_MM, unit);
  if (ratio == 1.0) return;
  page.PageUnit = static_cast<int8_t>(unit);
  page.PageW *= ratio;
  page.PageH *= ratio;
}

int IsSamePageSize(const tagPAGE_SIZE& a, const tagPAGE_SIZE& b) {
  const double ra = GetUnitRatio(a.PageUnit, UNIT_INTERNAL);
  const double rb = GetUnitRatio(b.PageUnit, UNIT_INTERNAL);
  return a.PageW * ra == b.PageW * rb && a.PageH * ra == b.PageH * rb ? 1 : 0;
}

}  // namespace plintor
