#include "platform/ui/print_dialogs.h"

#include <algorithm>
#include <cmath>

#include "platform/base/mathx.h"
#include "platform/io/resources.h"
#include "platform/ui/controls.h"
#include "platform/ui/ddx.h"
#include "platform/ui/win_app.h"

PLAT_IMPLEMENT_DYNAMIC(CPrintDialog, CDialog)
PLAT_IMPLEMENT_DYNAMIC(CPageSetupDialog, CDialog)

namespace plat {
namespace {

constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kTab = WS_TABSTOP;
constexpr DWORD kFirstRadio = DWORD(BS_AUTORADIOBUTTON) | WS_GROUP | WS_TABSTOP;
constexpr DWORD kCombo = DWORD(CBS_DROPDOWNLIST) | WS_VSCROLL | WS_TABSTOP;

// The system's own templates, in its control ids.
const DialogTemplate kTemplates[] = {
    {PRINTDLGORD, u"Print", {0, 0, 260, 150}, u"MS Shell Dlg", 8, kDialogStyle | DS_CENTER, 0,
     {{u"STATIC", -1, u"&Name:", {7, 9, 30, 8}},
      {u"COMBOBOX", cmb4, nullptr, {40, 7, 210, 80}, kCombo},
      {u"BUTTON", -1, u"Print range", {7, 28, 130, 70}, BS_GROUPBOX},
      {u"BUTTON", rad1, u"&All", {14, 40, 60, 10}, kFirstRadio},
      {u"BUTTON", rad2, u"S&election", {14, 54, 60, 10}, BS_AUTORADIOBUTTON},
      {u"BUTTON", rad3, u"&Pages", {14, 68, 40, 10}, BS_AUTORADIOBUTTON},
      {u"STATIC", -1, u"&from:", {20, 82, 20, 8}},
      {u"EDIT", edt1, nullptr, {42, 80, 30, 12}, kTab | WS_GROUP},
      {u"STATIC", -1, u"&to:", {76, 82, 14, 8}},
      {u"EDIT", edt2, nullptr, {92, 80, 30, 12}, kTab},
      {u"BUTTON", -1, u"Copies", {145, 28, 108, 70}, BS_GROUPBOX},
      {u"STATIC", -1, u"Number of &copies:", {152, 42, 64, 8}},
      {u"EDIT", edt3, nullptr, {218, 40, 28, 12}, kTab | WS_GROUP},
      {u"BUTTON", chx2, u"C&ollate", {152, 60, 60, 10}, DWORD(BS_AUTOCHECKBOX) | kTab},
      {u"BUTTON", IDOK, u"OK", {146, 126, 50, 14}, DWORD(BS_DEFPUSHBUTTON) | kTab | WS_GROUP},
      {u"BUTTON", IDCANCEL, u"Cancel", {203, 126, 50, 14}, DWORD(BS_PUSHBUTTON) | kTab}}},
    {PRNSETUPDLGORD, u"Print Setup", {0, 0, 260, 120}, u"MS Shell Dlg", 8, kDialogStyle | DS_CENTER, 0,
     {{u"STATIC", -1, u"&Name:", {7, 9, 30, 8}},
      {u"COMBOBOX", cmb1, nullptr, {40, 7, 210, 80}, kCombo},
      {u"STATIC", -1, u"Si&ze:", {7, 30, 30, 8}},
      {u"COMBOBOX", cmb2, nullptr, {40, 28, 120, 80}, kCombo},
      {u"BUTTON", -1, u"Orientation", {168, 24, 85, 50}, BS_GROUPBOX},
      {u"BUTTON", rad1, u"P&ortrait", {176, 38, 60, 10}, kFirstRadio},
      {u"BUTTON", rad2, u"L&andscape", {176, 54, 60, 10}, BS_AUTORADIOBUTTON},
      {u"BUTTON", IDOK, u"OK", {146, 96, 50, 14}, DWORD(BS_DEFPUSHBUTTON) | kTab | WS_GROUP},
      {u"BUTTON", IDCANCEL, u"Cancel", {203, 96, 50, 14}, DWORD(BS_PUSHBUTTON) | kTab}}},
    {PAGESETUPDLGORD, u"Page Setup", {0, 0, 260, 140}, u"MS Shell Dlg", 8, kDialogStyle | DS_CENTER, 0,
     {{u"STATIC", -1, u"Si&ze:", {7, 9, 30, 8}},
      {u"COMBOBOX", cmb2, nullptr, {40, 7, 120, 80}, kCombo},
      {u"BUTTON", -1, u"Orientation", {168, 4, 85, 50}, BS_GROUPBOX},
      {u"BUTTON", rad1, u"P&ortrait", {176, 18, 60, 10}, kFirstRadio},
      {u"BUTTON", rad2, u"L&andscape", {176, 34, 60, 10}, BS_AUTORADIOBUTTON},
      {u"BUTTON", -1, u"Margins (millimetres)", {7, 58, 246, 52}, BS_GROUPBOX},
      {u"STATIC", -1, u"&Left:", {14, 72, 30, 8}},
      {u"EDIT", edt4, nullptr, {48, 70, 40, 12}, kTab | WS_GROUP},
      {u"STATIC", -1, u"&Right:", {130, 72, 30, 8}},
      {u"EDIT", edt6, nullptr, {164, 70, 40, 12}, kTab},
      {u"STATIC", -1, u"&Top:", {14, 90, 30, 8}},
      {u"EDIT", edt5, nullptr, {48, 88, 40, 12}, kTab},
      {u"STATIC", -1, u"&Bottom:", {130, 90, 30, 8}},
      {u"EDIT", edt7, nullptr, {164, 88, 40, 12}, kTab},
      {u"BUTTON", IDOK, u"OK", {146, 118, 50, 14}, DWORD(BS_DEFPUSHBUTTON) | kTab | WS_GROUP},
      {u"BUTTON", IDCANCEL, u"Cancel", {203, 118, 50, 14}, DWORD(BS_PUSHBUTTON) | kTab}}},
};

void RegisterTemplates() {
  static const bool done = [] {
    // An application's own template of the same id stays.
    for (const DialogTemplate& t : kTemplates)
      if (!Resources::Global().FindDialog(t.id)) Resources::Global().Register({.dialogs = std::span(&t, 1)});
    return true;
  }();
  (void)done;
}

int PaperIndexOf(const PageSetup& setup) {
  const auto papers = PaperSizes();
  const PaperSize* paper = FindPaper(setup.paperWidth, setup.paperHeight);
  return paper ? int(paper - papers.data()) : -1;
}

void TakePaper(PageSetup& setup, int index) {
  const auto papers = PaperSizes();
  if (index < 0 || std::size_t(index) >= papers.size()) return;
  setup.paperWidth = papers[std::size_t(index)].width;
  setup.paperHeight = papers[std::size_t(index)].height;
}

// The pieces the template dialogs share: the printer's name and the paper list.
class TemplateDialog : public CDialog {
 public:
  TemplateDialog(UINT id, HWND owner) : CDialog(id, CWnd::FromHandle(owner)) {}

