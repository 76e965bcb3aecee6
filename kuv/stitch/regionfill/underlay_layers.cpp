#include "kuv/stitch/regionfill/underlay_layers.h"

#include <utility>

#include "kuv/geometry/points/planar_primitives.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/stitch_codes.h"
#include "kuv/stitch/regionfill/fill_params_copy.h"
#include "kuv/stitch/regionfill/grid_fill.h"
#include "kuv/stitch/regionfill/object_direction.h"
#include "kuv/stitch/regionfill/region_fill_entries.h"
#include "kuv/stitch/regionfill/tatami_region.h"
#include "kuv/stitch/regionfill/underlay_contours.h"
#include "kuv/stitch/regionfill/underlay_layer_fills.h"

namespace kuv::regionfill {

namespace {

constexpr int kUnderlaySubKind = 1;
constexpr BYTE kTatamiStitchType = 4;

// Which routine lays the layers: they differ in the contour layer, the sign of the inset and the tatami layer.
enum class UnderlayFor { kTatami, kSatin, kOther };

// A layer's own parameter block: the object's fill records copied into a fresh block.
struct LayerBlock {
  tagStitchParamBlock block;
  explicit LayerBlock(const tagStitchParamBlock& source) { CopyFillParams(block, source); }
};

// While a layer is laid the underlay switch is off, so that the layer's own driver lays no underlay.
class UnderlayPaused {
 public:
  explicit UnderlayPaused(tagEffectParamBlock& effects) : m_effects(effects), m_on(effects.m_Underlay.m_bOn) {
    effects.m_Underlay.m_bOn = 0;
  }
  ~UnderlayPaused() { m_effects.m_Underlay.m_bOn = m_on; }
  UnderlayPaused(const UnderlayPaused&) = delete;
  UnderlayPaused& operator=(const UnderlayPaused&) = delete;

 private:
  tagEffectParamBlock& m_effects;
  BYTE m_on;
};

// For the time of one layer the region's groups are those of its own contour set (CopyRegionContours).
class ContoursExchanged {
 public:
  ContoursExchanged(const DesignPointList& outline, tagGroupParamBlock& region, BYTE turnDirection, double inset,
                    double degrees)
      : m_region(region) {
    CopyRegionContours(outline, region, m_points, m_groups, turnDirection, inset, degrees);
    std::swap(m_region.m_GroupInfo, m_groups);
  }
  ~ContoursExchanged() { std::swap(m_region.m_GroupInfo, m_groups); }
  ContoursExchanged(const ContoursExchanged&) = delete;
  ContoursExchanged& operator=(const ContoursExchanged&) = delete;

  DesignPointList& points() { return m_points; }

 private:
  tagGroupParamBlock& m_region;
  DesignPointList m_points;
  GroupIndexList m_groups;
};

// Marks as underlay every needle point from the one that was last on entry (the first when there was none).
class UnderlayMarking {
 public:
  explicit UnderlayMarking(const StitchPointList& output) : m_last(output.GetTailPosition()) {}
  void Mark(StitchPointList& output) const {
    for (POSITION at = m_last ? m_last : output.GetHeadPosition(); at;)
      SetStitchSubCode(&output.GetNext(at), kUnderlaySubKind);
  }

