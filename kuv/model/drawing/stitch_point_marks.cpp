#include "kuv/model/drawing/stitch_point_marks.h"

#include "kuv/cad/round.h"
#include "kuv/formats/towel_marks.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/editstate.h"
#include "kuv/model/stitch_codes.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/region.h"

namespace kuv {
namespace {

constexpr BYTE kTowelKind = 87;
constexpr BYTE kChainKind = 88;
constexpr BYTE kJump = 1;
constexpr COLORREF kHighlightedPixel = RGB(0, 0, 255);
constexpr COLORREF kOctagonFill = RGB(0, 225, 0);
constexpr int kOctagonRadius = 4;
constexpr int kOctagonCorner = 3;
constexpr int kCornerHalf = 3;
constexpr INT kPenUp = -1;
constexpr INT kGlyphEnd = -2;

// Selects `pen` (when there is one) for the scope and puts the pen before it back.
class PenScope {
 public:
  PenScope(CDC& dc, CPen* pen) : dc_(dc), old_(pen != nullptr ? dc.SelectObject(pen) : nullptr), selected_(pen) {}
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;
  ~PenScope() {
    if (selected_ != nullptr) dc_.SelectObject(old_);
  }

 private:
  CDC& dc_;
  CPen* old_;
  CPen* selected_;
};

// A solid one-pixel pen of `colour` for the scope.
class ColourPenScope {
 public:
  ColourPenScope(CDC& dc, COLORREF colour) : pen_(PS_SOLID, 1, colour), scope_(dc, &pen_) {}