 protected:
  void FillPrinters(int id, const CString& name) {
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(id))) {
      combo->AddString(name.GetString());
      combo->SetCurSel(0);
    }
  }
  void FillPapers() {
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(cmb2)))
      for (const PaperSize& p : PaperSizes()) combo->AddString(p.name);
  }
};

class PrintTemplateDialog : public TemplateDialog {
 public:
  PrintTemplateDialog(HWND owner, PrintChoice& choice)
      : TemplateDialog(choice.setupOnly ? PRNSETUPDLGORD : PRINTDLGORD, owner), m_choice(choice) {
    m_range = int(choice.range);
    m_from = choice.fromPage;
    m_to = choice.toPage;
    m_copies = UINT(std::max(choice.setup.copies, 1));
    m_collate = choice.collate ? 1 : 0;
    m_orientation = choice.setup.orientation == DMORIENT_LANDSCAPE ? 1 : 0;
    m_paper = PaperIndexOf(choice.setup);
  }

  BOOL OnInitDialog() override {
    if (m_choice.setupOnly) {
      FillPrinters(cmb1, m_choice.setup.printerName);
      FillPapers();
    } else {
      FillPrinters(cmb4, m_choice.setup.printerName);
      if (!m_choice.selectionAllowed) GetDlgItem(rad2)->EnableWindow(FALSE);
      if (!m_choice.pagesAllowed)
        for (int id : {rad3, edt1, edt2}) GetDlgItem(id)->EnableWindow(FALSE);
    }
    return CDialog::OnInitDialog();
  }

