#include "plintor/objects/common/object_progress.h"

#include "platform/io/archive.h"
#include "plintor/base/progress.h"

namespace plintor {

void ReportObjectSerialized(CArchive& ar, int kind) {
  ++g_nProgressCount;
  if (ar.IsStoring()) {
    SetProgressFraction(g_nProgressCount, g_nProgressTotal);
  } else if (CFile* file = ar.GetFile()) {
    SetProgressFraction(file->GetPosition(), file->GetLength());
  }
  UpdateMainFrameProgress(g_nProgressCount, kind);
}

}  // namespace plintor
