#include "kuv/stitch/columns/line_columns.h"

#include <cmath>

#include "kuv/geometry/paths/outline_polylines.h"
#include "kuv/geometry/paths/path_division.h"
#include "kuv/geometry/paths/path_ranges.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/stitch/columnengine/column_rails.h"
#include "kuv/stitch/columnengine/estitch_column.h"
#include "kuv/stitch/columnengine/gradient_density.h"
#include "kuv/stitch/columnengine/outline_column.h"
#include "kuv/stitch/columnengine/rail_compensation.h"
#include "kuv/stitch/columnengine/rail_resampling.h"
#include "kuv/stitch/columnengine/rail_roles.h"
#include "kuv/stitch/columnengine/sawtooth_edge.h"
#include "kuv/stitch/columnengine/stitch_list_copies.h"
#include "kuv/stitch/columnengine/straight_line_column.h"
#include "kuv/stitch/columns/column_steps.h"
#include "kuv/stitch/paths/path_entries.h"

namespace kuv {
namespace {

using namespace columnengine;
using columns::ColumnBaseLength;
using columns::kDefaultSmoothing;
using columns::kUnitsPerMm;

constexpr double kSimplifyTolerance = 0.4;
constexpr BYTE kDivideWithLastPoint = 9;

enum FixedExtendSide : BYTE { kBothSides = 0, kFirstSide = 1, kSecondSide = 2 };

// The E-stitch between the rails, with sequins or rhinestones when those effects are on.
void EmitEStitches(const DesignPointList& rail1, const DesignPointList& rail2, const tagGroupParamBlock& kindRec,
                   const tagStitchParamBlock& parm, const tagEffectParamBlock& settings, StitchPointList& out) {
  const int steps = parm.m_EStitch.m_byRunCount;
  if (settings.m_SequinSchemes.m_bOn) {
    ComputeEStitchSequins(rail1, kindRec, rail2, steps, settings, out);
  } else if (settings.m_RhinestoneSchemes.m_bOn) {
    ComputeEStitchRhinestones(rail1, kindRec, rail2, steps, settings, out);
  } else {
    ComputeEStitchColumn(out, rail1, rail2, steps);
  }
}

void EStitchOnRails(const DesignPointList& rail1, const DesignPointList& rail2, const tagGroupParamBlock& kindRec,
                    const tagStitchParamBlock& parm, const tagEffectParamBlock& settings, StitchPointList& out) {
  const double base = ColumnBaseLength(settings, parm.m_EStitch.m_dSpacing);
  DesignPointList sampled1, sampled2;
  ResampleRailPair(rail1, sampled1, rail2, sampled2, true, false, base);
  if (settings.m_Degrade.m_bOn) ApplyRailGradientDensity(sampled2, sampled1, settings, 0);
  if (settings.m_Compensate.m_bOn) CompensateRails(sampled1, sampled2, settings);
  if (settings.m_Sawtooth.m_bOn) ApplyRailSawtooth(sampled1, sampled2, settings);
  StitchPointList stitches;
  EmitEStitches(sampled1, sampled2, kindRec, parm, settings, stitches);
  AppendStitchPtList(stitches, out);
}

// The travel runs and the two meanders, in sewing order.
void StraightOnRails(const DesignPointList& rail1, const DesignPointList& rail2, const tagGroupParamBlock& kindRec,
                     const tagStitchParamBlock& parm, StitchPointList& out) {
  const double length = parm.m_Line.m_dEdgeLength * kUnitsPerMm;
  StraightLineEnds ends;
  StitchPointList run1, run2, meander1, meander2;
  BuildStraightLineRuns(run1, rail1, rail2, kindRec, run2, ends, length);
  BuildStraightLineMeanders(rail1, rail2, ends, meander1, meander2, length);
  AppendStitchPtList(run1, out);
  AppendStitchPtList(meander1, out);
  AppendStitchPtList(run2, out);
  AppendStitchPtList(meander2, out);
}

void StraightOnGivenRails(const DesignPointList& rail1, const DesignPointList& rail2,
                          const tagGroupParamBlock& kindRec, const tagStitchParamBlock& parm, StitchPointList& out) {
  DesignPointList sampled1, sampled2;
  ResampleRailPair(rail1, sampled1, rail2, sampled2, true, false, parm.m_Line.m_dSpacing * kUnitsPerMm);
  StraightOnRails(sampled1, sampled2, kindRec, parm, out);
}

// A new end point `length` beyond the rail's end, along the first segment from that end that has a direction.
template <class Walk>
void ExtendRailEnd(DesignPointList& rail, double length, bool atHead, Walk next) {
  if (rail.GetCount() < 2) return;
  POSITION pos = atHead ? rail.GetHeadPosition() : rail.GetTailPosition();
  const tagsu_dPOINT end = next(rail, pos);
  while (pos != nullptr) {
    tagsu_dPOINT extended;
    if (ExtendPathEnd(end, extended, next(rail, pos), length)) {
      if (atHead) {
        rail.AddHead(extended);
      } else {
        rail.AddTail(extended);
      }
      return;
    }
  }
}

// The fixed extension of the outline: both rails lengthened at the column start (sides 0 and 1) and at its end
// (sides 0 and 2).
void ExtendOutlineRails(DesignPointList& rail1, DesignPointList& rail2, const tagCompensateParm& extension) {
  const double length = extension.m_dValue * kUnitsPerMm;
  if (!std::isfinite(length)) return;
  const bool atStart = extension.m_byType == kBothSides || extension.m_byType == kFirstSide;
  const bool atEnd = extension.m_byType == kBothSides || extension.m_byType == kSecondSide;
  const auto forwards = [](DesignPointList& rail, POSITION& pos) { return rail.GetNext(pos); };
  const auto backwards = [](DesignPointList& rail, POSITION& pos) { return rail.GetPrev(pos); };
  for (DesignPointList* rail : {&rail1, &rail2}) {
    if (atStart) ExtendRailEnd(*rail, length, true, forwards);
    if (atEnd) ExtendRailEnd(*rail, length, false, backwards);
  }
}

}  // namespace

void GenerateEStitchCentreColumn(tagEffectParamBlock& settings, DesignPointList& input, tagGroupParamBlock& kindRec,
                                 tagStitchParamBlock& parm, StitchPointList& out) {
  const double base = ColumnBaseLength(settings, parm.m_EStitch.m_dSpacing);
  DesignPointList simplified, divided;
  OutlineToPolyline(input, simplified, kSimplifyTolerance, kindRec.m_byFlags[kGeometryClosedFlag]);
  DividePathByLengthEx(simplified, divided, 2 * base, 0, kDivideWithLastPoint);
  DesignPointList sampled1, sampled2;
  columns::SampleCentreLineRails(divided, kindRec, settings, kDefaultSmoothing, base, sampled1, sampled2);
  if (settings.m_Degrade.m_bOn) ApplyRailGradientDensity(sampled2, sampled1, settings, 0);
  if (settings.m_Sawtooth.m_bOn) ApplyRailSawtooth(sampled1, sampled2, settings);
  EmitEStitches(sampled1, sampled2, kindRec, parm, settings, out);
}

void GenerateEStitchRailColumn(INT columnInt, tagEffectParamBlock& settings, DesignPointList& input,
                               tagGroupParamBlock& kindRec, tagStitchParamBlock& parm, StitchPointList& out) {
  DesignPointList rail1, rail2;
  columns::TakeTwoRails(columnInt, kindRec, input, rail1, rail2);
  EStitchOnRails(rail1, rail2, kindRec, parm, settings, out);
}

void GenerateEStitchRailSegment(tagEffectParamBlock& settings, tagStitchParamBlock& parm, tagGroupParamBlock& kindRec,
                                StitchPointList& out, DesignPointList& rail1, DesignPointList& rail2) {
  EStitchOnRails(rail1, rail2, kindRec, parm, settings, out);
}

void GenerateStraightCentreColumn(DesignPointList& input, tagEffectParamBlock& settings, StitchPointList& out,
                                  tagGroupParamBlock& kindRec, tagStitchParamBlock& parm) {
  DesignPointList sampled1, sampled2;
  columns::SampleCentreLineRails(input, kindRec, settings, kDefaultSmoothing, parm.m_Line.m_dSpacing * kUnitsPerMm,
                                 sampled1, sampled2);
  RotateClosedRails(sampled1, sampled2, kindRec);
  StraightOnRails(sampled1, sampled2, kindRec, parm, out);
}

void GenerateStraightRailColumn(INT columnInt, StitchPointList& out, tagStitchParamBlock& parm,
                                DesignPointList& input, tagGroupParamBlock& kindRec) {
  DesignPointList rail1, rail2;
  columns::TakeTwoRails(columnInt, kindRec, input, rail1, rail2);
  StraightOnGivenRails(rail1, rail2, kindRec, parm, out);
}

void GenerateStraightRailSegment(StitchPointList& out, tagStitchParamBlock& parm, tagGroupParamBlock& kindRec,
                                 DesignPointList& rail1, DesignPointList& rail2) {
  StraightOnGivenRails(rail1, rail2, kindRec, parm, out);
}

void GenerateOutlineCentreColumn(tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, DesignPointList& input,
                                 tagStitchParamBlock& parm, StitchPointList& out) {
  DesignPointList sampled1, sampled2;
  columns::SampleCentreLineRails(input, kindRec, settings, kDefaultSmoothing,
                                 parm.m_Contour.m_dSpacing * kUnitsPerMm, sampled1, sampled2);
  if (settings.m_Compensate.m_bOn && !kindRec.m_byFlags[kGeometryClosedFlag]) {
    ExtendOutlineRails(sampled1, sampled2, settings.m_Compensate);
  }
  ComputeOutlineColumn(sampled1, sampled2, out, settings, parm);
}

void GenerateOutlineRailColumn(tagGroupParamBlock& kindRec, tagEffectParamBlock& settings, tagStitchParamBlock& parm,
                               StitchPointList& out, const DesignPointList& input) {
  DesignPointList rail1, rail2;
  GetColumnRails(input, kindRec, rail1, rail2);
  if (settings.m_Compensate.m_bOn) ExtendOutlineRails(rail1, rail2, settings.m_Compensate);
  DesignPointList sampled1, sampled2;
  ResampleRailPair(rail1, sampled1, rail2, sampled2, false, false, parm.m_Contour.m_dSpacing * kUnitsPerMm);
  // Only the rails of a widened path bring corners.
  for (DesignPointList* rail : {&sampled1, &sampled2}) {
    for (tagsu_dPOINT& p : *rail) {
      if (p.mark == kRailVertex) p.mark = kRailInner;
    }
  }
  ComputeOutlineColumn(sampled1, sampled2, out, settings, parm);
}

void GenerateRunningOnRails(tagEffectParamBlock& settings, tagStitchParamBlock& parm, DesignPointList& input,
                            tagGroupParamBlock& kindRec, StitchPointList& out) {
  if (input.IsEmpty()) return;
  const GroupIndexList& groups = kindRec.m_GroupInfo;
  POSITION groupPos = groups.GetHeadPosition();
  if (groupPos == nullptr) return;
  const tagGROUP_INFO& first = groups.GetNext(groupPos);
  DesignPointList path;
  CopyPointListRange(path, input, first.first, first.last);
  if (groupPos == nullptr) {
    if (path.IsEmpty()) return;
  } else {
    const tagGROUP_INFO& second = groups.GetNext(groupPos);
    POSITION pos = second.first;
    while (pos != nullptr) {
      const POSITION at = pos;
      tagsu_dPOINT p = input.GetNext(pos);
      if (at == second.last) {
        p.kind = 0;
        path.AddTail(p);
        break;
      }
      if (p.kind != 1) {
        path.AddTail(p);
        continue;
      }
      // A curve run: its points go as they are up to the first line point, which takes the run's opening kind.
      p.kind = 0;
      path.AddTail(p);
      while (pos != nullptr) {
        tagsu_dPOINT q = input.GetNext(pos);
        if (q.kind == 0) {
          q.kind = 1;
          path.AddTail(q);
          break;
        }
        path.AddTail(q);
      }
    }
  }
  tagGroupParamBlock closedPath;
  CopyGroupParamBlock(closedPath, kindRec);
  closedPath.m_byFlags[kGeometryClosedFlag] = 1;
  ClearGroupIndexList(&closedPath.m_GroupInfo);
  GenerateRunningStitchesCal(nullptr, path, nullptr, closedPath, settings, parm, out, 0);
}

}  // namespace kuv
