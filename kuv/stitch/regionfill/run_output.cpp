#include "kuv/stitch/regionfill/run_output.h"

#include "kuv/stitch/regionfill/stitch_point_conversion.h"

namespace kuv::regionfill {

namespace {

// Stitch type of the travel points of the satin form.
constexpr BYTE kSatinTravelType = 3;

void Write(StitchPointList& out, const su_CalcPoint& point, bool satinTravel) {
  AppendStitchPoint(out, point);
  if (satinTravel) out.GetTail().role = kSatinTravelType;
}

void WriteRuns(StitchPointList& out, const su_CalcList& runs, bool satin) {
  for (const su_CalcNode* node = runs.head; node; node = node->next) {
    const auto& run = *static_cast<const su_StitchRun*>(node->data);
    if (!run.first) continue;
    const bool row = IsRowRun(run);
    const bool travel = satin && run.kind == kRunTravel;
    if (row && !run.forward) {
      for (const su_CalcNode* at = run.last; at; at = at->prev) {
        Write(out, *PointOf(at), travel);
        if (at == run.first) break;
      }
    } else {
      for (const su_CalcNode* at = run.first; at; at = at->next) {
        Write(out, *PointOf(at), travel);
        if (at == run.last) break;
      }
    }
  }
}

}  // namespace

void AppendStitchPoint(StitchPointList& out, const su_CalcPoint& point) {
  // A fresh needle point each time: a code that the import flags keep out is left 0, never taken over from the
  // point written before.
  tagSTITCH_PT stitch;
  CalcPointToStitchPt(point, stitch);
  out.AddTail(stitch);
}

void WriteRunsToStitchList(StitchPointList& out, const su_CalcList& runs) { WriteRuns(out, runs, false); }

void WriteSatinRunsToStitchList(StitchPointList& out, const su_CalcList& runs) { WriteRuns(out, runs, true); }

}  // namespace kuv::regionfill
