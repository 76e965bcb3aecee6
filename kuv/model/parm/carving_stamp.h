// Carving stamps and their libraries: a stamp is an outline of one or more contours; a library file holds stamps in
// display order and owns them.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/array.h"
#include "platform/base/cstring.h"
#include "platform/base/types.h"

namespace kuv {

struct tagCarvingStamp {
  CString strName;  // shown as the tooltip of the stamp's thumbnail
  double dMinX = 0;  // box of the outline, design units
  double dMinY = 0;
  double dMaxX = 0;
  double dMaxY = 0;
  DesignPointList listPoints;      // all contours one after the other
  CArray<INT, INT> arContourEnd;   // per contour: the index one past its last point (ascending)
  CArray<BYTE, BYTE> arClosed;     // per contour: 1 closed; a contour beyond the array counts as open
};

struct tagCarvingStampFile {
  CArray<tagCarvingStamp*, tagCarvingStamp*> arStamps;  // owned, in display order
  CString strPath;   // full path without the extension; empty for a library never saved
  CString strTitle;  // file name without folder and extension
};

// Deletes every stamp of the library, the library record itself, and sets *file to null.
void DeleteCarvingStampFile(tagCarvingStampFile** file);
// Releases the library's two strings and the storage of its stamp array (the stamps themselves must be gone).
void DestroyCarvingStampFile(tagCarvingStampFile& file);

}  // namespace kuv
