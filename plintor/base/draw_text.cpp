#include "plintor/base/draw_text.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/dc.h"
#include "platform/gfx/glyph_outline.h"
#include "plintor/base/lettering_records.h"
#include "plintor/base/units.h"

namespace plintor {

namespace {

constexpr int kColourCount = 200;

// The mapping mode of a DC set for a while.
class MapModeScope {
 public:
  MapModeScope(CDC* dc, int mode) : m_dc(dc), m_old(dc ? dc->SetMapMode(mode) : 0) {}
  ~MapModeScope() {
    if (m_dc) m_dc->SetMapMode(m_old);
  }
  MapModeScope(const MapModeScope&) = delete;
  MapModeScope& operator=(const MapModeScope&) = delete;

 private:
  CDC* m_dc;
  int m_old;
};

}  // namespace

int FitFontToCapHeight(const tagWORD_FONT_PARA& font, LOGFONT& out, CDC* dc) {
  MapModeScope textMode(dc, MM_TEXT);
  CFont created;
  if (!created.CreatePointFont(RoundToInt(font.m_dHeight * 160), font.m_strFaceName.GetString(), dc)) return 0;
  LOGFONT lf;
  if (!created.GetLogFont(&lf)) return 0;
  lf.lfWeight = font.m_bBold ? FW_BOLD : FW_NORMAL;
  lf.lfItalic = font.m_bItalic ? 1 : 0;
  lf.lfUnderline = font.m_bUnderline ? 1 : 0;

  // The glyph metrics are those of the font as it would be selected into the DC.
  GLYPHMETRICS metrics;
  const MAT2 identity = plat::IdentityMat2();
  if (plat::GetGlyphOutlineData(lf, u'H', GGO_METRICS, &metrics, 0, nullptr, &identity) == GDI_ERROR) return 0;
  // An H without height gives nothing to scale by: the caller keeps its font.
  if (metrics.gmBlackBoxY == 0) return 0;
  const double scale = font.m_dHeight * 10 / metrics.gmBlackBoxY;
  lf.lfHeight = RoundToInt(lf.lfHeight * scale);
  lf.lfWidth = font.m_dWidthFactor != 1.0 ? RoundToInt(std::abs(lf.lfHeight) * font.m_dWidthFactor) : 0;
  out = lf;
  return 1;
}

int DrawColouredTextRun(CDC& dc, int* x, int* y, const CString& text, int first, int last, int colourIndex,
                        int highlightFirst, int highlightLast, const COLORREF* colourTable, int measureOnly) {
  const int length = text.GetLength();
  if (length == 0 || last < first || first < 0 || first >= length || last < 0) return 0;
  last = std::min(last, length - 1);
  if (colourIndex < 0 || colourIndex >= kColourCount || highlightFirst < 0 || highlightFirst >= length ||
      highlightLast >= length || highlightLast < highlightFirst || !colourTable) {
    highlightFirst = -1;
    highlightLast = -2;
  }
  const auto piece = [&](int from, int to) {
    const CString part = text.Mid(from, to - from + 1);
    if (!measureOnly) dc.TextOut(*x, *y, part);
    *x += dc.GetTextExtent(part).cx;
  };
  const int h1 = std::max(highlightFirst, first);
  const int h2 = std::min(last, highlightLast);
  if (h2 < h1) {
    piece(first, last);
    return 1;
  }
  if (first < highlightFirst) piece(first, highlightFirst - 1);
  const COLORREF previous = dc.SetTextColor(colourTable[colourIndex]);
  piece(h1, h2);
  dc.SetTextColor(previous);
  if (highlightLast < last) piece(h2 + 1, last);
  return 1;
}

}  // namespace plintor
