// The content block of the design file, behind the header block: the design's objects (the plain object lists and
// the object chain) and what of the editing state belongs to the design: the form table, the design's start and
// end settings, the next object number, the stitch order tree, the groups, the guide lines, the layer table and
// the frame placement. Every field after the version is guarded by the version that the block carries.
#pragma once

#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"

namespace kuv {

class CDesignContent;
struct tagDocEditState;

// Set by the open dialog's centring choice: the next content read measures the objects and moves the design onto
// the middle of the design area. That read clears it.
inline BYTE g_bCentreOnOpen = 0;

// Stores the block at g_dDesignFileVersion, or loads it. Loading then clears the selection and finishes the
// current tool. From 3.2 the lettering text records follow. A load whose body failed keeps what the body kept and
// then raises the body's first exception (an unknown object type raises the archive exception badClass), so the
// document can tell the design is incomplete; a failed store raises at once.
void SerializeDesignContent(CArchive& ar, tagDocEditState* state);

// The block's body on the canvas. Loading catches every exception: a failure in the object lists keeps what was
// read; a later failure keeps the objects, empties the layer table and leaves the frame placement alone. An object
// of an unknown type code in the lists ends the body with the objects read moved into the plain object list, and
// the form table, start and end settings and frame placement as they were. Every field read replaces the state's
// only when it was read whole.
void SerializeContentBody(CDesignContent* canvas, tagDocEditState* state, CArchive& ar, double* pVersion);

// One object list: from 4.1 the layer table first, then the count, the type table (from 2.638) and the object
// records. Loading appends to `list` and answers 0 when an object's type code has no class; otherwise 1, also when
// a record ends early (the half-read object is freed, the objects read before stay). A count that cannot fit in
// the bytes left raises the archive's end-of-file exception before anything is read.
int SerializeObjectList(CArchive& ar, tagDocEditState* state, CObList* list, double* pVersion);

}  // namespace kuv
