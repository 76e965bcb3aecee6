// Printing on wx: the print and page set-up dialogs, and jobs whose pages the core paints through a CDC on a
// raster surface, each then printed as one bitmap covering the paper (wxPrinter, or a wxPrintPreview window).
#pragma once

#include <memory>

#include <wx/cmndata.h>

#include "platform/ui/print_service.h"

namespace plat::wx {

// Pages are painted at the printer's resolution up to this: a page at 600 or 1200 dpi would take hundreds of MB.
constexpr int kMaxPrintDpi = 300;

// The wx print data for `setup` (printer, paper, orientation, copies), starting from `base`, which keeps what the
// desktop's dialogs chose beyond that.
wxPrintData PrintDataFor(const PageSetup& setup, const wxPrintData& base = wxPrintData());
// Printer, paper (tenths of a mm, portrait), orientation and copies from `data`; dpi kMaxPrintDpi or the
// printer's lower resolution. Margins are left as they are.
void ReadPrintData(const wxPrintData& data, PageSetup& setup);

class WxPrintService : public PrintService {
 public:
  bool ChoosePrinter(HWND owner, PrintChoice& choice) override;
  bool SetupPage(HWND owner, PageSetup& setup) override;
  bool DefaultPrinter(PageSetup& setup) override;
  // Pages are kept until EndJob, which prints them without asking again; null for a page of no size.
  std::unique_ptr<PrintJob> StartJob(const CString& documentName, const PageSetup& setup) override;
  // As StartJob, but EndJob shows the pages in a preview window (which can print them) instead.
  std::unique_ptr<PrintJob> StartPreview(const CString& documentName, const PageSetup& setup, HWND owner);

 private:
  // The page set-up dialog, with or without the margins.
  bool ShowPageSetup(HWND owner, PageSetup& setup, bool margins);

  wxPrintData m_data;  // the printer and its settings as the dialogs last left them
};

}  // namespace plat::wx
