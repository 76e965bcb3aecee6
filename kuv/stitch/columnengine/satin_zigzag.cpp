#include "kuv/stitch/columnengine/satin_zigzag.h"

#include "kuv/geometry/points/design_distances.h"
#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/stitch/columnengine/corner_fans.h"
#include "kuv/stitch/columnengine/gradient_density.h"
#include "kuv/stitch/columnengine/rail_compensation.h"
#include "kuv/stitch/columnengine/rail_roles.h"
#include "kuv/stitch/columnengine/rail_searches.h"
#include "kuv/stitch/columnengine/run_limits.h"
#include "kuv/stitch/columnengine/sawtooth_edge.h"
#include "kuv/stitch/columnengine/section_pairing.h"
#include "kuv/stitch/columnengine/stepped_segments.h"
#include "kuv/stitch/columnengine/stitch_roles.h"

namespace kuv::columnengine {

namespace {

constexpr BYTE kZigzagStitchType = 19;

// The rail effects switched on, in their order, over one set of rungs.
class SectionEffects {
 public:
  SectionEffects(const tagEffectParamBlock& effects, double shortSpacing)
      : m_effects(effects), m_shortSpacing(shortSpacing) {}

  // Gradient density first; then, when the zigzag already has points, the shared boundary rung goes; then the
  // sawtooth edge and the short stitches.
  void Apply(DesignPointList& first, DesignPointList& second, bool dropFirstRung) const {
    if (m_effects.m_Degrade.m_bOn) ApplyRailGradientDensity(second, first, m_effects, 0);
    if (dropFirstRung) {
      if (!first.IsEmpty()) first.RemoveHead();
      if (!second.IsEmpty()) second.RemoveHead();
    }
    if (m_effects.m_Sawtooth.m_bOn) ApplyRailSawtooth(first, second, m_effects);
    if (m_effects.m_ShortStitch.m_bOn) ShortenCrowdedRungs(second, first, m_effects, m_shortSpacing);
  }

 private:
  const tagEffectParamBlock& m_effects;
  double m_shortSpacing;
};

// The walk over the section pairs of both rails, each pair taken after the sections before it; it ends when either
// rail has no further section.
class SectionWalk {
 public:
  SectionWalk(const DesignPointList& first, const DesignPointList& second)
      : m_first(first), m_second(second), m_firstCursor(first.GetHeadPosition()),
        m_secondCursor(second.GetHeadPosition()) {}

  bool Next(POSITION& firstStart, POSITION& firstEnd, POSITION& secondStart, POSITION& secondEnd) {
    FindRailSection(m_first, m_firstCursor, firstStart, firstEnd);
    FindRailSection(m_second, m_secondCursor, secondStart, secondEnd);
    if (firstEnd == nullptr || secondEnd == nullptr) return false;
    m_firstCursor = StepAlong(m_first, firstEnd, true);
    m_secondCursor = StepAlong(m_second, secondEnd, true);
    return true;
  }

