// The design page (work area): a type from the common digitizer tablet sizes with its width and height.
#pragma once

#include <cstdint>

namespace plintor {

struct tagPAGE_SIZE {
  int8_t PageType = 0;  // 0 60x44 inch, 1 48x36, 2 36x24, 3 24x18, 4 18x12, 5 12x12, 6 10x10
  double PageW = 0.0;
  double PageH = 0.0;
  int8_t PageUnit = 0;  // LENGTH_UNIT of the width and height

  bool operator==(const tagPAGE_SIZE&) const = default;
};

// The sizes of page type `type` (3 for a type not listed) in `unit`.
void SetDigitizerPageSize(tagPAGE_SIZE& page, unsigned type, int unit);
// 1 when both pages have exactly the same width and height in internal units.
int IsSamePageSize(const tagPAGE_SIZE& a, const tagPAGE_SIZE& b);

}  // namespace plintor
