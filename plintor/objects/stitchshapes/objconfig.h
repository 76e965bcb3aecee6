// The default object configuration: one template object per stitch kind, from which new objects take their
// parameters. The main frame and every document own one; CMainFrame::GetActiveDefaultPara answers the one in
// force.
//
// Only the stitch templates that the stitch recognizer's makers copy are declared so far, with the lookup by
// kind; the vector templates, textures, main-texture choices, profile keys and files come with the
// configuration's own build.
#pragma once

#include "platform/base/object.h"
#include "plintor/objects/stitchshapes/ceed.h"
#include "plintor/stitch/objects/run.h"
#include "plintor/stitch/objects/satin.h"
#include "plintor/stitch/objects/turnceed.h"

namespace plintor {

struct tagDEFAULT_OBJECT_PARA {
  CRun m_run;            // 201
  CCeed m_ceed;          // 209
  CSatin m_satin;        // 202
  CTurnCeed m_turnCeed;  // 207

  // The template of a kind; null for kinds without one.
  CObject* GetDefaultObjectByKind(int kind);
};

}  // namespace plintor
