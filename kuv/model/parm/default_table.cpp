#include "kuv/model/parm/default_table.h"

#include "kuv/model/editstate.h"
#include "kuv/model/group_index_lists.h"
#include "kuv/model/parm/parm_defaults.h"

namespace kuv {

tagStitchParmDefaultTable::~tagStitchParmDefaultTable() { ClearGroupIndexList(&m_GroupIndexes); }

void InitDefaultTableFromDocument(tagStitchParmDefaultTable& table, const tagDocEditState* editState) {
  if (table.m_nInitialized == 1) return;
  table.m_nInitialized = 1;
  InitSequinFormTableFromDocument(table.m_SequinForms, editState ? editState->m_pParmTable.get() : nullptr);
  table.m_nTableValue1 = 0;
  table.m_nTableValue2 = 0;
  table.m_nTableValue3 = 0;
  for (int style = 0; style < kInputStyleCount; ++style) {
    table.m_Sets[style].m_byInputStyle = BYTE(style);
    LoadStitchParmDefaults(table.m_Sets[style], editState);
  }
}

tagStitchParmDefaultTable& ProgramParmDefaultTable() {
  static tagStitchParmDefaultTable table;
  return table;
}

}  // namespace kuv
