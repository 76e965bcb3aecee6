#include "kuv/stitch/dispatch/region_marks.h"

#include <cmath>

#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_stepping_runs.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/globals.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/sequins/scheme_codes.h"

namespace kuv {

namespace {

constexpr BYTE kRoleTravel = 3;
constexpr BYTE kRoleTurning = 6;
constexpr BYTE kJump = 1;
constexpr BYTE kKindRhinestone = 2;
constexpr int kSectionStart = 22;  // internal function codes of the towel markers
constexpr int kSectionEnd = 23;
constexpr WORD kInsideSection = 150;
constexpr BYTE kGapRunMode = 10;

tagsu_dPOINT PointAt(const tagSTITCH_PT& s) {
  tagsu_dPOINT p;
  p.x = s.x;
  p.y = s.y;
  return p;
}

}  // namespace

void MarkTatamiRhinestones(const tagEffectParamBlock& settings, StitchPointList& stitches) {
  if (!settings.m_RhinestoneSchemes.m_bOn) return;
  const RhinestoneSchemeList& schemes = settings.m_RhinestoneSchemes.m_Entries;
  POSITION scheme = schemes.GetHeadPosition();
  for (tagSTITCH_PT& s : stitches) {
    if (!g_bMachineImport) s.subCode = kJump;
    if (s.role == kRoleTurning || s.role == kRoleTravel || scheme == nullptr) continue;
    const INT code = schemes.GetNext(scheme)->iType;
    if (scheme == nullptr) scheme = schemes.GetHeadPosition();
    if (!g_bMachineImport) s.kind = kKindRhinestone;
    s.formMask = StoredSchemeCode(code);
  }
}

void MarkTowelSections(StitchPointList& stitches) {
  POSITION open = nullptr;
  for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    const int code = GetStitchFuncCode(&stitches.GetNext(pos));
    if (open == nullptr) {
      if (code == kSectionStart) open = at;
      continue;
    }
    if (code != kSectionEnd) continue;
    POSITION inside = open;
    stitches.GetNext(inside);
    while (inside != at) stitches.GetNext(inside).section = kInsideSection;
    open = nullptr;
  }
}

void LayTowelGapRuns(StitchPointList& stitches, double step) {
  if (!(step > 0 && std::isfinite(step))) return;
  POSITION open = nullptr;
  for (POSITION pos = stitches.GetHeadPosition(); pos != nullptr;) {
    const POSITION at = pos;
    const tagSTITCH_PT& s = stitches.GetNext(pos);
    const int code = GetStitchFuncCode(&s);
    if (open == nullptr) {
      if (code == kSectionEnd) open = at;
      continue;
    }
    if (code != kSectionStart) continue;

    POSITION inside = open;
    stitches.GetNext(inside);
    while (inside != at) {
      const POSITION gone = inside;
      stitches.GetNext(inside);
      stitches.RemoveAt(gone);
    }
    const tagSTITCH_PT& from = stitches.GetAt(open);
    if (PointDistance(from, s) / step < kMaxRunStitches) {
      DesignPointList line, run;
      line.AddTail(PointAt(from));
      line.AddTail(PointAt(s));
      DividePathByLengthEx(line, run, step, 0, kGapRunMode);
      if (run.GetCount() > 2) {
        run.RemoveHead();
        run.RemoveTail();
        POSITION after = open;
        for (const tagsu_dPOINT& p : run) after = stitches.InsertAfter(after, StitchPointAt(p.x, p.y));
      }
    }
    open = nullptr;
  }
}

}  // namespace kuv
