// Stand-ins for services whose own code is not written yet. Each gives a neutral result; the code that builds the
// service deletes its stand-in here.

// --- display filter ---
#include "kuv/formats/display_filter.h"

namespace kuv {

// Stand-in: every object is shown.
bool IsFilteredFromDisplay(const tagDocEditState&, CDrawObject&) { return false; }

}  // namespace kuv

// --- per-kind default parameters ---
#include "kuv/formats/kind_defaults.h"

namespace kuv {

// Stand-in: the defaults stay as they are.
void UpdateKindDefaultParms(INT, const tagStitchParmSet*, tagDocEditState*, BYTE) {}

}  // namespace kuv

// --- lettering text records ---
#include "kuv/formats/lettering_text_records.h"

namespace kuv {

// Stand-in: no lettering text records are written or read.
void SerializeLetteringTextRecords(CArchive&, tagDocEditState&, double) {}

}  // namespace kuv
