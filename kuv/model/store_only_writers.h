// Writers that put an object list, a stitch order tree or a group list into an archive in the layout of the design
// file's content block, for design files built outside the open document. They only store.
#pragma once

#include "kuv/model/content.h"
#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"

namespace kuv {

// Writes the count, the type table (from 2.638), then per object its type code, the marker text (from 2.639), its
// own data with the version and its two stored doubles (from 2.43); no layer block comes first. TRUE; on a loading
// archive it returns FALSE at once and reads nothing.
BOOL WriteObjectListForFile(CArchive& ar, CObList& objects, const double* version);

// Writes the tree in the form the content block stores it, the insertion points in the form of the version. A
// loading archive raises the archive exception with the cause readOnly.
void WriteStitchOrder(CArchive& ar, StitchOrderList& list, const double* version);

// Writes every group of the list, with or without members, each as the content block stores a group. A loading
// archive raises the archive exception with the cause readOnly.
void WriteGroupList(GroupList& groups, CArchive& ar);

}  // namespace kuv
