// The common record of every line-type object (and of the ellipse, rectangle and polyline shapes): its generated
// stitches, its stitch parameters and the state of stitch display and stitch editing. The shared line routines
// (kuv/model/lines/) work on it, so each object class only forwards its operations to them.
#pragma once

#include <memory>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/parm/parm_set.h"
#include "platform/base/array.h"
#include "platform/base/types.h"

class CArchive;

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// The rail division of a column given as one closed outline.
struct tagRailDivide {
  INT m_nSplitOverride = 0;  // a rail split packed as in m_nRailSplit; replaces it when non-zero
  BYTE m_bSatinColumn = 0;   // the divided column is sewn as satin rather than tatami
  CArray<WORD, WORD> m_FirstRailIndices;   // outline point indices of the first rail, in pairs
  CArray<WORD, WORD> m_SecondRailIndices;  // of the second rail, paired with the first entry by entry
};

// The most indices a rail list of a stored record may hold.
inline constexpr INT kMaxRailIndexCount = 5000;

struct tagLineObjData {
  // Every member at its default; the parameter set is empty (no input style, no stitch type) until the owner
  // calls SetParamTypeAndDefaults.
  tagLineObjData();
  // For the by-value comparisons: a fresh record that takes other's parameter set, stitches, stored-stitches and
  // outdated flags and the three saved stitches. The owner and everything else keep their defaults.
  tagLineObjData(const tagLineObjData& other);
  // Takes other's parameter set (with its whole first connection block), flags, saved stitches, stitch list and
  // extent coordinates; the owner, the saved copy, the mark list, the numbering and the rail data stay.
  tagLineObjData& operator=(const tagLineObjData& other);
  ~tagLineObjData();

  // Writes or reads the record by the archive's direction under the design-file version. A stored rail list
  // longer than kMaxRailIndexCount, or a read count outside 0 to that or beyond the bytes left, raises
  // CArchiveException(genericException) before anything is written or allocated.
  void Serialize(CArchive& ar, double version);

  CDrawObject* m_pOwner = nullptr;  // not owned; routines that call back into it test it first
  BYTE m_bCompareEffects = 1;       // the parameter comparison includes the connection blocks
  BYTE m_bEffectsDiffer = 0;        // CompareLineEffects found different connection blocks
  BYTE m_nGenerateMode = 0;         // one-shot request: 0 normal, 100 reverse, 101 reverse sequins, other keep
  StitchPointList m_StitchList;     // the generated stitches in sewing order
  std::unique_ptr<StitchPointList> m_pSavedStitches;  // a copy taken before an edit
  tagsu_dBOX m_StitchExtent;  // around the stitches and their decoration forms
  tagStitchParmSet m_Parm;    // byte 0 is the geometry kind
  tagSTITCH_PT m_FirstStitch;   // saved first stitch (owners fill it before regeneration)
  tagSTITCH_PT m_LastStitch;    // saved last stitch; a link line's start point
  tagSTITCH_PT m_RunEndStitch;  // end of the connecting run; a link line's end point
  BYTE m_bStitchesOutdated = 1;   // the stitches no longer match the input
  BYTE m_bMovingMarkedStitches = 0;
  BYTE m_bRefreshPredecessor = 1;  // archived; the first computation lets the preceding object regenerate once
  BYTE m_bHasStoredStitches = 0;   // archived; the stitch list is written with the object
  BYTE m_bRefreshAtCursor = 0;
  BYTE m_bStitchEditActive = 0;       // stitches of this object are marked for editing
  BYTE m_bHasDecoratedStitches = 0;   // a stitch is drawn with a function-code mark or a decoration form
  BYTE m_bDisplayDirty = 1;           // cached decoration drawings must be rebuilt
  StitchPointList m_MarkStitchList;   // drawn as function-code and decoration marks
  INT m_nFirstStitchNo = 0;  // the object's first and last stitch in the design's running numbering
  INT m_nLastStitchNo = 0;
  BYTE m_bHighlightStitches = 0;
  INT m_nStitchNoOffset = 0;
  BYTE m_bUseNodeRange = 0;  // the partial drawing draws m_pRangeFirst..m_pRangeLast
  POSITION m_pRangeFirst = nullptr;
  POSITION m_pRangeLast = nullptr;
  INT m_nRailSplit = 0;  // archived; two outline point indices packed as high and low word
  tagRailDivide m_RailDivide;
};

// Makes the target's stitch list equal to the source's, reusing the target's nodes; then an owner with a
// reference stitch list copies its stitches into it. Nothing happens when both are the same record.
void CopyLineStitchList(tagLineObjData& target, const tagLineObjData& source);

// Equal parameter sets (the connection blocks compared when the record's m_bCompareEffects is set) and the same
// stored-stitches flag.
bool IsSameLineData(const tagLineObjData& record, const tagLineObjData& other);
// The same count and IsSameStitchPoint pair by pair.
bool IsSameLineStitches(const tagLineObjData& record, const tagLineObjData& other);
// x and y closer than 0.001, and equal attribute bytes, form mask and the byte after it.
bool IsSameStitchPoint(const tagSTITCH_PT& a, const tagSTITCH_PT& b);
// True when both connection blocks are equal; otherwise sets the record's m_bEffectsDiffer.
bool CompareLineEffects(tagLineObjData& record, const tagLineObjData& other);

// Stores the geometry kind and refills the parameter set: from the default table when asked to or when the
// document's table is filled, else with the built-in defaults of the kind.
void SetParamTypeAndDefaults(tagLineObjData& record, const tagDocEditState& ctx, BYTE useStoredDefaults,
                             BYTE kind);

}  // namespace kuv
