// The colours of loose threads, the thread runs between stitch objects: one colour for all, the user's colour or
// the design's (lightened) colour per colour index, or not drawn at all. Kept in section LOOSE_THREAD_COLOR.
#pragma once

#include "platform/base/types.h"
#include "platform/gfx/gdi_objects.h"

namespace plintor {

class CSettingsProfile;
struct tagDRAW_CONTEXT;

constexpr int kLooseThreadColors = 200;

enum LooseThreadMode : int {
  LOOSE_THREAD_UNIQUE = 0,  // uniqueCol for every loose thread
  LOOSE_THREAD_USER = 1,    // userlist by colour index
  LOOSE_THREAD_DESIGN = 2,  // the design's colour by colour index, made lighter
  LOOSE_THREAD_HIDDEN = 3,
};

struct tagLOOSE_THREAD_COLOR {
  int mode = LOOSE_THREAD_UNIQUE;
  COLORREF uniqueCol = 0;
  COLORREF userlist[kLooseThreadColors] = {};
  // Set when the pens no longer match the colours; selecting a pen then refreshes them all first.
  int bRefresh = 0;
  CPen uniquePen;
  CPen userPens[kLooseThreadColors];
  CPen designPens[kLooseThreadColors];
};

extern tagLOOSE_THREAD_COLOR g_LooseThreadColor;

// Mode 0 in red, the default palette as the user's colours, no pens.
void ResetLooseThreadColor(tagLOOSE_THREAD_COLOR& rec);
// Mode, colour and the user's colours; dst's pens are dropped.
void CopyLooseThreadColor(tagLOOSE_THREAD_COLOR& dst, const tagLOOSE_THREAD_COLOR& src);
void SaveLooseThreadColor(CSettingsProfile& app, const tagLOOSE_THREAD_COLOR& rec);
// Reads the keys over what is in memory, then makes the pens of the mode.
void LoadLooseThreadColor(CSettingsProfile& app, tagLOOSE_THREAD_COLOR& rec);
// With index >= 0 and the refresh flag set, re-creates that index's pen; otherwise clears the flag and re-creates
// every pen of the mode. 0 when there is nothing to draw with: mode 3, or mode 2 without the design's colours.
int RefreshLooseThreadPens(tagLOOSE_THREAD_COLOR& rec, const COLORREF* designColors, int index);
// Selects the pen of colour index `index` (kept within 0 .. 199) into the context's drawing DC and answers the
// previous pen; null, selecting nothing, when loose threads are hidden.
CPen* SelectLooseThreadPen(tagDRAW_CONTEXT& context, int index);

}  // namespace plintor
