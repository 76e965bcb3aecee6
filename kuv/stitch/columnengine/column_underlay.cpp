#include "kuv/stitch/columnengine/column_underlay.h"

#include "kuv/model/globals.h"
#include "kuv/stitch/columnengine/edge_run_underlay.h"
#include "kuv/stitch/columnengine/leg_underlays.h"
#include "kuv/stitch/columnengine/line_underlays.h"
#include "kuv/stitch/columnengine/point_list_copies.h"
#include "kuv/stitch/columnengine/rail_compensation.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/columnengine/two_rail_split.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kStitchSatin = 3;
constexpr BYTE kStitchTatami = 4;
constexpr BYTE kStitchTexture = 11;
constexpr BYTE kStitchZigzag = 19;
constexpr BYTE kStitchCurveTatami = 20;
constexpr BYTE kJumpSubCode = 1;

void Reverse(DesignPointList& rail) {
  DesignPointList reversed;
  AppendPointList(rail, reversed, false, false);
  rail.RemoveAll();
  AppendPointList(reversed, rail, true, false);
}

// The first kinds, the zigzag and what follows it.
void AppendEdgeAndTatami(const DesignPointList& a, const DesignPointList& b, const tagUnderlayParm& underlay,
                         double rungSpacing, bool curveSteps, StitchPointList& out) {
  if (underlay.m_bContour) AppendEdgeRunUnderlay(a, b, underlay, curveSteps, out);
  if (underlay.m_bTatami) AppendTatamiUnderlay(a, b, rungSpacing, underlay, out);
}

void AppendLines(const DesignPointList& a, const DesignPointList& b, const tagUnderlayParm& underlay,
                 StitchPointList& out) {
  if (underlay.m_bVertical) AppendCrossLineUnderlay(a, b, underlay, out);
  if (underlay.m_bGrid) AppendGridUnderlay(a, b, underlay, out);
}

// Marks every stitch from `from` (the head when null) on as a jump.
void MarkJumps(const tagUnderlayParm& underlay, POSITION from, StitchPointList& out) {
  if (!underlay.m_bJump || g_bMachineImport) return;
  for (POSITION at = from != nullptr ? from : out.GetHeadPosition(); at != nullptr;) {
    out.GetNext(at).subCode = kJumpSubCode;
  }
}

double ColumnStitchSpacing(const tagStitchParamBlock& param) {
  switch (param.m_byStitchType) {
    case kStitchTatami:
    case kStitchCurveTatami:
      return param.m_Tatami.m_dSpacing;
    case kStitchTexture:
      return param.m_Texture.m_dStitchSpacing;
    case kStitchZigzag:
      return param.m_Zigzag.m_dSpacing;
    case kStitchSatin:
    default:
      return param.m_Satin.m_dSpacing;
  }
}

}  // namespace

void PullInColumnRails(const tagUnderlayParm& underlay, const DesignPointList& firstRail, const DesignPointList& secondRail,
                 double rungSpacing, DesignPointList& first, DesignPointList& second) {
  AppendPointList(firstRail, first, true, false);
  AppendPointList(secondRail, second, true, false);
  tagEffectParamBlock margin;
  margin.m_Compensate.m_dValue = -underlay.m_dMargin;
  margin.m_Compensate.m_byType = 0;
  CompensateRails(first, second, margin);

  const auto moveTowards = [](tagsu_dPOINT& p, const tagsu_dPOINT& towards, double t) {
    tagsu_dPOINT moved;
    moved.x = p.x + (towards.x - p.x) * t;
    moved.y = p.y + (towards.y - p.y) * t;
    p = moved;
  };
  double r = underlay.m_dMargin * 10;
  for (INT_PTR count = first.GetCount(); r > 0 && count > 2; count -= 2, r -= rungSpacing) {
    if (rungSpacing <= r) {
      for (DesignPointList* rail : {&first, &second}) {
        if (!rail->IsEmpty()) rail->RemoveHead();
        if (!rail->IsEmpty()) rail->RemoveTail();
      }
      continue;
    }
    const double t = r / rungSpacing;
    for (DesignPointList* rail : {&first, &second}) {
      if (rail->GetCount() < 2) continue;
      POSITION head = rail->GetHeadPosition();
      tagsu_dPOINT& firstPoint = rail->GetNext(head);
      moveTowards(firstPoint, rail->GetAt(head), t);
      POSITION tail = rail->GetTailPosition();
      tagsu_dPOINT& lastPoint = rail->GetPrev(tail);
      moveTowards(lastPoint, rail->GetAt(tail), t);
    }
  }
}

