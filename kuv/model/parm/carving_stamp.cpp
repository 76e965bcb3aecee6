#include "kuv/model/parm/carving_stamp.h"

namespace kuv {

void DeleteCarvingStampFile(tagCarvingStampFile** file) {
  if (file == nullptr || *file == nullptr) return;
  tagCarvingStampFile* library = *file;
  for (INT_PTR i = 0; i < library->arStamps.GetSize(); ++i) delete library->arStamps[i];
  library->arStamps.RemoveAll();
  DestroyCarvingStampFile(*library);
  delete library;
  *file = nullptr;
}

void DestroyCarvingStampFile(tagCarvingStampFile& file) {
  file.strPath.Empty();
  file.strTitle.Empty();
  file.arStamps.RemoveAll();
  file.arStamps.FreeExtra();
}

}  // namespace kuv
