#include "platform/ui/document.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"
#include "platform/io/resources.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {

// Shows the waiting cursor while a file is read or written.
class WaitCursor {
 public:
  explicit WaitCursor(CCmdTarget& target) : m_target(target) { m_target.BeginWaitCursor(); }
  ~WaitCursor() { m_target.EndWaitCursor(); }

 private:
  CCmdTarget& m_target;
};

// The saved file gets the permissions of the file it replaces (a new one those of any new file).
void MatchPermissions(const CString& newFile, const CString& replaced) {
  struct stat st;
  mode_t mode;
  if (::stat(plat::ResolvedUtf8(replaced).c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::chmod(plat::ResolvedUtf8(newFile).c_str(), mode);
}

bool IsReadOnlyFile(const CString& path) {
  return plat::FileExists(path) && ::access(plat::ResolvedUtf8(path).c_str(), W_OK) != 0;
}

}  // namespace

PLAT_IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
  ON_COMMAND(ID_FILE_CLOSE, OnFileClose)
  ON_COMMAND(ID_FILE_SAVE, OnFileSave)
  ON_COMMAND(ID_FILE_SAVE_AS, OnFileSaveAs)
END_MESSAGE_MAP()

CDocument::~CDocument() {
  for (POSITION pos = m_viewList.GetHeadPosition(); pos;) m_viewList.GetNext(pos)->m_pDocument = nullptr;
  m_viewList.RemoveAll();
  if (m_pDocTemplate) m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(const char16_t* title) {
  m_strTitle = title;
  UpdateFrameCounts();
}

void CDocument::SetPathName(const char16_t* path, BOOL addToMru) {
  m_strPathName = path;
  SetTitle(plat::GetFileName(m_strPathName));
  if (addToMru)
    if (CWinApp* app = AfxGetApp()) app->AddToRecentFileList(m_strPathName);
}

// ---- views ----

void CDocument::AddView(CView* view) {
  if (!view || m_viewList.Find(view)) return;
  if (view->m_pDocument && view->m_pDocument != this) view->m_pDocument->RemoveView(view);
  m_viewList.AddTail(view);
  view->m_pDocument = this;
  OnChangedViewList();
}

void CDocument::RemoveView(CView* view) {
  POSITION pos = view ? m_viewList.Find(view) : nullptr;
  if (!pos) return;
  m_viewList.RemoveAt(pos);
  view->m_pDocument = nullptr;
  OnChangedViewList();  // may delete this document
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject) {
  for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
    CView* view = m_viewList.GetNext(pos);
    if (view != sender) view->OnUpdate(sender, hint, hintObject);
  }
}

void CDocument::OnChangedViewList() {
  if (m_viewList.IsEmpty() && m_bAutoDelete) {
    OnCloseDocument();
    return;
  }
  UpdateFrameCounts();
}

void CDocument::UpdateFrameCounts() {
  // The distinct visible frames, in the order of their views.
  std::vector<CFrameWnd*> frames;
  for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
    CView* view = m_viewList.GetNext(pos);
    if (!view->m_hWnd || !view->IsWindowVisible()) continue;
    CFrameWnd* frame = view->GetParentFrame();
    if (frame && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frames[i]->m_nWindow = frames.size() > 1 ? int(i + 1) : 0;
    frames[i]->OnUpdateFrameTitle(TRUE);
  }
}

// ---- life ----

BOOL CDocument::OnNewDocument() {
  DeleteContents();
  m_strPathName.Empty();
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnOpenDocument(const char16_t* path) {
  CFile file;
  CFileException openError;
  if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite, &openError)) {
    if (openError.m_strFileName.IsEmpty()) openError.m_strFileName = path;
    // The document is untouched: nothing was read yet.
    ReportSaveLoadException(path, openError, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  DeleteContents();
  SetModifiedFlag();  // half-read contents count as changed
  try {
    WaitCursor wait(*this);
    CArchive ar(&file, CArchive::load | CArchive::bNoFlushOnDelete);
    ar.m_pDocument = this;
    Serialize(ar);
    ar.Close();
  } catch (const std::exception& e) {
    file.Abort();
    DeleteContents();
    ReportSaveLoadException(path, e, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

BOOL CDocument::OnSaveDocument(const char16_t* path) {
  const CString target = path;
  CString folder = plat::GetFolder(target);
  if (folder.IsEmpty()) folder = u".";
  CString temp;
  try {
    WaitCursor wait(*this);
    // The new contents go to a file of their own in the same folder; only a complete file replaces the old one.
    temp = plat::GetTempFileName(folder, u"~sav");
    {
      CFile file(temp, CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
      ar.m_pDocument = this;
      Serialize(ar);
      ar.Close();
      file.Close();
    }
    MatchPermissions(temp, target);
    CFile::Rename(temp, target);
  } catch (const std::exception& e) {
    if (!temp.IsEmpty()) plat::DeleteFile(temp);
    ReportSaveLoadException(path, e, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
    return FALSE;
  }
  SetModifiedFlag(FALSE);
  return TRUE;
}

void CDocument::OnCloseDocument() {
  // The views' frames go first; the document must survive until they are gone.
  const BOOL autoDelete = m_bAutoDelete;
  m_bAutoDelete = FALSE;
  while (!m_viewList.IsEmpty()) {
    CView* view = m_viewList.GetHead();
    CFrameWnd* frame = view->m_hWnd ? view->GetParentFrame() : nullptr;
    if (frame) {
      PreCloseFrame(frame);
      frame->DestroyWindow();
    } else if (view->m_hWnd) {
      view->DestroyWindow();
    }
    // A view that outlives its window (one that does not delete itself) still leaves the list.
    if (!m_viewList.IsEmpty() && m_viewList.GetHead() == view) RemoveView(view);
  }
  m_bAutoDelete = autoDelete;
  DeleteContents();
  if (m_bAutoDelete) delete this;
}

void CDocument::ReportSaveLoadException(const char16_t*, const std::exception& error, BOOL, UINT defaultPromptId) {
  plat::ReportException(error, defaultPromptId);
}

BOOL CDocument::CanCloseFrame(CFrameWnd* frame) {
  // Another frame still shows the document: nothing is lost by closing this one.
  for (POSITION pos = m_viewList.GetHeadPosition(); pos;) {
    CView* view = m_viewList.GetNext(pos);
    CFrameWnd* other = view->m_hWnd ? view->GetParentFrame() : nullptr;
    if (other && other != frame) return TRUE;
  }
  return SaveModified();
}

BOOL CDocument::SaveModified() {
  if (!IsModified()) return TRUE;
  CString name = m_strPathName.IsEmpty() ? m_strTitle : plat::GetFileName(m_strPathName);
  if (name.IsEmpty()) name = plat::FrameworkPrompt(AFX_IDS_UNTITLED);
  const CString prompt = plat::FormatMessageArgs(plat::FrameworkPrompt(AFX_IDP_ASK_TO_SAVE), {name});
  switch (plat::AppMessageBox(prompt, MB_YESNOCANCEL | MB_ICONEXCLAMATION, AFX_IDP_ASK_TO_SAVE)) {
    case IDCANCEL:
      return FALSE;
    case IDYES:
      return DoFileSave();
    default:
      return TRUE;  // No: the changes are dropped
  }
}

BOOL CDocument::DoSave(const char16_t* path, BOOL replace) {
  CString newName = path ? path : u"";
  if (newName.IsEmpty()) {
    newName = m_strPathName;
    if (replace && newName.IsEmpty()) {
      // Propose the title, cut at the first character a file name should not carry, with the template's extension.
      newName = m_strTitle;
      const int bad = newName.FindOneOf(u" #%;/\\");
      if (bad >= 0) newName = newName.Left(bad);
      CString ext;
      if (m_pDocTemplate && m_pDocTemplate->GetDocString(ext, CDocTemplate::filterExt) && !ext.IsEmpty()) {
        int start = 0;
        CString first = ext.Tokenize(u";", start);
        first.TrimLeft(u'*');
        if (!first.IsEmpty() && plat::GetExtension(newName).IsEmpty()) newName += first;
      }
    }
    CWinApp* app = AfxGetApp();
    if (!app || !app->DoPromptFileName(newName, replace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY,
                                       OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT, FALSE,
                                       m_pDocTemplate))
      return FALSE;  // cancelled
  }
  if (!OnSaveDocument(newName)) return FALSE;
  if (replace) SetPathName(newName);
  return TRUE;
}

BOOL CDocument::DoFileSave() {
  if (m_strPathName.IsEmpty() || IsReadOnlyFile(m_strPathName)) return DoSave(nullptr);
  return DoSave(m_strPathName);
}

BOOL CDocument::OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) {
  if (CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return m_pDocTemplate && m_pDocTemplate->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CDocument::OnFileClose() {
  if (!SaveModified()) return;
  OnCloseDocument();  // may delete this document
}

void CDocument::OnFileSave() { DoFileSave(); }

void CDocument::OnFileSaveAs() { DoSave(nullptr); }
