#include "kuv/stitch/paths/path_entries.h"

#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/point_list_utilities.h"
#include "kuv/model/drawobject.h"
#include "kuv/model/editstate.h"
#include "kuv/model/globals.h"
#include "kuv/model/object_codes.h"
#include "kuv/operations/boring_adjustment_flag.h"
#include "kuv/stitch/columnengine/decorated_runs.h"
#include "kuv/stitch/columnengine/running_conversions.h"
#include "kuv/stitch/columnengine/running_entries.h"
#include "kuv/stitch/columnengine/running_repeats.h"
#include "kuv/stitch/sequins/outline_sequin_fill.h"

namespace kuv {

namespace {

using columnengine::PointCountList;

// Designs saved before this version keep the running points of the older routines.
constexpr double kCalculationPointsVersion = 2.82;

// How one call of the running stitch differs by its entry.
struct RunForm {
  const PointCountList* counts = nullptr;  // the reference list's counts (reference form only)
  CDrawObject* object = nullptr;           // the adjust line choosing its division mode
  bool typesAsRunning = true;              // stitch types other than 10 and 15 sewn as running stitch
  BYTE sequinArgument = 0;
};

bool EffectOn(const tagEffectParamBlock& settings) {
  return settings.m_SequinSchemes.m_bOn != 0 || settings.m_RhinestoneSchemes.m_bOn != 0;
}

bool HasStitchLengths(const tagDocEditState* editState) {
  if (editState == nullptr) return false;
  const StitchLengthLists& lists = editState->m_StitchLengths;
  return (lists.startOn && !lists.start.empty()) || (lists.endOn && !lists.end.empty());
}

// The generating adjust line when the entry may use it.
CDrawObject* AdjustObjectOf(const tagDocEditState* editState, BYTE useObject) {
  if (useObject == 0 || editState == nullptr || editState->m_pAdjustObject == nullptr) return nullptr;
  CDrawObject* object = editState->m_pAdjustObject;
  return object->GetObjType() == INT(ObjectType::Adjust) ? object : nullptr;
}

// A closed path runs from its first point round to it again; with sequins or rhinestones a path of fewer than
// three points is no longer closed. An open path runs from the end nearer the stitch start point.
void OrientForRun(const DesignPointList& input, tagGroupParamBlock& kindRec, const tagEffectParamBlock& settings,
                  DesignPointList& path) {
  BYTE& closed = kindRec.m_byFlags[kGeometryClosedFlag];
  if (closed == 0) {
    OrientPathToStitchEnds(input, kindRec, path);
    return;
  }
  columnengine::CopyPointList(input, path, 1);
  if (EffectOn(settings) && path.GetCount() < 3) {
    closed = 0;
    return;
  }
  tagsu_dPOINT closing = input.GetHead();
  closing.kind = kPointLine;
  path.AddTail(closing);
}

// The repeat passes of the running record: swing passes for a swing repeat type, else repeated stitches.
template <class List>
void RepeatRun(List& list, const tagStitchParamBlock& parm) {
  const tagRunParm& run = parm.m_Run;
  if (run.m_byBackForthCount == 0) return;
  if (run.m_byRepeatType != 0) {
    columnengine::AddZigzagPasses(list, parm);
  } else {
    columnengine::RepeatRunningSegments(run.m_byBackForthCount, list, run.m_byIntervalRepeat);
  }
}

// The running stitch of the oriented path by the stitch type.
BYTE StitchPath(const DesignPointList& path, tagDocEditState* editState, tagGroupParamBlock& kindRec,
                tagEffectParamBlock& settings, const tagStitchParamBlock& parm, StitchPointList& out,
                const RunForm& form) {
  BYTE type = parm.m_byStitchType;
  const bool counted = form.counts != nullptr;
  DesignPointList points;
  if (type == BYTE(StitchType::Motif)) {
    columnengine::GenerateMotifRun(points, path, parm);
  } else if (type == BYTE(StitchType::Cross)) {
    columnengine::GenerateCrossStitchRun(points, path, kindRec.m_byFlags[kGeometryClosedFlag], parm);
  } else if (!form.typesAsRunning && type != BYTE(StitchType::Running)) {
    return 0;
  } else if (settings.m_SequinSchemes.m_bOn) {
    columnengine::GenerateSequinRun(kindRec, parm, path, settings, out, form.sequinArgument);
    return 0;
  } else if (settings.m_RhinestoneSchemes.m_bOn) {
    columnengine::GenerateRhinestoneRun(parm, path, kindRec, settings, out);
    return 0;
  } else if (HasStitchLengths(editState)) {
    columnengine::ComputeRunningStitchPointsWithEnds(points, parm, path, editState);
    RepeatRun(points, parm);
  } else if (g_dDesignFileVersion >= kCalculationPointsVersion) {
    CalPointList cal;
    columnengine::ComputeRunningStitchPoints(cal, parm, path, form.counts, form.object);
    RepeatRun(cal, parm);
    columnengine::CalListToStitchList(cal, out);
    return counted ? 2 : 0;
  } else {
    if (counted) {
      columnengine::ComputeRunningStitchPointsCounted(parm, path, points, form.counts);
    } else {
      columnengine::ComputeRunningStitchPointsLegacy(parm, path, points);
    }
    RepeatRun(points, parm);
    PointListToStitchList(points, out);
    return counted ? 2 : 0;
  }
  PointListToStitchList(points, out);
  return 0;
}

// Steps 3 to 5 of the running entries: orient, or with the boring adjustment one stitch per input point.
BYTE OrientAndStitch(const DesignPointList& input, tagDocEditState* editState, tagGroupParamBlock& kindRec,
                     tagEffectParamBlock& settings, const tagStitchParamBlock& parm, StitchPointList& out,
                     const RunForm& form) {
  DesignPointList path;
  OrientForRun(input, kindRec, settings, path);
  if (g_bBoringAdjustFlag) {
    PointListToStitchList(input, out);
    return 0;
  }
  return StitchPath(path, editState, kindRec, settings, parm, out, form);
}

// The running points of the path as calculation points, the adjust line choosing its division mode.
void RunningPointsOf(tagDocEditState* editState, const tagStitchParamBlock& parm, const DesignPointList& input,
                     CalPointList& cal) {
  columnengine::ComputeRunningStitchPoints(cal, parm, input, nullptr, AdjustObjectOf(editState, 1));
}

}  // namespace

void OrientPathToStitchEnds(const DesignPointList& input, const tagGroupParamBlock& kindRec, DesignPointList& out) {
  if (input.IsEmpty()) return;
  const tagsu_dPOINT& first = input.GetHead();
  const bool reverse = PointDistance(first, kindRec.m_Points[kGeometryEndPointSlot]) <
                       PointDistance(first, kindRec.m_Points[kGeometryStartPointSlot]);
  if (reverse) {
    AppendPathRange(1, out, input, input.GetHeadPosition(), input.GetTailPosition());
  } else {
    AppendPointList(input, out);
  }
}

BYTE GenerateRunningStitchesCal(const CList<INT, INT>* refPoints, const DesignPointList& input,
                                tagDocEditState* editState, tagGroupParamBlock& kindRec, tagEffectParamBlock& settings,
                                const tagStitchParamBlock& parm, StitchPointList& out, BYTE useObject) {
  if (input.IsEmpty()) return 0;
  if (refPoints != nullptr && refPoints->GetCount() == input.GetCount()) {
    return GenerateRunningStitchesWithRef(editState, input, kindRec, settings, parm, out, refPoints, useObject);
  }
  RunForm form;
  form.object = AdjustObjectOf(editState, useObject);
  return OrientAndStitch(input, editState, kindRec, settings, parm, out, form);
}

BYTE GenerateRunningStitchesWithRef(tagDocEditState* editState, const DesignPointList& input,
                                    tagGroupParamBlock& kindRec, tagEffectParamBlock& settings,
                                    const tagStitchParamBlock& parm, StitchPointList& out,
                                    const CList<INT, INT>* refPoints, BYTE useObject) {
  if (input.IsEmpty()) return 0;
  RunForm form;
  form.counts = refPoints;
  form.object = AdjustObjectOf(editState, useObject);
  form.sequinArgument = settings.m_SequinSchemes.m_bySequinValue1;
  return OrientAndStitch(input, editState, kindRec, settings, parm, out, form);
}

BYTE GenerateStitchesKind3Alt(const DesignPointList& input, tagDocEditState* editState, tagGroupParamBlock& kindRec,
                              tagEffectParamBlock& settings, const tagStitchParamBlock& parm, StitchPointList& out,
                              const void* aux) {
  if (input.IsEmpty()) return 0;
  DesignPointList path;
  OrientForRun(input, kindRec, settings, path);
  BuildAuxOutlinePath(path, aux);
  RunForm form;
  form.typesAsRunning = false;
  StitchPath(path, editState, kindRec, settings, parm, out, form);
  return 0;
}

void GenerateStitchesKind3Subtype3(const DesignPointList& input, tagDocEditState* editState,
                                   tagGroupParamBlock& kindRec, tagEffectParamBlock& settings,
                                   const tagStitchParamBlock& parm, StitchPointList& out) {
  if (input.IsEmpty()) return;
  DesignPointList path;
  OrientPathToStitchEnds(input, kindRec, path);
  FillOutlineWithSequins(out, editState, path, kindRec, settings);
  const tagSequinFillParm* fill = editState != nullptr ? editState->m_pSequinFillParm : nullptr;
  if (fill != nullptr && fill->SequinFillBorder) columnengine::GenerateSequinRun(kindRec, parm, path, settings, out, 0);
}

void GenerateStitchesKind3Subtype13(const DesignPointList& input, StitchPointList& out) {
  PointListToStitchList(input, out);
}

void GenerateStitchesKind3Subtype45(tagDocEditState* editState, const tagStitchParamBlock& parm,
                                    const DesignPointList& input, StitchPointList& out) {
  CalPointList cal;
  RunningPointsOf(editState, parm, input, cal);
  POSITION back = cal.GetTailPosition();
  if (back != nullptr) cal.GetPrev(back);  // pn itself turns the line
  while (back != nullptr) {
    const tagsu_dPOINT_Cal point = cal.GetPrev(back);
    cal.AddTail(point);
  }
  columnengine::CalListToStitchList(cal, out);
}

void GenerateStitchesKind3Subtype46(tagDocEditState* editState, const tagStitchParamBlock& parm,
                                    const DesignPointList& input, StitchPointList& out) {
  CalPointList cal;
  RunningPointsOf(editState, parm, input, cal);
  POSITION pos = cal.GetHeadPosition();
  if (pos == nullptr) return;
  tagsu_dPOINT_Cal previous = cal.GetNext(pos);
  while (pos != nullptr) {
    const POSITION at = pos;
    const tagsu_dPOINT_Cal current = cal.GetNext(pos);
    cal.InsertBefore(at, current);
    cal.InsertBefore(at, previous);
    previous = current;
  }
  columnengine::CalListToStitchList(cal, out);
}

}  // namespace kuv
