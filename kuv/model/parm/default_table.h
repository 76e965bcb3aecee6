// The default table: fifteen prepared parameter sets, one per input style, with a sequin form table. Each
// document owns one; the program owns one more, filled from Parm.data.
#pragma once

#include "kuv/geometry/points/group_info.h"
#include "kuv/model/object_codes.h"
#include "kuv/model/parm/parm_set.h"
#include "kuv/model/parm/quilt_machine_parm.h"
#include "kuv/model/parm/sequin_form_table.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState;

struct tagStitchParmDefaultTable {
  ~tagStitchParmDefaultTable();  // frees the records attached to the group indexes

  UINT m_nInitialized = 0;  // 1 once filled from a document
  UINT m_nReserved = 0;     // read and written by nobody
  tagSequinFormTable m_SequinForms;
  INT m_nTableValue1 = 0;
  INT m_nTableValue2 = 0;
  INT m_nTableValue3 = 0;
  // The simulated display draws no thread across a run of this many jump stitches or more (Embroidery mode).
  INT m_nJumpLimit = 1;
  // The quilting machine the document is made for (Quilting mode); not archived with the table.
  tagQuiltMachineParm m_QuiltMachine;
  tagStitchParmSet m_Sets[kInputStyleCount];  // entry k is for input style k
  // Group indexes every stitch computation hands to the generators with the geometry; not archived.
  GroupIndexList m_GroupIndexes;
};

// Fills the table once: the sequin forms from the document's form table, the values 0, and entry k with the
// built-in defaults of input style k. A table already filled is left as it is.
void InitDefaultTableFromDocument(tagStitchParmDefaultTable& table, const tagDocEditState* editState);

// The program-wide table, constructed on first use and filled by the Parm.data reader.
tagStitchParmDefaultTable& ProgramParmDefaultTable();

}  // namespace kuv
