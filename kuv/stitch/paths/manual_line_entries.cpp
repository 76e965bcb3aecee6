#include "kuv/stitch/paths/manual_line_entries.h"

#include <cmath>

#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/paths/path_stepping_runs.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/point_list_utilities.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/single_stitch_points.h"
#include "kuv/stitch/paths/path_entries.h"
#include "kuv/stitch/paths/rope_stitch.h"
#include "kuv/stitch/sequins/scheme_codes.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv {

namespace {

constexpr double kUnitsPerMm = 10;
constexpr double kLeastStep = 0.01;
constexpr BYTE kPointEnteredAsJump = 7;
constexpr BYTE kJump = 1;
constexpr BYTE kKindSequin = 3;
constexpr BYTE kKindRhinestone = 2;

// How the manual stitch pass divides a stitch longer than the limit.
struct Division {
  double limit = 0;      // the maximum stitch length
  double step = 0;       // the subdivision length, at least 0.01
  bool exact = false;    // divide by the step itself rather than evening the parts out
  bool divides = false;  // both are numbers: a damaged file's lengths divide nothing
};

Division DivisionOf(const tagEffectParamBlock& settings) {
  Division d;
  d.limit = settings.m_AutoJump.m_dMaxLength * kUnitsPerMm;
  const double step = settings.m_AutoJump.m_dJumpLength * kUnitsPerMm;
  d.step = step >= kLeastStep ? step : kLeastStep;
  d.exact = settings.m_AutoJump.m_bFixed != 0;
  d.divides = !std::isnan(d.limit) && std::isfinite(step);
  return d;
}

BYTE JumpOf(const tagsu_dPOINT& p) { return p.kind == kPointEnteredAsJump ? kJump : 0; }

tagSTITCH_PT NeedlePoint(const tagsu_dPOINT& p) {
  tagSTITCH_PT s = StitchPointAt(p.x, p.y);
  if (!g_bMachineImport) s.subCode = JumpOf(p);
  return s;
}

// The stitch from `previous` to `point` divided at `step`: jumps inside, the end point as entered.
void AppendDivided(const tagSTITCH_PT& previous, const tagSTITCH_PT& point, double step, StitchPointList& out) {
  StitchPointList run;
  columnengine::AppendStitchPointFromTemplate(previous, run, point, step);
  run.RemoveHead();
  const tagSTITCH_PT last = run.RemoveTail();
  for (tagSTITCH_PT& s : run) {
    if (!g_bMachineImport) s.subCode = kJump;
    out.AddTail(s);
  }
  out.AddTail(last);
}

// The needle points from `first` on (not the jumps) become sequin drops or rhinestones, the schemes taken in turn.
template <class SchemeList, class Mark>
void MarkNeedlePoints(StitchPointList& out, POSITION first, const SchemeList& schemes, Mark mark) {
  POSITION scheme = schemes.GetHeadPosition();
  for (POSITION pos = first; pos != nullptr && scheme != nullptr;) {
    tagSTITCH_PT& s = out.GetNext(pos);
    if (s.subCode >= 1 && s.subCode <= 3) continue;
    mark(s, StoredSchemeCode(schemes.GetNext(scheme)->iType));
    if (scheme == nullptr) scheme = schemes.GetHeadPosition();
  }
}

void ApplyEffects(tagEffectParamBlock& settings, StitchPointList& out, POSITION first) {
  if (settings.m_SequinSchemes.m_bOn) {
    MarkNeedlePoints(out, first, settings.m_SequinSchemes.m_Schemes, [](tagSTITCH_PT& s, WORD code) {
      if (!g_bMachineImport) s.kind = kKindSequin;
      s.formMask = code;
    });
    if (!out.IsEmpty()) PostProcessStitchList(out, settings);
  } else if (settings.m_RhinestoneSchemes.m_bOn) {
    MarkNeedlePoints(out, first, settings.m_RhinestoneSchemes.m_Entries, [](tagSTITCH_PT& s, WORD code) {
      if (!g_bMachineImport) {
        s.kind = kKindRhinestone;
        s.subCode = kJump;
      }
      s.formMask = code;
    });
  }
}

// The manual stitch pass on `path`: needle points, long stitches divided, then the effects. With `counts` the
// value of each point tells into how many parts the stitch ending there is divided.
void ManualStitchPass(const DesignPointList& path, tagEffectParamBlock& settings, StitchPointList& out,
                      const CList<INT, INT>* counts) {
  POSITION pos = path.GetHeadPosition();
  if (pos == nullptr) return;
  const Division division = DivisionOf(settings);
  POSITION count = counts != nullptr ? counts->GetHeadPosition() : nullptr;
  if (count != nullptr) counts->GetNext(count);  // the first point's value governs no stitch

  tagSTITCH_PT previous = NeedlePoint(path.GetNext(pos));
  const POSITION first = out.AddTail(previous);
  while (pos != nullptr) {
    const tagSTITCH_PT point = NeedlePoint(path.GetNext(pos));
    const double d = PointDistance(previous, point);
    const INT parts = counts == nullptr ? 0 : count != nullptr ? counts->GetNext(count) : -1;
    const double even = parts >= 3 ? d / (parts - 1) : 0;
    if (parts >= 3 && even <= division.limit) {
      AppendDivided(previous, point, even, out);
    } else if (!division.divides || !(d > division.limit)) {
      out.AddTail(point);
    } else if (division.exact) {
      const double step = counts == nullptr ? division.step : parts >= 3 ? even : division.limit + 1;
      AppendDivided(previous, point, step, out);
    } else {
      AppendDivided(previous, point, d / std::floor(d / division.step + 0.5), out);
    }
    previous = point;
  }
  ApplyEffects(settings, out, first);
}

// The input sewn `repeat` times: an odd count sews each stitch back and forth in place, an even count sews the
// whole line forward and back in turn and ends where it began.
void BuildRepeatedPath(const DesignPointList& input, INT repeat, DesignPointList& path) {
  if (repeat % 2 == 1) {
    POSITION pos = input.GetHeadPosition();
    const tagsu_dPOINT* before = &input.GetNext(pos);
    path.AddTail(*before);
    while (pos != nullptr) {
      const tagsu_dPOINT& point = input.GetNext(pos);
      for (INT i = 0; i < (repeat - 1) / 2; ++i) {
        path.AddTail(point);
        path.AddTail(*before);
      }
      path.AddTail(point);
      before = &point;
    }
    return;
  }
  AppendPointList(input, path);
  for (INT pass = 1; pass < repeat; ++pass) {
    const bool back = pass % 2 == 1;
    POSITION pos = back ? input.GetTailPosition() : input.GetHeadPosition();
    const auto step = [&]() -> const tagsu_dPOINT& { return back ? input.GetPrev(pos) : input.GetNext(pos); };
    step();  // the turning point stands once
    while (pos != nullptr) path.AddTail(step());
  }
}

}  // namespace

