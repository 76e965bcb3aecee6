// CDC: text output, layout and measurement (fonts through the font service, glyphs through the text renderer).
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/gfx/dc.h"
#include "platform/gfx/font_service.h"
#include "platform/gfx/text_render.h"

namespace {

int TextLength(const char16_t* text, int count) {
  if (!text) return 0;
  if (count >= 0) return count;
  int n = 0;
  while (text[n]) ++n;
  return n;
}

LONG ScaleLength(LONG v, double scale) {
  if (v == 0) return 0;
  const LONG s = LONG(std::lround(std::fabs(v * scale)));
  const LONG m = s == 0 ? 1 : s;
  return v < 0 ? -m : m;
}

// Removes '&' prefixes ("&&" stands for one '&').
std::u16string StripPrefixes(std::u16string_view s) {
  std::u16string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != u'&') {
      out += s[i];
    } else if (i + 1 < s.size()) {
      out += s[++i];
    }
  }
  return out;
}

}  // namespace

LOGFONTW CDC::DeviceFont() const {
  LOGFONTW lf = m_state.Font();
  if (!m_state.map.IsUnscaled()) {
    lf.lfHeight = ScaleLength(lf.lfHeight, m_state.map.ScaleY());
    lf.lfWidth = ScaleLength(lf.lfWidth, m_state.map.ScaleX());
  }
  return lf;
}

