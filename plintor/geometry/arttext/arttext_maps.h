// The two point mappings of art text: the arc layout places each letter cell of a row at its position on an arc
// (turned and scaled), the envelope bends a row between two edge curves. Curves and points of the lettering map
// their integer points through them.
#pragma once

#include "plintor/geometry/arttext/arc_layout.h"
#include "plintor/geometry/arttext/envelope.h"
