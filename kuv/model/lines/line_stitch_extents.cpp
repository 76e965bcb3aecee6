#include "kuv/model/lines/line_stitch_extents.h"

#include <algorithm>
#include <array>
#include <optional>

#include "kuv/geometry/curves/control_point_paths.h"
#include "kuv/geometry/paths/path_proximity.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/design_boxes.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/lines/line_stitch_display.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/stitch_mark.h"

namespace kuv {
namespace {

constexpr BYTE kFormStitchKind = 2;
constexpr BYTE kSequinStitchKind = 3;
constexpr double kDecorationMarginPixels = 12.0;
constexpr double kHitTolerancePixels = 4.0;

tagsu_dPOINT PointOf(const tagSTITCH_PT& s) { return tagsu_dPOINT{s.x, s.y}; }

void SetCentre(tagsu_dBOX& box) {
  box.centre.x = (box.min.x + box.max.x) / 2;
  box.centre.y = (box.min.y + box.max.y) / 2;
}

// The forms a sequin stitch drops: the four single-slot codes pick one of forms 11 to 14, any other mask every
// form whose bit is set. The marked-stitch box reads masks above the single-slot codes as no form at all.
template <class F>
void ForSequinForms(WORD mask, bool masksAboveSingleSlotsPickNothing, F&& f) {
  switch (mask) {
    case 4097: f(11); return;
    case 4098: f(12); return;
    case 4100: f(13); return;
    case 4104: f(14); return;
    default: break;
  }
  if (masksAboveSingleSlotsPickNothing && mask > 4097) return;
  for (int i = 0; i < tagSequinFormTable::kFormCount; ++i) {
    if (mask & (1u << i)) f(i);
  }
}

struct FormBox {
  tagsu_dBOX box;
  tagsu_dPOINT reference;  // the centre of the anchor path's box
};

FormBox MeasureForm(const tagSequinForm& form) {
  FormBox measured;
  DesignPointList path;
  for (const tagGROUP_INDEX& group : form.m_Groups) {
    CopyPointListGroupClosed(path, form.m_Points, group);
    tagsu_dBOX pathBox;
    PathToPolylineWithBox(path, pathBox, 0);
    UnionDoubleBoxes(measured.box, pathBox, measured.box);
    if (GroupKindOf(group) == 1) measured.reference = pathBox.centre;
  }
  return measured;
}

// The boxes of one form table, measured on first use within one computation.
template <size_t N>
class FormBoxes {
 public:
  explicit FormBoxes(const tagSequinForm* forms) : forms_(forms) {}

  // Unites the box of form `index` placed at the stitch into `into`.
  void AddDecoration(int index, const tagSTITCH_PT& stitch, tagsu_dBOX& into) {
    if (forms_ == nullptr) return;
    if (!boxes_) {
      boxes_.emplace();
      for (size_t i = 0; i < N; ++i) (*boxes_)[i] = MeasureForm(forms_[i]);
    }
    const FormBox& form = (*boxes_)[size_t(index)];
    if (IsBoxEmpty(form.box)) return;
    const double dx = stitch.x - form.reference.x;
    const double dy = stitch.y - form.reference.y;
    tagsu_dBOX placed;
    placed.min.x = form.box.min.x + dx;
    placed.min.y = form.box.min.y + dy;
    placed.max.x = form.box.max.x + dx;
    placed.max.y = form.box.max.y + dy;
    SetCentre(placed);
    UnionDoubleBoxes(into, placed, into);
  }

