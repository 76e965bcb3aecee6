// Services of the object store and the design content that the drawing tools call around an input: the object
// under the cursor, the two-point operation, the finish check of stitch editing, the special parameter block of a
// new line object and the zoom change the content's cached renderings follow.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
struct tagDocEditState;

// The front-most object of the design hit at the cursor, or null.
CDrawObject* FindTopmostObjectAt(tagDocEditState& state);
// The operation of the two-point pick tool on the two reference points.
void ApplyTwoPointOperation(tagDocEditState& state, const tagsu_dPOINT& first, const tagsu_dPOINT& second);
// The finish check of stitch editing on Enter; true when the edit changed something.
bool CheckStitchEditFinished(tagDocEditState& state);
// Gives a new line object of the special stitch types 34 to 36 its own copy of the editing state's stored
// parameter block (and of the stored record for centre lines).
void CopySpecialParamBlock(tagDocEditState& state, CDrawObject& object);
// The object gives up its own special parameter block (and stored record); a converted clone computes from its
// plain parameters again.
void DropSpecialParamBlock(CDrawObject& object);
// The content drops its cached renderings when the zoom moved across the ranges they were made for.
void CheckZoomChange(CDesignContent& content, double oldZoom, double newZoom);

}  // namespace kuv
