// The fill pass: every row segment of the walked path gets its row-end kinds
// and the needle positions of the fill's patterns, line crossings, gap areas
// and pattern areas; then the border pass decides how rows meet the border.
#include <cassert>
#include <cstring>

#include "plintor/geometry/regionfill/ceed.h"

namespace plintor {

namespace {

constexpr int kPointBytes = static_cast<int>(sizeof(tagCEED_POINT));
constexpr int kRowBytes = static_cast<int>(sizeof(tagCEED_ROW));

} // namespace

uint32_t CEED::FlagWord(const tagCEED_POINT &p) {
  uint32_t flags = 0;
  std::memcpy(&flags, &p.byKind, sizeof(flags));
  return flags;
}

uint32_t CEED::WithKind(uint32_t flags, BYTE kind) {
  BYTE bytes[sizeof(flags)];
  std::memcpy(bytes, &flags, sizeof(flags));
  bytes[0] = kind;
  std::memcpy(&flags, bytes, sizeof(flags));
  return flags;
}

void CEED::AppendOut(int x, int y, uint32_t flags, tagCEED_POINT *out,
                     int &count) {
  [[maybe_unused]] BYTE *at = AllocBottom(1, kPointBytes);
  assert(at == reinterpret_cast<BYTE *>(out + count));
  tagCEED_POINT &p = out[count++];
  p.x = x;
  p.y = y;
  std::memcpy(&p.byKind, &flags, sizeof(flags));
}

bool CEED::ShorterThanMinXY(tagCEED_POINT p, tagCEED_POINT q) const {
  const double dx = static_cast<double>(p.x) - q.x,
               dy = static_cast<double>(p.y) - q.y;
  return dx * dx + dy * dy < m_dMinStep * m_dMinStep;
}

bool CEED::ShorterThanMin(const tagCEED_POINT *points, int i, int j) const {
  return ShorterThanMinXY(points[i], points[j]);
}

int CEED::MarkAllSkipped(tagCEED_POINT *points, int count) {
  for (int i = 0; i < count; ++i) {
    points[i].byKind = CEED_KIND_TRAVEL;
    points[i].byFlag = 1;
  }
  FreeTop(m_nRows * kRowBytes);
  m_pRows = nullptr;
  m_nRows = 0;
  return count;
}

int CEED::FillRegion(tagCEED_POINT *path, int count) {
  m_pOut = path;
  m_nOutTotal = count;
  MoveOutputTo(reinterpret_cast<tagCEED_POINT *>(m_pBlock));

  BYTE *const tablesTop = m_block.GetTop();
  int lineCount = 0, lineFirst = 0, lineLast = 0;
  int *lineStarts = nullptr;
  const int *lines =
      PrepareLineCrossings(lineCount, lineStarts, lineFirst, lineLast);
  int gapCount = 0, gapFirst = 0, gapLast = 0;
  int *gapStarts = nullptr;
  const int *gaps = PrepareGapAreas(gapCount, gapStarts, gapFirst, gapLast);
  int areaCount = 0;
  const tagCEED_AREA_ROWS *areas = PreparePatternAreas(areaCount);

  const tagCEED_POINT *in = m_pOut;
  auto *out = reinterpret_cast<tagCEED_POINT *>(GetBottom());
  int written = 0;
  for (int i = 0; i < count;) {
    const tagCEED_POINT &p = in[i];
    if (i + 1 >= count || p.byFlag != 0 || in[i + 1].byFlag != 0) {
      AppendOut(p.x, p.y, WithKind(FlagWord(p), CEED_KIND_TRAVEL), out,
                written);
      ++i;
      continue;
    }
    const tagCEED_POINT &q = in[i + 1];
    const int a = p.x, b = q.x, y = p.y;

    BYTE *const listTop = m_block.GetTop();
    int n = 0;
    int *list = reinterpret_cast<int *>(listTop);
    if (m_nPatKind == CEED_PATTERN_NEEDLES)
      list = TiledPatternPositions(a, b, y, m_pattern, n);
    else if (m_nPatKind == CEED_PATTERN_SLANT)
      list = SlantPositions(a, b, y, m_slant, n);
    list = AddGlobalPatterns(a, b, y, list, n);
    if (lines && y >= lineFirst && y <= lineLast)
      list = AddLineCrossings(a, b, list, n, lines, lineStarts, y - lineFirst);
    if (gaps && y >= gapFirst && y <= gapLast)
      list = CutGapAreas(a, b, list, n, gaps, gapStarts, y - gapFirst);
    for (int k = 0; k < areaCount; ++k) {
      const tagCEED_AREA_ROWS &area = areas[k];
      if (area.nCount > 0 && y >= area.nFirstRow && y <= area.nLastRow)
        list = FillPatternAreas(a, b, list, n, area, y);
    }

    const bool rightwards = a < b;
    const uint32_t rowFlags = FlagWord(p);
    AppendOut(a, y,
              WithKind(rowFlags,
                       rightwards ? CEED_KIND_LEFT_END : CEED_KIND_RIGHT_END),
              out, written);
    for (int k = 0; k < n; ++k)
      AppendOut(list[k], y, WithKind(rowFlags, CEED_KIND_INNER), out, written);
    AppendOut(q.x, q.y,
              WithKind(FlagWord(q),
                       rightwards ? CEED_KIND_RIGHT_END : CEED_KIND_LEFT_END),
              out, written);
    m_block.SetTop(listTop);
    i += 2;
  }
  m_pOut = out;
  m_nOutTotal = written;
  MoveOutputTo(reinterpret_cast<tagCEED_POINT *>(m_pBlock));
  m_block.SetTop(tablesTop);

  if (m_nBorderType >= 0 && m_nBorderType <= 2) {
    auto *behind = reinterpret_cast<tagCEED_POINT *>(GetBottom());
    int n = 0;
    if (m_nBorderType == 2)
      n = BorderPassJoined(m_pOut, behind, m_nOutTotal);
    else if (m_bSnapBorder)
      n = BorderPassAlternateAbs(m_pOut, behind, m_nOutTotal, m_nBorderType);
    else
      n = BorderPassAlternate(m_pOut, behind, m_nOutTotal, m_nBorderType);
    m_pOut = behind;
    m_nOutTotal = n;
    MoveOutputTo(reinterpret_cast<tagCEED_POINT *>(m_pBlock));
  }

  FreeTop(m_nRows * kRowBytes);
  m_pRows = nullptr;
  m_nRows = 0;
  return m_nOutTotal;
}

} // namespace plintor