 private:
  const DesignPointList& m_first;
  const DesignPointList& m_second;
  POSITION m_firstCursor;
  POSITION m_secondCursor;
};

// The travel run from the zigzag's last needle point (which it replaces) to the corner target, in steps of at most
// the cap's maximum length.
void AppendCornerTravel(StitchPointList& out, const tagsu_dPOINT& target, double step) {
  const tagSTITCH_PT end = StitchPointAt(target.x, target.y);
  StitchPointList run;
  AppendSteppedSegment(out.IsEmpty() ? end : out.GetTail(), run, end, step);
  if (!out.IsEmpty()) {
    out.RemoveTail();
  } else {
    run.RemoveHead();
  }
  for (tagSTITCH_PT stitch : run) {
    MarkAsTravel(stitch);
    out.AddTail(stitch);
  }
}

template <class A, class B>
bool Touch(const A& a, const B& b) {
  return PointDistance(a, b) <= kPlanarEpsilon;
}

tagSTITCH_PT LegPoint(const tagsu_dPOINT& point) {
  tagSTITCH_PT stitch = StitchPointAt(point.x, point.y);
  stitch.role = kLegStitch;
  return stitch;
}

}  // namespace

void ZigzagRailPoints(StitchPointList& out, const DesignPointList& p, const DesignPointList& q, BYTE side) {
  POSITION pp = p.GetHeadPosition();
  POSITION qp = q.GetHeadPosition();
  while (pp != nullptr && qp != nullptr) {
    const tagsu_dPOINT& a = p.GetNext(pp);
    const tagsu_dPOINT& b = q.GetNext(qp);
    out.AddTail(LegPoint(side != 0 ? a : b));
    out.AddTail(LegPoint(side != 0 ? b : a));
  }
}

void ZigzagSatinSections(const tagStitchParamBlock& param, const DesignPointList& firstRail,
                         const DesignPointList& secondRail, const tagEffectParamBlock& effects, StitchPointList& out) {
  const tagSatinParm& satin = param.m_byStitchType == kZigzagStitchType ? param.m_Zigzag : param.m_Satin;
  const double spacing = effects.m_Degrade.m_bOn ? 1.0 : satin.m_dSpacing * 10;
  ZigzagColumnSections(firstRail, secondRail, effects, spacing, satin.m_dSpacing * 10, kSatinSectionRules, out);
}

void ZigzagColumnSections(const DesignPointList& firstRail, const DesignPointList& secondRail,
                          const tagEffectParamBlock& effects, double spacing, double shortSpacing,
                          const ZigzagSectionRules& rules, StitchPointList& out) {
  if (!IsUsableLength(spacing)) return;
  const SectionEffects sectionEffects(effects, effects.m_ShortStitch.m_bOn ? shortSpacing : 0.0);
  const bool smartCorners = effects.m_AngleEffect.m_bOn != 0;
  const double capStep = effects.m_AngleEffect.m_dMaxLength * 10;

  SectionWalk walk(firstRail, secondRail);
  POSITION fs = nullptr, fe = nullptr, ss = nullptr, se = nullptr;
  BYTE side = 0;
  DesignPointList a, b;
  while (walk.Next(fs, fe, ss, se)) {
    a.RemoveAll();
    b.RemoveAll();
    if (!smartCorners) {
      PairSectionPoints(firstRail, fs, fe, secondRail, ss, se, spacing, a, b);
      sectionEffects.Apply(a, b, !out.IsEmpty());
      ZigzagRailPoints(out, a, b, 0);
      continue;
    }

    const tagsu_dPOINT& p = firstRail.GetAt(fs);
    const tagsu_dPOINT& q = secondRail.GetAt(ss);
    if (p.mark == kRailCapCorner || q.mark == kRailCapCorner) {
      const bool firstInside = p.mark == kRailCapCorner;
      DesignPointList fan1, fan2;
      if (firstInside) {
        BuildCornerFan(p, secondRail, ss, q, spacing, fan1, fan2);
      } else {
        BuildCornerFan(q, firstRail, fs, p, spacing, fan1, fan2);
      }
      if ((side != 0) == firstInside && !out.IsEmpty()) out.RemoveTail();
      side = firstInside ? 1 : 0;
      sectionEffects.Apply(fan1, fan2, !out.IsEmpty());
      AppendCornerTravel(out, firstInside ? q : p, capStep);
      ZigzagRailPoints(out, fan1, fan2, 1);
    }

    PairSectionPoints(firstRail, fs, fe, secondRail, ss, se, spacing, a, b);
    sectionEffects.Apply(a, b, !out.IsEmpty() && (!rules.dropTouchingRungOnly || Touch(out.GetTail(), q)));
    if (p.mark == kRailMitreCorner) {
      side = 1;
    } else if (q.mark == kRailMitreCorner) {
      side = 0;
    }
    ZigzagRailPoints(out, a, b, side);
    if (rules.mergeClosingRung && !a.IsEmpty() && !b.IsEmpty() && Touch(a.GetTail(), b.GetTail()) && !out.IsEmpty()) {
      out.RemoveTail();
    }
  }
}

}  // namespace kuv::columnengine
