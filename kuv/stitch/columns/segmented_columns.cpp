#include "kuv/stitch/columns/segmented_columns.h"

#include <algorithm>

#include "kuv/geometry/columns/segment_rails.h"
#include "kuv/model/lineobjdata.h"
#include "kuv/model/object_codes.h"
#include "kuv/stitch/columns/fill_columns.h"
#include "kuv/stitch/columns/line_columns.h"
#include "kuv/stitch/columns/satin_columns.h"

namespace kuv {

namespace {

constexpr INT kCornerPoints = 3;  // a curved corner between two cuts spans one curve group

// The rails of a segment sewn from the first cut towards the second, rail 1 forward around the outline.
void CutForwardRails(INT s1, INT e1, INT s2, INT e2, INT n, bool lastSegment, const DesignPointList& input,
                     DesignPointList& rail1, DesignPointList& rail2) {
  if (e1 < s1) {
    CopyPointIndexRange(s1, input, n - 1, rail1, 0);
    CopyPointIndexRange(0, input, e1, rail1, 0);
  } else {
    CopyPointIndexRange(s1, input, e1, rail1, 0);
  }
  if (e2 >= s2) {
    CopyPointIndexRange(0, input, s2, rail2, 1);
    CopyPointIndexRange(e2, input, n - 1, rail2, 1);
  } else {
    CopyPointIndexRange(e2, input, s2, rail2, 1);
  }
  if ((s2 < s1 && s1 - s2 == kCornerPoints) || (s1 == 0 && s2 != 0 && n == s2 + kCornerPoints + 1)) {
    JoinRailCorner(s2, rail2, input, rail1, 1);
  }
  if (lastSegment && e1 < e2 && e2 - e1 == kCornerPoints) {
    JoinRailCorner(e1, rail2, input, rail1, 0);
  } else if (e2 == 0 && n == e1 + kCornerPoints + 1) {
    JoinRailCorner(e1, rail1, input, rail2, 0);
  }
}

// The mirror image, for a column whose first cut runs backward on rail 1.
void CutBackwardRails(INT s1, INT e1, INT s2, INT e2, INT n, bool lastSegment, const DesignPointList& input,
                      DesignPointList& rail1, DesignPointList& rail2) {
  if (s1 < e1) {
    CopyPointIndexRange(0, input, s1, rail1, 1);
    CopyPointIndexRange(e1, input, n - 1, rail1, 1);
  } else {
    CopyPointIndexRange(e1, input, s1, rail1, 1);
  }
  if (e2 < s2) {
    CopyPointIndexRange(s2, input, n - 1, rail2, 0);
    CopyPointIndexRange(0, input, e2, rail2, 0);
  } else {
    CopyPointIndexRange(s2, input, e2, rail2, 0);
  }
  if ((s1 < s2 && s2 - s1 == kCornerPoints) || (s2 == 0 && n == s1 + kCornerPoints + 1)) {
    JoinRailCorner(s1, rail1, input, rail2, 1);
  }
  if (lastSegment && e2 < e1 && e1 - e2 == kCornerPoints) {
    JoinRailCorner(e2, rail1, input, rail2, 0);
  } else if (e1 == 0 && n == e2 + kCornerPoints + 1) {
    JoinRailCorner(e2, rail2, input, rail1, 0);
  }
}

}  // namespace

void GenerateSegmentedRailColumn(BYTE stitchType, DesignPointList& input, tagGroupParamBlock& kindRec,
                                 tagEffectParamBlock& settings, tagStitchParamBlock& parm, StitchPointList& out,
                                 tagRailDivide& columnRec) {
  const INT cuts = INT(std::min(columnRec.m_FirstRailIndices.GetSize(), columnRec.m_SecondRailIndices.GetSize()));
  if (cuts < 2) return;
  const INT n = INT(input.GetCount());
  DesignPointList rail1, rail2;
  bool forward = true;
  for (INT k = 0; k + 1 < cuts; ++k) {
    const INT s1 = columnRec.m_FirstRailIndices[k], e1 = columnRec.m_FirstRailIndices[k + 1];
    const INT s2 = columnRec.m_SecondRailIndices[k], e2 = columnRec.m_SecondRailIndices[k + 1];
    if (k == 0) forward = e1 >= s1;  // the first cut decides for the whole column
    const bool lastSegment = k == cuts - 2;
    if (forward) {
      CutForwardRails(s1, e1, s2, e2, n, lastSegment, input, rail1, rail2);
    } else {
      CutBackwardRails(s1, e1, s2, e2, n, lastSegment, input, rail1, rail2);
    }
    switch (StitchType(stitchType)) {
      case StitchType::Satin:
        GenerateSatinRailSegment(out, rail2, parm, kindRec, settings, rail1);
        break;
      case StitchType::Tatami:
        GenerateTatamiRailSegment(parm, out, kindRec, settings, rail1, rail2);
        break;
      case StitchType::EStitch:
        GenerateEStitchRailSegment(settings, parm, kindRec, out, rail1, rail2);
        break;
      case StitchType::Texture:
        GenerateTextureRailSegment(settings, rail2, kindRec, parm, out, rail1);
        break;
      case StitchType::StraightLine:
        GenerateStraightRailSegment(out, parm, kindRec, rail1, rail2);
        break;
      default:
        break;
    }
    rail1.RemoveAll();
    rail2.RemoveAll();
  }
}

}  // namespace kuv