int CDC::TextHeight() const {
  TEXTMETRICW tm{};
  GetTextMetrics(&tm);
  return tm.tmHeight;
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const {
  if (!tm) return FALSE;
  const LOGFONTW dev = DeviceFont();
  const plat::TextMetrics m = plat::FontService::Instance().GetTextMetrics(dev);
  const double sy = std::fabs(m_state.map.ScaleY()), sx = std::fabs(m_state.map.ScaleX());
  auto ly = [&](int v) { return LONG(std::lround(v / sy)); };
  auto lx = [&](int v) { return LONG(std::lround(v / sx)); };
  const LOGFONTW& lf = m_state.Font();
  *tm = TEXTMETRICW{};
  tm->tmHeight = ly(m.tmHeight);
  tm->tmAscent = ly(m.tmAscent);
  tm->tmDescent = ly(m.tmDescent);
  tm->tmInternalLeading = ly(m.tmInternalLeading);
  tm->tmExternalLeading = ly(m.tmExternalLeading);
  tm->tmAveCharWidth = lx(m.tmAveCharWidth);
  tm->tmMaxCharWidth = lx(m.tmMaxCharWidth);
  tm->tmWeight = lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight;
  tm->tmDigitizedAspectX = GetDeviceCaps(LOGPIXELSX);
  tm->tmDigitizedAspectY = GetDeviceCaps(LOGPIXELSY);
  tm->tmFirstChar = u' ';
  tm->tmLastChar = u'\xFFFC';
  tm->tmDefaultChar = u'\x1F';
  tm->tmBreakChar = u' ';
  tm->tmItalic = lf.lfItalic;
  tm->tmUnderlined = lf.lfUnderline;
  tm->tmStruckOut = lf.lfStrikeOut;
  tm->tmPitchAndFamily = BYTE(0x06 | ((lf.lfPitchAndFamily & 3) == 1 ? 0 : 1) | (lf.lfPitchAndFamily & 0xF0));
  tm->tmCharSet = lf.lfCharSet;
  return m.tmHeight > 0;
}

CSize CDC::GetTextExtent(const char16_t* text, int count) const {
  const int n = TextLength(text, count);
  if (n == 0) return CSize(0, TextHeight());
  SIZE s = plat::MeasureText(DeviceFont(), std::u16string_view(text, std::size_t(n)));
  DPtoLP(&s);
  return CSize(s);
}

BOOL CDC::GetCharWidth(UINT first, UINT last, int* widths) const {
  if (!widths || last < first) return FALSE;
  const std::vector<int> w = plat::FontService::Instance().GetCharWidths(DeviceFont(), first, last);
  if (w.size() != std::size_t(last - first + 1)) return FALSE;
  const double sx = std::fabs(m_state.map.ScaleX());
  for (std::size_t i = 0; i < w.size(); ++i) widths[i] = int(std::lround(w[i] / sx));
  return TRUE;
}

int CDC::GetTextFace(int count, char16_t* faceName) const {
  const LOGFONTW& lf = m_state.Font();
  int n = 0;
  while (n < LF_FACESIZE && lf.lfFaceName[n]) ++n;
  if (!faceName) return n + 1;
  if (count <= 0) return 0;
  const int copy = std::min(n, count - 1);
  std::copy_n(lf.lfFaceName, copy, faceName);
  faceName[copy] = u'\0';
  return copy + 1;
}

int CDC::GetTextFace(CString& faceName) const {
  char16_t buf[LF_FACESIZE + 1] = {};
  const int n = GetTextFace(LF_FACESIZE + 1, buf);
  faceName = CString(buf);
  return n;
}

BOOL CDC::DrawTextLine(int x, int y, UINT options, const RECT* rect, std::u16string_view text, const int* dx) {
  if (!m_backend) return FALSE;
  const LOGFONTW dev = DeviceFont();
  const plat::TextMetrics m = plat::FontService::Instance().GetTextMetrics(dev);
  plat::TextCall call;
  call.text = text;
  call.font = dev;
  call.ascent = m.tmAscent;
  call.descent = m.tmDescent;
  call.options = options;
  call.color = m_state.textColor;
  call.bkColor = m_state.bkColor;
  call.opaqueBackground = m_state.bkMode == OPAQUE;
  if (dx) {
    call.advances.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      SIZE s{dx[i], 0};
      LPtoDP(&s);
      call.advances.push_back(dx[i] < 0 ? -s.cx : s.cx);
    }
  } else {
    call.advances = plat::MeasureTextAdvances(dev, text);
    call.naturalAdvances = true;
  }
  int width = 0;
  for (int a : call.advances) width += a;

  const UINT align = m_state.textAlign;
  const bool updateCp = (align & TA_UPDATECP) != 0;
  const POINT ref = ToDevice(updateCp ? m_state.currentPos : POINT{x, y});
  switch (align & TA_CENTER) {
    case TA_RIGHT: call.x = ref.x - width; break;
    case TA_CENTER: call.x = ref.x - width / 2; break;
    default: call.x = ref.x; break;
  }
  switch (align & TA_BASELINE) {
    case TA_BASELINE: call.baselineY = ref.y; break;
    case TA_BOTTOM: call.baselineY = ref.y - m.tmDescent; break;
    default: call.baselineY = ref.y + m.tmAscent; break;
  }
  if (rect) {
    call.hasRect = true;
    call.rect = ToDeviceRect(rect->left, rect->top, rect->right, rect->bottom);
  }
  m_backend->Text(m_state, call);
  if (updateCp) {
    POINT cpDev = ref;
    if ((align & TA_CENTER) == TA_LEFT) cpDev.x += width;
    if ((align & TA_CENTER) == TA_RIGHT) cpDev.x -= width;
    m_state.currentPos = m_state.map.ToLogical(cpDev);
  }
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, const char16_t* text, int count) {
  const int n = TextLength(text, count);
  if (!m_backend) return FALSE;
  const POINT p{x, y};
  if (Wants()) Note("TextOut", &p, 1, {}, nullptr, 0, std::u16string_view(text ? text : u"", std::size_t(n)));
  if (PathOpen()) return TRUE;  // glyph outlines are not added to paths
  return DrawTextLine(x, y, 0, nullptr, std::u16string_view(text ? text : u"", std::size_t(n)), nullptr);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const char16_t* text, UINT count, const int* dx) {
  if (!m_backend) return FALSE;
  const std::u16string_view s(text ? text : u"", text ? count : 0);
  if (Wants()) {
    std::vector<POINT> pts{POINT{x, y}};
    if (rect) {
      pts.push_back(POINT{rect->left, rect->top});
      pts.push_back(POINT{rect->right, rect->bottom});
    }
    Note("ExtTextOut", pts.data(), int(pts.size()), {options}, nullptr, 0, s);
  }
  if (PathOpen()) return TRUE;
  return DrawTextLine(x, y, options, rect, s, dx);
}

