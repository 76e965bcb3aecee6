// The two point mappings of art text: the arc layout places each letter cell of a row at its position on an arc
// (turned and scaled), the envelope bends a row between two edge curves. Curves and points of the lettering map
// their integer points through them.
//
// Only the mapping calls are declared so far; the layouts themselves come with the art-text build, and until
// then the bodies in placeholders.cpp leave every point where it is.
#pragma once

#include "plintor/base/geom.h"

namespace plintor {

class CArtTextArcLayout {
 public:
  // The point (x, y) of letter cell i at its placed position; unchanged for a cell outside the layout.
  tagDPOINT MapPoint(int x, int y, int i) const;
};

class CArtTextEnvelope {
 public:
  // The point (x, y) of the text bent by the edge curves of band 1, 2 or 3.
  tagDPOINT MapPoint(int x, int y, int band) const;
};

}  // namespace plintor
