#include "kuv/model/lines/line_sequin_forms.h"

#include <cmath>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_flattening.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/content.h"
#include "kuv/model/drawing/sequin_pictures.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/model/point_list_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/resources/sequin_form_library.h"
#include "platform/gfx/dc.h"

namespace kuv {

namespace {

constexpr int kSequinKind = 11;  // mapped stitch kinds
constexpr int kFormKind = 10;
constexpr INT kSequinEditing = 20;
constexpr COLORREF kUnsewnFill = RGB(192, 192, 192);
constexpr int kEndOfStitchesCode = 33;

COLORREF Inverted(COLORREF c) { return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c)); }

// The form a scheme of the object stands for: 11 to 14 for the single-slot types, the slot of a one-bit type.
INT SchemeFormNumber(INT type) {
  switch (type) {
    case 4097: return 11;
    case 4098: return 12;
    case 4100: return 13;
    case 4104: return 14;
    default: break;
  }
  for (INT i = 0; i < 15; ++i) {
    if (type == (1 << i)) return i;
  }
  return -1;
}

// The object's own form for the number, when one of its schemes uses one.
const tagSequinForm* ObjectForm(const tagLineObjData& data, INT form) {
  const tagSequinSchemeSet* set = data.m_Parm.m_pSequinSchemes.get();
  if (set == nullptr) return nullptr;
  for (const tagSEQUIN_SCHEME* scheme : set->m_Schemes) {
    if (scheme != nullptr && scheme->bCustom && scheme->pCustomForm && SchemeFormNumber(scheme->iType) == form) {
      return scheme->pCustomForm.get();
    }
  }
  return nullptr;
}

// A table form without points takes its points from the sequin-form library item of its name.
void LoadFormFromLibrary(tagSequinForm& form) {
  BYTE* block = nullptr;
  INT length = 0;
  if (LockedReadSequinForm(CString(u"SequinForm"), form.m_strName, block, length) != 0 || block == nullptr) return;
  DesignPointList points;
  GroupIndexList groups;
  if (LoadPointListsFromBlock(length, block, points, groups) == 1) {
    form.m_Points.RemoveAll();
    for (const tagsu_dPOINT& p : points) form.m_Points.AddTail(p);
    form.m_Groups.RemoveAll();
    for (const tagGROUP_INDEX& g : groups) form.m_Groups.AddTail(g);
    tagsu_dBOX box;
    GetPathBoundingBox(box, form.m_Points, form.m_Groups);
    form.m_dSize = (box.max.x - box.min.x) / 10;
  }
  free(block);
}