 private:
  POSITION m_last;
};

// Lays a layer through a fill entry. The entry writes into a list of its own, appended afterwards: an entry that
// empties its output first (the pattern-sequence fills) would otherwise take the earlier layers with it.
template <class Entry>
void LayThroughEntry(StitchPointList& output, Entry entry) {
  StitchPointList layer;
  entry(layer);
  output.AddTail(&layer);
}

void LayContourLayer(UnderlayFor form, DesignPointList& outline, tagGroupParamBlock& region,
                     const tagStitchParamBlock& block, const tagUnderlayParm& underlay, double inset,
                     StitchPointList& output) {
  LayerBlock layer(block);
  layer.block.m_Tatami.m_dLength = underlay.m_dContourLength;
  switch (form) {
    case UnderlayFor::kTatami: LayUnderlayContourLayer(outline, region, layer.block, output, inset); break;
    case UnderlayFor::kSatin: LayUnderlayDirectContourLayer(outline, region, layer.block, output, inset); break;
    case UnderlayFor::kOther: LayUnderlayTextureLayer(outline, region, layer.block, output, inset); break;
  }
}

// The tatami layer of the tatami drivers: the tatami driver itself, inset, with the object's direction line turned
// for the time of the layer. The turned point is put back as it was: turning it back by the angle could leave it a
// rounding off, enough to fold the main fill's direction by half a turn.
void LayTatamiDriverLayer(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                          const tagStitchParamBlock& block, const tagUnderlayParm& underlay, double inset,
                          StitchPointList& output) {
  LayerBlock layer(block);
  struct Restore {
    DesignPointList& outline;
    POSITION at;
    tagsu_dPOINT point;
    ~Restore() {
      if (at) outline.GetAt(at) = point;
    }
  };
  const POSITION end = ObjectDirectionEnd(outline, region);
  const Restore restore{outline, end, end ? outline.GetAt(end) : tagsu_dPOINT{}};
  TurnObjectDirectionSetParams(outline, region, underlay.m_dOffsetAngle * kPi / 180, layer.block,
                               underlay.m_byChiselType, underlay.m_dTatamiSpacing, underlay.m_dTatamiLength);
  layer.block.m_InnerLine.m_dRunLength = underlay.m_dTatamiLength;
  FillTatamiRegion(outline, region, effects, layer.block, output, 1, inset);
}

// The tatami layer of the other drivers: the tatami entry over the inset contours with the turned direction line.
void LayTatamiEntryLayer(UnderlayFor form, const DesignPointList& outline, tagGroupParamBlock& region,
                         tagEffectParamBlock& effects, const tagStitchParamBlock& block,
                         const tagUnderlayParm& underlay, double inset, StitchPointList& output) {
  ContoursExchanged contours(outline, region, 1, inset, underlay.m_dOffsetAngle);
  LayerBlock layer(block);
  tagTatamiParm& tatami = layer.block.m_Tatami;
  tatami.m_dSpacing = underlay.m_dTatamiSpacing;
  tatami.m_byTipType = underlay.m_byChiselType;
  tatami.m_dLength = underlay.m_dTatamiLength;
  tatami.m_dMinSpacing = underlay.m_dTatamiLength / 10;
  tatami.m_byOffsetType = 0;
  tatami.m_dOffsetA = 0.5;
  tatami.m_dOffsetB = 0.5;
  tatami.m_dRandom = 0;
  layer.block.m_InnerLine.m_dRunLength = underlay.m_dTatamiLength;
  if (form == UnderlayFor::kOther) layer.block.m_byStitchType = kTatamiStitchType;
  LayThroughEntry(
      output, [&](StitchPointList& into) { FillRegionTatami(contours.points(), region, effects, layer.block, into); });
}

void LaySatinLayer(const DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                   const tagStitchParamBlock& block, const tagUnderlayParm& underlay, double inset,
                   StitchPointList& output) {
  ContoursExchanged contours(outline, region, 0, inset, 0);
  LayerBlock layer(block);
  tagSatinParm& satin = layer.block.m_Satin;
  satin.m_dSpacing = underlay.m_dSawtoothSpacing;
  satin.m_dSplitLength = underlay.m_dSawtoothLength;
  satin.m_bAutoSplit = 1;
  satin.m_bEquidistant = 1;
  LayThroughEntry(
      output, [&](StitchPointList& into) { FillRegionSatin(contours.points(), region, effects, layer.block, into); });
}

void LayGridLayer(const DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                  const tagStitchParamBlock& block, const tagUnderlayParm& underlay, double inset,
                  StitchPointList& output) {
  ContoursExchanged contours(outline, region, 0, inset, 0);
  LayerBlock layer(block);
  tagGridParm& grid = layer.block.m_Grid;
  grid.m_byPointType = underlay.m_byGridPointType;
  grid.m_dSecondAngle = underlay.m_dGridAngle;
  grid.m_dSpacing = underlay.m_dGridSpacing;
  LayThroughEntry(
      output, [&](StitchPointList& into) { FillRegionGrid(contours.points(), effects, region, layer.block, into); });
}

// The layers in their order: contour run, tatami, satin, grid; then the marking.
void LayUnderlay(UnderlayFor form, DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                 const tagStitchParamBlock& block, StitchPointList& output) {
  const tagUnderlayParm underlay = effects.m_Underlay;
  const double inset = underlay.m_dMargin * 10 * (form == UnderlayFor::kSatin ? -1 : 1);
  const UnderlayMarking marking(output);
  {
    const UnderlayPaused paused(effects);
    if (underlay.m_bContour) LayContourLayer(form, outline, region, block, underlay, inset, output);
    if (underlay.m_bTatami) {
      if (form == UnderlayFor::kTatami)
        LayTatamiDriverLayer(outline, region, effects, block, underlay, inset, output);
      else
        LayTatamiEntryLayer(form, outline, region, effects, block, underlay, inset, output);
    }
    if (underlay.m_bSawtooth) LaySatinLayer(outline, region, effects, block, underlay, inset, output);
    if (underlay.m_bGrid) LayGridLayer(outline, region, effects, block, underlay, inset, output);
  }
  if (underlay.m_bJump) marking.Mark(output);
}

}  // namespace

int LayUnderlayForTatami(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                         const tagStitchParamBlock& block, StitchPointList& output) {
  LayUnderlay(UnderlayFor::kTatami, outline, region, effects, block, output);
  return 0;
}

int LayUnderlayForSatin(tagGroupParamBlock& region, const tagStitchParamBlock& block, DesignPointList& outline,
                        tagEffectParamBlock& effects, StitchPointList& output) {
  LayUnderlay(UnderlayFor::kSatin, outline, region, effects, block, output);
  return 0;
}

int LayUnderlayForOther(const tagStitchParamBlock& block, tagGroupParamBlock& region, DesignPointList& outline,
                        tagEffectParamBlock& effects, StitchPointList& output) {
  LayUnderlay(UnderlayFor::kOther, outline, region, effects, block, output);
  return 0;
}

}  // namespace kuv::regionfill
