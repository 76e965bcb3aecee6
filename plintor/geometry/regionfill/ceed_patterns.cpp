// The fill engine's patterns: the objects of the owner's pattern list found by position, the whole-fill and
// per-outline pattern records built from them, and the normalising of lattices and slant textures.
#include <bit>
#include <cmath>
#include <cstdint>

#include "plintor/base/numeric.h"
#include "plintor/base/units.h"
#include "plintor/geometry/regionfill/ceed.h"
#include "plintor/objects/pattern.h"
#include "plintor/objects/shapes/vector_pattern.h"
#include "plintor/objects/stitchshapes/ceed.h"
#include "plintor/stitch/object_dispatch.h"
#include "plintor/stitch/objects/slant_texture.h"

namespace plintor {

namespace {

CObList* PatternList(const CCeed* owner) { return owner ? &const_cast<CCeed*>(owner)->m_patterns : nullptr; }

double WordsToDouble(const int32_t* words) {
  const std::uint64_t bits =
      static_cast<std::uint32_t>(words[0]) | (static_cast<std::uint64_t>(static_cast<std::uint32_t>(words[1])) << 32);
  return std::bit_cast<double>(bits);
}

}  // namespace

CObject* CEED::GetSlantTextureAt(POSITION position) const {
  return PatternOfKindAt(PatternList(m_pOwner), position, PATTERN_KIND_SLANT);
}

CObject* CEED::GetVectorPatternAt(POSITION position) const {
  return PatternOfKindAt(PatternList(m_pOwner), position, PATTERN_KIND_VECTOR);
}

CObject* CEED::GetBitmapPatternAt(POSITION position) const {
  return PatternOfKindAt(PatternList(m_pOwner), position, PATTERN_KIND_BITMAP);
}

int CEED::GetPatternTile(tagPATTERN_TILING* tile, POSITION position) const {
  const tagPATTERN_INFO* info = nullptr;
  double scale = 1.0;
  if (const CObject* vector = GetVectorPatternAt(position)) {
    info = &static_cast<const CVectorPattern*>(vector)->m_info;
    scale = m_dPatScale;
  } else if (const CObject* bitmap = GetBitmapPatternAt(position)) {
    info = &static_cast<const CBitmapPattern*>(bitmap)->m_info;
  }
  if (!info || !tile) return 0;
  *tile = tagPATTERN_TILING{TruncToInt(info->dWidth * scale),
                            TruncToInt(info->dHeight * scale),
                            TruncToInt(info->dSpacing1 * scale),
                            TruncToInt(info->dOffset1 * scale),
                            TruncToInt(info->dSpacing2 * scale),
                            TruncToInt(info->dOffset2 * scale),
                            info->ptReference.x,
                            info->ptReference.y};
  NormalizeTile(*tile);
  return 1;
}

void CEED::DropFillPattern() {
  if (m_nPatKind == CEED_PATTERN_NEEDLES) FreePatternTables(m_pattern);
}

void CEED::SetSlantTexture(POSITION position) {
  const CObject* texture = GetSlantTextureAt(position);
  if (!texture) return;
  DropFillPattern();
  m_slant = tagCEED_SLANT{};
  static_cast<const CSlantTexture*>(texture)->GetFillTexture(m_slant);
  NormalizeSlant(m_slant);
  m_nPatKind = CEED_PATTERN_SLANT;
}

void CEED::SetFillPattern(POSITION position) {
  DropFillPattern();
  m_nPatKind = LoadPatternRecord(&m_pattern, position) ? CEED_PATTERN_NEEDLES : 0;
}

void CEED::SetSlantWords(const int32_t words[14]) {
  DropFillPattern();
  m_slant.nPeriod = words[0];
  m_slant.dLength = WordsToDouble(words + 2);
  m_slant.dPhase = WordsToDouble(words + 4);
  m_slant.dSpan = WordsToDouble(words + 6);
  m_slant.nPhase = words[8];
  m_slant.nSpan = words[9];
  m_slant.nOption1 = words[10];
  m_slant.nOption2 = words[11];
  m_slant.nOption3 = words[12];
  NormalizeSlant(m_slant);
  m_nPatKind = CEED_PATTERN_SLANT;
}

int CEED::LoadPatternRecord(tagCEED_PATTERN* record, POSITION position) {
  if (!m_pOwner || !record) return 0;
  *record = tagCEED_PATTERN{};
  CObList* list = PatternList(m_pOwner);
  if (!position || list->IsEmpty()) {
    DefaultPatternRecord(*record);
    return 1;
  }
  if (const CObject* bitmap = GetBitmapPatternAt(position))
    return PatternFromBitmap(*static_cast<const CBitmapPattern*>(bitmap), *record);
  if (const CObject* vector = GetVectorPatternAt(position)) {
    // A pattern without extent has no tile to scan.
    const auto& pattern = *static_cast<const CVectorPattern*>(vector);
    if (pattern.m_info.dWidth == 0 || pattern.m_info.dHeight == 0) return 0;
    return PatternFromVector(pattern, m_pBlock, m_nBlockSize, 1.0 / g_dResolution, *record);
  }
  return 0;
}

void CEED::NormalizeLattice(tagCEED_PATTERN& pattern) { NormalizePatternLattice(pattern); }

void CEED::NormalizeTile(tagPATTERN_TILING& tile) {
  NormalizeLatticeWords(tile.nStepY, tile.nShiftX, tile.nStepX, tile.nShiftY);
}

void CEED::NormalizeLatticeWords(int& stepY, int& shiftX, int& stepX, int& shiftY) {
  plintor::NormalizeLatticeWords(stepY, shiftX, stepX, shiftY);
}

void CEED::NormalizeSlant(tagCEED_SLANT& slant) {
  // Values that are not numbers give no texture shift rather than undefined conversions.
  if (!std::isfinite(slant.dLength)) slant.dLength = 0;
  if (!std::isfinite(slant.dPhase)) slant.dPhase = 0;
  if (!std::isfinite(slant.dSpan)) slant.dSpan = 0;
  const int step = RoundCoord(slant.dLength);
  slant.nPeriod = step < 1 ? 1 : step;
  slant.dPhase -= std::floor(slant.dPhase);
  if (slant.dPhase >= 1) slant.dPhase = 0;  // a tiny negative shift rounds up to a whole period
  double sum = slant.dPhase + slant.dSpan;
  if (std::fabs(sum) > 1) sum -= std::trunc(sum);
  slant.dSpan = sum - slant.dPhase;
  slant.nPhase = RoundCoord(slant.dPhase * slant.dLength);
  slant.nSpan = RoundCoord(slant.dSpan * slant.dLength);
}

}  // namespace plintor