 private:
  const tagSequinForm* forms_;
  std::optional<std::array<FormBox, N>> boxes_;
};

using SequinFormBoxes = FormBoxes<tagSequinFormTable::kFormCount>;
using MoreFormBoxes = FormBoxes<tagSequinFormTable::kMoreFormCount>;

// The document's form table, reached through the owner's editing state.
const tagSequinFormTable* DocumentForms(const tagLineObjData& data) {
  const tagDocEditState* ctx = data.m_pOwner != nullptr ? data.m_pOwner->DocState : nullptr;
  return ctx != nullptr && ctx->m_pDocDefaults ? &ctx->m_pDocDefaults->m_SequinForms : nullptr;
}

// The first or last stitch; without stitches x and y of the owner's first or last outline point.
void GetEndOfStitches(const tagLineObjData& data, tagSTITCH_PT& result, bool last) {
  const StitchPointList& stitches = data.m_StitchList;
  if (!stitches.IsEmpty()) {
    result = last ? stitches.GetTail() : stitches.GetHead();
    return;
  }
  const DesignPointList* outline = data.m_pOwner != nullptr ? data.m_pOwner->GetOutlineList() : nullptr;
  if (outline == nullptr || outline->IsEmpty()) return;
  const tagsu_dPOINT& point = last ? outline->GetTail() : outline->GetHead();
  result.x = point.x;
  result.y = point.y;
}

}  // namespace

void ComputeLineStitchExtent(tagLineObjData& data) {
  const StitchPointList& list = data.m_StitchList;
  tagsu_dBOX& extent = data.m_StitchExtent;
  if (list.IsEmpty()) {
    extent = tagsu_dBOX();
    return;
  }
  const tagSTITCH_PT& head = list.GetHead();
  extent.min.x = extent.max.x = head.x;
  extent.min.y = extent.max.y = head.y;

  const tagSequinFormTable* table = DocumentForms(data);
  SequinFormBoxes sequinForms(table ? table->m_Forms : nullptr);
  MoreFormBoxes moreForms(table ? table->m_MoreForms : nullptr);
  tagsu_dBOX sequinBox, formBox;
  bool decorated = false;
  for (const tagSTITCH_PT& s : list) {
    extent.min.x = std::min(extent.min.x, s.x);
    extent.min.y = std::min(extent.min.y, s.y);
    extent.max.x = std::max(extent.max.x, s.x);
    extent.max.y = std::max(extent.max.y, s.y);
    decorated = decorated || HasStitchMark(&s);
    if (s.kind == kSequinStitchKind) {
      ForSequinForms(s.formMask, false, [&](int i) { sequinForms.AddDecoration(i, s, sequinBox); });
    } else if (s.kind == kFormStitchKind) {
      for (int i = 0; i < tagSequinFormTable::kMoreFormCount; ++i) {
        if (s.formMask & (1u << i)) moreForms.AddDecoration(i, s, formBox);
      }
    }
  }
  SetCentre(extent);
  data.m_bHasDecoratedStitches = decorated ? 1 : 0;
  UnionDoubleBoxes(extent, sequinBox, extent);
  UnionDoubleBoxes(extent, formBox, extent);

  if (data.m_pOwner != nullptr) {
    data.m_pOwner->UpdateObjectBox();
    data.m_pOwner->GetStitchExtent();
  }
}

void GetLineStitchExtent(tagsu_dBOX& result, const tagLineObjData& data) {
  result = tagsu_dBOX();
  if (data.m_StitchList.IsEmpty()) return;
  result = data.m_StitchExtent;
  const tagDocEditState* ctx = data.m_pOwner != nullptr ? data.m_pOwner->DocState : nullptr;
  if (!data.m_bHasDecoratedStitches || ctx == nullptr || !(ctx->m_dZoom > 0)) return;
  const double margin = kDecorationMarginPixels / ctx->m_dZoom;
  result.min.x -= margin;
  result.min.y -= margin;
  result.max.x += margin;
  result.max.y += margin;
}

void GetLineStitchExtentEx(const tagLineObjData& data, tagsu_dBOX& result) {
  result = tagsu_dBOX();
  const StitchPointList& list = data.m_StitchList;
  if (list.IsEmpty()) return;
  const tagSequinFormTable* table = DocumentForms(data);
  SequinFormBoxes sequinForms(table ? table->m_Forms : nullptr);
  tagsu_dBOX sequinBox;
  bool any = false;
  auto include = [&](const tagSTITCH_PT& s) {
    if (!any) {
      result.min.x = result.max.x = s.x;
      result.min.y = result.max.y = s.y;
      any = true;
      return;
    }
    result.min.x = std::min(result.min.x, s.x);
    result.min.y = std::min(result.min.y, s.y);
    result.max.x = std::max(result.max.x, s.x);
    result.max.y = std::max(result.max.y, s.y);
  };
  for (const tagSTITCH_PT& s : list) {
    if (s.mark != 1) continue;
    if (!any) include(list.GetHead());
    include(s);
    if (s.kind == kSequinStitchKind) {
      ForSequinForms(s.formMask, true, [&](int i) { sequinForms.AddDecoration(i, s, sequinBox); });
    }
  }
  if (!any) return;
  SetCentre(result);
  UnionDoubleBoxes(result, sequinBox, result);
}

void GetLineStitchBounds(const tagLineObjData& data, BYTE& first, double& minX, double& minY, double& maxX,
                         double& maxY) {
  for (const tagSTITCH_PT& s : data.m_StitchList) {
    if (first) {
      first = 0;
      minX = maxX = s.x;
      minY = maxY = s.y;
      continue;
    }
    minX = std::min(minX, s.x);
    minY = std::min(minY, s.y);
    maxX = std::max(maxX, s.x);
    maxY = std::max(maxY, s.y);
  }
}

bool HitTestLineStitches(const tagDocEditState& ctx, const tagLineObjData& data) {
  const StitchPointList& list = data.m_StitchList;
  if (!ctx.ShowStitch || list.GetCount() < 2 || !(ctx.m_dZoom > 0)) return false;
  const double tolerance = kHitTolerancePixels / ctx.m_dZoom;
  const tagSTITCH_PT* previous = nullptr;
  for (const tagSTITCH_PT& s : list) {
    if (previous != nullptr) {
      tagsu_dPOINT nearest;
      double t = 0;
      if (IsPointNearSegment(ctx.m_ptCursor, PointOf(s), PointOf(*previous), nearest, tolerance, t)) return true;
    }
    previous = &s;
  }
  return false;
}

void TransformLineStitches(tagLineObjData& data, double dx, double dy) {
  CDrawObject* owner = data.m_pOwner;
  if (owner == nullptr || !owner->HasStitches()) return;
  const StitchPointList* base = owner->GetBaseStitchList();
  if (base != nullptr && base != &data.m_StitchList) {
    POSITION from = base->GetHeadPosition();
    for (POSITION at = data.m_StitchList.GetHeadPosition(); at != nullptr && from != nullptr;) {
      const tagSTITCH_PT& source = base->GetNext(from);
      tagSTITCH_PT& s = data.m_StitchList.GetNext(at);
      s.x = source.x + dx;
      s.y = source.y + dy;
    }
  } else {
    for (tagSTITCH_PT& s : data.m_StitchList) {
      s.x += dx;
      s.y += dy;
    }
  }
  RefreshLineStitchDisplay(data);
}

void StoreFirstStitchPosition(const tagLineObjData& data, tagDocEditState& ctx) {
  if (data.m_StitchList.IsEmpty()) return;
  ctx.FirstStitchX = data.m_StitchList.GetHead().x;
  ctx.FirstStitchY = data.m_StitchList.GetHead().y;
}

void GetStartStitch(const tagLineObjData& data, tagSTITCH_PT& result) { GetEndOfStitches(data, result, false); }

void GetEndStitch(const tagLineObjData& data, tagSTITCH_PT& result) { GetEndOfStitches(data, result, true); }

}  // namespace kuv
