// The satin column object: the settings its generator hands to the region kernel.
//
// Only the settings the kernel set-up reads are declared so far, as plain members; the object itself (its
// pages, editing, storage and drawing) comes with its own build.
#pragma once

#include "platform/base/ptr_collections.h"
#include "plintor/base/stitch_subrecords.h"

namespace plintor {

class CSatin {
 public:
  CSatin() {
    InitDensityPara(m_density);
    InitSplitPara(m_split);
    InitRailVarPara(m_railVar, false);
    InitUnderlayPara(m_underlay);
  }

  CObList m_outlines;
  // Density mode, table, law and spacings, pairing mode, carry check (fine-tune flag) and carry tolerance
  // (fine-tune factor).
  tagDENSITY_PARA m_density;
  double m_dShortStitch = 0.0;  // shortest stitch kept
  double m_dLongStitch = 0.0;   // longest stitch before it is split
  int m_nRepeat = 0;            // repeat count of run paths
  tagSPLIT_PARA m_split;
  // Variation setting 1..4 and the two sides' kinds, counts and amounts; the option is the chain setting, the
  // first value the ratio limit and the second the variation.
  tagRAIL_VAR_PARA m_railVar;
  tagUNDERLAY_PARA m_underlay;
  int m_bWiden = 0;
  double m_dWiden = 0.0;
  CObject* m_pEngineObject = nullptr;  // handed to the kernel as its source object
};

}  // namespace plintor
