#include "platform/wx/print_wx.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <wx/image.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include "platform/gfx/raster_dc.h"
#include "platform/wx/services_wx.h"
#include "platform/wx/wx_app.h"

namespace plat::wx {
namespace {

using Pages = std::vector<wxImage>;

// Prints each kept page as one bitmap scaled to the paper.
class PagePrintout : public wxPrintout {
 public:
  PagePrintout(const wxString& title, std::shared_ptr<const Pages> pages)
      : wxPrintout(title), m_pages(std::move(pages)) {}

  bool HasPage(int page) override { return page >= 1 && page <= PageCount(); }

  void GetPageInfo(int* minPage, int* maxPage, int* fromPage, int* toPage) override {
    *minPage = *fromPage = 1;
    *maxPage = *toPage = PageCount();
  }

  bool OnPrintPage(int page) override {
    bool printed = false;
    Guarded([&] {
      wxDC* dc = GetDC();
      if (!dc || !HasPage(page)) return;
      const wxImage& image = (*m_pages)[std::size_t(page - 1)];
      FitThisSizeToPaper(image.GetSize());
      dc->DrawBitmap(wxBitmap(image), 0, 0);
      printed = true;
    });
    return printed;
  }

 private:
  int PageCount() const { return int(m_pages->size()); }
  std::shared_ptr<const Pages> m_pages;
};

// A raster DC per page; the finished pages are kept as images until the job ends.
class WxPrintJob : public PrintJob {
 public:
  WxPrintJob(const CString& documentName, const PageSetup& setup, const wxPrintData& data, bool preview, HWND owner)
      : m_title(WxText(documentName)), m_setup(setup), m_data(data), m_preview(preview), m_owner(owner) {
    m_setup.dpi = m_setup.dpi > 0 ? std::min(m_setup.dpi, kMaxPrintDpi) : kMaxPrintDpi;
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
    m_pages->push_back(WxImage(m_page->Pixels()));
    m_page.reset();
    return true;
  }

  bool EndJob() override {
    if (m_finished) return false;
    if (m_page) EndPage();
    m_finished = true;
    if (m_pages->empty()) return true;
    return m_preview ? ShowPreview() : Print();
  }

  void Abort() override {
    m_page.reset();
    m_pages->clear();
    m_finished = true;
  }

 private:
  bool Print() {
    wxPrintDialogData dialogData(m_data);
    wxPrinter printer(&dialogData);
    PagePrintout printout(m_title, m_pages);
    return printer.Print(DialogParent(m_owner), &printout, false);
  }

  bool ShowPreview() {
    wxPrintDialogData dialogData(m_data);
    auto* preview =
        new wxPrintPreview(new PagePrintout(m_title, m_pages), new PagePrintout(m_title, m_pages), &dialogData);
    if (!preview->IsOk()) {
      delete preview;
      return false;
    }
    auto* frame = new wxPreviewFrame(preview, DialogParent(m_owner), m_title);
    frame->Initialize();
    frame->Show();
    return true;
  }

