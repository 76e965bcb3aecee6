// The stitch parameter set every line-type object owns: head, stitch-type block and effect block. Including this
// header gives every record of the set.
//
// Every record slot owns its record and is empty until an operation needs the record (EnsureRecord); consumers
// treat an empty slot as "not set". Sets are never copied by value: CopyKindRecord copies them deeply.
// A scalar member added to the set, its blocks or its connection blocks must also be cleared by
// ClearStitchParmSet (kuv/geometry/points/point_records.cpp), which checks the member counts.
#pragma once

#include <memory>
#include <new>

#include "kuv/model/parm/column_records.h"
#include "kuv/model/parm/effect_records.h"
#include "kuv/model/parm/fill_records.h"
#include "kuv/model/parm/link_records.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/model/parm/style_records.h"
#include "platform/base/exceptions.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

// ApplyChanges results.
inline constexpr BYTE kParmsUnchanged = 0;
inline constexpr BYTE kParmsChanged = 1;
inline constexpr BYTE kParmsStitchTypeChanged = 2;  // also: only a connection block changed (adjust, inlay, ...)
inline constexpr INT kApplyConnectionsOnly = 100;

// The stitch type, a record slot per stitch type, both connection blocks and the scalars every stitch type uses.
struct tagStitchTypeBlock {
  BYTE m_byStitchType = 0;  // StitchType
  std::unique_ptr<tagRunParm> m_pRun;
  std::unique_ptr<tagSatinParm> m_pSatin;
  std::unique_ptr<tagTatamiParm> m_pTatami;
  std::unique_ptr<tagEStitchParm> m_pEStitch;
  std::unique_ptr<tagContourParm> m_pContour;
  std::unique_ptr<tagMotifParm> m_pMotif;
  std::unique_ptr<tagTextureParm> m_pTexture;
  std::unique_ptr<tagGridParm> m_pGrid;
  std::unique_ptr<tagLineParm> m_pLine;
  std::unique_ptr<tagTowelParm> m_pTowel;
  std::unique_ptr<tagSimpleTowelParm> m_pSimpleTowel;
  std::unique_ptr<tagChongKongParm> m_pChongKong;
  std::unique_ptr<tagCrossParm> m_pCross;
  std::unique_ptr<tagSatinParm> m_pZigzag;
  std::unique_ptr<tagTatamiParm> m_pCurveTatami;
  std::unique_ptr<tagStitchType6Parm> m_pType6Parm;  // never filled by the set's own operations
  std::unique_ptr<tagStitchType8Parm> m_pType8Parm;
  std::unique_ptr<tagStitchType9Parm> m_pType9Parm;
  std::unique_ptr<tagScrewParm> m_pScrew;

  tagOuterLineParm m_OuterLine;
  tagInnerLineParm m_InnerLine;

  INT m_nManualValue = 1;  // what the manual single stitch type passes to generation
  // The new underlay: two seam lines of spacing, length and angle.
  BYTE m_byExtFlag1 = 0;
  double m_dExtA1 = 2.0;
  double m_dExtA2 = 2.0;
  double m_dExtA3 = 0.0;
  BYTE m_byExtFlag2 = 0;
  double m_dExtB1 = 2.0;
  double m_dExtB2 = 2.0;
  double m_dExtB3 = 0.0;
  INT m_nExtValue = 0;  // towel embroidery switch

  // Stitch type 0, every record slot empty (releasing what it held), the scalars at their defaults. The
  // connection blocks are left alone.
  void Reset();
  // Releases the nineteen records and empties their slots; nothing else changes.
  void ReleaseRecords();
};

struct tagEffectBlock {
  std::unique_ptr<tagAutoJumpParm> m_pAutoJump;
  std::unique_ptr<tagShortStitchParm> m_pShortStitch;
  std::unique_ptr<tagCompensateParm> m_pCompensate;
  std::unique_ptr<tagUnderlayParm> m_pUnderlay;
  std::unique_ptr<tagAngleEffectParm> m_pAngleEffect;  // smart corners
  std::unique_ptr<tagSawtoothParm> m_pSawtooth;
  std::unique_ptr<tagDegradeParm> m_pDegrade;  // gradient fill
  std::unique_ptr<tagTextureEffectParm> m_pTextureEffect;  // flexible split
  std::unique_ptr<tagSequinSchemeSet> m_pSequinSchemes;
  std::unique_ptr<tagRhinestoneSchemeSet> m_pRhinestoneSchemes;
  std::unique_ptr<tagSpareEffectParm> m_pSpare1;
  std::unique_ptr<tagSpareEffectParm> m_pSpare2;
  std::unique_ptr<tagSpareEffectParm> m_pSpare3;
  std::unique_ptr<tagSpareEffectParm> m_pSpare4;
  std::unique_ptr<tagSpareEffectParm> m_pSpare5;

  void Reset();
};

// The blocks are bases so that their members read as members of the set; they are built before the head and
// destroyed after it (input-style records first, then effect records, then stitch-type records).
struct tagStitchParmSet : tagStitchTypeBlock, tagEffectBlock {
  BYTE m_byInputStyle = 0;  // InputStyle
  // Start and end machine functions: code in the low 16 bits, its argument (colour, speed) in the high 16 bits.
  INT m_nObjAttr1 = 0;
  INT m_nObjAttr2 = 0;
  INT m_nObjAttr3 = -1;  // the owning object's own value
  // Set by the copy from its arguments, never from the source set; never archived.
  INT m_nStateValue = 0;
  INT m_nCallerValue = 0;
  BYTE m_byCallerFlag1 = 0;
  BYTE m_byCallerFlag2 = 0;
  // Input-style records.
  std::unique_ptr<tagMidlineParm> m_pMidline;  // centre line
  std::unique_ptr<BYTE> m_pComplexFlag;        // compound fill
  std::unique_ptr<tagInlayParm> m_pInlay;      // inlay
  std::unique_ptr<tagTextParm> m_pText;        // text

  // Releases every record of the set (input-style, stitch-type and effect records) and empties every slot;
  // the codes, values, scalars and connection blocks stay.
  void ReleaseRecords();

  // Carries what a parameter dialog changed (the editing state's edited set against its set before editing) into
  // this set, an object of ObjectKind `objectKind`: every value the user changed is written, every other value
  // stays. Answers kParmsUnchanged, kParmsChanged or kParmsStitchTypeChanged. Mode kApplyConnectionsOnly copies
  // the edited connection blocks whole and answers kParmsUnchanged. Both sets of the editing state must be set.
  BYTE ApplyChanges(const tagDocEditState& state, INT objectKind, INT mode);
};

// The record in `slot`, created with its constructor values when the slot is empty.
template <class T>
T& EnsureRecord(std::unique_ptr<T>& slot) {
  if (!slot) {
    try {
      slot.reset(new T());
    } catch (const std::bad_alloc&) {
      throw CMemoryException();
    }
  }
  return *slot;
}

}  // namespace kuv
