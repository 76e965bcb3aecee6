#include "kuv/stitch/columnengine/leg_decorations.h"

#include <cmath>

#include "kuv/model/globals.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/sequin_extents.h"
#include "kuv/stitch/regionfill/rhinestone_extents.h"
#include "kuv/stitch/sequins/scheme_codes.h"

namespace kuv::columnengine {

namespace {

// The room kept free at each end of a leg.
constexpr double kLegMargin = 2.0;

}  // namespace

DecorationCycle SequinCycle(const tagGroupParamBlock& geometry, const tagEffectParamBlock& effects) {
  DecorationCycle cycle;
  for (const tagSEQUIN_SCHEME* scheme : effects.m_SequinSchemes.m_Schemes) {
    if (scheme == nullptr) continue;
    GetSequinExtents(geometry, *scheme, cycle.extents.emplace_back());
  }
  return cycle;
}

DecorationCycle RhinestoneCycle(const tagGroupParamBlock& geometry, const tagEffectParamBlock& effects) {
  DecorationCycle cycle;
  for (const tagRHINESTONE_SCHEME* entry : effects.m_RhinestoneSchemes.m_Entries) {
    if (entry == nullptr) continue;
    regionfill::MakeRhinestoneExtent(geometry, *entry, cycle.extents.emplace_back());
  }
  return cycle;
}

void PlanLegDecorations(DecorationCycle& cycle, double legLength, BYTE spacing, std::vector<PlannedDecoration>& out) {
  out.clear();
  if (cycle.extents.empty()) return;
  const double room = legLength - kLegMargin;
  if (!std::isfinite(room)) return;
  const su_Sequin& first = cycle.At(0);
  double taken = first.before + kLegMargin + first.after;
  if (!(taken < room)) return;
  // Every extent is at least 0.2, so the count ends within room / 0.4 records.
  size_t count = 1;
  double with = taken;
  for (;;) {
    const su_Sequin& candidate = cycle.At(count);
    with = taken + candidate.before + candidate.after;
    if (!(with < room)) break;
    taken = with;
    ++count;
  }
  double extra = 0;
  size_t placed = count;
  bool centred = false;
  if (with > room) {
    switch (spacing) {
      case kDecorationsSpread:
        centred = count == 1;
        extra = centred ? (room - taken) / 2 : (room - taken) / double(count - 1);
        break;
      case kDecorationsShrunk: {
        const su_Sequin& candidate = cycle.At(count);
        extra = (room - taken - candidate.before - candidate.after) / double(count);
        placed = count + 1;
        break;
      }
      default: break;
    }
  }
  out.reserve(placed);
  double distance = first.before + kLegMargin + (centred ? extra : 0);
  for (size_t j = 0; j < placed; ++j) {
    const su_Sequin& decoration = cycle.At(j);
    if (j > 0) distance += cycle.At(j - 1).after + decoration.before + extra;
    out.push_back({distance, decoration.code});
  }
  cycle.cursor = (cycle.cursor + placed) % cycle.extents.size();
}

tagSTITCH_PT DecorationPoint(double x, double y, BYTE kind, INT code) {
  tagSTITCH_PT point = StitchPointAt(x, y);
  if (!g_bMachineImport) {
    point.kind = kind;
    point.subCode = kind == kRhinestonePoint ? 1 : 0;
  }
  point.formMask = StoredSchemeCode(code);
  return point;
}

}  // namespace kuv::columnengine