LONG RoundAway(double v) { return LONG(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

// The sewn state of a stitch colours the pen: highlighted, sewn or grey.
bool IsHighlighted(const tagDocEditState& ctx, const tagLineObjData& data, const tagSTITCH_PT& stitch) {
  const bool ownerSelected = data.m_pOwner != nullptr && data.m_pOwner->IsSelected();
  return (ctx.m_nInputTool == -1 && ownerSelected) || (ctx.m_nSelectSubMode == kSequinEditing && stitch.mark == 1);
}

tagSTITCH_PT Offset(const tagSTITCH_PT& s, const tagDocEditState& ctx) {
  tagSTITCH_PT moved = s;
  moved.x += ctx.m_nPointOffsetX;
  moved.y += ctx.m_nPointOffsetY;
  return moved;
}

CDC* TargetDc(tagDocEditState& ctx) { return ctx.m_pStitchDC != nullptr ? ctx.m_pStitchDC : ctx.m_pCurDC; }

// Draws the forms of one sequin stitch from the cache.
void DrawFormsOfStitch(CDC& dc, CPen& grey, tagDocEditState& ctx, tagLineObjData& data, SequinFormCache& cache,
                       const tagSTITCH_PT& stitch, BYTE fill, bool sewn) {
  tagSTITCH_PT s = stitch;
  if (data.m_bDisplayDirty) s.subCode = 0;
  if (GetStitchKindCode(&s) != kSequinKind) return;
  const WORD forms = MaskedPictureBits(s.formMask);
  for (INT form = 0; form < 15; ++form) {
    if ((forms & (1 << form)) == 0) continue;
    tagSequinFormCacheRecord* record = BuildSequinFormCache(ctx, data, form, cache);
    if (record == nullptr) continue;
    DrawSequinForm(dc, grey, data, *record, ctx, fill, s, 0, sewn);
    if (record->objectForm) break;
  }
}

// Whether a later stitch lies on a drawn pixel of the picture, more than one unit inside its edge.
bool IsCovered(const tagLineObjData& data, POSITION after, const tagSTITCH_PT& at, const tagSequinFormPicture& picture,
               COLORREF transparent) {
  const double left = at.x - picture.AnchorX, top = at.y - picture.AnchorY;
  const double right = left + picture.Width, bottom = top + picture.Height;
  const tagScratchImage& image = picture.Base;
  for (POSITION p = after; p != nullptr;) {
    const tagSTITCH_PT& s = data.m_StitchList.GetNext(p);
    if ((s.subCode == 1 || s.subCode == 3) && s.kind != 2) continue;
    if (GetStitchFuncCode(&s) == kEndOfStitchesCode) return false;
    if (!(s.x > left + 1 && s.x < right - 1 && s.y > top + 1 && s.y < bottom - 1)) continue;
    if (image.Width <= 0 || image.Height <= 0 || picture.Width <= 0 || picture.Height <= 0) return false;
    const int px = int((s.x - left) * image.Width / picture.Width);
    const int py = int((s.y - top) * image.Height / picture.Height);
    if (image.Dc.GetPixel(px, py) != transparent) return true;
  }
  return false;
}

}  // namespace

COLORREF SequinGreyPenColour(const tagDocEditState& ctx) {
  return ctx.m_clrBackground == RGB(192, 192, 192) ? RGB(128, 128, 128) : RGB(192, 192, 192);
}

tagSequinFormCacheRecord* BuildSequinFormCache(tagDocEditState& ctx, tagLineObjData& data, INT form,
                                               SequinFormCache& cache) {
  if (auto found = cache.find(form); found != cache.end()) return found->second.get();
  if (!ctx.m_pDocDefaults || form < 0 || form >= 15) return nullptr;
  const tagSequinForm* own = ObjectForm(data, form);
  tagSequinForm& tableForm = g_SequinForms[form];
  if (own == nullptr && tableForm.m_Points.IsEmpty()) LoadFormFromLibrary(tableForm);
  const tagSequinForm& source = own != nullptr ? *own : tableForm;
  std::unique_ptr<tagSequinFormCacheRecord>& slot = cache[form];
  if (source.m_Points.GetCount() < 2) return nullptr;
  auto record = std::make_unique<tagSequinFormCacheRecord>();
  record->objectForm = own != nullptr;
  GetPathBoundingBox(record->box, source.m_Points, source.m_Groups);
  if (source.m_Groups.GetCount() >= 2) {
    // The centre of the first path's box goes to the centre of the whole box.
    GroupIndexList first;
    first.AddTail(source.m_Groups.GetHead());
    tagsu_dBOX firstBox;
    GetPathBoundingBox(firstBox, source.m_Points, first);
    const double dx = firstBox.centre.x - record->box.centre.x, dy = firstBox.centre.y - record->box.centre.y;
    for (tagsu_dPOINT* p : {&record->box.min, &record->box.max, &record->box.centre}) {
      p->x += dx;
      p->y += dy;
    }
  }
  record->colour = COLORREF(ctx.m_bSequinBackColor ? source.m_nColor2 : source.m_nColor);
  record->normalPen.CreatePen(PS_SOLID, 1, record->colour);
  if (ctx.m_nInputTool == -1 || ctx.m_nSelectSubMode == kSequinEditing) {
    record->highlightedPen = std::make_unique<CPen>(PS_SOLID, 1, Inverted(record->colour));
  }
  // The paths in pixels relative to the box's top-left corner; the first two make the region (the second cuts a
  // hole).
  DesignPointList path, flat;
  std::vector<POINT> polygonPoints;
  std::vector<int> counts;
  for (const tagGROUP_INDEX& group : source.m_Groups) {
    path.RemoveAll();
    flat.RemoveAll();
    CopyPointListGroupClosed(path, source.m_Points, group);
    FlattenPathToPolyline(flat, path, BYTE(group.flags & 0xFF) == 1 ? 1 : 0);
    std::vector<POINT> pixels;
    for (const tagsu_dPOINT& p : flat) {
      pixels.push_back(POINT{RoundAway((p.x - record->box.min.x) * ctx.m_dZoom),
                             RoundAway((p.y - record->box.min.y) * ctx.m_dZoom)});
    }
    if (counts.size() < 2 && pixels.size() >= 3) {
      polygonPoints.insert(polygonPoints.end(), pixels.begin(), pixels.end());
      counts.push_back(int(pixels.size()));
    }
    record->paths.push_back(std::move(pixels));
  }
  if (!counts.empty()) {
    record->hasRegion =
        record->region.CreatePolyPolygonRgn(polygonPoints.data(), counts.data(), int(counts.size()), ALTERNATE) != 0;
  }
  slot = std::move(record);
  return slot.get();
}

void DrawSequinForm(CDC& dc, CPen& greyPen, tagLineObjData& data, tagSequinFormCacheRecord& record,
                    tagDocEditState& ctx, BYTE fill, const tagSTITCH_PT& stitch, BYTE offsetMode, bool sewn) {
  const double width = record.box.max.x - record.box.min.x, height = record.box.max.y - record.box.min.y;
  double x = stitch.x - width / 2 + ctx.m_nPointOffsetX;
  double y = stitch.y - height / 2 + ctx.m_nPointOffsetY;
  if (!offsetMode) {
    x -= ctx.m_ptScrollOrigin.x;
    y -= ctx.m_ptScrollOrigin.y;
  }
  POINT at;
  DesignToScreenPoint(at, x, y, ctx);
  const bool highlighted = IsHighlighted(ctx, data, stitch);
  CPen* pen = highlighted && record.highlightedPen ? record.highlightedPen.get() : sewn ? &record.normalPen : &greyPen;
  if (fill && record.hasRegion) {
    record.region.OffsetRgn(at.x, at.y);
    RECT box{};
    record.region.GetRgnBox(&box);
    const RECT& client = ctx.m_rcClient;
    if (box.right < client.left || box.bottom < client.top || box.left > client.right || box.top > client.bottom) {
      record.region.OffsetRgn(-at.x, -at.y);
      return;
    }
    CBrush brush(highlighted ? Inverted(record.colour) : sewn ? record.colour : kUnsewnFill);
    dc.FillRgn(&record.region, &brush);
    record.region.OffsetRgn(-at.x, -at.y);
  }
  CPen* old = dc.SelectObject(pen);
  for (const std::vector<POINT>& path : record.paths) {
    std::vector<POINT> placed(path);
    for (POINT& p : placed) {
      p.x += at.x;
      p.y += at.y;
    }
    if (placed.size() >= 2) dc.Polyline(placed.data(), int(placed.size()));
  }
  dc.SelectObject(old);
}

void DrawLineSequinForms(tagDocEditState& ctx, tagLineObjData& data, POSITION first, POSITION last, INT number,
                         BYTE fill) {
  if (!ctx.m_bShowFuncMarks || first == nullptr) return;
  CDC* dc = TargetDc(ctx);
  if (dc == nullptr) return;
  const COLORREF oldBk = dc->SetBkColor(ctx.m_clrBackground);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  SequinFormCache cache;
  CPen grey(PS_SOLID, 1, SequinGreyPenColour(ctx));
  for (POSITION p = first; p != nullptr;) {
    const POSITION at = p;
    const tagSTITCH_PT s = Offset(data.m_StitchList.GetNext(p), ctx);
    DrawFormsOfStitch(*dc, grey, ctx, data, cache, s, fill, number < ctx.m_nSimPos);
    ++number;
    if (at == last) break;
  }
  dc->SetBkColor(oldBk);
  dc->SetBkMode(oldMode);
}

void DrawStitchSequinForms(tagDocEditState& ctx, tagLineObjData& data, const tagSTITCH_PT& stitch, INT number,
                           SequinFormCache& cache, CPen& greyPen) {
  CDC* dc = TargetDc(ctx);
  if (dc == nullptr) return;
  DrawFormsOfStitch(*dc, greyPen, ctx, data, cache, Offset(stitch, ctx), 1, ctx.m_nSimPos >= number);
}

void DrawNumberedSequinOverlays(tagLineObjData& data, tagDocEditState& ctx, POSITION first, POSITION last) {
  if (!ctx.m_bShowFuncMarks || first == nullptr || ctx.m_pCanvas == nullptr) return;
  CDC* dc = TargetDc(ctx);
  if (dc == nullptr) return;
  CDC* const oldStitchDc = ctx.m_pStitchDC;
  ctx.m_pStitchDC = dc;
  const COLORREF oldBk = dc->SetBkColor(ctx.m_clrBackground);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  for (POSITION p = first; p != nullptr;) {
    const POSITION at = p;
    tagSTITCH_PT& stitch = data.m_StitchList.GetNext(p);
    const short number = static_cast<short>(stitch.formMask);
    if (GetStitchKindCode(&stitch) == kFormKind && number >= 1 && number <= kNumberedPictureCount) {
      const tagSequinFormPicture& picture = ctx.m_pCanvas->m_FormTablePictures[number - 1];
      const tagSTITCH_PT placed = Offset(stitch, ctx);
      if (data.m_bDisplayDirty) {
        stitch.alternation = IsCovered(data, p, stitch, picture, ctx.m_clrBackground) ? 1 : 0;
      }
      tagSTITCH_PT shown = placed;
      if (stitch.alternation == 1) {
        // A covered sequin shows its overlay alone.
        shown.mark = 0;
        DrawCoveredSequinImage(ctx, shown);
      } else {
        DrawNumberedSequinImage(ctx, shown);
      }
    }
    if (at == last) break;
  }
  dc->SetBkColor(oldBk);
  dc->SetBkMode(oldMode);
  ctx.m_pStitchDC = oldStitchDc;
}

}  // namespace kuv
