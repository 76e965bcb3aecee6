// Pattern objects read into the kernel's records: the slant texture block, the vector lattice, and the bitmap
// lattice with its cells. A pattern is found by its position in the pattern list; a position that is null or not
// in the list finds nothing.
#include <cmath>

#include "plintor/base/numeric.h"
#include "plintor/geometry/kernel/region_kernel.h"
#include "plintor/objects/pattern.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/slant_texture.h"

namespace plintor {

namespace {

const tagPATTERN_INFO* LatticeInfo(CObject* object) {
  if (!object) return nullptr;
  const int kind = GetPatternKind(object);
  if (kind == PATTERN_KIND_VECTOR) return &static_cast<const CVectorPattern*>(object)->m_info;
  if (kind == PATTERN_KIND_BITMAP) return &static_cast<const CBitmapPattern*>(object)->m_info;
  return nullptr;
}

}  // namespace

CObject* CRegionKernel::GetVectorPattern(const void* reference) const {
  return PatternOfKindAt(m_pObjects, reference, PATTERN_KIND_VECTOR);
}

CObject* CRegionKernel::GetBitmapPattern(const void* reference) const {
  return PatternOfKindAt(m_pObjects, reference, PATTERN_KIND_BITMAP);
}

CObject* CRegionKernel::GetSlantTexture(const void* reference) const {
  return PatternOfKindAt(m_pObjects, reference, PATTERN_KIND_SLANT);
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
  const tagPATTERN_INFO* info = LatticeInfo(PatternObjectAt(m_pObjects, reference));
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
  NormalizeLatticeWords(lattice->nStepY, lattice->nShiftX, lattice->nStepX, lattice->nShiftY);
}

void CRegionKernel::NormaliseBitmapLattice(tagBITMAP_LATTICE* lattice) {
  if (lattice) NormalizePatternLattice(*lattice);
}

int CRegionKernel::LatticeFromBitmapPattern(const CBitmapPattern& pattern, tagBITMAP_LATTICE* out) {
  return PatternFromBitmap(pattern, *out);
}

int CRegionKernel::FetchPatternOverlay(tagBITMAP_LATTICE* out, const void* reference) {
  if (!out) return 0;
  *out = tagBITMAP_LATTICE{};
  if (!reference || !m_pObjects || m_pObjects->IsEmpty()) {
    DefaultPatternRecord(*out);
    return 1;
  }
  CObject* object = PatternObjectAt(m_pObjects, reference);
  if (!object) return 0;
  const int kind = GetPatternKind(object);
  if (kind == PATTERN_KIND_BITMAP) return LatticeFromBitmapPattern(*static_cast<const CBitmapPattern*>(object), out);
  if (kind != PATTERN_KIND_VECTOR) return 0;

  // A vector pattern's outlines rasterised into the cells of one tile, in the free scratch.
  return PatternFromVector(*static_cast<const CVectorPattern*>(object), GetBottom(), GetFreeSize(), 1.0, *out);
}

}  // namespace plintor