void GenerateStitchesKind2(const DesignPointList& input, tagEffectParamBlock& settings, const tagStitchParamBlock& parm,
                           StitchPointList& out, const CList<INT, INT>* refPoints) {
  const INT repeat = parm.m_nManualValue;
  const bool several = input.GetCount() > 1;
  // A repeat that would make the line longer than any line may be is not made.
  if (repeat > 1 && several && double(repeat) * double(input.GetCount()) <= kMaxRunStitches) {
    DesignPointList path;
    BuildRepeatedPath(input, repeat, path);
    ManualStitchPass(path, settings, out, nullptr);
    return;
  }
  if (refPoints != nullptr && several && GenerateStitchesKind2WithRef(input, settings, out, refPoints) == 1) return;
  ManualStitchPass(input, settings, out, nullptr);
}

INT GenerateStitchesKind2WithRef(const DesignPointList& input, tagEffectParamBlock& settings, StitchPointList& out,
                                 const CList<INT, INT>* refPoints) {
  if (input.IsEmpty() || refPoints == nullptr || refPoints->IsEmpty()) return 0;
  ManualStitchPass(input, settings, out, refPoints);
  return 1;
}

void GenerateStitchesKind2WithStart(const DesignPointList& input, tagEffectParamBlock& settings, StitchPointList& out,
                                    const void* aux) {
  DesignPointList path;
  AppendPointList(input, path);
  BuildAuxOutlinePath(path, aux);
  ManualStitchPass(path, settings, out, nullptr);
}

void GenerateStitchesKind2Subtype5(const DesignPointList& input, tagDocEditState* editState,
                                   const tagGroupParamBlock& kindRec, const tagStitchParamBlock&,
                                   StitchPointList& out) {
  if (input.IsEmpty() || editState == nullptr) return;
  DesignPointList path, rope;
  OrientPathToStitchEnds(input, kindRec, path);
  BuildRopeStitchPoints(editState->m_Rope, rope, path);
  PointListToStitchList(rope, out);
}

}  // namespace kuv
