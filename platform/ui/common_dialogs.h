// The colour, font and folder dialogs through one replaceable service: the window layer shows real dialogs;
// tests script the answers; without either, every dialog is cancelled. CColorDialog and CFontDialog keep the
// class library's shape (m_cc, m_cf, GetColor, GetCurrentFont ...).
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/gfx/logfont.h"
#include "platform/ui/wnd.h"

enum : DWORD {
  CC_RGBINIT = 0x0001, CC_FULLOPEN = 0x0002, CC_PREVENTFULLOPEN = 0x0004, CC_SHOWHELP = 0x0008,
  CC_ENABLEHOOK = 0x0010, CC_SOLIDCOLOR = 0x0080, CC_ANYCOLOR = 0x0100,
};

enum : DWORD {
  CF_SCREENFONTS = 0x00000001, CF_PRINTERFONTS = 0x00000002, CF_BOTH = 0x00000003, CF_SHOWHELP = 0x00000004,
  CF_ENABLEHOOK = 0x00000008, CF_INITTOLOGFONTSTRUCT = 0x00000040, CF_USESTYLE = 0x00000080,
  CF_EFFECTS = 0x00000100, CF_APPLY = 0x00000200, CF_SCRIPTSONLY = 0x00000400, CF_NOVECTORFONTS = 0x00000800,
  CF_NOSIMULATIONS = 0x00001000, CF_LIMITSIZE = 0x00002000, CF_FIXEDPITCHONLY = 0x00004000,
  CF_FORCEFONTEXIST = 0x00010000, CF_SCALABLEONLY = 0x00020000, CF_TTONLY = 0x00040000,
  CF_NOFACESEL = 0x00080000, CF_NOSTYLESEL = 0x00100000, CF_NOSIZESEL = 0x00200000,
  CF_NOVERTFONTS = 0x01000000,
};

constexpr int kCustomColorCount = 16;

struct CHOOSECOLOR {
  DWORD lStructSize = sizeof(CHOOSECOLOR);
  HWND hwndOwner = nullptr;
  COLORREF rgbResult = 0;
  COLORREF* lpCustColors = nullptr;  // 16 colours
  DWORD Flags = 0;
  LPARAM lCustData = 0;
};

class CDC;

struct CHOOSEFONT {
  DWORD lStructSize = sizeof(CHOOSEFONT);
  HWND hwndOwner = nullptr;
  CDC* hDC = nullptr;
  LOGFONTW* lpLogFont = nullptr;
  INT iPointSize = 0;  // tenths of a point
  DWORD Flags = 0;
  COLORREF rgbColors = 0;
  LPARAM lCustData = 0;
  INT nSizeMin = 0;
  INT nSizeMax = 0;
};

namespace plat {

struct ColorDialogRequest {
  COLORREF initial = 0;
  std::array<COLORREF, kCustomColorCount> customColors{};
  DWORD flags = 0;
  HWND owner = nullptr;
};
struct ColorDialogResult {
  COLORREF color = 0;
  std::array<COLORREF, kCustomColorCount> customColors{};  // starts as the request's; the user may change them
};

struct FontDialogRequest {
  LOGFONTW font;  // the initial font (when CF_INITTOLOGFONTSTRUCT)
  COLORREF color = 0;
  DWORD flags = 0;
  int minSize = 0;  // points, with CF_LIMITSIZE
  int maxSize = 0;
  HWND owner = nullptr;
};
struct FontDialogResult {
  LOGFONTW font;
  COLORREF color = 0;
  int pointSizeTenths = 0;  // 0: taken from the font's height at 96 dpi
};

struct FolderDialogRequest {
  CString title;
  CString initialFolder;
  HWND owner = nullptr;
};

class CommonDialogService {
 public:
  virtual ~CommonDialogService() = default;
  // Each answers false when the user cancels.
  virtual bool ChooseColor(const ColorDialogRequest& request, ColorDialogResult& result) = 0;
  virtual bool ChooseFont(const FontDialogRequest& request, FontDialogResult& result) = 0;
  virtual bool ChooseFolder(const FolderDialogRequest& request, CString& folder) = 0;
};
// Installs the service (not owned); null restores the headless one, which cancels.
void SetCommonDialogService(CommonDialogService* service);
CommonDialogService& GetCommonDialogService();

// Lets the user choose a folder; false when cancelled.
bool ChooseFolder(CWnd* owner, const CString& title, const CString& initialFolder, CString& folder);

// Records the requests and answers from per-dialog scripts (then cancels): for tests.
class ScriptedCommonDialogs : public CommonDialogService {
 public:
  ScriptedCommonDialogs() { SetCommonDialogService(this); }
  ~ScriptedCommonDialogs() override { SetCommonDialogService(nullptr); }
  ScriptedCommonDialogs(const ScriptedCommonDialogs&) = delete;
  ScriptedCommonDialogs& operator=(const ScriptedCommonDialogs&) = delete;

