// The lattices over which a pattern repeats under a column. A tile of the pattern has its corner at every lattice
// point origin + i * (nStepX, -nShiftY) + j * (nShiftX, nStepY) and reaches (nTileW, nTileH) beyond it. The fill
// engine reads the same records under its own names.
#pragma once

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

// The lattice of a bitmap pattern with the cells of one tile: row r (0 .. nTileH) holds the cells
// pCellCol[pRowStart[r]] up to pCellCol[pRowStart[r + 1]], each a column offset from the tile's corner. The two
// tables are heap arrays (new[]) that belong to whoever filled the record.
struct tagBITMAP_LATTICE {
  int nTileW;
  int nTileH;
  int nStepY;
  int nShiftX;
  int nStepX;
  int nShiftY;
  int nCells;
  int* pRowStart;  // nTileH + 2 entries
  int* pCellCol;   // nCells entries
  int nOriginX;
  int nOriginY;
};

// The fill engine's names of the same records.
using tagPATTERN_TILING = tagPATTERN_LATTICE;
using tagCEED_PATTERN = tagBITMAP_LATTICE;

}  // namespace plintor
