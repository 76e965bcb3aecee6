#include "kuv/model/lines/line_stitch_pens.h"

#include <cmath>

#include "kuv/model/colors.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/stitch_codes.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {

namespace {

constexpr INT kInvertingHandleKind = 10;
constexpr int kColourChangeCode = 3;

void CreateCosmeticPen(CPen* pen, COLORREF colour, BYTE dotted) {
  if (pen == nullptr) return;
  pen->DeleteObject();
  pen->CreatePen(dotted ? PS_DOT : PS_SOLID, 1, colour);
}

COLORREF InvertedObjectColour(const tagDocEditState& ctx) {
  auto channel = [](COLORREF object, COLORREF back, int shift) {
    return BYTE(((255 - ((object >> shift) & 0xFF)) ^ ((back >> shift) & 0xFF)) & 0xFF);
  };
  return RGB(channel(ctx.m_clrObject, ctx.m_clrBackground, 0), channel(ctx.m_clrObject, ctx.m_clrBackground, 8),
             channel(ctx.m_clrObject, ctx.m_clrBackground, 16));
}

}  // namespace

COLORREF GetThreadColor(tagDocEditState& ctx, INT colour) {
  if (auto cached = ctx.m_ThreadColorCache.find(colour); cached != ctx.m_ThreadColorCache.end()) {
    return cached->second;
  }
  COLORREF found = RGB(0, 0, 0);
  if (!LookupColorByNumber(ctx, colour, found)) LookupColorByNumber(ctx, 0, found);
  ctx.m_ThreadColorCache[colour] = found;
  return found;
}

COLORREF MakeStitchPen(INT colour, const tagLineObjData& data, tagDocEditState& ctx, CPen* pen, BYTE dotted,
                       BYTE inverted, INT sewn, BYTE selected) {
  COLORREF result;
  if (inverted) {
    if (data.m_pOwner != nullptr && data.m_pOwner->GetHandleKind() == kInvertingHandleKind) {
      result = InvertedObjectColour(ctx);
    } else if (selected && ctx.m_nInputTool == -1) {
      result = ctx.m_clrSelected;
    } else {
      result = GetThreadColor(ctx, colour);
    }
  } else if (sewn == 1) {
    result = selected ? ctx.m_clrSelected : GetThreadColor(ctx, colour);
  } else if (sewn == 0) {
    result = selected ? ctx.m_clrSelected : ctx.m_clrObject;
  } else {
    result = GetThreadColor(ctx, colour);
  }
  CreateCosmeticPen(pen, result, dotted);
  return result;
}

COLORREF MakeIndexColourPen(INT colour, tagDocEditState& ctx, CPen* pen, BYTE dotted) {
  const COLORREF result = colour < 0 ? RGB(0, 0, 0) : GetThreadColor(ctx, colour);
  CreateCosmeticPen(pen, result, dotted);
  return result;
}

void GetSegmentStyle(const tagSTITCH_PT& stitch, BYTE& dotted, const tagSTITCH_PT& next, INT& colour,
                     BYTE& selected) {
  if (stitch.funcCode == 1) {
    colour = INT(stitch.color) - 1;
    dotted = 1;
  } else {
    dotted = stitch.kind == 5 || stitch.kind == 6 || stitch.subCode == 1 || next.subCode == 1 ? 1 : 0;
  }
  selected = stitch.mark == 1 || next.mark == 1 ? 1 : 0;
}

void GetInvertedSegmentStyle(const tagLineObjData& data, const tagDocEditState& ctx, const tagSTITCH_PT& stitch,
                             BYTE& dotted, const tagSTITCH_PT& next, INT& colour, BYTE& selected) {
  dotted = stitch.subCode == 1 || next.subCode == 1 ? 1 : 0;
  if (GetStitchFuncCode(&next) == kColourChangeCode) {
    dotted = 1;
    colour = INT(next.color) - 1;
  }
  const CDrawObject* owner = data.m_pOwner;
  if (owner != nullptr && owner->GetHandleKind() == kInvertingHandleKind) {
    selected = stitch.mark == 1 || next.mark == 1 ? 1 : 0;
  } else {
    selected = owner != nullptr && owner->IsSelected() &&
                       (ctx.m_nSelectSubMode == 0 || ctx.m_nSelectSubMode == 2)
                   ? 1
                   : 0;
  }
}

INT NeedlePointStyle(double zoom, double baseZoom, INT form) {
  if (form == 1) return zoom < 0.8 ? 1 : zoom <= 1.6 ? 2 : 3;
  if (form != 0) return 0;
  const double z = std::fabs(baseZoom) <= 0.001 ? 0 : zoom / baseZoom;
  if (z >= 9) return 9;
  if (z >= 4.5) return 8;
  if (z >= 2) return 7;
  return zoom < 1 ? 4 : zoom <= 3.2 ? 5 : 6;
}

}  // namespace kuv
