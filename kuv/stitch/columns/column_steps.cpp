#include "kuv/stitch/columns/column_steps.h"

#include "kuv/geometry/paths/path_splitting.h"
#include "kuv/stitch/columnengine/column_rails.h"
#include "kuv/stitch/columnengine/point_list_copies.h"
#include "kuv/stitch/columnengine/rung_insertion.h"
#include "kuv/stitch/columnengine/section_pairing.h"
#include "kuv/stitch/columnengine/smart_corners.h"
#include "kuv/stitch/columnengine/single_path_rails.h"

namespace kuv::columns {

void TakeTwoRails(INT railSplit, const tagGroupParamBlock& kindRec, const DesignPointList& input,
                  DesignPointList& rail1, DesignPointList& rail2, DesignPointList* directions1,
                  DesignPointList* directions2) {
  if (railSplit != 0) {
    const auto word = DWORD(railSplit);
    SplitOutlineAtIndices(WORD(word & 0xFFFF), DividingLineList(), input, rail1, rail2, WORD(word >> 16));
    return;
  }
  columnengine::GetColumnRails(input, kindRec, rail1, rail2, directions1, directions2);
}

void SampleCentreLineRails(const DesignPointList& path, const tagGroupParamBlock& kindRec,
                           const tagEffectParamBlock& settings, BYTE centredMode, double step,
                           DesignPointList& sampled1, DesignPointList& sampled2) {
  columnengine::AngleList angles;
  DesignPointList centre, side1, side2;
  columnengine::BuildColumnRails(path, kindRec, settings, angles, centre, side1, side2, centredMode);
  columnengine::InsertRailRungs(centre, angles, kindRec.m_Midline.m_dCornerFactor, side1, side2);
  columnengine::PairRailSections(side1, step, sampled1, sampled2, side2);
}

void BuildWidenedPathRails(const DesignPointList& input, const tagGroupParamBlock& kindRec,
                           const tagEffectParamBlock& settings, BYTE smoothing, double step, WidenedPathRails& rails) {
  const double cornerFraction = kindRec.m_Midline.m_dCornerFactor;
  columnengine::AngleList angles;
  DesignPointList centre;
  columnengine::BuildColumnRails(input, kindRec, settings, angles, centre, rails.side1, rails.side2, smoothing);

  DesignPointList keptCentre = CopyOfPoints(centre);
  columnengine::AppendPointList(rails.side1, rails.kept1, true, false);
  columnengine::AppendPointList(rails.side2, rails.kept2, true, false);
  columnengine::InsertRailRungs(keptCentre, angles, cornerFraction, rails.kept1, rails.kept2);
  columnengine::PairRailSections(rails.kept1, step, rails.sampled1, rails.sampled2, rails.kept2);

  if (settings.m_AngleEffect.m_bOn) columnengine::ApplySmartCorners(rails.side1, settings, rails.side2, angles);
  columnengine::InsertRailRungs(centre, angles, cornerFraction, rails.side1, rails.side2);
}

DesignPointList CopyOfPoints(const DesignPointList& list) {
  DesignPointList copy;
  columnengine::AppendPointList(list, copy, true, false);
  return copy;
}

}  // namespace kuv::columns
