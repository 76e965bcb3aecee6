// The print dialog, the print set-up dialog and the page set-up dialog in the class library's shape (m_pd,
// m_psd, GetFromPage, GetPaperSize ...). Each runs through the print service: on screen the desktop's print and
// page set-up dialogs; without a screen the system's dialog templates through the dialog runner, so that tests
// play the user (the headless runner cancels them, as it does every dialog).
#pragma once

#include <memory>

#include "platform/base/geometry.h"
#include "platform/gfx/dc.h"
#include "platform/ui/dialog.h"
#include "platform/ui/print_service.h"

// The printer settings a dialog hands back (in memory only; the fields the program reads).
struct DEVMODEW {
  char16_t dmDeviceName[32] = {};
  DWORD dmFields = 0;
  short dmOrientation = DMORIENT_PORTRAIT;
  short dmPaperSize = 0;    // DMPAPER_*, 0 for a size of its own
  short dmPaperLength = 0;  // tenths of a millimetre, portrait
  short dmPaperWidth = 0;
  short dmCopies = 1;
  short dmPrintQuality = 0;  // dots per inch
  short dmCollate = 0;
};
using DEVMODE = DEVMODEW;
using LPDEVMODE = DEVMODEW*;
enum : DWORD { DM_ORIENTATION = 0x1, DM_PAPERSIZE = 0x2, DM_PAPERLENGTH = 0x4, DM_PAPERWIDTH = 0x8, DM_COPIES = 0x100,
               DM_PRINTQUALITY = 0x400, DM_COLLATE = 0x8000 };

enum : DWORD {
  PD_ALLPAGES = 0x0, PD_SELECTION = 0x1, PD_PAGENUMS = 0x2, PD_NOSELECTION = 0x4, PD_NOPAGENUMS = 0x8,
  PD_COLLATE = 0x10, PD_PRINTTOFILE = 0x20, PD_PRINTSETUP = 0x40, PD_NOWARNING = 0x80, PD_RETURNDC = 0x100,
  PD_RETURNIC = 0x200, PD_RETURNDEFAULT = 0x400, PD_SHOWHELP = 0x800, PD_USEDEVMODECOPIES = 0x40000,
  PD_USEDEVMODECOPIESANDCOLLATE = 0x40000, PD_DISABLEPRINTTOFILE = 0x80000, PD_HIDEPRINTTOFILE = 0x100000,
  PD_NONETWORKBUTTON = 0x200000,
};

enum : DWORD {
  PSD_DEFAULTMINMARGINS = 0x0, PSD_INTHOUSANDTHSOFINCHES = 0x4, PSD_INHUNDREDTHSOFMILLIMETERS = 0x8,
  PSD_DISABLEMARGINS = 0x10, PSD_DISABLEPRINTER = 0x20, PSD_NOWARNING = 0x80, PSD_DISABLEORIENTATION = 0x100,
  PSD_RETURNDEFAULT = 0x400, PSD_DISABLEPAPER = 0x200, PSD_MARGINS = 0x2, PSD_MINMARGINS = 0x1,
};

struct PRINTDLGW {
  DWORD lStructSize = sizeof(PRINTDLGW);
  HWND hwndOwner = nullptr;
  DEVMODEW* hDevMode = nullptr;  // the dialog's own settings
  HDC hDC = nullptr;             // with PD_RETURNDC / PD_RETURNIC: the printer's DC, owned by the dialog
  DWORD Flags = 0;
  WORD nFromPage = 0xFFFF;
  WORD nToPage = 0xFFFF;
  WORD nMinPage = 0;
  WORD nMaxPage = 0;
  WORD nCopies = 1;
};
using PRINTDLG = PRINTDLGW;

struct PAGESETUPDLGW {
  DWORD lStructSize = sizeof(PAGESETUPDLGW);
  HWND hwndOwner = nullptr;
  DEVMODEW* hDevMode = nullptr;
  DWORD Flags = 0;
  POINT ptPaperSize{0, 0};  // as the page is turned, in the units the flags name
  RECT rtMinMargin{0, 0, 0, 0};
  RECT rtMargin{0, 0, 0, 0};
};
using PAGESETUPDLG = PAGESETUPDLGW;

