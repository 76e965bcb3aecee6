#include "kuv/stitch/columnengine/column_stitch_passes.h"

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/leg_decorations.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/sequins/scheme_codes.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kPlainStitch = 0;
constexpr BYTE kTextureCrossing = 4;
constexpr BYTE kCutStitch = 5;
constexpr double kLengthSlack = 0.01;

// Higher keeps its place against a close neighbour.
int KeepRank(BYTE role) {
  switch (role) {
    case kLegStitch:
      return 3;
    case kTextureCrossing:
      return 2;
    case kCutStitch:
      return 1;
    default:
      return 0;
  }
}

// Gives the plain points of `list` the scheme codes of `schemes` in a cycle, with the kind code `kind`.
template <class Schemes>
void MarkPlainPoints(const Schemes& schemes, BYTE kind, StitchPointList& list) {
  auto cursor = schemes.begin();
  for (tagSTITCH_PT& stitch : list) {
    if (stitch.role != kPlainStitch) continue;
    if (cursor == schemes.end()) cursor = schemes.begin();
    if (!g_bMachineImport) stitch.kind = kind;
    stitch.formMask = StoredSchemeCode((*cursor)->iType);
    ++cursor;
  }
}

}  // namespace

void RemoveShortStitches(StitchPointList& list, double minLength) {
  POSITION kept = list.GetHeadPosition();
  if (kept == nullptr) return;
  POSITION pos = kept;
  list.GetNext(pos);
  while (pos != nullptr) {
    const POSITION here = pos;
    list.GetNext(pos);
    const tagSTITCH_PT& k = list.GetAt(kept);
    const tagSTITCH_PT& p = list.GetAt(here);
    if (!(PointDistance(k, p) < minLength - kLengthSlack) || (IsLegStitch(k) && IsLegStitch(p))) {
      kept = here;
    } else if (KeepRank(p.role) > KeepRank(k.role)) {
      list.RemoveAt(kept);
      kept = here;
    } else {
      list.RemoveAt(here);
    }
  }
}

void ApplySequinSchemeCycle(const tagEffectParamBlock& effect, StitchPointList& list) {
  const SequinSchemeList& schemes = effect.m_SequinSchemes.m_Schemes;
  if (schemes.IsEmpty()) return;
  MarkPlainPoints(schemes, kSequinPoint, list);
  if (!list.IsEmpty()) PostProcessStitchList(list, effect);
}

void ApplyRhinestoneSchemeCycle(const tagEffectParamBlock& effect, StitchPointList& list) {
  const RhinestoneSchemeList& schemes = effect.m_RhinestoneSchemes.m_Entries;
  if (schemes.IsEmpty()) return;
  MarkPlainPoints(schemes, kRhinestonePoint, list);
  if (g_bMachineImport) return;
  for (tagSTITCH_PT& stitch : list) stitch.subCode = 1;
}

}  // namespace kuv::columnengine
