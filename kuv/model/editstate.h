// The design editing state of a document. Members are grouped by role; each role's Parts add their members to
// their own group.
#pragma once

#include <memory>

#include "kuv/model/custom_shapes.h"
#include "kuv/model/parm/default_table.h"
#include "kuv/model/parm/sequin.h"
#include "kuv/model/parm/sequin_form_table.h"
#include "platform/base/types.h"

namespace kuv {

struct tagDocEditState {
  // --- Parameter defaults and current patterns ---
  // Non-zero: new objects take their parameters from the default table even before it is filled.
  INT m_nPreferDefaultTable = 0;
  std::unique_ptr<SequinSchemeList> m_pSequinSchemes;          // current sequin schemes
  std::unique_ptr<RhinestoneSchemeList> m_pRhinestoneSchemes;  // current rhinestone schemes
  std::unique_ptr<tagCustomShapeEx> m_pCustomShape1;           // current texture
  std::unique_ptr<tagCustomShapeExLong> m_pCustomShape2;       // current motif
  std::unique_ptr<tagCustomShape> m_pCustomShape3;             // current cross-stitch pattern
  std::unique_ptr<tagCustomValueList> m_pCustomShape4;         // current tatami pattern values
  std::unique_ptr<tagSequinFormTable> m_pParmTable;            // the document's sequin form table
  std::unique_ptr<tagStitchParmDefaultTable> m_pDocDefaults;   // the document's default table
};

}  // namespace kuv
