// The lattices over which a pattern repeats under a column. A tile of the pattern has its corner at every lattice
// point origin + i * (nStepX, -nShiftY) + j * (nShiftX, nStepY) and reaches (nTileW, nTileH) beyond it. The fill
// engine reads the same records under its own names; the bitmap lattice with the needle positions of one tile is
// the fill engine's pattern record (tagCEED_PATTERN).
#pragma once

#include "plintor/geometry/regionfill/ceed_pattern.h"

namespace plintor {

// The placement lattice of a vector pattern.
struct tagPATTERN_LATTICE {
  int nTileW;
  int nTileH;
  int nStepY;   // second period vector (nShiftX, nStepY)
  int nShiftX;
  int nStepX;   // first period vector (nStepX, -nShiftY)
  int nShiftY;
  int nOriginX;
  int nOriginY;
};

// The fill engine's name of the same record.
using tagPATTERN_TILING = tagPATTERN_LATTICE;

}  // namespace plintor
