// Putting a parameter set back into its empty state before defaults or another set are copied into it.
#pragma once

namespace kuv {

struct tagStitchParmSet;

// Input style, the three header words and the stitch type become 0 and every record slot is released and emptied
// (the slots own their records). The stitch-type scalars and the connection blocks stay.
tagStitchParmSet& ResetStitchParmSet(tagStitchParmSet& set);

}  // namespace kuv
