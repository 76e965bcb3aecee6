// Sequin stitches are shown with the content's symbol pictures (one per symbol shape). These routines decide to the
// pixel whether the cursor lies on the symbol of such a stitch, and find the area a sequin stitch covers together
// with its neighbours, so that the sequin editing can pick one and repaint exactly what it occupies.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "kuv/model/drawing/scratch_image.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
struct tagDocEditState;

// The number of symbol pictures a symbol word can select.
inline constexpr INT kSequinSymbolCount = 15;

// Whether the cursor (state.m_ptCursor) lies on a pixel of the stitch's symbol that differs from the background.
// A single bit 1..128 or one of 4097, 4098, 4100, 4104 tests only the one picture it selects; any other word tests
// the pictures of its set bits 0..14 in ascending order. `surfaces` holds kSequinSymbolCount pictures.
BYTE HitSequinSymbol(const tagScratchImage* surfaces, const tagDocEditState& state, const tagSTITCH_PT& stitch);
// As HitSequinSymbol for a sequin stitch (kind code 11), except that only 4097, 4098, 4100 and 4104 pick one
// picture directly; any other stitch is never hit.
BYTE HitSequinStitch(const tagDocEditState& state, const tagScratchImage* surfaces, const tagSTITCH_PT& stitch);
// The stitch point, united for a sequin stitch with the rectangle of every symbol picture its word selects (the
// first set of the content's sequin pictures).
void GetSequinBox(tagsu_dBOX& out, const CDesignContent& canvas, const tagSTITCH_PT& stitch);
// The box spanned by the stitches sewn just before and after the given stitch of `object` (a missing one counts as
// (0, 0)), united with the stitch's sequin box; stored in `out` and returned.
tagsu_dBOX GetStitchRepaintBox(CDesignContent& canvas, tagsu_dBOX& out, POSITION stitchNode, CDrawObject& object);

}  // namespace kuv