int CDC::DrawText(const char16_t* text, int count, LPRECT rect, UINT format) {
  if (!rect) return 0;
  const int n = TextLength(text, count);
  std::u16string s(text ? text : u"", std::size_t(n));
  if (!(format & DT_NOPREFIX)) s = StripPrefixes(s);
  if (format & DT_EXPANDTABS) {
    std::u16string expanded;
    for (char16_t c : s) expanded += c == u'\t' ? std::u16string(8, u' ') : std::u16string(1, c);
    s = std::move(expanded);
  }
  if (Wants() && !(format & DT_CALCRECT)) {
    const POINT pts[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
    Note("DrawText", pts, 2, {format}, nullptr, 0, s);
  }

  const double sx = std::fabs(m_state.map.ScaleX());
  const LOGFONTW dev = DeviceFont();
  auto widthOf = [&](std::u16string_view t) {
    if (t.empty()) return 0;
    return int(std::lround(plat::MeasureText(dev, t).cx / sx));
  };
  TEXTMETRICW tm{};
  GetTextMetrics(&tm);
  const int lineHeight = tm.tmHeight + ((format & DT_EXTERNALLEADING) ? tm.tmExternalLeading : 0);
  const int boxWidth = rect->right - rect->left;

  // Lines: paragraphs at line breaks (unless single-line), wrapped at spaces with DT_WORDBREAK.
  std::vector<std::u16string> lines;
  auto addParagraph = [&](std::u16string_view para) {
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
      lines.emplace_back(para);
      return;
    }
    std::u16string line;
    std::size_t i = 0;
    bool any = false;
    while (i < para.size()) {
      std::size_t j = i;
      while (j < para.size() && para[j] == u' ') ++j;
      std::size_t k = j;
      while (k < para.size() && para[k] != u' ') ++k;
      const std::u16string candidate = line + std::u16string(para.substr(i, k - i));
      if (any && widthOf(candidate) > boxWidth) {
        lines.push_back(line);
        line.assign(para.substr(j, k - j));
      } else {
        line = candidate;
      }
      any = true;
      i = k;
    }
    lines.push_back(line);
  };
  if (format & DT_SINGLELINE) {
    std::u16string one;
    for (char16_t c : s)
      if (c != u'\r' && c != u'\n') one += c;
    addParagraph(one);
  } else {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i) {
      if (i == s.size() || s[i] == u'\n') {
        std::size_t end = i;
        if (end > start && s[end - 1] == u'\r') --end;
        addParagraph(std::u16string_view(s).substr(start, end - start));
        start = i + 1;
      }
    }
  }

  if (format & DT_END_ELLIPSIS) {
    for (std::u16string& line : lines) {
      if (widthOf(line) <= boxWidth) continue;
      while (!line.empty() && widthOf(line + u"...") > boxWidth) line.pop_back();
      line += u"...";
    }
  }

  int maxWidth = 0;
  for (const auto& line : lines) maxWidth = std::max(maxWidth, widthOf(line));
  const int totalHeight = lineHeight * int(lines.size());
  int top = rect->top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) top = rect->top + (rect->bottom - rect->top - lineHeight) / 2;
    else if (format & DT_BOTTOM) top = rect->bottom - lineHeight;
  }

  if (format & DT_CALCRECT) {
    if ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE) && maxWidth <= boxWidth)
      rect->right = rect->left + std::max(maxWidth, 0);
    else
      rect->right = rect->left + maxWidth;
    rect->bottom = rect->top + totalHeight;
    return totalHeight;
  }

  const UINT savedAlign = std::exchange(m_state.textAlign, UINT(TA_LEFT | TA_TOP));
  const UINT options = (format & DT_NOCLIP) ? 0u : UINT(ETO_CLIPPED);
  int y = top;
  for (const auto& line : lines) {
    const int w = widthOf(line);
    int x = rect->left;
    if (format & DT_CENTER) x = rect->left + (boxWidth - w) / 2;
    else if (format & DT_RIGHT) x = rect->right - w;
    DrawTextLine(x, y, options, (format & DT_NOCLIP) ? nullptr : rect, line, nullptr);
    y += lineHeight;
  }
  m_state.textAlign = savedAlign;
  if (format & (DT_VCENTER | DT_BOTTOM)) return top - rect->top + totalHeight;
  return totalHeight;
}

BOOL GetTextExtentPoint32W(HDC hdc, const char16_t* text, int count, SIZE* size) {
  if (!hdc || !size || count < 0) return FALSE;
  *size = hdc->GetTextExtent(text, count);
  return TRUE;
}

BOOL GetCharWidthW(HDC hdc, UINT first, UINT last, int* widths) {
  return hdc ? hdc->GetCharWidth(first, last, widths) : FALSE;
}

BOOL GetCharWidth32W(HDC hdc, UINT first, UINT last, int* widths) { return GetCharWidthW(hdc, first, last, widths); }
