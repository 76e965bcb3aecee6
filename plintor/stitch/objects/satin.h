// The satin column object (kind 202): the settings its generator hands to the region kernel.
//
// Only what the kernel set-up and the stitch recognizer use is declared so far: the parameter block, the outline
// list and the widening pair, and the construction from a template; the object itself (its pages, editing,
// storage and drawing) comes with its own build.
#pragma once

#include "plintor/stitch/objects/column_params.h"
#include "plintor/stitch/objects/stitch_run.h"

namespace plintor {

class CSatin : public CStitchRun {
  PLAT_DECLARE_DYNAMIC(CSatin)

 public:
  CSatin() { InitSatinPara(m_para); }
  // A new column with the parameters of the template (the defaults when null).
  explicit CSatin(const CSatin* source);

  // The kernel reads the rail variation's option as its chain setting and its two values as the ratio limit and
  // the variation, and the density's fine-tune flag and factor as its carry check and tolerance.
  tagSATIN_PARA m_para;
  int m_bWiden = 0;
  double m_dWiden = 0.0;
  CObject* m_pEngineObject = nullptr;  // handed to the kernel as its source object
};

}  // namespace plintor