  // std::nullopt scripts a cancel.
  void AnswerColor(std::optional<COLORREF> color) { m_colors.push_back(color); }
  void AnswerFont(std::optional<FontDialogResult> font) { m_fonts.push_back(std::move(font)); }
  void AnswerFolder(std::optional<CString> folder) { m_folders.push_back(std::move(folder)); }

  bool ChooseColor(const ColorDialogRequest& request, ColorDialogResult& result) override;
  bool ChooseFont(const FontDialogRequest& request, FontDialogResult& result) override;
  bool ChooseFolder(const FolderDialogRequest& request, CString& folder) override;

  std::vector<ColorDialogRequest> colorRequests;
  std::vector<FontDialogRequest> fontRequests;
  std::vector<FolderDialogRequest> folderRequests;

 private:
  std::deque<std::optional<COLORREF>> m_colors;
  std::deque<std::optional<FontDialogResult>> m_fonts;
  std::deque<std::optional<CString>> m_folders;
};

}  // namespace plat

class CColorDialog : public CWnd {
  PLAT_DECLARE_DYNAMIC(CColorDialog)
 public:
  explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);

  // IDOK with the colour in m_cc.rgbResult (and the custom colours updated), or IDCANCEL.
  virtual INT_PTR DoModal();
  COLORREF GetColor() const { return m_cc.rgbResult; }
  void SetCurrentColor(COLORREF color) { m_cc.rgbResult = color; }
  // The custom colours every colour dialog of the process starts with (16, white at first).
  static COLORREF* GetSavedCustomColors();

  CHOOSECOLOR m_cc;

 protected:
  CWnd* m_pParentWnd;
};

class CFontDialog : public CWnd {
  PLAT_DECLARE_DYNAMIC(CFontDialog)
 public:
  explicit CFontDialog(const LOGFONTW* initial = nullptr, DWORD flags = CF_EFFECTS | CF_SCREENFONTS,
                       CDC* printerDC = nullptr, CWnd* parent = nullptr);

  // IDOK with the font in m_lf (m_cf.lpLogFont), its size and colour in m_cf, or IDCANCEL.
  virtual INT_PTR DoModal();
  void GetCurrentFont(LOGFONTW* font) const;
  CString GetFaceName() const;
  int GetSize() const { return m_cf.iPointSize; }  // tenths of a point
  COLORREF GetColor() const { return m_cf.rgbColors; }
  int GetWeight() const { return int(m_cf.lpLogFont->lfWeight); }
  BOOL IsBold() const { return m_cf.lpLogFont->lfWeight >= FW_SEMIBOLD; }
  BOOL IsItalic() const { return m_cf.lpLogFont->lfItalic != 0; }
  BOOL IsUnderline() const { return m_cf.lpLogFont->lfUnderline != 0; }
  BOOL IsStrikeOut() const { return m_cf.lpLogFont->lfStrikeOut != 0; }

  CHOOSEFONT m_cf;
  LOGFONTW m_lf;

 protected:
  CWnd* m_pParentWnd;
};
