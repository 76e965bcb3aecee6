#include "plintor/base/needle_guides.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "plintor/base/units.h"
#include "plintor/base/view_xform.h"
#include "plintor/devices/output/outputpara.h"

namespace plintor {

namespace {

// A loop that fills a row stops once the row holds this many copies.
constexpr int kRowFillLimit = 199;

constexpr int kPatternFileFormat = 2100;

// Writes the copies of one table row in order.
class GuideRow {
 public:
  GuideRow(tagNEEDLE_GUIDE_TABLE& table, const tagVIEW_XFORM& xform, int row)
      : m_table(table), m_xform(xform), m_row(row) {}

  // A copy at (x, y) in design units; false once the row is full, when the caller's loop stops.
  bool Add(double x, int y, BYTE flag) {
    if (m_count >= kGuideColumns) return false;
    const int dx = RoundToInt(x);
    m_table.m_nDesignX[m_row][m_count] = dx;
    m_table.m_nDesignY[m_row][m_count] = y;
    m_table.m_nDeviceX[m_row][m_count] = RoundToInt(ScaleLengthToDevice(dx, m_xform));
    m_table.m_nDeviceY[m_row][m_count] = RoundToInt(ScaleLengthToDevice(y, m_xform));
    m_table.m_byFlag[m_row][m_count] = flag;
    return ++m_count < kRowFillLimit;
  }
  int Count() const { return m_count; }