  void DoDataExchange(CDataExchange* pDX) override {
    if (m_choice.setupOnly) {
      DDX_CBIndex(pDX, cmb2, m_paper);
      DDX_Radio(pDX, rad1, m_orientation);
      return;
    }
    DDX_Radio(pDX, rad1, m_range);
    DDX_Text(pDX, edt1, m_from);
    DDX_Text(pDX, edt2, m_to);
    if (m_range == PrintChoice::kPages) {
      DDV_MinMaxUInt(pDX, m_from, m_choice.minPage, m_choice.maxPage);
      DDV_MinMaxUInt(pDX, m_to, m_from, m_choice.maxPage);
    }
    DDX_Text(pDX, edt3, m_copies);
    DDV_MinMaxUInt(pDX, m_copies, 1, 9999);
    DDX_Check(pDX, chx2, m_collate);
  }

  // The settled values back into the choice.
  void Settle() {
    if (m_choice.setupOnly) {
      TakePaper(m_choice.setup, m_paper);
      m_choice.setup.orientation = m_orientation == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
      return;
    }
    m_choice.range = PrintChoice::Range(std::clamp(m_range, 0, 2));
    m_choice.fromPage = m_from;
    m_choice.toPage = m_to;
    m_choice.setup.copies = int(m_copies);
    m_choice.collate = m_collate != 0;
  }

 private:
  PrintChoice& m_choice;
  int m_range;
  UINT m_from, m_to, m_copies;
  int m_collate, m_orientation, m_paper;
};

class PageSetupTemplateDialog : public TemplateDialog {
 public:
  PageSetupTemplateDialog(HWND owner, PageSetup& setup)
      : TemplateDialog(PAGESETUPDLGORD, owner), m_setup(setup) {
    m_paper = PaperIndexOf(setup);
    m_orientation = setup.orientation == DMORIENT_LANDSCAPE ? 1 : 0;
    m_margins[0] = setup.margins.left / 10.0;
    m_margins[1] = setup.margins.top / 10.0;
    m_margins[2] = setup.margins.right / 10.0;
    m_margins[3] = setup.margins.bottom / 10.0;
  }

  BOOL OnInitDialog() override {
    FillPapers();
    return CDialog::OnInitDialog();
  }

  void DoDataExchange(CDataExchange* pDX) override {
    DDX_CBIndex(pDX, cmb2, m_paper);
    DDX_Radio(pDX, rad1, m_orientation);
    const int ids[4] = {edt4, edt5, edt6, edt7};
    for (int i = 0; i < 4; ++i) {
      DDX_Text(pDX, ids[i], m_margins[i]);
      DDV_MinMaxDouble(pDX, m_margins[i], 0.0, 1000.0);
    }
  }

  void Settle() {
    TakePaper(m_setup, m_paper);
    m_setup.orientation = m_orientation == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    auto tenths = [](double mm) { return int(std::lround(mm * 10.0)); };
    m_setup.margins = CRect(tenths(m_margins[0]), tenths(m_margins[1]), tenths(m_margins[2]), tenths(m_margins[3]));
  }

 private:
  PageSetup& m_setup;
  int m_paper, m_orientation;
  double m_margins[4];
};

// A device that only answers questions about a printer's page.
class PrinterInfoBackend final : public DcBackend {
 public:
  explicit PrinterInfoBackend(const PageSetup& setup) {
    const CSize page = setup.PagePixels();
    m_device.width = page.cx;
    m_device.height = page.cy;
    m_device.dpiX = m_device.dpiY = setup.dpi > 0 ? setup.dpi : 96;
    m_device.technology = DT_RASPRINTER;
    m_device.physicalWidth = page.cx;
    m_device.physicalHeight = page.cy;
  }
  DeviceInfo Device() const override { return m_device; }

 private:
  DeviceInfo m_device;
};

class PrinterInfoDC : public CDC {
 public:
  explicit PrinterInfoDC(const PageSetup& setup) : CDC(std::make_unique<PrinterInfoBackend>(setup)) {
    m_bPrinting = TRUE;
  }
};

