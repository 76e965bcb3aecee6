// The stages the run-based region fill drivers share: from the outline to the blocks in their fill order, the run
// end passes, the hand-over from an underlay to the fill, and the respacing of the finished needle points. The
// drivers differ in how they gather the contours, lay the scan lines and number the crossings; each names its
// choice in a FrontStages record.
#pragma once

#include <optional>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/stitch/regionfill/fill_work.h"
#include "kuv/stitch/regionfill/point_list_operations.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

enum class ContourForm {
  kInset,   // the side of the offset tested (GatherContoursInset)
  kOffset,  // the side of the offset taken from the orientation (GatherContoursOffset)
};

enum class ScanForm {
  kPlain,     // LayScanLines
  kChecked,   // LayScanLinesChecked
  kFromBase,  // LayScanLinesFromBase
  kExtended,  // LayScanLinesExtended with the row spacing as its step
};

struct FrontStages {
  ContourForm contours = ContourForm::kInset;
  BYTE offset = 0;  // inset the outer contours and outset the holes by trunc(inset)
  double inset = 0;
  ScanForm scan = ScanForm::kPlain;
  bool halfGraded = true;  // graded spacing (when the effect block asks for it) with both spacings halved
  bool numberByContour = false;
};

// Holes, contours (indexed), direction line and fill frame, scan lines at the row spacing, crossings and their
// numbering, blocks (merged, isolated ones dropped, outlined), the start and end rows, and the region tree with
// the fill order from the start block to the end block, all into the work set. Without an effect block (the
// underlay layers) no graded spacing is laid.
void LayTreeOrderedBlocks(const DesignPointList& outline, const tagGroupParamBlock& region,
                          const tagEffectParamBlock* effects, const FrontStages& stages, double rowSpacing,
                          FillWorkSet& work);

// From the crossings of the work set's scan lines on: their numbering (along their contours when asked), the blocks
// (merged, isolated ones dropped when asked, outlined), the start and end rows, and the region tree with the fill
// order from the start block to the end block.
void OrderCrossingBlocks(FillWorkSet& work, bool numberByContour, bool dropIsolated);

// The region of the work set's contours, which travel is kept inside; none without an outer contour.
std::optional<MidpointRegionTest> RegionOf(FillWorkSet& work);

// The run end passes the effect block switches on, in their order: random ends, the edge length pattern (with the
// driver's line step), the extension.
void ApplyRunEndPasses(const tagEffectParamBlock& effects, su_CalcList& runs, double lineStep);

// Once an underlay has been laid into the output, the fill starts at the output's last needle point, if any.
void StartAfterUnderlay(const StitchPointList& output, FillWorkSet& work);

// The length the satin and pattern-sequence drivers bring their needle points to: the stitch length x 10 + 5.
double FillRespacingLength(const tagStitchParamBlock& block);

// Brings the needle points from `from` on (the point the fill follows; the head when null) to even steps of
// `length` (SplitStitchesToLength).
void RespaceFrom(POSITION from, StitchPointList& output, double length);

}  // namespace kuv::regionfill