// The system's dialog templates and their controls.
enum : UINT { PRINTDLGORD = 1538, PRNSETUPDLGORD = 1539, PAGESETUPDLGORD = 1546 };
enum : int {
  chx1 = 0x0410, chx2 = 0x0411, rad1 = 0x0420, rad2 = 0x0421, rad3 = 0x0422, cmb1 = 0x0470, cmb2 = 0x0471,
  cmb4 = 0x0473, edt1 = 0x0480, edt2 = 0x0481, edt3 = 0x0482, edt4 = 0x0483, edt5 = 0x0484, edt6 = 0x0485,
  edt7 = 0x0486,
};

namespace plat {

// The printer and its paper that dialogs start from and that confirmed dialogs leave (process-wide): the print
// service's default printer until a dialog was confirmed.
PageSetup& CurrentPrinter();

// A DC that answers GetDeviceCaps for a page of `setup` (resolution, printable size, physical paper) and draws
// nothing: what the printer DC of a dialog is.
std::unique_ptr<CDC> MakePrinterInfoDC(const PageSetup& setup);

// The system's print (or print set-up) and page set-up dialogs as logical dialogs from their templates, run
// through the dialog runner: the headless print service's dialogs.
bool RunPrintDialogTemplate(HWND owner, PrintChoice& choice);
bool RunPageSetupDialogTemplate(HWND owner, PageSetup& setup);

}  // namespace plat

class CPrintDialog : public CDialog {
  PLAT_DECLARE_DYNAMIC(CPrintDialog)
 public:
  // `printSetupOnly`: the print set-up dialog (printer and paper) instead of the print dialog.
  explicit CPrintDialog(BOOL printSetupOnly,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                      PD_NOSELECTION,
                        CWnd* parent = nullptr);
  ~CPrintDialog() override;

  // IDOK with the choice in m_pd (and the printer DC with PD_RETURNDC), IDCANCEL.
  INT_PTR DoModal() override;
  // The current printer without a dialog; FALSE when there is none.
  BOOL GetDefaults();

  int GetCopies() const;
  BOOL PrintCollate() const { return (m_pd.Flags & PD_COLLATE) != 0; }
  BOOL PrintSelection() const { return (m_pd.Flags & PD_SELECTION) != 0; }
  BOOL PrintAll() const { return !PrintRange() && !PrintSelection(); }
  BOOL PrintRange() const { return (m_pd.Flags & PD_PAGENUMS) != 0; }
  int GetFromPage() const { return PrintRange() ? m_pd.nFromPage : -1; }
  int GetToPage() const { return PrintRange() ? m_pd.nToPage : -1; }
  CString GetDeviceName() const { return m_setup.printerName; }
  CString GetDriverName() const { return u"plat"; }
  CString GetPortName() const { return {}; }
  LPDEVMODE GetDevMode() const { return m_pd.hDevMode; }
  // The printer's DC made by DoModal or GetDefaults (owned by the dialog), or a new one for the current choice.
  HDC GetPrinterDC() const { return m_pd.hDC; }
  HDC CreatePrinterDC();

  // The printer and paper as the dialog settled them.
  const plat::PageSetup& GetSetup() const { return m_setup; }

  PRINTDLGW m_pd;

 private:
  void Settled();  // m_pd and the DEVMODE from m_setup and the choice

  BOOL m_setupOnly;
  plat::PageSetup m_setup;
  DEVMODEW m_devMode;
  std::unique_ptr<CDC> m_printerDC;
};

class CPageSetupDialog : public CDialog {
  PLAT_DECLARE_DYNAMIC(CPageSetupDialog)
 public:
  explicit CPageSetupDialog(DWORD flags = PSD_MARGINS | PSD_INHUNDREDTHSOFMILLIMETERS, CWnd* parent = nullptr);

  // IDOK with the paper, orientation and margins in m_psd, IDCANCEL.
  INT_PTR DoModal() override;
  // The paper as turned by the orientation, in the units of m_psd.
  CSize GetPaperSize() const { return CSize(m_psd.ptPaperSize.x, m_psd.ptPaperSize.y); }
  void GetMargins(LPRECT margins, LPRECT minMargins) const;
  CString GetDeviceName() const { return m_setup.printerName; }
  LPDEVMODE GetDevMode() const { return m_psd.hDevMode; }
  const plat::PageSetup& GetSetup() const { return m_setup; }

  PAGESETUPDLGW m_psd;

 private:
  plat::PageSetup m_setup;
  DEVMODEW m_devMode;
};