 private:
  tagNEEDLE_GUIDE_TABLE& m_table;
  const tagVIEW_XFORM& m_xform;
  int m_row;
  int m_count = 0;
};

void StartFilling(tagNEEDLE_GUIDE_TABLE& t) {
  t.m_bValid = 1;
  t.m_nRows = 1;
  t.m_nColumns = 1;
}

// `count` copies shown, pairwise left and right of the design at `spacing` millimetres, then the design itself.
void FillRepeatRow(tagNEEDLE_GUIDE_TABLE& t, const tagVIEW_XFORM& xf, int count, double spacing) {
  if (count < 2) return;
  StartFilling(t);
  const double step = spacing / g_dInternalUnitMM;
  GuideRow row(t, xf, 0);
  bool open = true;
  for (int k = 0; open && k < count / 2; ++k) {
    open = row.Add(-(k + 1) * step, 0, GUIDE_REPEAT) && row.Add((k + 1) * step, 0, GUIDE_REPEAT);
  }
  row.Add(0.0, 0, GUIDE_REFERENCE);
  t.m_nColumns = row.Count();
}

// The pattern at `index` of the prepared list when 0 < index < its count and a needle of it works; otherwise the
// regular pattern.
SCHILLFI_NEEDLE_PATTERN ChoosePattern(const CNeedlePatternList& list, int index) {
  if (index > 0 && index < list.List.GetCount()) {
    const SCHILLFI_NEEDLE_PATTERN& pattern = list.List.GetAt(list.List.FindIndex(index));
    if (list.GetFirstNeedle(pattern) >= 0) return pattern;
  }
  SCHILLFI_NEEDLE_PATTERN regular;
  list.SetDefaultPattern(regular);
  return regular;
}

// Row 0 from one needle pattern: each working needle of a period, each with its repeats at whole periods left and
// right. `largest` is the largest ratio of the prepared list.
void FillPatternRow(tagNEEDLE_GUIDE_TABLE& t, const tagVIEW_XFORM& xf, const tagDOZA_SCHIFFLI& part,
                    const CNeedlePatternList& list, int index, int largest) {
  StartFilling(t);
  const SCHILLFI_NEEDLE_PATTERN pattern = ChoosePattern(list, index);
  const int ratio = std::max(int(pattern.nRatio), 1);
  const int first = list.GetFirstNeedle(pattern);
  const double step = part.NeedleSpace / g_dInternalUnitMM;
  const double period = ratio * step;
  int repeats = std::max(part.nDisplayRepNum / 2, 1);
  repeats = std::max(2 * (repeats * largest / ratio) + 1, int(part.nDisplayRepNum));
  GuideRow row(t, xf, 0);
  bool open = true;
  for (int i = first; open && i < first + ratio; ++i) {
    double x = 0.0;
    BYTE flag = GUIDE_REFERENCE;
    if (i != first) {
      if (!list.GetNeedle(pattern, i)) continue;
      x = (i - first) * step;
      flag = GUIDE_NEEDLE;
    }
    open = row.Add(x, 0, flag);
    for (int j = 0; open && j < repeats / 2; ++j) {
      open = row.Add(x - (j + 1) * period, 0, GUIDE_REPEAT) && row.Add(x + (j + 1) * period, 0, GUIDE_REPEAT);
    }
  }
  t.m_nColumns = row.Count();
  if (row.Count() == 0) ResetNeedleGuideTable(t);
}

// Up to four rows of needles of the layout rows, repeated vertically by the frame.
void FillQuiltRows(tagNEEDLE_GUIDE_TABLE& t, const tagVIEW_XFORM& xf, const tagDOZA_QUILTING& q) {
  const int layoutRows = q.nRowNum;
  if (layoutRows < 1 || layoutRows > kQuiltRows) return;
  StartFilling(t);
  const int frameRepeat = q.ptFrameRef[1].y - q.ptFrameRef[0].y;
  const int shown = frameRepeat == 0 ? layoutRows : layoutRows * q.nDisplayRowPeriodNum;
  const double left = q.NeedleLLSpace / g_dInternalUnitMM;
  const double right = q.NeedleLRSpace / g_dInternalUnitMM;
  bool referenceGiven = false;
  int y = 0;
  int filled = 0, lastCount = 0;
  for (int u = 0, tableRow = 0; u < shown; ++u) {
    const int v = u % layoutRows;
    const tagNEEDLE_PERIOD& period = q.NeedlePeriod[v];
    const int length = std::min(int(period.NeedlePeriodNum), kQuiltPeriodLetters);
    GuideRow row(t, xf, tableRow);
    bool open = true;
    for (int w = 0; open && w < q.MaxNeedlePairNum; ++w) {
      const char letter = period.NeedlePeriodID[length > 0 ? w % length : 0];
      BYTE flag = GUIDE_REPEAT;
      if (u < layoutRows && w < length) {
        flag = referenceGiven ? GUIDE_NEEDLE : GUIDE_REFERENCE;
      }
      const double x = w * left;
      if (letter == 'L' || letter == 'T') {
        open = row.Add(x, y, flag);
        if (flag == GUIDE_REFERENCE) {
          referenceGiven = true;
          flag = GUIDE_NEEDLE;
        }
      }
      if (open && (letter == 'R' || letter == 'T')) {
        open = row.Add(x + right, y, flag);
        if (flag == GUIDE_REFERENCE) referenceGiven = true;
      }
    }
    filled = tableRow + 1;
    lastCount = row.Count();
    if (u == shown - 1) break;
    if (v == layoutRows - 1) {
      y = (u + 1) / layoutRows * frameRepeat;
    } else {
      y += RoundToInt(q.RowSpace[v] / g_dInternalUnitMM);
    }
    if (++tableRow == 4) break;
  }
  t.m_nRows = filled;
  t.m_nColumns = lastCount;
  if ((lastCount < 2 && filled < 2) || lastCount < 1 || filled < 1) ResetNeedleGuideTable(t);
}

void SwapCells(tagNEEDLE_GUIDE_TABLE& t, int r1, int c1, int r2, int c2) {
  std::swap(t.m_nDesignX[r1][c1], t.m_nDesignX[r2][c2]);
  std::swap(t.m_nDesignY[r1][c1], t.m_nDesignY[r2][c2]);
  std::swap(t.m_nDeviceX[r1][c1], t.m_nDeviceX[r2][c2]);
  std::swap(t.m_nDeviceY[r1][c1], t.m_nDeviceY[r2][c2]);
  std::swap(t.m_byFlag[r1][c1], t.m_byFlag[r2][c2]);
}

const tagOUTPUTTAPE_PARA* OutputOf(const tagDRAW_CONTEXT& ctx) {
  return ctx.m_pDrawPara ? ctx.m_pDrawPara->m_pOutputPara : nullptr;
}

}  // namespace

int GetRepeatLayout(const tagOUTPUTTAPE_PARA& out, int& count, double& spacing) {
  switch (out.nc.nType) {
    case MACHINE_EMBROIDERY:
      count = out.embroidery.nDisplayRepNum;
      spacing = out.embroidery.nRatio * out.embroidery.NeedleSpace;
      return 1;
    case MACHINE_SCHIFFLI:
      count = out.schiffli.nDisplayRepNum;
      spacing = out.schiffli.nPeriodNum * out.schiffli.NeedleSpace;
      return 1;
    default:
      return 0;
  }
}

void ResetNeedleGuideTable(tagNEEDLE_GUIDE_TABLE& table) {
  table.m_bValid = 0;
  table.m_nMode = 1;
  table.m_nRows = 0;
  table.m_nColumns = 0;
  std::memset(table.m_nDesignX, 0, sizeof table.m_nDesignX);
  std::memset(table.m_nDesignY, 0, sizeof table.m_nDesignY);
  std::memset(table.m_nDeviceX, 0, sizeof table.m_nDeviceX);
  std::memset(table.m_nDeviceY, 0, sizeof table.m_nDeviceY);
  std::memset(table.m_byFlag, 0, sizeof table.m_byFlag);
  table.m_ptCurrent = POINT{0, 0};
}

void BuildNeedleGuides(tagDRAW_CONTEXT& ctx) {
  tagNEEDLE_GUIDE_TABLE& t = ctx.m_NeedleGuides;
  ResetNeedleGuideTable(t);
  const tagOUTPUTTAPE_PARA* out = OutputOf(ctx);
  if (!out || !ctx.m_pDrawPara->m_bDrawDuplication) return;
  const tagVIEW_XFORM& xf = ctx.m_xform;
  const tagDOZA_SCHIFFLI& schiffli = out->schiffli;
  int count = 0;
  double spacing = 0.0;
  if (out->nc.nType == MACHINE_SCHIFFLI && !schiffli.NeedlePatterns.bRegular) {
    CNeedlePatternList prepared;
    const int largest = schiffli.NeedlePatterns.PrepareForOutput(prepared, out->nc.nDataFormat);
    FillPatternRow(t, xf, schiffli, prepared, schiffli.NeedlePatterns.i0, largest);
  } else if (GetRepeatLayout(*out, count, spacing)) {
    FillRepeatRow(t, xf, count, spacing);
  } else if (out->nc.nType == MACHINE_QUILTING) {
    FillQuiltRows(t, xf, out->quilting);
  }
  if (t.m_bValid) NormaliseNeedleGuideTable(t);
}

int BuildPatternNeedleGuides(tagDRAW_CONTEXT& ctx, int patternIndex, int force) {
  tagNEEDLE_GUIDE_TABLE& t = ctx.m_NeedleGuides;
  const tagOUTPUTTAPE_PARA* out = OutputOf(ctx);
  if (!t.m_bValid || !out || out->nc.nType != MACHINE_SCHIFFLI || out->schiffli.NeedlePatterns.bRegular) return 0;
  if (patternIndex < 0) return 0;
  const tagDOZA_SCHIFFLI& part = out->schiffli;
  CNeedlePatternList prepared;
  const int largest = part.NeedlePatterns.PrepareForOutput(prepared, out->nc.nDataFormat);
  if (patternIndex >= prepared.List.GetCount()) return 0;
  // Index 0 is the regular pattern, which the pattern file format shows only when asked for.
  if (patternIndex == 0 && out->nc.nDataFormat == kPatternFileFormat && !force) return 0;
  const tagNEEDLE_GUIDE_TABLE previous = t;
  ResetNeedleGuideTable(t);
  FillPatternRow(t, ctx.m_xform, part, prepared, patternIndex, largest);
  t.m_ptCurrent = previous.m_ptCurrent;
  if (!t.m_bValid || t.m_nColumns == 0) {
    t = previous;
    return 0;
  }
  NormaliseNeedleGuideTable(t);
  return 1;
}

void NormaliseNeedleGuideTable(tagNEEDLE_GUIDE_TABLE& t) {
  const int rows = std::clamp(int(t.m_nRows), 0, kGuideRows);
  const int columns = std::clamp(int(t.m_nColumns), 0, kGuideColumns);
  // The reference copy moves to offset 0 and every copy with it.
  for (int r = 0, found = 0; r < rows && !found; ++r) {
    for (int c = 0; c < columns && !found; ++c) {
      if (t.m_byFlag[r][c] != GUIDE_REFERENCE) continue;
      found = 1;
      const int dx = t.m_nDesignX[r][c], dy = t.m_nDesignY[r][c];
      const int px = t.m_nDeviceX[r][c], py = t.m_nDeviceY[r][c];
      if (dx == 0 && dy == 0 && px == 0 && py == 0) break;
      for (int rr = 0; rr < rows; ++rr) {
        for (int cc = 0; cc < columns; ++cc) {
          t.m_nDesignX[rr][cc] -= dx;
          t.m_nDesignY[rr][cc] -= dy;
          t.m_nDeviceX[rr][cc] -= px;
          t.m_nDeviceY[rr][cc] -= py;
        }
      }
    }
  }
  if (rows < 2 && columns < 2) return;
  // Exchange sorts, as the copy-aware drawing expects them: each row by x, then the rows by their first y.
  for (int r = 0; r < rows; ++r) {
    for (int j = 0; j < columns; ++j) {
      for (int k = j + 1; k < columns; ++k) {
        if (t.m_nDesignX[r][k] < t.m_nDesignX[r][j]) SwapCells(t, r, j, r, k);
      }
    }
  }
  for (int j = 0; j < rows; ++j) {
    for (int k = j + 1; k < rows; ++k) {
      if (t.m_nDesignY[k][0] >= t.m_nDesignY[j][0]) continue;
      for (int c = 0; c < columns; ++c) SwapCells(t, j, c, k, c);
    }
  }
}

}  // namespace plintor
