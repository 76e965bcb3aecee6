// The thumbnail a font library file (".vnt") carries, drawn in the preview of the file dialog.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/types.h"

class CDC;

namespace kuv {

// What the preview knows of a font library file: its path (up to 500 characters) and the seven values of its head.
struct tagFontLibraryPreview {
  CString m_strPath;
  INT m_nHeadValues[7] = {};
};

// Reads the head of the file into `library` and stretches its picture into a 210 x 165 box at (x, y). 1 when a
// picture was drawn; 0 for a file without one, one that cannot be read, or a picture whose header or pixels do
// not fit the stored length (nothing is drawn then).
int DrawFontLibraryThumbnail(tagFontLibraryPreview& library, CDC& dc, int x, int y);

}  // namespace kuv
