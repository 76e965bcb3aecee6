// The readers behind plat::Image for the formats read through libraries of their own (GIF, TIFF). Each throws
// CFileException(invalidFile) for a corrupt file and for one larger than the pixel limit of DIBs.
#pragma once

#include <span>

#include "platform/base/types.h"
#include "platform/gfx/image.h"

namespace plat {

// The first frame on the GIF's logical screen; its transparent colour (and whatever the frame leaves uncovered)
// has alpha 0. Resolution 96 (GIF states none).
Image LoadGif(std::span<const BYTE> bytes);
// The first directory of a TIFF, in strips or tiles, in any sample layout libtiff converts to RGBA; alpha when
// the file has an alpha sample. The resolution from the file's tags, 96 when absent.
Image LoadTiff(std::span<const BYTE> bytes);

}  // namespace plat
