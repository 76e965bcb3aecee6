// The option files of the `Option` folder below the program folder: which file holds what, and making one.
// Every load and save first checks that its file opens for reading and reports -1 when it does not, so nothing
// is created or written without the folder.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

// Kinds of CreateOptionFile.
enum OptionFileKind : INT {
  kDisplayOptionFile = 0,     // systemPara.opt
  kPrintHeaderFile = 1,       // printPara.opt or printPara_En.opt, by the interface language
  kFileDialogMemoryFile = 2,  // vnfPara.opt or vnfPara_H.opt, by the software type
};

// The path of the option file of a kind, chosen by the current interface language and software type; empty for
// any other kind.
CString OptionFilePath(INT kind);
// The path of the shortcut file Accelerator.opt.
CString AcceleratorFilePath();

// Creates the file of a kind empty, or empties it: 0, or -1 when it cannot be created (no `Option` folder) or the
// kind is not one of the three.
int CreateOptionFile(INT kind);

// True when the file opens for reading.
bool CanOpenForReading(const CString& path);

}  // namespace kuv
