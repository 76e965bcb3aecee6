// Printing hooks: choosing the printer and the page, and print jobs that hand out one DC per page. The window
// layer prints for real; the headless service paints every page into a plat::Surface at the page's resolution,
// so tests can look at what was printed.
#pragma once

#include <memory>
#include <vector>

#include "platform/base/cstring.h"
#include "platform/base/geometry.h"
#include "platform/gfx/surface.h"
#include "platform/ui/wnd.h"

class CDC;

enum : int { DMORIENT_PORTRAIT = 1, DMORIENT_LANDSCAPE = 2 };

namespace plat {

// The printer and the paper. Paper sizes are in tenths of a millimetre as the paper lies in portrait.
struct PageSetup {
  CString printerName;
  int paperWidth = 2100;  // A4
  int paperHeight = 2970;
  int orientation = DMORIENT_PORTRAIT;
  int dpi = 96;
  CRect margins;  // tenths of a millimetre from each edge of the page as printed
  int copies = 1;

  // The page in device pixels, turned by the orientation.
  CSize PagePixels() const;
  bool operator==(const PageSetup&) const = default;
};

class PrintJob {
 public:
  virtual ~PrintJob() = default;
  // A DC for the next page, owned by the job and valid until EndPage; null when the job cannot go on.
  virtual CDC* StartPage() = 0;
  virtual bool EndPage() = 0;
  // Sends the document; an unended page is ended first.
  virtual bool EndJob() = 0;
  // Drops the document.
  virtual void Abort() = 0;
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The print dialog and the page set-up dialog: `setup` in and out; false when the user cancels.
  virtual bool ChoosePrinter(HWND owner, PageSetup& setup) = 0;
  virtual bool SetupPage(HWND owner, PageSetup& setup) = 0;
  // The default printer's set-up without a dialog; false when there is no printer.
  virtual bool DefaultPrinter(PageSetup& setup) = 0;
  // Null when the job cannot start.
  virtual std::unique_ptr<PrintJob> StartJob(const CString& documentName, const PageSetup& setup) = 0;
};

// Installs the service (not owned); null restores the headless one (a SurfacePrinter).
void SetPrintService(PrintService* service);
PrintService& GetPrintService();

// A printer that paints pages into surfaces: the headless service. Its dialogs accept the set-up they are given
// unless told to cancel; it keeps the pages of the last finished job.
class SurfacePrinter : public PrintService {
 public:
  explicit SurfacePrinter(PageSetup defaults = {});

  bool ChoosePrinter(HWND owner, PageSetup& setup) override;
  bool SetupPage(HWND owner, PageSetup& setup) override;
  bool DefaultPrinter(PageSetup& setup) override;
  std::unique_ptr<PrintJob> StartJob(const CString& documentName, const PageSetup& setup) override;

  void SetDialogsCancel(bool cancel) { m_cancel = cancel; }
  const std::vector<Surface>& Pages() const { return m_pages; }
  const CString& LastDocument() const { return m_document; }

 protected:
  friend class SurfacePrintJob;
  virtual void PageDone(Surface page) { m_pending.push_back(std::move(page)); }
  virtual void JobDone(bool printed);

  PageSetup m_defaults;
  bool m_cancel = false;
  std::vector<Surface> m_pages;
  std::vector<Surface> m_pending;
  CString m_document;
};

// Records what was asked of the printer, besides keeping the pages: for tests.
class RecordingPrinter : public SurfacePrinter {
 public:
  RecordingPrinter() { SetPrintService(this); }
  explicit RecordingPrinter(PageSetup defaults) : SurfacePrinter(defaults) { SetPrintService(this); }
  ~RecordingPrinter() override { SetPrintService(nullptr); }
  RecordingPrinter(const RecordingPrinter&) = delete;
  RecordingPrinter& operator=(const RecordingPrinter&) = delete;

  bool ChoosePrinter(HWND owner, PageSetup& setup) override;
  bool SetupPage(HWND owner, PageSetup& setup) override;
  std::unique_ptr<PrintJob> StartJob(const CString& documentName, const PageSetup& setup) override;

  int dialogsShown = 0;
  std::vector<CString> jobsStarted;
  int jobsPrinted = 0;
  int jobsAborted = 0;

 protected:
  void JobDone(bool printed) override;
};

}  // namespace plat