HWND OwnerOf(HWND given, CWnd* parent) {
  if (given) return given;
  if (parent) return parent->GetSafeHwnd();
  CWnd* main = AfxGetMainWnd();
  return main ? main->GetSafeHwnd() : nullptr;
}

void FillDevMode(DEVMODEW& dm, const PageSetup& setup, bool collate) {
  dm = DEVMODEW{};
  const int n = std::min(setup.printerName.GetLength(), 31);
  std::copy_n(setup.printerName.GetString(), n, dm.dmDeviceName);
  dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES | DM_PRINTQUALITY |
                DM_COLLATE;
  dm.dmOrientation = short(setup.orientation);
  const PaperSize* paper = FindPaper(setup.paperWidth, setup.paperHeight);
  dm.dmPaperSize = paper ? paper->code : 0;
  dm.dmPaperWidth = short(setup.paperWidth);
  dm.dmPaperLength = short(setup.paperHeight);
  dm.dmCopies = short(std::max(setup.copies, 1));
  dm.dmPrintQuality = short(setup.dpi);
  dm.dmCollate = collate ? 1 : 0;
}

// The printer dialogs start from: the current one, or the service's default.
PageSetup StartingPrinter() {
  PageSetup& current = CurrentPrinter();
  if (current.printerName.IsEmpty()) GetPrintService().DefaultPrinter(current);
  return current;
}

}  // namespace

PageSetup& CurrentPrinter() {
  static PageSetup current;
  return current;
}

std::unique_ptr<CDC> MakePrinterInfoDC(const PageSetup& setup) { return std::make_unique<PrinterInfoDC>(setup); }

bool RunPrintDialogTemplate(HWND owner, PrintChoice& choice) {
  RegisterTemplates();
  PrintTemplateDialog dialog(owner, choice);
  if (dialog.DoModal() != IDOK) return false;
  dialog.Settle();
  return true;
}

bool RunPageSetupDialogTemplate(HWND owner, PageSetup& setup) {
  RegisterTemplates();
  PageSetupTemplateDialog dialog(owner, setup);
  if (dialog.DoModal() != IDOK) return false;
  dialog.Settle();
  return true;
}

}  // namespace plat

// ---- CPrintDialog ----

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent)
    : CDialog(printSetupOnly ? PRNSETUPDLGORD : PRINTDLGORD, parent), m_setupOnly(printSetupOnly) {
  m_pd.Flags = flags | (printSetupOnly ? DWORD(PD_PRINTSETUP) : 0u);
  m_pd.hDevMode = &m_devMode;
}

CPrintDialog::~CPrintDialog() = default;

INT_PTR CPrintDialog::DoModal() {
  plat::PrintChoice choice;
  choice.setup = plat::StartingPrinter();
  if (m_pd.nCopies > 0) choice.setup.copies = m_pd.nCopies;
  choice.minPage = m_pd.nMinPage;
  choice.maxPage = m_pd.nMaxPage;
  choice.fromPage = std::clamp<UINT>(m_pd.nFromPage, m_pd.nMinPage, std::max(m_pd.nMinPage, m_pd.nMaxPage));
  choice.toPage = std::clamp<UINT>(m_pd.nToPage, choice.fromPage, std::max(choice.fromPage, UINT(m_pd.nMaxPage)));
  choice.range = (m_pd.Flags & PD_PAGENUMS)   ? plat::PrintChoice::kPages
                 : (m_pd.Flags & PD_SELECTION) ? plat::PrintChoice::kSelection
                                               : plat::PrintChoice::kAll;
  choice.collate = (m_pd.Flags & PD_COLLATE) != 0;
  choice.pagesAllowed = !(m_pd.Flags & PD_NOPAGENUMS);
  choice.selectionAllowed = !(m_pd.Flags & PD_NOSELECTION);
  choice.setupOnly = m_setupOnly;
  if (!plat::GetPrintService().ChoosePrinter(plat::OwnerOf(m_pd.hwndOwner, m_pParentWnd), choice)) return IDCANCEL;

  m_setup = choice.setup;
  plat::CurrentPrinter() = m_setup;  // the chosen printer serves the next dialog and the program's printing
  m_pd.Flags &= ~(PD_PAGENUMS | PD_SELECTION | PD_COLLATE);
  if (!m_setupOnly) {
    if (choice.range == plat::PrintChoice::kPages) m_pd.Flags |= PD_PAGENUMS;
    if (choice.range == plat::PrintChoice::kSelection) m_pd.Flags |= PD_SELECTION;
    if (choice.collate) m_pd.Flags |= PD_COLLATE;
    // Printing all pages prints from the first to the last there is.
    const bool range = choice.range == plat::PrintChoice::kPages;
    m_pd.nFromPage = WORD(range ? choice.fromPage : m_pd.nMinPage);
    m_pd.nToPage = WORD(range ? choice.toPage : m_pd.nMaxPage);
  }
  m_pd.nCopies = WORD(std::max(m_setup.copies, 1));
  Settled();
  return IDOK;
}

