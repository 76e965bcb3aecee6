// The two point mappings of art text: the arc layout places each letter cell of a row at its position on an arc
// (turned and scaled), the envelope bends a row between two edge curves. Curves and points of the lettering map
// their integer points through them.
//
// The arc layout declares only its mapping so far; until it is built the body in placeholders.cpp leaves every
// point where it is.
#pragma once

#include "plintor/base/geom.h"
#include "plintor/geometry/arttext/envelope.h"

namespace plintor {

class CArtTextArcLayout {
 public:
  // The point (x, y) of letter cell i at its placed position; unchanged for a cell outside the layout.
  tagDPOINT MapPoint(int x, int y, int i) const;
};

}  // namespace plintor
