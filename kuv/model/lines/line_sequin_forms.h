// The sequin forms drawn over a line object's sequin stitches while function codes are shown: each sequin stitch
// shows the forms its form mask selects as vector outlines, filled in the simulated display; form stitches show
// their numbered picture unless a later stitch covers it.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "kuv/geometry/points/design_point.h"
#include "kuv/geometry/points/stitch_point.h"
#include "platform/base/types.h"
#include "platform/gfx/gdi_objects.h"
#include "platform/gfx/region.h"

namespace kuv {

struct tagDocEditState;
struct tagLineObjData;
struct tagSequinForm;

// One form made ready for a drawing pass: its box (design units, centred on its reference point), its paths in
// pixels relative to the box's top-left corner, its pens and its filled region at the current zoom.
struct tagSequinFormCacheRecord {
  tagsu_dBOX box;
  std::vector<std::vector<POINT>> paths;
  CPen normalPen;
  std::unique_ptr<CPen> highlightedPen;  // only while the selection tool or sequin editing is on
  CRgn region;
  bool hasRegion = false;
  COLORREF colour = 0;
  bool objectForm = false;  // the object's own form replaced the table's
};

// Form number -> record, for one drawing pass.
using SequinFormCache = std::map<INT, std::unique_ptr<tagSequinFormCacheRecord>>;

inline void FreeSequinFormCache(SequinFormCache& cache) { cache.clear(); }

// The grey of forms not yet sewn: RGB(128, 128, 128) on the background RGB(192, 192, 192), else RGB(192, 192, 192).
COLORREF SequinGreyPenColour(const tagDocEditState& ctx);

// The cache record of one form number (the object's own form when its sequin schemes give one); null without the
// design's default table or for a form of fewer than two points (a form without points is read from the
// sequin-form library by its name first).
tagSequinFormCacheRecord* BuildSequinFormCache(tagDocEditState& ctx, tagLineObjData& data, INT form,
                                               SequinFormCache& cache);

// One form at one stitch: filled (with `fill`) in the inverted, the form or the unsewn grey colour, then outlined;
// a filled form wholly outside the client area is not drawn at all.
void DrawSequinForm(CDC& dc, CPen& greyPen, tagLineObjData& data, tagSequinFormCacheRecord& record,
                    tagDocEditState& ctx, BYTE fill, const tagSTITCH_PT& stitch, BYTE offsetMode, bool sewn);

// The forms of the sequin stitches from `first` to `last` (list nodes); `number` is the design-wide number of the
// first. Nothing unless function codes are shown.
void DrawLineSequinForms(tagDocEditState& ctx, tagLineObjData& data, POSITION first, POSITION last, INT number,
                         BYTE fill);
// The forms of one sequin stitch, filled; sewn when the simulation position is at or beyond its number.
void DrawStitchSequinForms(tagDocEditState& ctx, tagLineObjData& data, const tagSTITCH_PT& stitch, INT number,
                           SequinFormCache& cache, CPen& greyPen);

// The numbered pictures of the form stitches from `first` to `last`; a picture crossed by a later stitch on one of
// its drawn pixels, more than one unit inside its edge, shows as covered. The result is kept in the stitch's
// alternation byte while the display is not dirty.
void DrawNumberedSequinOverlays(tagLineObjData& data, tagDocEditState& ctx, POSITION first, POSITION last);

}  // namespace kuv