BOOL CPrintDialog::GetDefaults() {
  m_setup = plat::StartingPrinter();
  if (m_setup.printerName.IsEmpty()) return FALSE;
  m_pd.nCopies = WORD(std::max(m_setup.copies, 1));
  Settled();
  return TRUE;
}

void CPrintDialog::Settled() {
  plat::FillDevMode(m_devMode, m_setup, PrintCollate() != 0);
  m_pd.hDevMode = &m_devMode;
  m_printerDC.reset();
  m_pd.hDC = nullptr;
  if (m_pd.Flags & (PD_RETURNDC | PD_RETURNIC)) m_pd.hDC = CreatePrinterDC();
}

HDC CPrintDialog::CreatePrinterDC() {
  if (m_setup.printerName.IsEmpty()) m_setup = plat::StartingPrinter();
  m_printerDC = plat::MakePrinterInfoDC(m_setup);
  m_pd.hDC = m_printerDC.get();
  return m_pd.hDC;
}

int CPrintDialog::GetCopies() const {
  if ((m_pd.Flags & PD_USEDEVMODECOPIES) && m_pd.hDevMode) return m_pd.hDevMode->dmCopies;
  return m_pd.nCopies;
}

// ---- CPageSetupDialog ----

CPageSetupDialog::CPageSetupDialog(DWORD flags, CWnd* parent) : CDialog(PAGESETUPDLGORD, parent) {
  m_psd.Flags = flags;
  m_psd.hDevMode = &m_devMode;
}

INT_PTR CPageSetupDialog::DoModal() {
  m_setup = plat::StartingPrinter();
  const bool metric = !(m_psd.Flags & PSD_INTHOUSANDTHSOFINCHES);
  // Margins come in and go out in the dialog's units: hundredths of a millimetre or thousandths of an inch.
  auto toTenthMm = [&](LONG v) { return metric ? int(std::lround(v / 10.0)) : MulDiv(v, 254, 1000); };
  auto fromTenthMm = [&](int v) { return metric ? LONG(v) * 10 : LONG(MulDiv(v, 1000, 254)); };
  if (m_psd.Flags & PSD_MARGINS)
    m_setup.margins = CRect(toTenthMm(m_psd.rtMargin.left), toTenthMm(m_psd.rtMargin.top),
                            toTenthMm(m_psd.rtMargin.right), toTenthMm(m_psd.rtMargin.bottom));
  if (!plat::GetPrintService().SetupPage(plat::OwnerOf(m_psd.hwndOwner, m_pParentWnd), m_setup)) return IDCANCEL;

  plat::CurrentPrinter() = m_setup;
  plat::FillDevMode(m_devMode, m_setup, false);
  m_psd.hDevMode = &m_devMode;
  const bool landscape = m_setup.orientation == DMORIENT_LANDSCAPE;
  const int w = landscape ? m_setup.paperHeight : m_setup.paperWidth;
  const int h = landscape ? m_setup.paperWidth : m_setup.paperHeight;
  m_psd.ptPaperSize = POINT{fromTenthMm(w), fromTenthMm(h)};
  m_psd.rtMargin = RECT{fromTenthMm(m_setup.margins.left), fromTenthMm(m_setup.margins.top),
                        fromTenthMm(m_setup.margins.right), fromTenthMm(m_setup.margins.bottom)};
  return IDOK;
}

void CPageSetupDialog::GetMargins(LPRECT margins, LPRECT minMargins) const {
  if (margins) *margins = m_psd.rtMargin;
  if (minMargins) *minMargins = m_psd.rtMinMargin;
}
