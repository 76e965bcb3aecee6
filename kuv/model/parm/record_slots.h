// The record slots of a parameter set by name, and which of them each input style uses. The whole-set copy,
// the defaults, the release and the comparison walk these lists.
#pragma once

#include <span>

#include "kuv/model/parm/parm_set.h"
#include "platform/base/types.h"

namespace kuv {

enum class ParmSlot : BYTE {
  Midline,
  ComplexFlag,
  Inlay,
  Text,
  Run,
  Satin,
  Tatami,
  EStitch,
  Contour,
  Motif,
  Texture,
  Grid,
  Line,
  Towel,
  SimpleTowel,
  ChongKong,
  Cross,
  Zigzag,
  CurveTatami,
  Screw,
  AutoJump,
  ShortStitch,
  Compensate,
  Underlay,
  AngleEffect,
  Sawtooth,
  Degrade,
  TextureEffect,
  SequinSchemes,
  RhinestoneSchemes,
};

// Calls f with the pointer to the set member that holds `slot` (a pointer to a std::unique_ptr member).
template <class F>
decltype(auto) WithSlotMember(ParmSlot slot, F&& f) {
  using S = tagStitchParmSet;
  switch (slot) {
    case ParmSlot::Midline: return f(&S::m_pMidline);
    case ParmSlot::ComplexFlag: return f(&S::m_pComplexFlag);
    case ParmSlot::Inlay: return f(&S::m_pInlay);
    case ParmSlot::Text: return f(&S::m_pText);
    case ParmSlot::Run: return f(&S::m_pRun);
    case ParmSlot::Satin: return f(&S::m_pSatin);
    case ParmSlot::Tatami: return f(&S::m_pTatami);
    case ParmSlot::EStitch: return f(&S::m_pEStitch);
    case ParmSlot::Contour: return f(&S::m_pContour);
    case ParmSlot::Motif: return f(&S::m_pMotif);
    case ParmSlot::Texture: return f(&S::m_pTexture);
    case ParmSlot::Grid: return f(&S::m_pGrid);
    case ParmSlot::Line: return f(&S::m_pLine);
    case ParmSlot::Towel: return f(&S::m_pTowel);
    case ParmSlot::SimpleTowel: return f(&S::m_pSimpleTowel);
    case ParmSlot::ChongKong: return f(&S::m_pChongKong);
    case ParmSlot::Cross: return f(&S::m_pCross);
    case ParmSlot::Zigzag: return f(&S::m_pZigzag);
    case ParmSlot::CurveTatami: return f(&S::m_pCurveTatami);
    case ParmSlot::Screw: return f(&S::m_pScrew);
    case ParmSlot::AutoJump: return f(&S::m_pAutoJump);
    case ParmSlot::ShortStitch: return f(&S::m_pShortStitch);
    case ParmSlot::Compensate: return f(&S::m_pCompensate);
    case ParmSlot::Underlay: return f(&S::m_pUnderlay);
    case ParmSlot::AngleEffect: return f(&S::m_pAngleEffect);
    case ParmSlot::Sawtooth: return f(&S::m_pSawtooth);
    case ParmSlot::Degrade: return f(&S::m_pDegrade);
    case ParmSlot::TextureEffect: return f(&S::m_pTextureEffect);
    case ParmSlot::SequinSchemes: return f(&S::m_pSequinSchemes);
    case ParmSlot::RhinestoneSchemes: return f(&S::m_pRhinestoneSchemes);
  }
  return f(&S::m_pRhinestoneSchemes);  // not reached: every slot is listed
}

// The records the whole-set copy ensures and copies for an input style, in copy order (none for 0, 1, 15 and up).
std::span<const ParmSlot> CopiedSlots(BYTE inputStyle);
// The records the defaults of an input style create, in creation order.
std::span<const ParmSlot> DefaultSlots(BYTE inputStyle);
// The records that belong to an input style: those its defaults or the whole-set copy create.
std::span<const ParmSlot> StyleSlots(BYTE inputStyle);

}  // namespace kuv
