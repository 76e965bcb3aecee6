#include "plintor/geometry/regionfill/ceed_pattern.h"

#include <climits>
#include <cstring>
#include <memory>

#include "plintor/base/numeric.h"
#include "plintor/geometry/regionfill/pattern_scan.h"
#include "plintor/objects/pattern.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/stitch/object_dispatch.h"

namespace plintor {

namespace {

// The built-in pattern: a hollow 20 x 20 square every 30 units, rows shifted by 10.
constexpr int kSquareSide = 20;
constexpr int kSquareStep = 30;
constexpr int kSquareShift = 10;

// a mod b with the sign of a; no remainder to take for b = -1.
int Remainder(int a, int b) { return b == -1 ? 0 : a % b; }

}  // namespace

void NormalizeLatticeWords(int& stepY, int& shiftX, int& stepX, int& shiftY) {
  if (stepX == 0 || stepY == 0) return;
  shiftX = Remainder(shiftX, stepX);
  shiftY = Remainder(shiftY, stepY);
  if (shiftY < 0) shiftY += stepY;
}

void NormalizePatternLattice(tagCEED_PATTERN& pattern) {
  NormalizeLatticeWords(pattern.nStepY, pattern.nShiftX, pattern.nStepX, pattern.nShiftY);
}

void DefaultPatternRecord(tagCEED_PATTERN& out) {
  const int last = kSquareSide - 1;
  out = tagCEED_PATTERN{last, last, kSquareStep, kSquareShift, kSquareStep, kSquareShift, 0, nullptr, nullptr, 0, 0};
  std::unique_ptr<int[]> starts(new int[kSquareSide + 1]);
  std::unique_ptr<int[]> columns(new int[2 * kSquareSide + 2 * (kSquareSide - 2)]);
  int cells = 0;
  for (int row = 0; row <= last; ++row) {
    starts[row] = cells;
    const bool edge = row == 0 || row == last;
    for (int col = 0; col <= last; ++col)
      if (edge || col == 0 || col == last) columns[cells++] = col;
  }
  starts[kSquareSide] = cells;
  out.nCells = cells;
  out.pRowStart = starts.release();
  out.pCellCol = columns.release();
}

int CopyPatternTables(tagCEED_PATTERN& out, const int* rowStarts, long long rowStartCount, const int* cells) {
  out.pRowStart = nullptr;
  out.pCellCol = nullptr;
  const long long rows = static_cast<long long>(out.nTileH) + 2;
  if (out.nTileH < 0 || out.nCells < 0 || rows > rowStartCount || !rowStarts || (out.nCells > 0 && !cells)) return 0;
  int previous = 0;
  for (long long r = 0; r < rows; ++r) {
    if (rowStarts[r] < previous || rowStarts[r] > out.nCells) return 0;
    previous = rowStarts[r];
  }
  std::unique_ptr<int[]> starts(new int[static_cast<std::size_t>(rows)]);
  std::unique_ptr<int[]> columns(new int[static_cast<std::size_t>(out.nCells > 0 ? out.nCells : 1)]);
  std::memcpy(starts.get(), rowStarts, sizeof(int) * static_cast<std::size_t>(rows));
  if (out.nCells > 0) std::memcpy(columns.get(), cells, sizeof(int) * static_cast<std::size_t>(out.nCells));
  out.pRowStart = starts.release();
  out.pCellCol = columns.release();
  return 1;
}

int PatternFromBitmap(const CBitmapPattern& pattern, tagCEED_PATTERN& out) {
  const tagPATTERN_INFO& info = pattern.m_info;
  const INT_PTR cells = pattern.m_runs.GetSize();
  out = tagCEED_PATTERN{TruncToInt(info.dWidth),
                        TruncToInt(info.dHeight),
                        TruncToInt(info.dSpacing1),
                        TruncToInt(info.dOffset1),
                        TruncToInt(info.dSpacing2),
                        TruncToInt(info.dOffset2),
                        cells > INT_MAX ? INT_MAX : static_cast<int>(cells),
                        nullptr,
                        nullptr,
                        info.ptReference.x,
                        info.ptReference.y};
  NormalizePatternLattice(out);
  return CopyPatternTables(out, pattern.m_rowIndex.GetData(), pattern.m_rowIndex.GetSize(), pattern.m_runs.GetData());
}

int PatternFromVector(const CVectorPattern& pattern, BYTE* block, int blockSize, double scale, tagCEED_PATTERN& out) {
  const tagPATTERN_INFO& info = pattern.m_info;
  CPatternScan scan;
  scan.Load(const_cast<CVectorPattern*>(&pattern), block, blockSize, scale);
  int lowRow = 0, highRow = 0, count = 0;
  const int* table = scan.Scan(lowRow, highRow, count);
  if (!table || count <= 0 || highRow < lowRow) return 0;
  out = tagCEED_PATTERN{TruncToInt(info.dWidth * scale),
                        highRow - lowRow,
                        TruncToInt(info.dSpacing1 * scale),
                        TruncToInt(info.dOffset1 * scale),
                        TruncToInt(info.dSpacing2 * scale),
                        TruncToInt(info.dOffset2 * scale),
                        count,
                        nullptr,
                        nullptr,
                        info.ptReference.x,
                        info.ptReference.y};
  NormalizePatternLattice(out);
  return CopyPatternTables(out, table + count, static_cast<long long>(highRow) - lowRow + 2, table);
}

void FreePatternTables(tagCEED_PATTERN& pattern) {
  delete[] pattern.pRowStart;
  delete[] pattern.pCellCol;
  pattern.pRowStart = nullptr;
  pattern.pCellCol = nullptr;
}

CObject* PatternObjectAt(CObList* list, const void* position) {
  if (!list || !position) return nullptr;
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    const POSITION here = pos;
    CObject* object = list->GetNext(pos);
    if (static_cast<const void*>(here) == position) return object;
  }
  return nullptr;
}

CObject* PatternOfKindAt(CObList* list, const void* position, int kind) {
  CObject* object = PatternObjectAt(list, position);
  return object && GetPatternKind(object) == kind ? object : nullptr;
}

}  // namespace plintor
