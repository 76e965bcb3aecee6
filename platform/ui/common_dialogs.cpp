#include "platform/ui/common_dialogs.h"

#include <algorithm>
#include <cstdlib>

PLAT_IMPLEMENT_DYNAMIC(CColorDialog, CWnd)
PLAT_IMPLEMENT_DYNAMIC(CFontDialog, CWnd)

namespace plat {
namespace {

CommonDialogService*& Installed() {
  static CommonDialogService* service = nullptr;
  return service;
}

class HeadlessCommonDialogs : public CommonDialogService {
 public:
  bool ChooseColor(const ColorDialogRequest&, ColorDialogResult&) override { return false; }
  bool ChooseFont(const FontDialogRequest&, FontDialogResult&) override { return false; }
  bool ChooseFolder(const FolderDialogRequest&, CString&) override { return false; }
};

template <class T>
std::optional<T> Next(std::deque<std::optional<T>>& script) {
  if (script.empty()) return std::nullopt;
  std::optional<T> answer = std::move(script.front());
  script.pop_front();
  return answer;
}

HWND OwnerOf(HWND given, const CWnd* parent) { return given ? given : (parent ? parent->GetSafeHwnd() : nullptr); }

// A font height in logical units (screen, 96 dpi) as tenths of a point.
int PointTenthsOf(const LOGFONTW& font) { return (std::abs(int(font.lfHeight)) * 720 + 48) / 96; }

}  // namespace

void SetCommonDialogService(CommonDialogService* service) { Installed() = service; }

CommonDialogService& GetCommonDialogService() {
  static HeadlessCommonDialogs headless;
  return Installed() ? *Installed() : headless;
}

bool ChooseFolder(CWnd* owner, const CString& title, const CString& initialFolder, CString& folder) {
  FolderDialogRequest request;
  request.title = title;
  request.initialFolder = initialFolder;
  request.owner = owner ? owner->GetSafeHwnd() : nullptr;
  CString chosen;
  if (!GetCommonDialogService().ChooseFolder(request, chosen) || chosen.IsEmpty()) return false;
  folder = chosen;
  return true;
}

bool ScriptedCommonDialogs::ChooseColor(const ColorDialogRequest& request, ColorDialogResult& result) {
  colorRequests.push_back(request);
  const std::optional<COLORREF> answer = Next(m_colors);
  if (!answer) return false;
  result.color = *answer;
  return true;
}

bool ScriptedCommonDialogs::ChooseFont(const FontDialogRequest& request, FontDialogResult& result) {
  fontRequests.push_back(request);
  std::optional<FontDialogResult> answer = Next(m_fonts);
  if (!answer) return false;
  result = *answer;
  return true;
}

bool ScriptedCommonDialogs::ChooseFolder(const FolderDialogRequest& request, CString& folder) {
  folderRequests.push_back(request);
  std::optional<CString> answer = Next(m_folders);
  if (!answer) return false;
  folder = *answer;
  return true;
}

}  // namespace plat

// ---- CColorDialog ----

COLORREF* CColorDialog::GetSavedCustomColors() {
  static COLORREF colors[kCustomColorCount] = {
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255),
      RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255), RGB(255, 255, 255)};
  return colors;
}

CColorDialog::CColorDialog(COLORREF initial, DWORD flags, CWnd* parent) : m_pParentWnd(parent) {
  m_cc.rgbResult = initial;
  m_cc.Flags = flags | CC_RGBINIT;
  m_cc.lpCustColors = GetSavedCustomColors();
  m_cc.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
}

INT_PTR CColorDialog::DoModal() {
  plat::ColorDialogRequest request;
  request.initial = m_cc.rgbResult;
  request.flags = m_cc.Flags;
  request.owner = plat::OwnerOf(m_cc.hwndOwner, m_pParentWnd);
  if (m_cc.lpCustColors) std::copy_n(m_cc.lpCustColors, kCustomColorCount, request.customColors.begin());
  plat::ColorDialogResult result;
  result.color = request.initial;
  result.customColors = request.customColors;
  if (!plat::GetCommonDialogService().ChooseColor(request, result)) return IDCANCEL;
  m_cc.rgbResult = result.color & 0x00FFFFFF;
  if (m_cc.lpCustColors) std::copy(result.customColors.begin(), result.customColors.end(), m_cc.lpCustColors);
  return IDOK;
}

// ---- CFontDialog ----

CFontDialog::CFontDialog(const LOGFONTW* initial, DWORD flags, CDC* printerDC, CWnd* parent) : m_pParentWnd(parent) {
  if (initial) {
    m_lf = *initial;
    flags |= CF_INITTOLOGFONTSTRUCT;
  }
  m_cf.lpLogFont = &m_lf;
  m_cf.Flags = flags;
  m_cf.hDC = printerDC;
  m_cf.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
  m_cf.iPointSize = initial ? plat::PointTenthsOf(m_lf) : 0;
}

INT_PTR CFontDialog::DoModal() {
  plat::FontDialogRequest request;
  if (m_cf.lpLogFont) request.font = *m_cf.lpLogFont;
  request.color = m_cf.rgbColors;
  request.flags = m_cf.Flags;
  request.minSize = m_cf.nSizeMin;
  request.maxSize = m_cf.nSizeMax;
  request.owner = plat::OwnerOf(m_cf.hwndOwner, m_pParentWnd);
  plat::FontDialogResult result;
  result.font = request.font;
  result.color = request.color;
  if (!plat::GetCommonDialogService().ChooseFont(request, result)) return IDCANCEL;
  if (!m_cf.lpLogFont) m_cf.lpLogFont = &m_lf;
  *m_cf.lpLogFont = result.font;
  m_cf.rgbColors = result.color & 0x00FFFFFF;
  m_cf.iPointSize = result.pointSizeTenths > 0 ? result.pointSizeTenths : plat::PointTenthsOf(result.font);
  return IDOK;
}

void CFontDialog::GetCurrentFont(LOGFONTW* font) const {
  if (font && m_cf.lpLogFont) *font = *m_cf.lpLogFont;
}

CString CFontDialog::GetFaceName() const {
  const LOGFONTW& lf = *m_cf.lpLogFont;
  return CString(lf.lfFaceName, int(std::find(lf.lfFaceName, lf.lfFaceName + LF_FACESIZE, u'\0') - lf.lfFaceName));
}
