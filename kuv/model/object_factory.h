// Design objects made from the archive type codes that the writers put before each object (CDrawObject::GetObjType,
// ObjectType in object_codes.h): a table from code to the class's constructor, the older object-list reader that
// also measures what it reads, and the move of a plain object list.
#pragma once

#include "platform/base/ptr_collections.h"
#include "platform/base/types.h"
#include "platform/io/archive.h"

namespace kuv {

class CDrawObject;
struct tagDocEditState;

// Makes a new object of one class for the editing state, with the arguments that class takes for a design file.
// The picture's constructor finds the program folder filled in the state (m_strProgramFolder) and takes it as its
// base folder.
using ObjectConstructor = CDrawObject* (*)(tagDocEditState& state);

// Ties an archive type code to its class; each object class registers itself when it is built. Code 15 and codes
// outside 1 to 17 have no class and are refused; null unregisters.
void RegisterObjectConstructor(INT code, ObjectConstructor make);
ObjectConstructor FindObjectConstructor(INT code);
// A new object of the code's registered class; null when none is registered.
CDrawObject* NewRegisteredObject(INT code, tagDocEditState& state);

// Gives an object made from a piece of a traced or imported path the colour and parameter record of its group.
void AssignGroupParamRecord(CDrawObject& object, tagDocEditState& state);

// Creates the object of the code and lets it read its data with the file version. FALSE and a null object for a
// code without a registered class (a code whose class is missing also says so on stderr). An exception while the
// object reads frees it and passes on.
BOOL CreateObjectFromArchive(CDrawObject*& object, tagDocEditState& state, CArchive& ar, INT code, double version);

// Reads an object list of the older form (content versions before the object store) into `list` and widens the
// extent by every input point of every object read; `first` is 1 until the extent holds a point. Code 15 or a
// code without class ends the list quietly with the objects read so far. Reading past the end raises the archive's
// end-of-file exception; the objects read completely stay in the list.
void ReadObjectListWithExtent(CArchive& ar, tagDocEditState& state, CObList& list, double version, BYTE& first,
                              double& minX, double& minY, double& maxX, double& maxY);

// Widens the extent by every input point of the object; `first` set means the extent holds no point yet.
void WidenExtentByOutline(CDrawObject& object, BYTE& first, double& minX, double& minY, double& maxX, double& maxY);

// Moves the object by (dx, dy): its outline through the state's pending move offset, its stitches and those of its
// link lines.
void OffsetObjectWithLinks(CDrawObject& object, tagDocEditState& state, double dx, double dy);

// Moves every object of the list by (dx, dy): its outline through the state's pending move offset, its stitches
// and those of its link lines.
void OffsetObjectList(CObList& list, tagDocEditState& state, double dx, double dy);

}  // namespace kuv
