// The link lines between objects sewn one after the other: which link carries each connection, where its ends lie
// and when it is recomputed. The connection from P to the next object O is carried by P's exit link when P has one
// and O is not sewn inside P, otherwise by O's entry link; the link that does not carry it is emptied. A branch
// sewn inside P at stitch k starts and ends at P's stitch k.
#pragma once

#include "kuv/geometry/points/design_point.h"
#include "platform/base/types.h"

namespace kuv {

class CDesignContent;
class CDrawObject;
class CDrawObjectNew;
struct tagDocEditState;

// The bodies the line classes' link operations run (RefreshLinks, UpdateEntryLink, UpdateExitLink).
// Places the ends of the object's entry and exit links from its sewing neighbours; nothing while they are being
// placed. `force` keeps the exit link from returning to where the entry link started.
void UpdateLinkEndpointsOf(CDrawObject& object, tagDocEditState& state, BYTE force);
// Recomputes the connection sewn before the object.
void RecalcLeadInConnectionOf(CDrawObject& object, tagDocEditState& state);
// Recomputes the object's exit connection.
void RecalcLeadOutConnectionOf(CDrawObject& object, tagDocEditState& state);

// Marks the links the object's connections use for recomputation. The flag has no effect.
void LinkMarkObject(BYTE flag, CDesignContent& canvas, CDrawObject& object);

// The stitched neighbour nodes RecalcNodeLinks connects a node to; null for none.
CDrawObjectNew* FindPreviousLinkNeighbour(CDrawObjectNew* node);
CDrawObjectNew* FindNextLinkNeighbour(CDrawObjectNew* node);
// The object of the nearest stitched node before (after) the object's node; null for none.
CDrawObject* GetPreviousStitchedObject(CDrawObject& object, CDesignContent& canvas);
CDrawObject* GetNextStitchedObject(CDrawObject& object, CDesignContent& canvas);
// True when the object (for a link, its owner) is joined to its sewing neighbour at a stitch of that neighbour.
bool IsJoinedAtStitch(CDrawObject& object, CDesignContent& canvas, tagDocEditState& state);

// Forgets the cached sewing-neighbour searches (after the design changed).
void ForgetNeighbourSearches(tagDocEditState& state);

}  // namespace kuv
