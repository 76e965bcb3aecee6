#include "kuv/stitch/columnengine/satin_decorations.h"

#include <vector>

#include "kuv/geometry/points/design_distances.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/stitch/columnengine/leg_decorations.h"
#include "kuv/stitch/columnengine/stitch_roles.h"
#include "kuv/stitch/sequins/sequin_tack_expansion.h"

namespace kuv::columnengine {

namespace {

class SatinDecorator {
 public:
  SatinDecorator(DecorationCycle cycle, BYTE spacing, BYTE kind, StitchPointList& out)
      : m_cycle(std::move(cycle)), m_spacing(spacing), m_kind(kind), m_out(out) {}

  bool Empty() const { return m_cycle.extents.empty(); }

  void MarkOutput() {
    for (tagSTITCH_PT& stitch : m_out) Mark(stitch);
  }

  void AppendForwards(const StitchPointList& part) {
    POSITION pos = part.GetHeadPosition();
    if (pos == nullptr) return;
    const tagSTITCH_PT* previous = &part.GetNext(pos);
    m_out.AddTail(Copy(*previous));
    while (pos != nullptr) {
      const tagSTITCH_PT& stitch = part.GetNext(pos);
      PlanLeg(*previous, stitch);
      for (const PlannedDecoration& d : m_planned) m_out.AddTail(Decoration(*previous, stitch, d));
      m_out.AddTail(Copy(stitch));
      previous = &stitch;
    }
  }

  void AppendTravel(const StitchPointList& travel) {
    for (const tagSTITCH_PT& stitch : travel) m_out.AddTail(Copy(stitch));
  }

  // Walks the part from its tail, every new point going in front of the one placed before it, so the part keeps
  // its list order while its legs are measured from the column's end.
  void AppendBackwards(const StitchPointList& part) {
    POSITION pos = part.GetTailPosition();
    if (pos == nullptr) return;
    const tagSTITCH_PT* following = &part.GetPrev(pos);
    POSITION front = m_out.AddTail(Copy(*following));
    while (pos != nullptr) {
      const tagSTITCH_PT& stitch = part.GetPrev(pos);
      PlanLeg(*following, stitch);
      for (const PlannedDecoration& d : m_planned) front = m_out.InsertBefore(front, Decoration(*following, stitch, d));
      front = m_out.InsertBefore(front, Copy(stitch));
      following = &stitch;
    }
  }

 private:
  void PlanLeg(const tagSTITCH_PT& from, const tagSTITCH_PT& to) {
    m_planned.clear();
    if (!IsLegStitch(from) && !IsLegStitch(to)) return;
    PlanLegDecorations(m_cycle, PointDistance(from, to), m_spacing, m_planned);
  }

  tagSTITCH_PT Decoration(const tagSTITCH_PT& from, const tagSTITCH_PT& to, const PlannedDecoration& d) const {
    tagSTITCH_PT at = StitchPointAt(from.x, from.y);
    PointAlongSegment(from, to, d.distance, at);
    return DecorationPoint(at.x, at.y, m_kind, d.code);
  }

  void Mark(tagSTITCH_PT& stitch) const {
    if (m_kind == kRhinestonePoint && !g_bMachineImport) stitch.subCode = 1;
  }
  tagSTITCH_PT Copy(const tagSTITCH_PT& stitch) const {
    tagSTITCH_PT copy = stitch;
    Mark(copy);
    return copy;
  }

  DecorationCycle m_cycle;
  BYTE m_spacing;
  BYTE m_kind;
  StitchPointList& m_out;
  std::vector<PlannedDecoration> m_planned;
};

void Decorate(SatinDecorator& decorator, const StitchPointList& exitTravel, const StitchPointList& lastPart,
              const StitchPointList& firstPart) {
  decorator.AppendForwards(firstPart);
  decorator.AppendTravel(exitTravel);
  decorator.AppendBackwards(lastPart);
}

}  // namespace

void DecorateSatinWithSequins(const StitchPointList& exitTravel, const StitchPointList& lastPart,
                              const StitchPointList& firstPart, const tagGroupParamBlock& geometry,
                              const tagEffectParamBlock& effects, StitchPointList& out) {
  SatinDecorator decorator(SequinCycle(geometry, effects), effects.m_SequinSchemes.m_byFitMode, kSequinPoint, out);
  if (decorator.Empty()) return;
  Decorate(decorator, exitTravel, lastPart, firstPart);
  if (!out.IsEmpty()) PostProcessStitchList(out, effects);
}

void DecorateSatinWithRhinestones(const StitchPointList& exitTravel, const StitchPointList& lastPart,
                                  const StitchPointList& firstPart, const tagGroupParamBlock& geometry,
                                  const tagEffectParamBlock& effects, StitchPointList& out) {
  SatinDecorator decorator(RhinestoneCycle(geometry, effects), effects.m_RhinestoneSchemes.m_byFitMode,
                           kRhinestonePoint, out);
  if (decorator.Empty()) return;
  decorator.MarkOutput();
  Decorate(decorator, exitTravel, lastPart, firstPart);
}

}  // namespace kuv::columnengine
