// The pattern scanner of the fill engine: it lists the lattice points whose tiles cover a rectangle, and scans a
// vector pattern's outlines into the cells of a tile, row by row. The region kernel borrows it for pattern
// textures.
//
// Only what the region kernel already calls is declared so far; the bodies in placeholders.cpp stand in until the
// fill engine is built, and they find no tiles and no cells.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/geometry/column/pattern_lattice.h"

class CObject;

namespace plintor {

class CPatternScan {
 public:
  CPatternScan();
  ~CPatternScan();
  CPatternScan(const CPatternScan&) = delete;
  CPatternScan& operator=(const CPatternScan&) = delete;

  // The tiling to list: the lattice, the rectangle the tiles must cover, the offset mode (0 none, 1 a whole tile,
  // other half a tile) and the work buffer the list is laid into (none: the scanner allocates).
  void InitTiling(const tagPATTERN_TILING* tiling, const RECT* rect, int offsetMode, BYTE* buffer, int size);
  // The lattice points whose tiles cover the rectangle; null with count 0 when there is none.
  POINT* GetTileOrigins(int& count);

  // Flattens the outlines of the vector pattern at the scale into the work buffer (none: 1 MiB of its own).
  void Load(CObject* pattern, BYTE* buffer, int size, double scale);
  // The cells of the loaded outlines: count column entries followed by the row starts of the rows lowRow to
  // highRow (highRow - lowRow + 2 entries), in the work buffer; null when there is nothing.
  int* Scan(int& lowRow, int& highRow, int& count);
};

}  // namespace plintor
