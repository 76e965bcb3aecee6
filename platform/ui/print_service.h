// Printing hooks: choosing the printer and the page, and print jobs that hand out one DC per page. The window
// layer prints for real; the headless service paints every page into a plat::Surface at the page's resolution,
// so tests can look at what was printed.
#pragma once

#include <memory>
#include <span>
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

// What the print dialog shows and the user settles: the printer and paper, the copies, and the pages.
struct PrintChoice {
  enum Range { kAll, kSelection, kPages };
  PageSetup setup;
  UINT minPage = 1;
  UINT maxPage = 0xFFFF;
  UINT fromPage = 1;
  UINT toPage = 0xFFFF;
  Range range = kAll;
  bool collate = false;
  bool pagesAllowed = true;      // the dialog offers a page range
  bool selectionAllowed = true;  // ... and printing the selection
  bool setupOnly = false;        // the print set-up dialog: printer, paper and orientation only
};

// Paper sizes the dialogs offer, with the system's DMPAPER codes; sizes in tenths of a millimetre, portrait.
enum : short { DMPAPER_LETTER = 1, DMPAPER_LEGAL = 5, DMPAPER_A3 = 8, DMPAPER_A4 = 9, DMPAPER_A5 = 11,
               DMPAPER_B5 = 13 };
struct PaperSize {
  short code;
  const char16_t* name;
  int width, height;
};
std::span<const PaperSize> PaperSizes();
// The paper of that size (either way round, within a millimetre), or null.
const PaperSize* FindPaper(int width, int height);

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
  // The print dialog (or the print set-up dialog) and the page set-up dialog: in and out; false when the user
  // cancels.
  virtual bool ChoosePrinter(HWND owner, PrintChoice& choice) = 0;
  virtual bool SetupPage(HWND owner, PageSetup& setup) = 0;
  // The default printer's set-up without a dialog; false when there is no printer.
  virtual bool DefaultPrinter(PageSetup& setup) = 0;
  // Null when the job cannot start.
  virtual std::unique_ptr<PrintJob> StartJob(const CString& documentName, const PageSetup& setup) = 0;
};

// Installs the service (not owned); null restores the headless one (a SurfacePrinter).
void SetPrintService(PrintService* service);
PrintService& GetPrintService();

// A printer that paints pages into surfaces: the headless service. Its dialogs are the system's templates run
// through the dialog runner (told to cancel, it cancels them without asking); it keeps the pages of the last
// finished job.
class SurfacePrinter : public PrintService {
 public:
  explicit SurfacePrinter(PageSetup defaults = {});

  bool ChoosePrinter(HWND owner, PrintChoice& choice) override;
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

  bool ChoosePrinter(HWND owner, PrintChoice& choice) override;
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
