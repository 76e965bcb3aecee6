#include "plintor/base/loose_thread_colors.h"

#include <algorithm>

#include "platform/gfx/dc.h"
#include "plintor/base/colors.h"
#include "plintor/base/drawcontext.h"
#include "plintor/base/settings_profile.h"

namespace plintor {

tagLOOSE_THREAD_COLOR g_LooseThreadColor;

namespace {

constexpr const char16_t* kSection = u"LOOSE_THREAD_COLOR";
// The design's colours are drawn lighter for loose threads.
constexpr double kDesignLightness = -1.0;

CString UserColorKey(int i) {
  CString key;
  key.Format(u"g_LooseThreadColor.userlist[%3d]", i);
  return key;
}

void Recreate(CPen& pen, COLORREF color) {
  pen.DeleteObject();
  pen.CreatePen(PS_SOLID, 1, color);
}

void DeletePens(tagLOOSE_THREAD_COLOR& rec) {
  rec.uniquePen.DeleteObject();
  for (CPen& pen : rec.userPens) pen.DeleteObject();
  for (CPen& pen : rec.designPens) pen.DeleteObject();
}

}  // namespace

void ResetLooseThreadColor(tagLOOSE_THREAD_COLOR& rec) {
  rec.mode = LOOSE_THREAD_UNIQUE;
  rec.uniqueCol = 0x0000FF;
  MakeColorTable(rec.userlist, kLooseThreadColors);
  rec.bRefresh = 0;
  DeletePens(rec);
}

void CopyLooseThreadColor(tagLOOSE_THREAD_COLOR& dst, const tagLOOSE_THREAD_COLOR& src) {
  dst.mode = src.mode;
  dst.uniqueCol = src.uniqueCol;
  std::copy(std::begin(src.userlist), std::end(src.userlist), dst.userlist);
  dst.bRefresh = 0;
  DeletePens(dst);
}

void SaveLooseThreadColor(CSettingsProfile& app, const tagLOOSE_THREAD_COLOR& rec) {
  WriteIniInt(app, kSection, u"mode", rec.mode);
  WriteIniInt(app, kSection, u"uniqueCol", static_cast<int>(rec.uniqueCol));
  for (int i = 0; i < kLooseThreadColors; ++i)
    WriteIniInt(app, kSection, UserColorKey(i), static_cast<int>(rec.userlist[i]));
}

void LoadLooseThreadColor(CSettingsProfile& app, tagLOOSE_THREAD_COLOR& rec) {
  rec.mode = GetIniInt(app, kSection, u"mode", rec.mode);
  rec.uniqueCol = static_cast<COLORREF>(GetIniInt(app, kSection, u"uniqueCol", static_cast<int>(rec.uniqueCol)));
  for (int i = 0; i < kLooseThreadColors; ++i)
    rec.userlist[i] =
        static_cast<COLORREF>(GetIniInt(app, kSection, UserColorKey(i), static_cast<int>(rec.userlist[i])));
  RefreshLooseThreadPens(rec, nullptr, -1);
}

int RefreshLooseThreadPens(tagLOOSE_THREAD_COLOR& rec, const COLORREF* designColors, int index) {
  if (rec.mode == LOOSE_THREAD_HIDDEN) return 0;
  index = std::min(index, kLooseThreadColors - 1);
  if (index >= 0 && rec.bRefresh) {
    if (rec.mode == LOOSE_THREAD_USER) {
      Recreate(rec.userPens[index], rec.userlist[index]);
    } else if (rec.mode == LOOSE_THREAD_DESIGN) {
      if (!designColors) return 0;
      Recreate(rec.designPens[index], AdjustColorLightness(designColors[index], kDesignLightness));
    }
    return 1;
  }
  rec.bRefresh = 0;
  switch (rec.mode) {
    case LOOSE_THREAD_UNIQUE: Recreate(rec.uniquePen, rec.uniqueCol); return 1;
    case LOOSE_THREAD_USER:
      for (int i = 0; i < kLooseThreadColors; ++i) Recreate(rec.userPens[i], rec.userlist[i]);
      return 1;
    case LOOSE_THREAD_DESIGN:
      if (!designColors) return 0;
      for (int i = 0; i < kLooseThreadColors; ++i)
        Recreate(rec.designPens[i], AdjustColorLightness(designColors[i], kDesignLightness));
      return 1;
    default: return 0;
  }
}

CPen* SelectLooseThreadPen(tagDRAW_CONTEXT& context, int index) {
  tagLOOSE_THREAD_COLOR& rec = g_LooseThreadColor;
  if (rec.mode == LOOSE_THREAD_HIDDEN) return nullptr;
  index = std::clamp(index, 0, kLooseThreadColors - 1);
  if (rec.bRefresh) {
    const COLORREF* colors = context.m_pDrawPara ? context.m_pDrawPara->m_pColorTable : nullptr;
    if (!RefreshLooseThreadPens(rec, colors, -1)) {
      // Nothing to draw the mode with: one colour for all.
      rec.mode = LOOSE_THREAD_UNIQUE;
      RefreshLooseThreadPens(rec, colors, -1);
    }
  }
  if (!context.m_pDrawDC) return nullptr;
  CPen* pen = &rec.uniquePen;
  if (rec.mode == LOOSE_THREAD_USER) pen = &rec.userPens[index];
  if (rec.mode == LOOSE_THREAD_DESIGN) pen = &rec.designPens[index];
  return context.m_pDrawDC->SelectObject(pen);
}

}  // namespace plintor
