// The three request records a line object's stitch computation hands to the stitch dispatcher, filled from its
// line data, and the mirror conversion that turns the records of old design files back into a parameter set.
//
// The geometry record's neutral slots carry, for the line objects: m_nCounts[0..2] the start code word, the end
// code word and the colour number; m_Markers[0] and [1] the start and end stitch records; m_Points[3] and [4] the
// start and end points (slots 0 to 2 belong to the owner classes); m_byFlags[0] the closed flag; m_nMidlineTail
// the compound-fill byte of geometry kind 7.
#pragma once

#include "kuv/model/parm/generation_blocks.h"
#include "platform/base/types.h"

namespace kuv {

struct tagLineObjData;

inline constexpr int kGeometryStartCodeSlot = 0;
inline constexpr int kGeometryEndCodeSlot = 1;
inline constexpr int kGeometryColorSlot = 2;
inline constexpr int kGeometryStartRecordSlot = 0;
inline constexpr int kGeometryEndRecordSlot = 1;
inline constexpr int kGeometryStartPointSlot = 3;
inline constexpr int kGeometryEndPointSlot = 4;
inline constexpr int kGeometryClosedFlag = 0;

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