  wxString m_title;
  PageSetup m_setup;
  wxPrintData m_data;
  bool m_preview;
  HWND m_owner;
  std::unique_ptr<RasterDC> m_page;
  std::shared_ptr<Pages> m_pages = std::make_shared<Pages>();
  bool m_finished = false;
};

wxPoint MarginMm(int left, int top) { return wxPoint((left + 5) / 10, (top + 5) / 10); }

}  // namespace

wxPrintData PrintDataFor(const PageSetup& setup, const wxPrintData& base) {
  wxPrintData data(base);
  if (!setup.printerName.IsEmpty()) data.SetPrinterName(WxText(setup.printerName));
  const wxSize tenths(std::min(setup.paperWidth, setup.paperHeight), std::max(setup.paperWidth, setup.paperHeight));
  const wxPrintPaperType* paper = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->FindPaperType(tenths) : nullptr;
  if (paper) {
    data.SetPaperId(paper->GetId());
    data.SetPaperSize(paper->GetSizeMM());
  } else {
    data.SetPaperId(wxPAPER_NONE);
    data.SetPaperSize(wxSize((tenths.x + 5) / 10, (tenths.y + 5) / 10));
  }
  data.SetOrientation(setup.orientation == DMORIENT_LANDSCAPE ? wxLANDSCAPE : wxPORTRAIT);
  data.SetNoCopies(std::max(setup.copies, 1));
  return data;
}

void ReadPrintData(const wxPrintData& data, PageSetup& setup) {
  wxSize tenths;
  if (data.GetPaperId() != wxPAPER_NONE && wxThePrintPaperDatabase) {
    if (const wxPrintPaperType* paper = wxThePrintPaperDatabase->FindPaperType(data.GetPaperId()))
      tenths = paper->GetSize();
  }
  if (tenths.x <= 0 || tenths.y <= 0) tenths = data.GetPaperSize() * 10;
  if (tenths.x > 0 && tenths.y > 0) {
    setup.paperWidth = std::min(tenths.x, tenths.y);
    setup.paperHeight = std::max(tenths.x, tenths.y);
  }
  setup.orientation = data.GetOrientation() == wxLANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  setup.printerName = CoreText(data.GetPrinterName());
  setup.copies = std::max(data.GetNoCopies(), 1);
  // A positive quality is the printer's resolution; the named qualities leave it to the printer.
  setup.dpi = data.GetQuality() > 0 ? std::min(int(data.GetQuality()), kMaxPrintDpi) : kMaxPrintDpi;
}

bool WxPrintService::ChoosePrinter(HWND owner, PrintChoice& choice) {
  PageSetup& setup = choice.setup;
  // The print set-up dialog chooses the printer's paper and orientation: the desktop's page set-up dialog.
  if (choice.setupOnly) return ShowPageSetup(owner, setup, false);
  wxPrintDialogData dialogData(PrintDataFor(setup, m_data));
  dialogData.EnablePageNumbers(choice.pagesAllowed);
  dialogData.EnableSelection(choice.selectionAllowed);
  dialogData.SetMinPage(int(choice.minPage));
  dialogData.SetMaxPage(int(choice.maxPage));
  dialogData.SetFromPage(int(choice.fromPage));
  dialogData.SetToPage(int(choice.toPage));
  dialogData.SetAllPages(choice.range == PrintChoice::kAll);
  dialogData.SetSelection(choice.range == PrintChoice::kSelection);
  dialogData.SetCollate(choice.collate);
  wxPrintDialog dialog(DialogParent(owner), &dialogData);
  if (dialog.ShowModal() != wxID_OK) return false;
  wxPrintDialogData chosen = dialog.GetPrintDialogData();
  m_data = chosen.GetPrintData();
  ReadPrintData(m_data, setup);
  setup.copies = std::max(chosen.GetNoCopies(), 1);
  choice.range = chosen.GetSelection()  ? PrintChoice::kSelection
                 : chosen.GetAllPages() ? PrintChoice::kAll
                                        : PrintChoice::kPages;
  choice.fromPage = UINT(std::max(chosen.GetFromPage(), 0));
  choice.toPage = UINT(std::max(chosen.GetToPage(), 0));
  choice.collate = chosen.GetCollate();
  return true;
}

bool WxPrintService::SetupPage(HWND owner, PageSetup& setup) { return ShowPageSetup(owner, setup, true); }

bool WxPrintService::ShowPageSetup(HWND owner, PageSetup& setup, bool margins) {
  wxPageSetupDialogData dialogData(PrintDataFor(setup, m_data));
  dialogData.EnableMargins(margins);
  dialogData.SetMarginTopLeft(MarginMm(setup.margins.left, setup.margins.top));
  dialogData.SetMarginBottomRight(MarginMm(setup.margins.right, setup.margins.bottom));
  wxPageSetupDialog dialog(DialogParent(owner), &dialogData);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxPageSetupDialogData& chosen = dialog.GetPageSetupDialogData();
  m_data = chosen.GetPrintData();
  ReadPrintData(m_data, setup);
  if (margins) {
    const wxPoint topLeft = chosen.GetMarginTopLeft();
    const wxPoint bottomRight = chosen.GetMarginBottomRight();
    setup.margins = CRect(topLeft.x * 10, topLeft.y * 10, bottomRight.x * 10, bottomRight.y * 10);
  }
  return true;
}

bool WxPrintService::DefaultPrinter(PageSetup& setup) {
  PageSetup defaults;
  ReadPrintData(m_data, defaults);
  defaults.margins = setup.margins;
  setup = defaults;
  return true;
}

std::unique_ptr<PrintJob> WxPrintService::StartJob(const CString& documentName, const PageSetup& setup) {
  if (setup.paperWidth <= 0 || setup.paperHeight <= 0) return nullptr;
  return std::make_unique<WxPrintJob>(documentName, setup, PrintDataFor(setup, m_data), false, nullptr);
}

std::unique_ptr<PrintJob> WxPrintService::StartPreview(const CString& documentName, const PageSetup& setup,
                                                        HWND owner) {
  if (setup.paperWidth <= 0 || setup.paperHeight <= 0) return nullptr;
  return std::make_unique<WxPrintJob>(documentName, setup, PrintDataFor(setup, m_data), true, owner);
}

}  // namespace plat::wx
