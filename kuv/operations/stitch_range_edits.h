// Operations over the stitch edits of every object of the chain: the objects whose stitches were edited by hand
// apply their edited ranges, and the stitch marks of all objects are cleared.
#pragma once

namespace kuv {

class CDrawObjectNew;
struct tagDocEditState;

// Lets every stitched, unlocked object of the chain (and its links) apply its edited stitch range.
void EditStitchRangeAll(CDrawObjectNew* head, tagDocEditState& state);
// Clears the stitch marks of every stitched, unlocked object of the chain and of its links.
void ClearAllStitchMarks(CDrawObjectNew* head, tagDocEditState& state);

}  // namespace kuv
