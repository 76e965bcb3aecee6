#include "platform/ui/print_service.h"

#include "platform/base/mathx.h"
#include "platform/gfx/raster_dc.h"
#include "platform/ui/print_dialogs.h"

#include <algorithm>
#include <cstdlib>

namespace plat {
namespace {

PrintService*& Installed() {
  static PrintService* service = nullptr;
  return service;
}

constexpr int kTenthMmPerInch = 254;

}  // namespace

// One document of a SurfacePrinter: a raster DC per page, its pixels handed to the printer when the page ends.
class SurfacePrintJob : public PrintJob {
 public:
  SurfacePrintJob(SurfacePrinter& printer, const PageSetup& setup) : m_printer(printer), m_setup(setup) {}
  ~SurfacePrintJob() override {
    if (!m_finished) Abort();
  }

  CDC* StartPage() override {
    if (m_finished) return nullptr;
    if (m_page) EndPage();
    const CSize size = m_setup.PagePixels();
    m_page = std::make_unique<RasterDC>(size.cx, size.cy, RGB(255, 255, 255), m_setup.dpi);
    m_page->m_bPrinting = TRUE;
    return m_page.get();
  }

  bool EndPage() override {
    if (!m_page) return false;
    m_printer.PageDone(std::move(m_page->Pixels()));
    m_page.reset();
    return true;
  }

  bool EndJob() override {
    if (m_finished) return false;
    if (m_page) EndPage();
    m_finished = true;
    m_printer.JobDone(true);
    return true;
  }

  void Abort() override {
    if (m_finished) return;
    m_page.reset();
    m_finished = true;
    m_printer.JobDone(false);
  }

 private:
  SurfacePrinter& m_printer;
  PageSetup m_setup;
  std::unique_ptr<RasterDC> m_page;
  bool m_finished = false;
};

std::span<const PaperSize> PaperSizes() {
  static const PaperSize kPapers[] = {
      {DMPAPER_A4, u"A4", 2100, 2970},       {DMPAPER_A3, u"A3", 2970, 4200},
      {DMPAPER_A5, u"A5", 1480, 2100},       {DMPAPER_B5, u"B5 (JIS)", 1820, 2570},
      {DMPAPER_LETTER, u"Letter", 2159, 2794}, {DMPAPER_LEGAL, u"Legal", 2159, 3556},
  };
  return kPapers;
}

const PaperSize* FindPaper(int width, int height) {
  const int w = std::min(width, height), h = std::max(width, height);
  for (const PaperSize& p : PaperSizes())
    if (std::abs(p.width - w) <= 10 && std::abs(p.height - h) <= 10) return &p;
  return nullptr;
}

CSize PageSetup::PagePixels() const {
  const int resolution = dpi > 0 ? dpi : 96;
  const int width = MulDiv(paperWidth, resolution, kTenthMmPerInch);
  const int height = MulDiv(paperHeight, resolution, kTenthMmPerInch);
  return orientation == DMORIENT_LANDSCAPE ? CSize(height, width) : CSize(width, height);
}

void SetPrintService(PrintService* service) { Installed() = service; }

PrintService& GetPrintService() {
  static SurfacePrinter headless;
  return Installed() ? *Installed() : headless;
}

SurfacePrinter::SurfacePrinter(PageSetup defaults) : m_defaults(std::move(defaults)) {
  if (m_defaults.printerName.IsEmpty()) m_defaults.printerName = u"Surface";
}

bool SurfacePrinter::ChoosePrinter(HWND owner, PrintChoice& choice) {
  if (m_cancel) return false;
  if (choice.setup.printerName.IsEmpty()) choice.setup.printerName = m_defaults.printerName;
  return RunPrintDialogTemplate(owner, choice);
}

bool SurfacePrinter::SetupPage(HWND owner, PageSetup& setup) {
  if (m_cancel) return false;
  if (setup.printerName.IsEmpty()) setup.printerName = m_defaults.printerName;
  return RunPageSetupDialogTemplate(owner, setup);
}

bool SurfacePrinter::DefaultPrinter(PageSetup& setup) {
  setup = m_defaults;
  return true;
}

std::unique_ptr<PrintJob> SurfacePrinter::StartJob(const CString& documentName, const PageSetup& setup) {
  const CSize size = setup.PagePixels();
  if (size.cx <= 0 || size.cy <= 0) return nullptr;
  m_pending.clear();
  m_document = documentName;
  return std::make_unique<SurfacePrintJob>(*this, setup);
}

void SurfacePrinter::JobDone(bool printed) {
  if (printed) m_pages = std::move(m_pending);
  m_pending.clear();
}

bool RecordingPrinter::ChoosePrinter(HWND owner, PrintChoice& choice) {
  ++dialogsShown;
  return SurfacePrinter::ChoosePrinter(owner, choice);
}

bool RecordingPrinter::SetupPage(HWND owner, PageSetup& setup) {
  ++dialogsShown;
  return SurfacePrinter::SetupPage(owner, setup);
}

std::unique_ptr<PrintJob> RecordingPrinter::StartJob(const CString& documentName, const PageSetup& setup) {
  jobsStarted.push_back(documentName);
  return SurfacePrinter::StartJob(documentName, setup);
}

void RecordingPrinter::JobDone(bool printed) {
  ++(printed ? jobsPrinted : jobsAborted);
  SurfacePrinter::JobDone(printed);
}

}  // namespace plat
