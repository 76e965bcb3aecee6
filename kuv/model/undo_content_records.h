// Payloads of the undo atoms that change objects in place (stitches, offsets, content, column sub-types) and the
// layer table. Each is owned by one atom at a time; FreeContentAtomPayload releases it.
#pragma once

#include <vector>

#include "kuv/geometry/points/stitch_point_list.h"
#include "kuv/model/layer_window.h"
#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/map.h"
#include "platform/base/types.h"

namespace kuv {

class CDrawObject;
class CEditBackUp;
struct tagUNREDO_ATOM;

// Atom codes of this family.
inline constexpr INT kUndoLockStitches = 10;
inline constexpr INT kUndoSavedStitchLists = 11;
inline constexpr INT kUndoObjectOffset = 16;
inline constexpr INT kUndoCopyPairs = 17;
inline constexpr INT kUndoStitchRecords = 19;
inline constexpr INT kUndoPictureFile = 25;
inline constexpr INT kUndoStitchListMap = 28;
inline constexpr INT kUndoColumnSubtype = 29;
inline constexpr INT kUndoStitchListFlags = 30;
inline constexpr INT kUndoLayerEntry = 32;
inline constexpr INT kUndoLayerObjects = 33;
inline constexpr INT kUndoLayerName = 37;
inline constexpr INT kUndoStitchListFlagsByNumber = 38;

// Objects moved by an offset; every application negates it.
struct tagObjectOffsetRecord {
  tagObjectOffsetRecord() { Numbers.InitHashTable(17, FALSE); }
  CMap<long, long, BYTE, BYTE> Numbers{10};
  double dx = 0.0;
  double dy = 0.0;
};

// Object copies in pairs: the copy to apply, then the other state (owned).
using CopyPairArray = CArray<CDrawObject*, CDrawObject*>;

// An object's stitches to put back by number.
struct tagStitchMoveInfo {
  INT nObject = 0;
  StitchPointList* pStitches = nullptr;  // owned
};
using StitchMoveInfoArray = CArray<tagStitchMoveInfo*, tagStitchMoveInfo*>;

// A picture object's bitmap file as it was: the 14-byte file header, the information header with its palette, the
// pixel bytes, and where the file lies.
struct tagPictureFileRecord {
  std::vector<BYTE> Header;
  std::vector<BYTE> Info;
  std::vector<BYTE> Pixels;
  INT nObject = 0;
  CString strPath;
};

// Stitch lists to put back by object number (the lists owned).
using StitchListMap = CMap<long, long, StitchPointList*, StitchPointList*>;

// The column sub-type of one object; the flag says which byte the next application sets.
struct tagColumnSubtypeRecord {
  INT nObject = 0;
  BYTE bUndo = 1;  // set: the undo byte is applied next
  BYTE nUndo = 0;
  BYTE nRedo = 0;
};

// Stitch lists and stitch-list flags exchanged with objects named by position (or number, for the numbered form).
struct tagStitchListFlagsRecord {
  tagStitchListFlagsRecord() = default;
  tagStitchListFlagsRecord(const tagStitchListFlagsRecord&) = delete;
  tagStitchListFlagsRecord& operator=(const tagStitchListFlagsRecord&) = delete;
  ~tagStitchListFlagsRecord();

  CArray<INT, INT> Keys;
  CArray<BYTE, BYTE> Flags;
  CArray<StitchPointList*, StitchPointList*> Lists;  // owned
};

// A layer added or removed with its objects: the table to rebuild and whether the atom's objects are out of the
// design (then the atom owns them).
struct tagLayerObjectsRecord {
  tagLayerNamesRecord Layers;
  BYTE bObjectsOut = 0;
};

// A layer renamed.
struct tagLayerNameRecord {
  CString strUndo;
  CString strRedo;
  INT nLayer = 0;
};

// Reads a bitmap file of at least 54 bytes into the record's three parts and the whole file into `whole`;
// CFileException when it cannot be read or is not such a file.
void ReadPictureFile(const CString& path, tagPictureFileRecord& record, std::vector<BYTE>& whole);
// Writes the record as a bitmap file at its path; a pixel size of 0 in the header is computed from the width,
// height and bits per pixel. CFileException on failure.
void WritePictureFile(const tagPictureFileRecord& record);

// Releases the payload of an atom of this family (codes 10 to 38 that it applies); false for other codes.
bool FreeContentAtomPayload(tagUNREDO_ATOM& atom);

}  // namespace kuv
