// The pattern shapes of the pattern-sequence fills: the effect block's sequin schemes name the pattern types in the
// order they repeat along the rows, and each distinct type takes the next shape form of the group block's sequin
// form table. A shape is measured along a row from its anchor: how far it reaches before and after it.
#pragma once

#include <vector>

#include "platform/base/types.h"

namespace kuv {
struct tagEffectParamBlock;
struct tagGroupParamBlock;
struct tagSEQUIN_SCHEME;
}  // namespace kuv

namespace kuv::regionfill {

struct su_PatternShape {
  INT type = 0;             // the pattern type, carried by the markers
  double afterExtent = 0;   // along a row, after the anchor
  double spacing = 0;       // the entry's spacing (x 10 x 0.5), or afterExtent when that is 0
  double beforeExtent = 0;  // before the anchor
  double width = 0;         // the outer box with the margin
  double height = 0;
  double anchorX = 0;  // the centre of the inner contours' box
  double anchorY = 0;
};

// Reads the schemes up to the first of type -1. A type met before reuses its shape; a new type k gets shape k,
// built from form k, while forms last: a type left without a form gets no shape and no place in the sequence.
// `shapes` and `sequence` (one shape number per entry kept) are replaced.
void BuildPatternSequence(const tagEffectParamBlock& effects, const tagGroupParamBlock& forms,
                          std::vector<su_PatternShape>& shapes, std::vector<int>& sequence);

// Builds the shape of form k for the scheme: its outer (kind 0) and inner (kind 1) groups flattened, the outer box
// widened by the margin x 10 on every side, the anchor at the inner box's centre (0, 0 without inner groups).
// Answers 1.
int BuildPatternShape(const tagGroupParamBlock& forms, int k, const tagSEQUIN_SCHEME& entry, su_PatternShape& shape);

}  // namespace kuv::regionfill
