// The pattern scanner: it flattens a vector pattern's outlines and scans them into the needle rows of one tile,
// and it lists the lattice points whose tiles cover a rectangle. The fill engine loads its vector patterns through
// it; the region kernel borrows it for pattern textures.
//
// The scanner works in a buffer it is lent (or 1 MiB of its own). The scan table and the lattice points are
// made by the shell's scan routines (BuildScanTable, LatticeToPool, LatticeToArray); the bodies in placeholders.cpp
// stand in until those are built, and they find no rows and no lattice points.
#pragma once

#include "platform/base/array.h"
#include "platform/base/geometry.h"
#include "platform/base/types.h"
#include "plintor/base/curvepoint.h"
#include "plintor/geometry/column/pattern_lattice.h"

class CObject;

namespace plintor {

// Size of the buffer the scanner makes when it is lent none.
constexpr int PATTERN_SCAN_OWN_SIZE = 1048576;

class CPatternScan {
 public:
  CPatternScan() = default;
  // Frees the own buffer (and the outline arrays when it owns them).
  ~CPatternScan();
  CPatternScan(const CPatternScan&) = delete;
  CPatternScan& operator=(const CPatternScan&) = delete;

  // ---- Driver ----

  // Flattens the outlines of the vector pattern at the scale into the work buffer (none: 1 MiB of its own): the
  // points, a start index per outline and a closed flag per outline end at the top of the buffer, and the free
  // part below them becomes the work buffer of the scan. A buffer that runs out leaves no outlines.
  void Load(CObject* pattern, BYTE* buffer, int size, double scale);
  // The needle rows of the loaded outlines: count x entries followed by the row starts of the rows lowRow to
  // highRow (highRow - lowRow + 2 entries), in the work buffer; null when there is nothing.
  int* Scan(int& lowRow, int& highRow, int& count);

  // The tiling to list: the lattice, the rectangle the tiles must cover, the offset mode (0 none, 1 a whole tile,
  // other half a tile) and the work buffer the list is laid into (none: 1 MiB of its own).
  void InitTiling(const tagPATTERN_TILING* tiling, const RECT* rect, int offsetMode, BYTE* buffer, int size);
  // The lattice points whose tiles cover the rectangle, in the work buffer; null with count 0 when there is none.
  POINT* GetTileOrigins(int& count);

  // ---- Scan routines of the shell ----

  // The scan table of the outlines (count of them, starting at starts[i], closed[i]) in the buffer: the x entries
  // by row, then the row starts; null with total 0 when the buffer runs out.
  int* BuildScanTable(const tagCEED_POINT* points, const int* starts, const int* closed, int count, BYTE* buffer,
                      int size, int& minY, int& maxY, int& total);
  // The lattice points over the rectangle, from the low end of the work buffer; null with count 0 when none.
  POINT* LatticeToPool(const tagPATTERN_TILING& lattice, const RECT& rect, int mode, int& count);
  // The same points in a new array the caller destroys; null when there is none.
  CArray<POINT, POINT>* LatticeToArray(const tagPATTERN_TILING& lattice, const RECT& rect, int mode,
                                             int& count);

  // ---- The scanner, in its documented order ----

  tagCEED_POINT* m_pPoints = nullptr;  // the flattened outlines, one after the other
  int* m_pStarts = nullptr;            // first point of each outline; the last entry is the total
  int* m_pClosed = nullptr;
  int m_nCurves = 0;
  BYTE* m_pBuffer = nullptr;
  int m_nSize = 0;
  int m_bBorrowed = 0;
  int m_bOwnBuffer = 0;
  int m_bOwnArrays = 0;
  const RECT* m_pRect = nullptr;
  const tagPATTERN_TILING* m_pLattice = nullptr;
  int m_nOffsetMode = 0;

 private:
  // Lends the buffer, or makes the own one when none is given and the scanner has none yet.
  void UseBuffer(BYTE* buffer, int size);

  BYTE* m_pOwnBuffer = nullptr;
};

}  // namespace plintor
