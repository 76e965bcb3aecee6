// The document's lettering text records, stored in the design file behind its content block.
#pragma once

class CArchive;

namespace kuv {

struct tagDocEditState;

// Stores or loads the lettering text records of the document that owns `state`, in the form of `version`.
void SerializeLetteringTextRecords(CArchive& ar, tagDocEditState& state, double version);

}  // namespace kuv
