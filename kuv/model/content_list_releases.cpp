#include "kuv/model/content_list_releases.h"

#include "platform/base/object.h"

namespace kuv {

void ReleaseObjectSchemeList(ContentSchemeList& list) {
  for (tagOBJECT_SCHEME* record : list) {
    if (record == nullptr) continue;
    record->m_Colors.RemoveAll();
    delete record;
  }
  list.RemoveAll();
}

void ReleaseParmRecordList(ContentParmRecordList& list) {
  for (tagSEQUIN_SCHEME* record : list) {
    if (record == nullptr) continue;
    record->thread.lstValues.RemoveAll();
    record->pCustomForm.reset();
    delete record;
  }
  list.RemoveAll();
}

void ReleaseOwnedPointerList(CObList& list) {
  for (CObject* record : list) delete record;
  list.RemoveAll();
}

}  // namespace kuv
