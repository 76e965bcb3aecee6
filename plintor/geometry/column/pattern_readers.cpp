// Pattern objects read into the kernel's records: the slant texture block, the vector lattice, and the bitmap
// lattice with its cells. A pattern is found by its position in the pattern list; a position that is null or not
// in the list finds nothing.
#include <cmath>
#include <cstring>
#include <memory>

#include "plintor/base/numeric.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/geometry/regionfill/pattern_scan.h"
#include "plintor/objects/pattern.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/slant_texture.h"

namespace plintor {

namespace {

constexpr int kVectorPattern = 700;
constexpr int kBitmapPattern = 701;
constexpr int kSlantTexture = 703;

// The built-in bitmap lattice: a hollow 20 x 20 square every 30 units, rows shifted by 10.
constexpr int kSquareSide = 20;
constexpr int kSquareStep = 30;
constexpr int kSquareShift = 10;

CObject* ObjectAt(CObList* list, const void* reference) {
  if (!list || !reference) return nullptr;
  for (POSITION pos = list->GetHeadPosition(); pos;) {
    const POSITION here = pos;
    CObject* object = list->GetNext(pos);
    if (static_cast<const void*>(here) == reference) return object;
  }
  return nullptr;
}

CObject* PatternOfKind(CObList* list, const void* reference, int kind) {
  CObject* object = ObjectAt(list, reference);
  return object && GetPatternKind(object) == kind ? object : nullptr;
}

const tagPATTERN_INFO* LatticeInfo(CObject* object) {
  if (!object) return nullptr;
  const int kind = GetPatternKind(object);
  if (kind == kVectorPattern) return &static_cast<const CVectorPattern*>(object)->m_info;
  if (kind == kBitmapPattern) return &static_cast<const CBitmapPattern*>(object)->m_info;
  return nullptr;
}

// a mod b with the sign of a; no remainder to take for b = -1.
int Remainder(int a, int b) { return b == -1 ? 0 : a % b; }

// Both shifts reduced by their steps; zero steps leave them as they are.
void NormaliseShifts(int& shiftX, int stepX, int& shiftY, int stepY) {
  if (stepX == 0 || stepY == 0) return;
  shiftX = Remainder(shiftX, stepX);
  shiftY = Remainder(shiftY, stepY);
  if (shiftY < 0) shiftY += stepY;
}

// The tables of a bitmap lattice copied to the heap: the row starts of rows 0 .. nTileH and the end of the last,
// each within the cells and none before the one above. 0 (nothing allocated) when they do not fit that.
int CopyLatticeTables(tagBITMAP_LATTICE* out, const int* rowStarts, long long rowStartCount, const int* cells) {
  out->pRowStart = nullptr;
  out->pCellCol = nullptr;
  const long long rows = static_cast<long long>(out->nTileH) + 2;
  if (out->nTileH < 0 || out->nCells < 0 || rows > rowStartCount || (out->nCells > 0 && !cells)) return 0;
  int previous = 0;
  for (long long r = 0; r < rows; ++r) {
    if (rowStarts[r] < previous || rowStarts[r] > out->nCells) return 0;
    previous = rowStarts[r];
  }
  std::unique_ptr<int[]> starts(new int[static_cast<std::size_t>(rows)]);
  std::unique_ptr<int[]> columns(new int[static_cast<std::size_t>(out->nCells > 0 ? out->nCells : 1)]);
  std::memcpy(starts.get(), rowStarts, sizeof(int) * static_cast<std::size_t>(rows));
  if (out->nCells > 0) std::memcpy(columns.get(), cells, sizeof(int) * static_cast<std::size_t>(out->nCells));
  out->pRowStart = starts.release();
  out->pCellCol = columns.release();
  return 1;
}

void DefaultBitmapLattice(tagBITMAP_LATTICE* out) {
  const int last = kSquareSide - 1;
  *out = tagBITMAP_LATTICE{last, last, kSquareStep, kSquareShift, kSquareStep, kSquareShift, 0, nullptr, nullptr, 0, 0};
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
  out->nCells = cells;
  out->pRowStart = starts.release();
  out->pCellCol = columns.release();
}

}  // namespace

CObject* CRegionKernel::GetVectorPattern(const void* reference) const {
  return PatternOfKind(m_pObjects, reference, kVectorPattern);
}

CObject* CRegionKernel::GetBitmapPattern(const void* reference) const {
  return PatternOfKind(m_pObjects, reference, kBitmapPattern);
}

CObject* CRegionKernel::GetSlantTexture(const void* reference) const {
  return PatternOfKind(m_pObjects, reference, kSlantTexture);
}

int CRegionKernel::SetupSlantTexture(const void* reference, tagCEED_SLANT* out) {
  const CObject* texture = GetSlantTexture(reference);
  if (!texture || !out) return 0;
  static_cast<const CSlantTexture*>(texture)->GetFillTexture(*out);
  out->dLength *= m_dUnitFactor * m_dUnitScale;
  out->nPeriod = RoundCoord(out->dLength);
  NormaliseSlantTexture(out);
  out->nPhase = RoundCoord(out->dPhase * out->dLength);
  out->nSpan = RoundCoord(out->dSpan * out->dLength);
  return 1;
}

void CRegionKernel::NormaliseSlantTexture(tagCEED_SLANT* texture) {
  if (!texture) return;
  // Values that are not numbers give no texture shift rather than undefined conversions.
  if (!std::isfinite(texture->dLength)) texture->dLength = 0;
  if (!std::isfinite(texture->dPhase)) texture->dPhase = 0;
  if (!std::isfinite(texture->dSpan)) texture->dSpan = 0;
  const int period = RoundCoord(texture->dLength);
  texture->nPeriod = period < 1 ? 1 : period;
  if (std::fabs(texture->dPhase) >= 1) texture->dPhase -= std::trunc(texture->dPhase);
  double sum = texture->dPhase + texture->dSpan;
  if (std::fabs(sum) > 1) sum -= std::trunc(sum);
  texture->dSpan = sum - texture->dPhase;
}

int CRegionKernel::VectorLatticeFromPattern(tagPATTERN_LATTICE* out, const void* reference) const {
  const tagPATTERN_INFO* info = LatticeInfo(ObjectAt(m_pObjects, reference));
  if (!info || !out) return 0;
  *out = tagPATTERN_LATTICE{TruncToInt(info->dWidth),    TruncToInt(info->dHeight), TruncToInt(info->dSpacing1),
                            TruncToInt(info->dOffset1),  TruncToInt(info->dSpacing2), TruncToInt(info->dOffset2),
                            info->ptReference.x,         info->ptReference.y};
  NormaliseVectorLattice(out);
  return 1;
}

void CRegionKernel::NormaliseVectorLattice(tagPATTERN_LATTICE* lattice) {
  if (!lattice) return;
  if (lattice->nStepX == 0) {
    lattice->nTileW = 4000;
    lattice->nTileH = 30;
    lattice->nStepY = 30;
    lattice->nStepX = 4000;
  }
  NormaliseShifts(lattice->nShiftX, lattice->nStepX, lattice->nShiftY, lattice->nStepY);
}

void CRegionKernel::NormaliseBitmapLattice(tagBITMAP_LATTICE* lattice) {
  if (lattice) NormaliseShifts(lattice->nShiftX, lattice->nStepX, lattice->nShiftY, lattice->nStepY);
}

int CRegionKernel::LatticeFromBitmapPattern(const CBitmapPattern& pattern, tagBITMAP_LATTICE* out) {
  const tagPATTERN_INFO& info = pattern.m_info;
  const INT_PTR cells = pattern.m_runs.GetSize();
  *out = tagBITMAP_LATTICE{TruncToInt(info.dWidth),   TruncToInt(info.dHeight),
                           TruncToInt(info.dSpacing1), TruncToInt(info.dOffset1),
                           TruncToInt(info.dSpacing2), TruncToInt(info.dOffset2),
                           cells > INT_MAX ? INT_MAX : static_cast<int>(cells),
                           nullptr,
                           nullptr,
                           info.ptReference.x,
                           info.ptReference.y};
  NormaliseBitmapLattice(out);
  return CopyLatticeTables(out, pattern.m_rowIndex.GetData(), pattern.m_rowIndex.GetSize(), pattern.m_runs.GetData());
}

int CRegionKernel::FetchPatternOverlay(tagBITMAP_LATTICE* out, const void* reference) {
  if (!out) return 0;
  *out = tagBITMAP_LATTICE{};
  if (!reference || !m_pObjects || m_pObjects->IsEmpty()) {
    DefaultBitmapLattice(out);
    return 1;
  }
  CObject* object = ObjectAt(m_pObjects, reference);
  if (!object) return 0;
  const int kind = GetPatternKind(object);
  if (kind == kBitmapPattern) return LatticeFromBitmapPattern(*static_cast<const CBitmapPattern*>(object), out);
  if (kind != kVectorPattern) return 0;

  // A vector pattern's outlines rasterised into the cells of one tile, in the free scratch.
  const tagPATTERN_INFO& info = static_cast<const CVectorPattern*>(object)->m_info;
  CPatternScan scan;
  scan.Load(object, GetBottom(), GetFreeSize(), 1.0);
  int lowRow = 0, highRow = 0, cells = 0;
  const int* raster = scan.Scan(lowRow, highRow, cells);
  if (!raster || cells <= 0 || highRow < lowRow) return 0;
  *out = tagBITMAP_LATTICE{TruncToInt(info.dWidth),    highRow - lowRow,           TruncToInt(info.dSpacing1),
                           TruncToInt(info.dOffset1),  TruncToInt(info.dSpacing2), TruncToInt(info.dOffset2),
                           cells,                      nullptr,                    nullptr,
                           info.ptReference.x,         info.ptReference.y};
  NormaliseBitmapLattice(out);
  return CopyLatticeTables(out, raster + cells, static_cast<long long>(highRow) - lowRow + 2, raster);
}

}  // namespace plintor
