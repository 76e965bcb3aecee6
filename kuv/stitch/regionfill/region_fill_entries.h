// The region fill entries of the satin, tatami and texture fills, which the region fill dispatcher calls per region
// object (the underlay layers call the satin and tatami ones too). Each takes the object's outline, its region
// record, the effect block, its stitch parameter block and the output list; each answers a value the dispatcher
// ignores. The satin-by-flag, satin-rows and tatami entries add to what the output holds (an underlay's earlier
// layers stay in front); the sequence entries and the texture entry empty it first.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"

namespace kuv {
struct tagDocEditState;
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagStitchParamBlock;
}  // namespace kuv

namespace kuv::regionfill {

// What the region record asks of a fill.
enum RegionFillSubMode : BYTE {
  kSubModeContours = 0,      // fill from the contours
  kSubModeDirection = 1,     // fill along the direction lines
  kSubModeOutside = 2,       // filled outside the engine
  kSubModeDirectionPrep = 3  // direction-line preparation only
};
// The region record's sub-mode: the fill byte of geometry kind 7.
BYTE RegionSubMode(const tagGroupParamBlock& region);

// The pattern-sequence satin fill when the effect block's pattern sequence is on, else the satin rows.
int FillRegionSatin(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                    const tagStitchParamBlock& block, StitchPointList& output);
// The satin rows (in sub-mode 0 or above 3), then, with the satin record's automatic split, every travel stitch
// longer than the split length x 10 divided (randomly by its random share). Answers 1.
int FillRegionSatinRows(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                        const tagStitchParamBlock& block, StitchPointList& output);
// Empties the output, lays the pattern-sequence satin fill and, when it made needle points, expands them. Answers 1.
int FillRegionSatinSequence(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                            const tagStitchParamBlock& block, StitchPointList& output);
// The satin fill through the region line fill (mode 10, the satin record's values), appended to the output, then
// the travel split as in FillRegionSatinRows. Answers 1.
int FillRegionSatinByFlag(tagDocEditState* object, DesignPointList& outline, tagGroupParamBlock& region,
                          tagEffectParamBlock& effects, const tagStitchParamBlock& block, StitchPointList& output);
// The pattern-sequence tatami fill when the pattern sequence is on; else by sub-mode: along the direction lines
// (1), nothing (2), the direction crossings alone (3), the plain tatami fill (0 and any other). Answers 0.
int FillRegionTatami(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                     const tagStitchParamBlock& block, StitchPointList& output);
// Empties the output, lays the pattern-sequence tatami fill and, when it made needle points, expands them.
// Answers 1.
int FillRegionTatamiSequence(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                             const tagStitchParamBlock& block, StitchPointList& output);
// Empties the output and lays the texture fill (in sub-mode 0 or above 3). Answers 0.
int FillRegionTexture(DesignPointList& outline, tagGroupParamBlock& region, tagEffectParamBlock& effects,
                      const tagStitchParamBlock& block, StitchPointList& output);

}  // namespace kuv::regionfill
