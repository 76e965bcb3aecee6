// Archive routines of the parameter set, its records, the sequin form table and the shared point types. Each
// routine works in the archive's direction, takes the version of the stream by reference (from t means v >= t)
// and does nothing for a null object. Early end of stream surfaces as the archive's end-of-file exception.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/group_info.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/generation_blocks.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/parm/sequin_form_table.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"

namespace kuv {

// The option record of the input-style library: three bytes, two doubles.
struct tagStyleLibraryOptions {
  BYTE m_byValue1 = 0;
  BYTE m_byValue2 = 0;
  BYTE m_byValue3 = 0;
  double m_dValue1 = 0.0;
  double m_dValue2 = 0.0;
};

// Points, stitch points and group indexes.
void SerializeFlag(BYTE* value, CArchive& ar);
void SerializeSuDPoint(tagsu_dPOINT* point, CArchive& ar, double& version);
// The midpoint is not stored; reading sets it to the mean of the two points.
void SerializePointPair(tagsu_dPOINT* first, tagsu_dPOINT* second, tagsu_dPOINT* mid, CArchive& ar,
                        double& version);
void SerializeSuDPointList(DesignPointList* list, CArchive& ar, double& version);
void SerializeStitchPt(tagSTITCH_PT* point, CArchive& ar, double& version);
void SerializeStitchPtList(CList<tagSTITCH_PT, tagSTITCH_PT>* list, CArchive& ar, double& version);
void SerializeGroupIndex(tagGROUP_INDEX* entry, CArchive& ar, double& version);
void SerializeGroupIndexShape(tagDirection_Info* shape, CArchive& ar, double& version);
void SerializeGroupIndexPair(tagGroupPair* pair, CArchive& ar);
void SerializeGroupIndexList(GroupIndexList* list, CArchive& ar, double& version);
void SerializeStyleLibraryOptions(tagStyleLibraryOptions* options, CArchive& ar);

// Sequin form table.
void SerializeSequinForm(tagSequinForm* form, CArchive& ar, double& version);
void SerializeSequinFormB(tagSequinForm* form, CArchive& ar, double& version);
// A record whose entry count is above three or whose entry length is above 96 raises
// CArchiveException(genericException) in both directions; nothing is written past the entry slots.
void SerializeSequinFormSettings(tagSequinFormSettings* settings, CArchive& ar, double& version);
void SerializeSequinFormTable(tagSequinFormTable* table, CArchive& ar, double& version);

// Stitch-type, input-style and connection records.
void SerializeMidlineParm(tagMidlineParm* parm, CArchive& ar, double& version);
void SerializeInlayParm(tagInlayParm* parm, CArchive& ar);
void SerializeTextParm(tagTextParm* parm, CArchive& ar, double& version);
void SerializeOuterLineParm(tagOuterLineParm* parm, CArchive& ar, double& version);
void SerializeInnerLineParm(tagInnerLineParm* parm, CArchive& ar);
void SerializeRunParm(tagRunParm* parm, CArchive& ar, double& version);
void SerializeSatinParm(tagSatinParm* parm, CArchive& ar, double& version);
void SerializeTatamiParm(tagTatamiParm* parm, CArchive& ar);
void SerializeGridParm(tagGridParm* parm, CArchive& ar, double& version);
void SerializeEStitchParm(tagEStitchParm* parm, CArchive& ar);
void SerializeMotifParm(tagMotifParm* parm, CArchive& ar, double& version);
void SerializeTextureParm(tagTextureParm* parm, CArchive& ar, double& version);
void SerializeLineParm(tagLineParm* parm, CArchive& ar);
void SerializeContourParm(tagContourParm* parm, CArchive& ar);
void SerializeTowelParm(tagTowelParm* parm, CArchive& ar, double& version);
void SerializeSimpleTowelParm(tagSimpleTowelParm* parm, CArchive& ar, double& version);
// As stored in sets and blocks: a 2.52 stream holds the record's first three fields in the towel layout.
void SerializeSimpleTowelParmAsStored(tagSimpleTowelParm* parm, CArchive& ar, double& version);
void SerializeChongKongParm(tagChongKongParm* parm, CArchive& ar, double& version);
void SerializeCrossParm(tagCrossParm* parm, CArchive& ar, double& version);
void SerializeScrewParm(tagScrewParm* parm, CArchive& ar, double& version);

// Effect records: a switched-off record shrinks to its switch unless `full` is set.
void SerializeAutoJumpParm(tagAutoJumpParm* parm, CArchive& ar, double& version, BYTE& full);
void SerializeShortStitchParm(tagShortStitchParm* parm, CArchive& ar, double& version, BYTE& full);
void SerializeCompensateParm(tagCompensateParm* parm, CArchive& ar, double& version, BYTE& full);
void SerializeUnderlayParm(tagUnderlayParm* parm, CArchive& ar, double& version, BYTE& full);
void SerializeAngleEffectParm(tagAngleEffectParm* parm, CArchive& ar, double& version, BYTE& full);
void SerializeSawtoothParm(tagSawtoothParm* parm, CArchive& ar, double& version, BYTE& full);
void SerializeDegradeParm(tagDegradeParm* parm, CArchive& ar, double& version, BYTE& full);
void SerializeTextureEffectParm(tagTextureEffectParm* parm, CArchive& ar, double& version, BYTE& full);
void SerializeSequinScheme(tagSEQUIN_SCHEME* scheme, CArchive& ar, double& version);
// Reading reuses the list's entries in order, appends what is missing and deletes what is left over.
void SerializeSequinSchemeList(SequinSchemeList* list, CArchive& ar, double& version);
void SerializeSequinSchemeSet(tagSequinSchemeSet* parm, CArchive& ar, double& version, BYTE& full);
void SerializeRhinestoneSchemeList(RhinestoneSchemeList* list, CArchive& ar, double& version);
void SerializeRhinestoneSchemeSet(tagRhinestoneSchemeSet* parm, CArchive& ar, double& version, BYTE& full);

// The whole set. `full`: every record the input style supports, effect records whole. `keepStyle` (reading):
// a stream of another input style only updates the versioned head fields. `withTail`: a Midline set in full form
// stops after its stitch-type records while it is 0.
void SerializeStitchParmSet(CArchive& ar, tagStitchParmSet* set, double& version, BYTE& full, BYTE keepStyle,
                            BYTE withTail);
void SerializeStitchParmDefaultTable(tagStitchParmDefaultTable* table, double& version, CArchive& ar);

// The three parameter blocks that line objects of design files below 1.95 hold instead of a set, read in the order
// group, stitch, effect. `full` as for the set.
void SerializeGroupParamBlock(CArchive& ar, tagGroupParamBlock* block, double& version, BYTE& full);
void SerializeStitchParamBlock(CArchive& ar, tagStitchParamBlock* block, double& version, BYTE& full);
void SerializeEffectParamBlock(tagEffectParamBlock* block, BYTE& full, CArchive& ar, double& version);
// The records of stitch types 6, 8 and 9 and of the two effects that only those blocks hold.
void SerializeLegacyType6Parm(tagStitchType6Parm* parm, CArchive& ar);
void SerializeLegacyType8Parm(tagStitchType8Parm* parm, CArchive& ar);
void SerializeLegacyType9Parm(tagStitchType9Parm* parm, CArchive& ar);
void SerializeLegacyPointEffect(tagEffectParamBlock* block, CArchive& ar, double& version, BYTE& full);
void SerializeLegacyGroupedEffect(tagEffectExtraParm* parm, CArchive& ar, double& version, BYTE& full);

}  // namespace kuv
