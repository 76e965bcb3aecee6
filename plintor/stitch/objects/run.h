// The running stitch object (kind 201): a line of stitches along its outline.
//
// Only the smallest shape that other code needs is declared so far: its stitch data, its run parameters, its
// owned outlines, the construction from a template and a generator that spaces needle points evenly along each
// outline. Pages, storage and the full running-stitch generation come with the object's own build.
#pragma once

#include "plintor/stitch/objects/column_params.h"
#include "plintor/stitch/objects/stitch_run.h"

namespace plintor {

class CRun : public CStitchRun {
  PLAT_DECLARE_DYNAMIC(CRun)

 public:
  CRun() { InitRunPara(m_RunPara); }
  // A new run with the parameters of the template (the defaults when null).
  explicit CRun(const CRun* source);

  // Needle points along every curve outline into m_stitch, the first length apart (mm) with both ends; nonzero
  // when any run was made. The argument (a generation record) is not read yet.
  int GenerateStitches(void* generation);

  tagRUN_PARA m_RunPara;
};

}  // namespace plintor
