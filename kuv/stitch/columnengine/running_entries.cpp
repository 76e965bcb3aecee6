#include "kuv/stitch/columnengine/running_entries.h"

#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/adaptive_walks.h"
#include "kuv/stitch/columnengine/counted_walks.h"
#include "kuv/stitch/columnengine/curve_stepping.h"
#include "kuv/stitch/columnengine/path_stepping.h"

namespace kuv::columnengine {

namespace {

// Millimetres to design units.
constexpr double kUnitsPerMm = 10;

// A smaller value is raised to the least; a value that is not a number stays so (and the walk makes nothing).
double AtLeast(double value, double least) { return value < least ? least : value; }

struct RunLengths {
  double step;
  double minimum;
  double tolerance;
};

RunLengths LengthsOf(const tagStitchParamBlock& params) {
  const tagRunParm& run = params.m_Run;
  return {run.m_dLength * kUnitsPerMm, run.m_dMinStep * kUnitsPerMm, run.m_dChordHeight * kUnitsPerMm};
}

}  // namespace

void ComputeRunningStitchPoints(CalPointList& out, const tagStitchParamBlock& params, const DesignPointList& path,
                                const PointCountList* counts, CDrawObject* adjustObject) {
  const RunLengths l = LengthsOf(params);
  if (!params.m_Run.m_bVariableLength) {
    StepPathToCalPoints(out, adjustObject, path, 0, counts, AtLeast(l.step, 1));
  } else {
    StepPathAdaptiveToCalPoints(out, path, AtLeast(l.minimum, 1), AtLeast(l.step, 1), AtLeast(l.tolerance, 0.5));
  }
}

void ComputeRunningStitchPointsLegacy(const tagStitchParamBlock& params, const DesignPointList& path,
                                      DesignPointList& out) {
  const RunLengths l = LengthsOf(params);
  if (!params.m_Run.m_bVariableLength) {
    StepPathAtLength(path, 0, out, 0, l.step);
  } else {
    StepPathAdaptive(path, out, l.minimum, l.step, l.tolerance);
  }
}

void ComputeRunningStitchPointsCounted(const tagStitchParamBlock& params, const DesignPointList& path,
                                       DesignPointList& out, const PointCountList* counts) {
  const RunLengths l = LengthsOf(params);
  if (!params.m_Run.m_bVariableLength) {
    StepPathCounted(out, path, counts, l.step);
  } else {
    StepPathAdaptive(path, out, l.minimum, l.step, l.tolerance);
  }
}

void ComputeRunningStitchPointsWithEnds(DesignPointList& out, const tagStitchParamBlock& params,
                                        const DesignPointList& path, const tagStitchObjectContext* context) {
  const RunLengths l = LengthsOf(params);
  if (!params.m_Run.m_bVariableLength) {
    StepPathWithEndLists(out, context, path, AtLeast(l.step, 1));
  } else {
    StepPathAdaptiveWithEndLists(out, context, path, AtLeast(l.minimum, 1), AtLeast(l.step, 1),
                                 AtLeast(l.tolerance, 1));
  }
}

}  // namespace kuv::columnengine
