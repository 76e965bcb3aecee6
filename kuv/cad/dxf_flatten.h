// Flattening a read DXF drawing for the import: the ENTITIES section's curves, texts, solid outlines and POINTs,
// a text for every dimension, and every block reference expanded in place (each cell of a grid insert), nested
// ones through their whole chain of inserts. Block content is placed relative to its block's base point; it keeps
// its own layers and colours. A drawing in inches, feet, centimetres or metres ($INSUNITS) is scaled to
// millimetres.
#pragma once

#include "kuv/cad/dxf_file_info.h"
#include "kuv/cad/read_dxf_data.h"

namespace kuv {

// A block that inserts itself, directly or through others, is expanded once; nesting stops at this depth.
inline constexpr int kMaxBlockNesting = 64;

// Resets `data`, then fills it from the file (consumed: its lists are moved, not copied). A drawing that would
// flatten to more than kMaxDrawingPoints points, or beyond kMaxDxfValue, throws DxfReadError before anything is
// expanded.
void FlattenDxfDrawing(CAutoCADFileInfo&& file, CReadDxfData& data);

// Millimetres per drawing unit of a $INSUNITS value: 25.4 for inches, 304.8 for feet, 10 for centimetres, 1000 for
// metres, 1 for anything else (millimetres, no unit given, or units the import does not scale).
double MillimetresPerUnit(int insUnits);

}  // namespace kuv
