// The running stitch object (kind 201): a line of stitches along its outline.
//
// Only the smallest shape that other code needs is declared so far: its stitch data, its run parameters, its
// owned outlines and a generator that spaces needle points evenly along each outline. Pages, storage and the full
// running-stitch generation come with the object's own build.
#pragma once

#include "platform/base/object.h"
#include "platform/base/ptr_collections.h"
#include "plintor/stitch/objects/column_params.h"
#include "plintor/stitch/stitch.h"

namespace plintor {

class CRun : public CObject {
 public:
  CRun() { InitRunPara(m_RunPara); }
  ~CRun() override {
    while (!m_listOutline.IsEmpty()) delete m_listOutline.RemoveTail();
  }
  CRun(const CRun&) = delete;
  CRun& operator=(const CRun&) = delete;

  // Gives the outline its role and takes it over.
  void AddOutline(CObject* outline, int role);
  // Needle points along every curve outline into m_stitch, the first length apart (mm) with both ends; nonzero
  // when any run was made. The argument (a generation record) is not read yet.
  int GenerateStitches(void* generation);

  tagRUN_PARA m_RunPara;
  CObList m_listOutline{10};  // owned
  CStitch m_stitch;
};

}  // namespace plintor
