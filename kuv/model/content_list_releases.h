// The releases of the lists of owned records the design content keeps: each deletes every record of its list,
// emptying what the record holds first, then empties the list.
#pragma once

#include "kuv/model/object_schemes.h"
#include "kuv/model/parm/sequin.h"
#include "platform/base/list.h"
#include "platform/base/ptr_collections.h"

namespace kuv {

using ContentSchemeList = CList<tagOBJECT_SCHEME*, tagOBJECT_SCHEME*>;
using ContentParmRecordList = CList<tagSEQUIN_SCHEME*, tagSEQUIN_SCHEME*>;

// Per-object colour records: each record's colour list is emptied before the record goes.
void ReleaseObjectSchemeList(ContentSchemeList& list);
// Parameter records: each record's value list and its own sub-record go before the record.
void ReleaseParmRecordList(ContentParmRecordList& list);
// Plain owned pointers.
void ReleaseOwnedPointerList(CObList& list);

}  // namespace kuv
