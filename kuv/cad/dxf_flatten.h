// Flattening a read DXF drawing for the import: the ENTITIES section's curves, texts, solid outlines and POINTs,
// a text for every dimension, and every block reference expanded in place, nested ones through their whole chain
// of inserts. Block content is placed relative to the origin; it keeps its own layers and colours.
#pragma once

#include "kuv/cad/dxf_file_info.h"
#include "kuv/cad/read_dxf_data.h"

namespace kuv {

// A block that inserts itself, directly or through others, is expanded once; nesting stops at this depth.
inline constexpr int kMaxBlockNesting = 64;

// Resets `data`, then fills it from the file (consumed: its lists are moved, not copied).
void FlattenDxfDrawing(CAutoCADFileInfo&& file, CReadDxfData& data);

}  // namespace kuv
