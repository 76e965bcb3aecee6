// What the program's own file dialogs remember between uses, kept in vnfPara.opt, or vnfPara_H.opt when the
// software type is Quilting. Kind 0 is the File Open dialog (section "VnfPara1"), kind 1 the picture file dialogs
// ("VnfPara2"), kind 2 the vector import dialog ("VnfPara3", the only one with "Run").
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

struct tagFileDialogMemory {
  CString m_strPath;  // the last file chosen
  INT m_nPreview = 0; // the preview check box, 0 or 1
  INT m_nUnused = 0;  // not kept in the file
  INT m_nRun = 0;     // the vector import dialog's second check box, 0 or 1
};

// Reads the kind's section; a remembered path whose file no longer opens is cleared, in the record and in the
// file. 0, or -1 (record unchanged) when the file does not open.
int LoadVnfParaOptionFile(tagFileDialogMemory& memory, INT kind);
// Writes the kind's keys (any other kind writes nothing): 0, or -1 (nothing written) when the file does not open.
int SaveVnfParaOptionFile(const tagFileDialogMemory& memory, INT kind);

}  // namespace kuv