 private:
  CPen pen_;
  PenScope scope_;
};

bool IsInClient(const POINT& p, const tagDocEditState& state) {
  return p.x >= 0 && p.y >= 0 && p.x <= state.m_rcClient.right && p.y <= state.m_rcClient.bottom;
}

bool IsSewn(INT stitchNumber, const tagDocEditState& state) {
  return stitchNumber != -1 && stitchNumber < state.m_nSimPos;
}

COLORREF Inverted(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

int DotRadius(const tagDocEditState& state) { return state.m_byNeedlePointSize <= 4 ? state.m_byNeedlePointSize + 1 : 1; }

void Circle(CDC& dc, const POINT& p, int r) { dc.Arc(p.x - r, p.y - r, p.x + r, p.y + r, p.x, p.y - r, p.x, p.y - r); }

void Plus(CDC& dc, const POINT& p, int size) {
  dc.MoveTo(p.x, p.y - size);
  dc.LineTo(p.x, p.y + size + 1);
  dc.MoveTo(p.x - size, p.y);
  dc.LineTo(p.x + size + 1, p.y);
}

void PlusOrCircle(CDC& dc, const POINT& p, int size, bool jump) {
  if (jump) {
    Circle(dc, p, size);
  } else {
    Plus(dc, p, size);
  }
}

void SquareOutline(CDC& dc, const POINT& p, int half) {
  dc.MoveTo(p.x - half, p.y - half);
  dc.LineTo(p.x + half, p.y - half);
  dc.LineTo(p.x + half, p.y + half);
  dc.LineTo(p.x - half, p.y + half);
  dc.LineTo(p.x - half, p.y - half);
}

void FilledSquare(CDC& dc, const POINT& p, int r, COLORREF colour) {
  dc.FillSolidRect(p.x - r, p.y - r, 2 * r, 2 * r, colour);
}

void TowelMark(CDC& dc, const POINT& p, const tagSTITCH_PT& stitch, bool sewn) {
  const tagTowelMarkSettings& towel = TowelMarkSettings;
  if (!towel.shown || (stitch.kind != kTowelKind && stitch.kind != kChainKind)) return;
  const bool plus = stitch.kind == kTowelKind;
  CPen own(PS_SOLID, 1, plus ? towel.towelPlusColour : towel.chainCrossColour);
  PenScope pen(dc, sewn ? &own : nullptr);
  if (plus) {
    Plus(dc, p, towel.towelPlusSize);
    return;
  }
  const int s = towel.chainCrossSize;
  dc.MoveTo(p.x - s, p.y - s);
  dc.LineTo(p.x + s + 1, p.y + s + 1);
  dc.MoveTo(p.x + s, p.y - s);
  dc.LineTo(p.x - s - 1, p.y + s + 1);
}

void ColourDot(CDC& dc, const POINT& p, const tagDocEditState& state, const tagSTITCH_PT& stitch, COLORREF thread,
               bool sewn, bool highlighted) {
  const int r = DotRadius(state);
  if (stitch.subCode == kJump) {
    const COLORREF pen = sewn ? thread : highlighted ? Inverted(thread) : state.m_clrStitchPoint;
    ColourPenScope scope(dc, pen);
    Circle(dc, p, r);
    return;
  }
  const COLORREF fill = sewn ? (highlighted ? Inverted(thread) : thread) : state.m_clrStitchPoint;
  FilledSquare(dc, p, r, fill);
}

void StyledMark(CDC& dc, const POINT& p, const tagDocEditState& state, const tagSTITCH_PT& stitch, bool sewn,
                bool highlighted, INT style) {
  const bool plusStyle = !(style >= 1 && style <= 4) && style != 10 && style != 11 && style != 12;
  CPen* pen = !sewn ? state.m_pStitchPointPen
              : plusStyle ? state.m_pPlusPen
                          : (highlighted ? state.m_pSewnHighlightPen : state.m_pSewnPen);
  PenScope scope(dc, pen);
  switch (style) {
    case 1: dc.SetPixel(p, sewn ? (highlighted ? kHighlightedPixel : state.m_clrSelected) : state.m_clrStitchPoint); break;
    case 2:
      dc.MoveTo(p);
      dc.LineTo(p.x + 1, p.y);
      dc.LineTo(p.x + 1, p.y + 1);
      dc.LineTo(p.x, p.y + 1);
      dc.LineTo(p);
      break;
    case 3: SquareOutline(dc, p, 1); break;
    case 10: SquareOutline(dc, p, 2); break;
    case 11: SquareOutline(dc, p, 4); break;
    case 12: SquareOutline(dc, p, 7); break;
    case 4: dc.SetPixel(p, sewn ? state.m_clrObject : state.m_clrStitchPoint); break;
    case 5: PlusOrCircle(dc, p, 3, stitch.subCode == kJump); break;
    case 7: PlusOrCircle(dc, p, 2, stitch.subCode == kJump); break;
    case 8: PlusOrCircle(dc, p, 4, stitch.subCode == kJump); break;
    case 9: PlusOrCircle(dc, p, 7, stitch.subCode == kJump); break;
    default: PlusOrCircle(dc, p, 3, GetStitchSubCode(&stitch) == kJump); break;
  }
}

// The DC and window position of a function-code mark; null when it is not drawn.
CDC* FunctionMarkDc(const tagDocEditState& state, const tagsu_dPOINT& point, POINT& p) {
  if (state.m_bRealisticView || !state.m_bShowFuncMarks || state.m_pStitchDC == nullptr) return nullptr;
  p = StitchMarkPosition(state, point.x, point.y, 0);
  return IsInClient(p, state) ? state.m_pStitchDC : nullptr;
}

CPen* FunctionMarkPen(const tagDocEditState& state, BYTE highlighted) {
  return highlighted ? state.m_pFuncHighlightPen : state.m_pPlusPen;
}

}  // namespace

POINT StitchMarkPosition(const tagDocEditState& state, double x, double y, BYTE offsetMode) {
  POINT p;
  if (offsetMode) {
    DesignToScreenPoint(p, x + state.m_nPointOffsetX, y + state.m_nPointOffsetY, state);
  } else if (state.m_pBackBuffer != nullptr) {
    p.x = RoundToInt(x * state.m_dZoom) - state.m_nScrollPosX;
    p.y = RoundToInt(y * state.m_dZoom) - state.m_nScrollPosY;
  } else {
    p.x = RoundToInt((x + state.m_nPointOffsetX - state.m_ptScrollOrigin.x) * state.m_dZoom);
    p.y = RoundToInt((y + state.m_nPointOffsetY - state.m_ptScrollOrigin.y) * state.m_dZoom);
  }
  return p;
}

void DrawNeedlePointMark(const COLORREF* colour, BYTE offsetMode, tagDocEditState& state, const tagSTITCH_PT& stitch,
                         BYTE highlighted, INT stitchNumber, INT style) {
  CDC* dc = state.m_pStitchDC;
  if (dc == nullptr) return;
  const POINT p = StitchMarkPosition(state, stitch.x, stitch.y, offsetMode);
  if (!IsInClient(p, state)) return;
  const bool sewn = IsSewn(stitchNumber, state);
  TowelMark(*dc, p, stitch, sewn);
  if (colour != nullptr) {
    ColourDot(*dc, p, state, stitch, *colour, sewn, highlighted != 0);
  } else {
    StyledMark(*dc, p, state, stitch, sewn, highlighted != 0, style);
  }
}

void DrawParameterPointMark(BYTE offsetMode, const tagsu_dPOINT& point, tagDocEditState& state,
                            const tagSTITCH_PT& stitch, double relativeZoom) {
  CDC* dc = state.m_pCurDC;
  if (dc == nullptr) return;
  const POINT p = StitchMarkPosition(state, point.x, point.y, offsetMode);
  if (!IsInClient(p, state)) return;
  const bool jump = stitch.subCode == kJump;
  if (state.m_bColorDots) {
    const int r = DotRadius(state);
    if (jump) {
      ColourPenScope scope(*dc, state.m_clrSelected);
      Circle(*dc, p, r);
    } else {
      FilledSquare(*dc, p, r, state.m_clrSelected);
    }
    return;
  }
  switch (state.m_nNeedlePointMode) {
    case 1:
      if (state.m_dZoom < 0.8) {
        dc->SetPixel(p, state.m_clrSelected);
      } else {
        SquareOutline(*dc, p, 1);
      }
      return;
    case 0:
      if (relativeZoom >= 2) {
        PlusOrCircle(*dc, p, relativeZoom >= 9 ? 7 : relativeZoom >= 4.5 ? 4 : 2, jump);
      } else if (state.m_dZoom < 1) {
        dc->SetPixel(p, state.m_clrSelected);
      } else {
        PlusOrCircle(*dc, p, 3, jump);
      }
      return;
    default: PlusOrCircle(*dc, p, 3, jump); return;
  }
}

void DrawGlyphAtPoint(tagDocEditState& state, const tagsu_dPOINT& point, std::span<const INT> strokes,
                      BYTE highlighted) {
  POINT p;
  CDC* dc = FunctionMarkDc(state, point, p);
  if (dc == nullptr || strokes.size() < 6) return;
  PenScope pen(*dc, FunctionMarkPen(state, highlighted));
  const int dx = p.x - (strokes[0] + strokes[2]) / 2;
  const int dy = p.y - (strokes[1] + strokes[3]) / 2;
  bool move = true;
  for (std::size_t i = 4; i + 1 < strokes.size(); i += 2) {
    const INT x = strokes[i], y = strokes[i + 1];
    if (x == kGlyphEnd && y == kGlyphEnd) break;
    if (x == kPenUp && y == kPenUp) {
      move = true;
      continue;
    }
    if (move) {
      dc->MoveTo(x + dx, y + dy);
    } else {
      dc->LineTo(x + dx, y + dy);
    }
    move = false;
  }
}

void DrawOctagonMark(const tagsu_dPOINT& point, tagDocEditState& state, BYTE highlighted) {
  POINT p;
  CDC* dc = FunctionMarkDc(state, point, p);
  if (dc == nullptr) return;
  PenScope pen(*dc, FunctionMarkPen(state, highlighted));
  const int r = kOctagonRadius, c = kOctagonCorner;
  const POINT octagon[9] = {{p.x, p.y - r}, {p.x + c, p.y - c}, {p.x + r, p.y}, {p.x + c, p.y + c}, {p.x, p.y + r},
                            {p.x - c, p.y + c}, {p.x - r, p.y},  {p.x - c, p.y - c}, {p.x, p.y - r}};
  dc->Polyline(octagon, 9);
  CRgn region;
  if (!region.CreatePolygonRgn(octagon, 8, WINDING)) return;
  CBrush fill(kOctagonFill);
  dc->FillRgn(&region, &fill);
}

void DrawCornerMark(tagDocEditState& state, BYTE highlighted, const tagsu_dPOINT& point) {
  POINT p;
  CDC* dc = FunctionMarkDc(state, point, p);
  if (dc == nullptr) return;
  PenScope pen(*dc, FunctionMarkPen(state, highlighted));
  const int h = kCornerHalf;
  dc->MoveTo(p.x - h, p.y - h);
  dc->LineTo(p.x + h, p.y - h);
  dc->LineTo(p.x + h, p.y + h);
  dc->MoveTo(p.x - h, p.y - h);
}

}  // namespace kuv
