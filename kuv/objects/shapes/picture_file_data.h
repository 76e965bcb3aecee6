// The bitmap file a picture object keeps in memory, the whole file as one block.
#pragma once

#include <vector>

#include "platform/base/types.h"

namespace kuv {

class CDrawObject;

// The picture keeps `block` as its file data in place of what it kept; other objects ignore it.
void ReplacePictureFileData(CDrawObject& picture, std::vector<BYTE>&& block);

// The picture no longer deletes its image file when it is destroyed: a pasted copy shares its source's file.
void DisownPictureFile(CDrawObject& picture);

}  // namespace kuv
