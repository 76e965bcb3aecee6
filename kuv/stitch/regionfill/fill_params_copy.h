// The parameter block a layer of another fill works with: the object's own block copied into a fresh one, which
// the layer then changes without touching the object's.
#pragma once

namespace kuv {
struct tagStitchParamBlock;
}

namespace kuv::regionfill {

// Copies the stitch type and every record of the source but the motif record (whose drawing no layer needs).
void CopyFillParams(tagStitchParamBlock& target, const tagStitchParamBlock& source);

}  // namespace kuv::regionfill