void GenerateColumnUnderlay(const tagEffectParamBlock& effects, const DesignPointList& firstRail,
                            const DesignPointList& secondRail, const SatinEntryExit& entryExit, StitchPointList& out,
                            double rungSpacing) {
  if (firstRail.IsEmpty() || secondRail.IsEmpty() || !IsUsableLength(rungSpacing)) return;
  const tagUnderlayParm& underlay = effects.m_Underlay;
  const POSITION entryTail = out.GetTailPosition();
  DesignPointList first, second;
  PullInColumnRails(underlay, firstRail, secondRail, rungSpacing, first, second);
  if (first.IsEmpty() || second.IsEmpty()) return;

  const bool backwards = entryExit.exit < entryExit.entry;
  if (backwards) {
    Reverse(first);
    Reverse(second);
  }
  const DesignPointList& a = backwards ? first : second;
  const DesignPointList& b = backwards ? second : first;

  if (!out.IsEmpty()) {
    tagSTITCH_PT join = out.GetTail();
    join.x = a.GetHead().x;
    join.y = a.GetHead().y;
    out.AddTail(join);
  }
  AppendEdgeAndTatami(a, b, underlay, rungSpacing, false, out);
  if (underlay.m_bSawtooth) AppendZigzagUnderlay(a, b, rungSpacing, underlay, ZigzagReturn::kCentreRun, out);
  AppendLines(a, b, underlay, out);
  MarkJumps(underlay, entryTail, out);
}

void GenerateTwoRailColumnUnderlay(const tagEffectParamBlock& effects, const tagGroupParamBlock& geometry,
                                   const DesignPointList& firstRail, const DesignPointList& secondRail,
                                   const tagStitchParamBlock& param, StitchPointList& out, BYTE autoJoin,
                                   double rungSpacing) {
  if (firstRail.IsEmpty() || secondRail.IsEmpty() || !IsUsableLength(rungSpacing)) return;
  const tagUnderlayParm& underlay = effects.m_Underlay;
  const POSITION entryTail = out.GetTailPosition();
  DesignPointList first, second;
  PullInColumnRails(underlay, firstRail, secondRail, rungSpacing, first, second);
  if (first.IsEmpty() || second.IsEmpty()) return;

  RailEntryExit entryExit;
  FindRailEntryExit(first, geometry, second, entryExit);
  const double travelStep = (underlay.m_nStepOn ? underlay.m_dStep : ColumnStitchSpacing(param)) * 10;
  StitchPointList travel, secondTravel;
  BuildColumnTravelRuns(first, second, entryExit, 0, travel, secondTravel, 1, travelStep);

  if (entryExit.EntryRung() > entryExit.ExitRung()) {
    Reverse(first);
    Reverse(second);
  }
  const bool firstIsA = entryExit.firstEntry != -1;
  const DesignPointList& a = firstIsA ? first : second;
  const DesignPointList& b = firstIsA ? second : first;

  if (autoJoin) {
    for (tagSTITCH_PT s : travel) {
      MarkAsTravel(s);
      out.AddTail(s);
    }
    if (!travel.IsEmpty()) {
      tagSTITCH_PT join = StitchPointAt(a.GetHead().x, a.GetHead().y);
      join.role = kTravelStitch;
      out.AddTail(join);
    }
  }
  const bool zigzagFirst = underlay.m_nPriority != 0;
  if (underlay.m_bSawtooth && zigzagFirst) {
    AppendZigzagUnderlay(a, b, rungSpacing, underlay, ZigzagReturn::kCentreRun, out);
  }
  AppendEdgeAndTatami(a, b, underlay, rungSpacing, underlay.m_bVariableRun != 0, out);
  if (underlay.m_bSawtooth && !zigzagFirst) {
    AppendZigzagUnderlay(a, b, rungSpacing, underlay, ZigzagReturn::kRungRun, out);
  }
  AppendLines(a, b, underlay, out);
  MarkJumps(underlay, entryTail, out);
}

}  // namespace kuv::columnengine
