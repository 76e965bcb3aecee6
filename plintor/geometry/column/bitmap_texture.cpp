// Bitmap pattern texture: each rung stitch gets a needle point on every grid point it passes that is a cell of a
// tile of the pattern.
#include "plintor/geometry/column/rung_strokes.h"

namespace plintor {

namespace {

tagCEED_POINT Marked(tagPOINT p, BYTE mark) { return tagCEED_POINT{p.x, p.y, mark, 0, 0, 0}; }

// Products of lattice values and coordinates, exact whatever the values.
__extension__ typedef __int128 Wide;

// Whether x is a cell of row `row` of the tile whose corner column is u; the cells of a row rise.
bool RowHasCell(const tagBITMAP_LATTICE& l, int row, Wide u, int x) {
  for (int i = l.pRowStart[row]; i < l.pRowStart[row + 1]; ++i) {
    const Wide c = u + l.pCellCol[i];
    if (c > x) return false;
    if (c == x) return true;
  }
  return false;
}

}  // namespace

int CRegionKernel::IsOnBitmapLattice(int x, int y, const tagBITMAP_LATTICE& l) {
  if (l.nStepX == 0) return 0;
  // A lattice that does not advance along its rows, or has no cells, holds nothing to find.
  if (l.nStepX < 0 || l.nTileW < 0 || l.nTileH < 0 || !l.pRowStart || !l.pCellCol) return 0;
  const Wide stepX = l.nStepX, shiftY = l.nShiftY, shiftX = l.nShiftX, stepY = l.nStepY;
  // Lines of constant level (shiftY / stepX) x + y run along the first period; each tile row lies `rise` higher
  // than the one before. Levels are kept multiplied by stepX, so that points on a tile's edge compare exactly.
  const Wide rise = shiftY * shiftX + stepY * stepX;
  if (rise <= 0) return 0;
  const auto level = [&](Wide u, Wide v) { return shiftY * u + stepX * v; };
  const Wide o = level(x, y);

  // The tile row at or just below the point's level: (d, e) is the far corner of one of its tiles.
  Wide d = static_cast<Wide>(l.nOriginX) + l.nTileW;
  Wide e = static_cast<Wide>(l.nOriginY) + l.nTileH;
  const Wide r = level(l.nOriginX, l.nOriginY);
  if (o < r) {
    const Wide k = (r - o) / rise + 1;
    d -= k * shiftX;
    e -= k * stepY;
  } else if (o > level(d, e)) {
    const Wide k = (o - level(d, e)) / rise;
    d += k * shiftX;
    e += k * stepY;
  }
  if (o > level(d, e)) {
    if (o < level(d + shiftX - l.nTileW, e + stepY - l.nTileH)) return 0;  // between two tile rows
    d += shiftX;
    e += stepY;
  }
  // Along the row to the tile next to the point.
  if (d < x) {
    const Wide k = (x - d) / stepX;
    d += k * stepX;
    e -= k * shiftY;
  } else if (x < d) {
    const Wide k = (d - x) / stepX + 1;
    d -= k * stepX;
    e += k * shiftY;
  }

  Wide u = d - l.nTileW, v = e - l.nTileH;
  while (level(u, v) <= o) {
    Wide cu = u, cv = v, ca = d, cb = e;
    for (;;) {
      if (cu <= x && x <= ca && cv <= y && y <= cb && RowHasCell(l, static_cast<int>(y - cv), cu, x)) return 1;
      if (x < cu || cb < y) break;
      cu += stepX;
      ca += stepX;
      cv -= shiftY;
      cb -= shiftY;
    }
    d += shiftX;
    e += stepY;
    if (y >= e) {
      while (d >= x + stepX) {
        d -= stepX;
        e += shiftY;
      }
    }
    u = d - l.nTileW;
    v = e - l.nTileH;
  }
  return 0;
}

int CRegionKernel::RungStitchThroughBitmap(tagPOINT p, tagPOINT q, const tagBITMAP_LATTICE& lattice) {
  BYTE* const topMark = m_pHigh;
  m_nChainCount = 0;
  auto* chain = reinterpret_cast<tagPOINT*>(AllocBottom(0, sizeof(tagPOINT)));
  RasterLine(p.x, p.y, q.x, q.y, chain);
  const int n = m_nChainCount;
  const auto* raster = reinterpret_cast<const tagPOINT*>(
      MoveBottomToTop(reinterpret_cast<BYTE*>(chain), n * static_cast<int>(sizeof(tagPOINT))));
  int count = 0;
  const auto append = [&](tagPOINT at, BYTE mark) {
    *reinterpret_cast<tagCEED_POINT*>(AllocBottom(1, sizeof(tagCEED_POINT))) = Marked(at, mark);
    ++count;
  };
  append(p, NEEDLE_MARK_STROKE_END);
  for (int i = 1; i + 1 < n; ++i)
    if (IsOnBitmapLattice(raster[i].x, raster[i].y, lattice)) append(raster[i], NEEDLE_MARK_INNER);
  append(q, NEEDLE_MARK_STROKE_END);
  SetTop(topMark);
  return count;
}

int CRegionKernel::ThreadStrokesThroughPattern(const tagBITMAP_LATTICE* lattice) {
  m_pPatternSeq = reinterpret_cast<tagCEED_POINT*>(GetBottom());
  m_nPatternSeq = 0;
  if (!lattice) return 0;
  m_nPatternSeq = StitchRungs(*this, [&](tagPOINT p, tagPOINT q) { return RungStitchThroughBitmap(p, q, *lattice); });
  return m_nPatternSeq;
}

}  // namespace plintor
