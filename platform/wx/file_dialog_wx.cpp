#include "platform/wx/file_dialog_wx.h"

#include <algorithm>

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include "platform/base/fsx.h"
#include "platform/wx/services_wx.h"

namespace plat::wx {
namespace {

// Where the dialog opens and the name it offers: the request's folder, else the folder of the initial name.
void StartingPoint(const FileDialogRequest& request, wxString& folder, wxString& name) {
  const PathParts parts = SplitPath(request.fileName);
  const CString& start = request.initialFolder.IsEmpty() ? parts.folder : request.initialFolder;
  folder = start.IsEmpty() ? wxString() : WxText(ResolvePath(start));
  name = WxText(parts.fileName);
}

// A save without an extension gets the default one afterwards (CFileDialog adds it), so the overwrite question
// the dialog asked was about another file: ask about the file that will be written.
bool ConfirmsDefaultExtension(wxWindow* parent, const FileDialogRequest& request, const CString& path) {
  if (request.open || !(request.flags & OFN_OVERWRITEPROMPT) || request.defaultExtension.IsEmpty()) return true;
  if (!GetExtension(path).IsEmpty()) return true;
  const CString written = path + u"." + request.defaultExtension;
  if (!wxFileExists(WxText(written))) return true;
  const wxString question = wxString::Format(_("A file named \"%s\" already exists. Do you want to replace it?"),
                                             WxText(GetFileName(written)));
  wxMessageDialog dialog(parent, question, WxText(request.title), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
  return dialog.ShowModal() == wxID_YES;
}

}  // namespace

wxString FileDialogWildcard(const std::vector<FileFilter>& filters) {
  wxString wildcard;
  for (const FileFilter& filter : filters) {
    if (!wildcard.empty()) wildcard += '|';
    wildcard += WxText(filter.description);
    wildcard += '|';
    for (std::size_t i = 0; i < filter.patterns.size(); ++i) {
      if (i > 0) wildcard += ';';
      wildcard += filter.patterns[i] == u"*.*" ? wxString("*") : WxText(filter.patterns[i]);
    }
  }
  return wildcard;
}

long FileDialogStyle(const FileDialogRequest& request) {
  long style = 0;
  if (request.open) {
    style |= wxFD_OPEN;
    if (request.flags & OFN_FILEMUSTEXIST) style |= wxFD_FILE_MUST_EXIST;
    if (request.flags & OFN_ALLOWMULTISELECT) style |= wxFD_MULTIPLE;
  } else {
    style |= wxFD_SAVE;
    if (request.flags & OFN_OVERWRITEPROMPT) style |= wxFD_OVERWRITE_PROMPT;
  }
  if (request.flags & OFN_FORCESHOWHIDDEN) style |= wxFD_SHOW_HIDDEN;
  return style;
}

bool WxFileDialogs::Show(const FileDialogRequest& request, FileDialogResult& result) {
  wxWindow* parent = DialogParent(request.owner);
  wxString folder, name;
  StartingPoint(request, folder, name);
  const wxString wildcard = FileDialogWildcard(request.filters);
  const wxString title = request.title.IsEmpty() ? wxString(wxFileSelectorPromptStr) : WxText(request.title);
  const wxString shown = wildcard.empty() ? wxString(wxFileSelectorDefaultWildcardStr) : wildcard;
  wxFileDialog dialog(parent, title, folder, name, shown, FileDialogStyle(request));
  if (!request.filters.empty())
    dialog.SetFilterIndex(std::clamp(request.filterIndex, 1, int(request.filters.size())) - 1);

  for (;;) {
    if (dialog.ShowModal() != wxID_OK) return false;
    wxArrayString chosen;
    if (request.open && (request.flags & OFN_ALLOWMULTISELECT))
      dialog.GetPaths(chosen);
    else
      chosen.Add(dialog.GetPath());
    if (chosen.empty()) return false;
    if (!ConfirmsDefaultExtension(parent, request, CoreText(chosen[0]))) continue;

    result.paths.clear();
    result.paths.reserve(chosen.size());
    for (const wxString& path : chosen) result.paths.push_back(CoreText(path));
    result.filterIndex = request.filters.empty() ? request.filterIndex : dialog.GetFilterIndex() + 1;
    result.readOnly = false;
    return true;
  }
}

}  // namespace plat::wx
