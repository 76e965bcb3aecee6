// The three request records a line object's stitch computation hands to the stitch dispatcher, filled from its
// line data, and the mirror conversion that turns the records of old design files back into a parameter set.
// The geometry record's neutral slots are named in generation_blocks.h.
#pragma once

#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

struct tagLineObjData;

// The geometry kind, the code words, the colour number and the kind-specific record (kinds 4, 7, 11 and 14).
void FillGeometryFromParmSet(const tagStitchParmSet& parm, tagGroupParamBlock& record);
// The same from the record's set, then the start and end stitch records from its saved last and run-end stitches.
void FillGeometryFromLineData(const tagLineObjData& data, tagGroupParamBlock& record);
// FillGeometryFromLineData with geometry kind 1 (a connection inside the object).
void FillGeometryAsSingleStitch(const tagLineObjData& data, tagGroupParamBlock& record);

// The stitch type with its records (types 3, 4, 10 and 20 with the running record too), both connection blocks and
// the values after them; a link line first takes its host's first connection block (but the host's two own
// values) into its own set. The running record is then clamped into its valid ranges.
void FillStitchParamBlock(tagLineObjData& data, tagStitchParamBlock& block);

// Clears every effect switch of the record, then copies in the effect records the geometry kind uses (those the
// set holds). The sequin and rhinestone scheme lists are lent, not copied: the record must not outlive the set.
void FillEffectCalcParam(tagEffectParamBlock& record, const tagLineObjData& data);

// Old design files: the records' values go back into the record's set, into the records it holds.
void ConvertOldKindParams(const tagGroupParamBlock& record, tagLineObjData& data);
void ConvertOldStitchParams(const tagStitchParamBlock& block, tagLineObjData& data);
// Takes over the scheme entries of the switched-on scheme records; entries left in `effects` stay its caller's.
void ConvertOldEffectParams(tagEffectParamBlock& effects, tagLineObjData& data);

}  // namespace kuv
