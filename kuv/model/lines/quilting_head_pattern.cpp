#include "kuv/model/lines/quilting_head_pattern.h"

#include <algorithm>
#include <memory>

#include "kuv/geometry/points/view_mapping.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/quilt_machine_parm.h"
#include "platform/gfx/dc.h"
#include "platform/gfx/gdi_objects.h"

namespace kuv {
namespace {

constexpr BYTE kQuilting = 1;
constexpr BYTE kMultiNeedle = 0;
constexpr double kUnitsPerMm = 10.0;

// The needle copies of p-c shifted right by `shift`, one per cycle.
void DrawCycles(tagDocEditState& ctx, const tagQuiltMachineParm& head, double repeat, tagSTITCH_PT p,
                tagSTITCH_PT c, double shift) {
  p.x += shift;
  c.x += shift;
  const double py = p.y, cy = c.y;
  for (int j = 0; j < head.m_byCycleCount; ++j) {
    p.y = py + j * repeat;
    c.y = cy + j * repeat;
    DrawDesignLineInView(p, ctx, c);
  }
}

void DrawRow(tagDocEditState& ctx, const tagQuiltMachineParm& head, const tagQuiltMachineParm::Row& row,
             double repeat, const tagSTITCH_PT& p, const tagSTITCH_PT& c) {
  const double step = head.m_dNeedleSpacing * kUnitsPerMm;
  const double right = head.m_dLeftRightSpacing * kUnitsPerMm;
  const int length = std::min<int>(row.length, tagQuiltMachineParm::kPatternLength);
  for (int i = 0; i < length; ++i) {
    const double place = i * step;
    const char letter = row.letters[i];
    if (letter == 'L' || letter == 'T') DrawCycles(ctx, head, repeat, p, c, place);
    if (letter == 'R' || letter == 'T') DrawCycles(ctx, head, repeat, p, c, place + right);
  }
}

}  // namespace

const tagQuiltMachineParm* QuiltingHeadInUse(const tagDocEditState& ctx) {
  if (ctx.AppMode != kQuilting || !ctx.m_bRealisticView || !ctx.m_pDocDefaults) return nullptr;
  const tagQuiltMachineParm& head = ctx.m_pDocDefaults->m_QuiltMachine;
  return head.m_byMachineKind == kMultiNeedle ? &head : nullptr;
}

void DrawQuiltingHeadSegment(tagDocEditState& ctx, const tagQuiltMachineParm& head, double repeat,
                             const tagSTITCH_PT& p, const tagSTITCH_PT& c) {
  CDC* dc = ctx.m_pLineDC;
  if (dc == nullptr) return;
  const int rows = std::min<int>(head.m_byRowCount, tagQuiltMachineParm::kRows);
  tagSTITCH_PT from = p, to = c;
  for (int r = 0; r < rows; ++r) {
    std::unique_ptr<CPen> rowPen;
    CPen* oldPen = nullptr;
    if (r > 0) {
      rowPen = std::make_unique<CPen>(PS_SOLID, 1, r == 1 ? g_crNeedleRow2Color : g_crNeedleRow3Color);
      oldPen = dc->SelectObject(rowPen.get());
    }
    DrawRow(ctx, head, head.m_Rows[r], repeat, from, to);
    if (rowPen) dc->SelectObject(oldPen);
    if (r + 1 < rows) {
      const double offset = head.m_dRowSpacing[r + 1] * kUnitsPerMm;
      from.y += offset;
      to.y += offset;
    }
  }
}

}  // namespace kuv
