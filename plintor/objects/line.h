// The line object (kind 3): a straight line between two points in internal units, used among other things as the
// direction line of a stitch object (outline role 15).
//
// Only the construction and the two points are declared so far; drawing, editing and storage come with the
// line's own build.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/object.h"

namespace plintor {

// Outline role of a direction line.
constexpr int LINE_ROLE_DIRECTION = 15;

class CLine : public CObject {
  PLAT_DECLARE_DYNAMIC(CLine)

 public:
  CLine() = default;
  CLine(int x1, int y1, int x2, int y2) : m_ptFrom{x1, y1}, m_ptTo{x2, y2} {}

  POINT m_ptFrom{0, 0};
  POINT m_ptTo{0, 0};
};

}  // namespace plintor
