// The needle pattern record of the fill engine: the needle positions of one tile, row by row, and the lattice over
// which the tile repeats. The region kernel reads the same record (its bitmap lattice). Also the routines both
// share to fill one from a pattern object and to find pattern objects by their list position.
#pragma once

#include "platform/base/ptr_collections.h"

namespace plintor {

class CBitmapPattern;
class CVectorPattern;

// Kinds of the pattern objects of a pattern list (GetPatternKind).
constexpr int PATTERN_KIND_VECTOR = 700;
constexpr int PATTERN_KIND_BITMAP = 701;
constexpr int PATTERN_KIND_SLANT = 703;

// Row r (0 .. nTileH) of a tile holds the needle positions pCellCol[pRowStart[r]] up to pCellCol[pRowStart[r + 1]],
// each a column offset from the tile's corner; the tile has its corner at every lattice point
// origin + i * (nStepX, -nShiftY) + j * (nShiftX, nStepY). The two tables are heap arrays (new[]) that belong to
// whoever filled the record.
struct tagCEED_PATTERN {
  int nTileW;      // width (the tile has nTileW + 1 columns)
  int nTileH;      // height (nTileH + 1 rows)
  int nStepY;      // B.dy
  int nShiftX;     // B.dx
  int nStepX;      // A.dx
  int nShiftY;     // A.dy
  int nCells;      // entry count
  int* pRowStart;  // nTileH + 2 entries
  int* pCellCol;   // nCells entries
  int nOriginX;
  int nOriginY;
};
using tagBITMAP_LATTICE = tagCEED_PATTERN;

// The lattice's shifts reduced by its steps: B.dx modulo A.dx (with the sign of B.dx), A.dy modulo B.dy into
// [0, B.dy). A zero step leaves both shifts as they are.
void NormalizeLatticeWords(int& stepY, int& shiftX, int& stepX, int& shiftY);
void NormalizePatternLattice(tagCEED_PATTERN& pattern);

// The built-in pattern: a hollow 20 x 20 square of needle positions every 30, rows shifted by 10.
void DefaultPatternRecord(tagCEED_PATTERN& out);
// Copies the row starts (rows 0 .. nTileH and the end of the last, from a table of rowStartCount entries) and the
// nCells entries to new heap tables. 0, with no table made, when the row starts are too few, run backwards or
// point past the entries.
int CopyPatternTables(tagCEED_PATTERN& out, const int* rowStarts, long long rowStartCount, const int* cells);
// The record of a bitmap pattern: its six lattice doubles truncated, its origin and its tables (normalised);
// 0 when its tables do not fit (CopyPatternTables).
int PatternFromBitmap(const CBitmapPattern& pattern, tagCEED_PATTERN& out);
// The record of a vector pattern: its outlines flattened at the scale and scanned into needle rows in the lent
// block, its width and lattice times the scale (truncated), its origin, normalised; 0 when the scan yields nothing.
int PatternFromVector(const CVectorPattern& pattern, BYTE* block, int blockSize, double scale, tagCEED_PATTERN& out);
// Frees the two tables and forgets them.
void FreePatternTables(tagCEED_PATTERN& pattern);

// The object at a position of the pattern list; null for a null position or one that is not in the list.
CObject* PatternObjectAt(CObList* list, const void* position);
// The same, only when the object is of the pattern kind.
CObject* PatternOfKindAt(CObList* list, const void* position, int kind);

}  // namespace plintor
