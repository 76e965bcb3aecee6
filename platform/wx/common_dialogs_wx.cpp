#include "platform/wx/common_dialogs_wx.h"

#include <algorithm>
#include <cmath>

#include <wx/colordlg.h>
#include <wx/dirdlg.h>
#include <wx/fontdlg.h>

#include "platform/base/fsx.h"
#include "platform/gfx/font_service.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

constexpr double kScreenDpi = 96.0;
constexpr double kPointsPerInch = 72.0;
constexpr int kDefaultEmPixels = 12;

// lfPitchAndFamily: the pitch in the low bits, the family in the high nibble.
constexpr BYTE kFixedPitch = 0x01;
constexpr BYTE kFamilyMask = 0xF0;
constexpr BYTE kFamilyRoman = 0x10, kFamilySwiss = 0x20, kFamilyModern = 0x30, kFamilyScript = 0x40,
               kFamilyDecorative = 0x50;

int EmPixels(const LOGFONTW& lf) {
  if (lf.lfHeight < 0) return std::min(-int(lf.lfHeight), kMaxFontPixels);
  if (lf.lfHeight == 0) return kDefaultEmPixels;
  // A cell height holds the internal leading above the em.
  const TextMetrics metrics = FontService::Instance().GetTextMetrics(lf);
  if (metrics.tmHeight <= 0) return std::min(int(lf.lfHeight), kMaxFontPixels);
  return std::max(1, metrics.tmHeight - metrics.tmInternalLeading);
}

wxFontFamily FamilyOf(BYTE pitchAndFamily) {
  switch (pitchAndFamily & kFamilyMask) {
    case kFamilyRoman: return wxFONTFAMILY_ROMAN;
    case kFamilySwiss: return wxFONTFAMILY_SWISS;
    case kFamilyModern: return wxFONTFAMILY_TELETYPE;
    case kFamilyScript: return wxFONTFAMILY_SCRIPT;
    case kFamilyDecorative: return wxFONTFAMILY_DECORATIVE;
    default: return (pitchAndFamily & kFixedPitch) ? wxFONTFAMILY_TELETYPE : wxFONTFAMILY_DEFAULT;
  }
}

CString FaceOf(const LOGFONTW& lf) {
  const char16_t* end = std::find(lf.lfFaceName, lf.lfFaceName + LF_FACESIZE, u'\0');
  return CString(lf.lfFaceName, int(end - lf.lfFaceName));
}

wxColour WxColour(COLORREF color) { return wxColour(GetRValue(color), GetGValue(color), GetBValue(color)); }
COLORREF ColorRef(const wxColour& colour) { return RGB(colour.Red(), colour.Green(), colour.Blue()); }

}  // namespace

wxFont WxFontFromLogFont(const LOGFONTW& lf) {
  wxFontInfo info(EmPixels(lf) * kPointsPerInch / kScreenDpi);
  const CString face = FaceOf(lf);
  if (!face.IsEmpty())
    info.FaceName(WxText(face));
  else
    info.Family(FamilyOf(lf.lfPitchAndFamily));
  const int weight = lf.lfWeight == FW_DONTCARE ? int(FW_NORMAL) : std::clamp(int(lf.lfWeight), 1, 1000);
  info.Weight(weight).Italic(lf.lfItalic != 0).Underlined(lf.lfUnderline != 0).Strikethrough(lf.lfStrikeOut != 0);
  return wxFont(info);
}

LOGFONTW LogFontFromWxFont(const wxFont& font, const LOGFONTW& base) {
  LOGFONTW lf = base;
  lf.lfHeight = -LONG(std::lround(font.GetFractionalPointSize() * kScreenDpi / kPointsPerInch));
  lf.lfWidth = 0;
  lf.lfWeight = LONG(font.GetNumericWeight());
  lf.lfItalic = font.GetStyle() != wxFONTSTYLE_NORMAL;
  lf.lfUnderline = font.GetUnderlined();
  lf.lfStrikeOut = font.GetStrikethrough();
  std::fill(std::begin(lf.lfFaceName), std::end(lf.lfFaceName), u'\0');
  const std::u16string face = CoreText(font.GetFaceName()).str();
  std::copy_n(face.begin(), std::min<std::size_t>(face.size(), LF_FACESIZE - 1), lf.lfFaceName);
  return lf;
}

bool WxCommonDialogs::ChooseColor(const ColorDialogRequest& request, ColorDialogResult& result) {
  wxColourData data;
  data.SetChooseFull((request.flags & CC_FULLOPEN) != 0);
  data.SetColour(WxColour(request.initial));
  for (int i = 0; i < kCustomColorCount; ++i) data.SetCustomColour(i, WxColour(request.customColors[std::size_t(i)]));
  wxColourDialog dialog(DialogParent(request.owner), &data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxColourData& chosen = dialog.GetColourData();
  if (!chosen.GetColour().IsOk()) return false;
  result.color = ColorRef(chosen.GetColour());
  for (int i = 0; i < kCustomColorCount; ++i) {
    const wxColour custom = chosen.GetCustomColour(i);
    if (custom.IsOk()) result.customColors[std::size_t(i)] = ColorRef(custom);
  }
  return true;
}

bool WxCommonDialogs::ChooseFont(const FontDialogRequest& request, FontDialogResult& result) {
  wxFontData data;
  if (request.flags & CF_INITTOLOGFONTSTRUCT) data.SetInitialFont(WxFontFromLogFont(request.font));
  data.SetColour(WxColour(request.color));
  data.EnableEffects((request.flags & CF_EFFECTS) != 0);
  if ((request.flags & CF_LIMITSIZE) && request.maxSize >= request.minSize)
    data.SetRange(request.minSize, request.maxSize);
  data.SetShowHelp(false);
  wxFontDialog dialog(DialogParent(request.owner), data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxFontData& chosen = dialog.GetFontData();
  const wxFont font = chosen.GetChosenFont();
  if (!font.IsOk()) return false;
  result.font = LogFontFromWxFont(font, request.font);
#ifdef __WXGTK__
  // The desktop's chooser offers no effects: what it could not show stays as it was.
  result.font.lfUnderline = request.font.lfUnderline;
  result.font.lfStrikeOut = request.font.lfStrikeOut;
  result.color = request.color;
#else
  result.color = chosen.GetColour().IsOk() ? ColorRef(chosen.GetColour()) : request.color;
#endif
  result.pointSizeTenths = int(std::lround(font.GetFractionalPointSize() * 10));
  return true;
}

bool WxCommonDialogs::ChooseFolder(const FolderDialogRequest& request, CString& folder) {
  const wxString title = request.title.IsEmpty() ? wxString(wxDirSelectorPromptStr) : WxText(request.title);
  const wxString start = request.initialFolder.IsEmpty() ? wxString() : WxText(ResolvePath(request.initialFolder));
  wxDirDialog dialog(DialogParent(request.owner), title, start, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return false;
  folder = CoreText(dialog.GetPath());
  return !folder.IsEmpty();
}

}  // namespace plat::wx
