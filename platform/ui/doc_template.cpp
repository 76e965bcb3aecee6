#include "platform/ui/doc_template.h"

#include <vector>

#include "platform/base/exceptions.h"
#include "platform/io/resources.h"
#include "platform/ui/document.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

namespace {

// The n-th '\n'-separated part of `text` (empty when there are fewer parts).
CString SubString(const CString& text, int index) {
  int start = 0;
  for (int i = 0; i < index; ++i) {
    start = text.Find(u'\n', start);
    if (start < 0) return {};
    ++start;
  }
  const int end = text.Find(u'\n', start);
  return end < 0 ? text.Mid(start) : text.Mid(start, end - start);
}

bool EndsWithNoCase(const CString& text, const CString& suffix) {
  return suffix.GetLength() <= text.GetLength() && text.Right(suffix.GetLength()).CompareNoCase(suffix) == 0;
}

// A position standing for "before the only document" of a single-document template.
POSITION BeforeStart() { return reinterpret_cast<POSITION>(~std::uintptr_t(0)); }

}  // namespace

// ---- CDocTemplate ----

PLAT_IMPLEMENT_DYNAMIC(CDocTemplate, CCmdTarget)

CDocTemplate::CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                           CRuntimeClass* viewClass)
    : m_pDocClass(docClass), m_pFrameClass(frameClass), m_pViewClass(viewClass), m_nIDResource(resourceId) {}

CDocTemplate::~CDocTemplate() = default;

void CDocTemplate::LoadTemplate() {
  if (const char16_t* text = plat::Resources::Global().FindString(m_nIDResource)) m_strDocStrings = text;
}

BOOL CDocTemplate::GetDocString(CString& text, DocStringIndex index) const {
  text = SubString(m_strDocStrings, int(index));
  return !text.IsEmpty();
}

void CDocTemplate::AddDocument(CDocument* doc) {
  if (!doc) throw CInvalidArgException();
  doc->m_pDocTemplate = this;
}

void CDocTemplate::RemoveDocument(CDocument* doc) {
  if (doc && doc->m_pDocTemplate == this) doc->m_pDocTemplate = nullptr;
}

CDocTemplate::Confidence CDocTemplate::MatchDocType(const char16_t* path, CDocument*& match) {
  match = nullptr;
  const CString wanted = path ? path : u"";
  for (POSITION pos = GetFirstDocPosition(); pos;) {
    CDocument* doc = GetNextDoc(pos);
    if (!doc->GetPathName().IsEmpty() && doc->GetPathName().CompareNoCase(wanted) == 0) {
      match = doc;
      return yesAlreadyOpen;
    }
  }
  CString extensions;
  if (GetDocString(extensions, filterExt)) {
    int start = 0;
    for (CString ext = extensions.Tokenize(u";", start); start >= 0; ext = extensions.Tokenize(u";", start)) {
      ext.Trim();
      ext.TrimLeft(u'*');
      if (!ext.IsEmpty() && EndsWithNoCase(wanted, ext)) return yesAttemptNative;
    }
  }
  return yesAttemptForeign;
}

CDocument* CDocTemplate::CreateNewDocument() {
  if (!m_pDocClass) return nullptr;
  CObject* object = m_pDocClass->CreateObject();
  auto* doc = DYNAMIC_DOWNCAST(CDocument, object);
  if (!doc) {
    delete object;
    return nullptr;
  }
  AddDocument(doc);
  return doc;
}

CFrameWnd* CDocTemplate::CreateNewFrame(CDocument* doc, CFrameWnd* other) {
  if (!m_pFrameClass) return nullptr;
  CObject* object = m_pFrameClass->CreateObject();
  auto* frame = DYNAMIC_DOWNCAST(CFrameWnd, object);
  if (!frame) {
    delete object;
    return nullptr;
  }
  CCreateContext context;
  context.m_pCurrentFrame = other;
  context.m_pCurrentDoc = doc;
  context.m_pNewViewClass = m_pViewClass;
  context.m_pNewDocTemplate = this;
  // A frame whose window was made and then failed deletes itself when the window goes.
  if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, nullptr, &context)) return nullptr;
  return frame;
}

void CDocTemplate::InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible) {
  if (frame) frame->InitialUpdateFrame(doc, makeVisible);
}

BOOL CDocTemplate::SaveAllModified() {
  for (POSITION pos = GetFirstDocPosition(); pos;)
    if (!GetNextDoc(pos)->SaveModified()) return FALSE;
  return TRUE;
}

void CDocTemplate::CloseAllDocuments(BOOL) {
  // Closing a document removes it from the list: work on a copy.
  std::vector<CDocument*> docs;
  for (POSITION pos = GetFirstDocPosition(); pos;) docs.push_back(GetNextDoc(pos));
  for (CDocument* doc : docs) doc->OnCloseDocument();
}

CString CDocTemplate::DefaultDocName() const {
  CString name;
  if (!GetDocString(name, docName)) name = plat::FrameworkPrompt(AFX_IDS_UNTITLED);
  return name;
}

void CDocTemplate::ReportCreateFailure() {
  plat::AppMessageBox(plat::FrameworkPrompt(AFX_IDP_FAILED_TO_CREATE_DOC), MB_OK | MB_ICONEXCLAMATION,
                      AFX_IDP_FAILED_TO_CREATE_DOC);
}

// ---- CSingleDocTemplate ----

PLAT_IMPLEMENT_DYNAMIC(CSingleDocTemplate, CDocTemplate)

CSingleDocTemplate::CSingleDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                                       CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, docClass, frameClass, viewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() {
  if (m_pOnlyDoc) CDocTemplate::RemoveDocument(m_pOnlyDoc);
}

POSITION CSingleDocTemplate::GetFirstDocPosition() const { return m_pOnlyDoc ? BeforeStart() : nullptr; }

CDocument* CSingleDocTemplate::GetNextDoc(POSITION& pos) const {
  CDocument* doc = pos == BeforeStart() ? m_pOnlyDoc : nullptr;
  pos = nullptr;
  return doc;
}

void CSingleDocTemplate::AddDocument(CDocument* doc) {
  if (m_pOnlyDoc && m_pOnlyDoc != doc) throw CNotSupportedException();  // one document only
  CDocTemplate::AddDocument(doc);
  m_pOnlyDoc = doc;
}

void CSingleDocTemplate::RemoveDocument(CDocument* doc) {
  CDocTemplate::RemoveDocument(doc);
  if (doc == m_pOnlyDoc) m_pOnlyDoc = nullptr;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const char16_t* path, BOOL makeVisible) {
  CDocument* doc = nullptr;
  CFrameWnd* frame = nullptr;
  bool created = false;
  if (m_pOnlyDoc) {
    // Reuse the document and its frame; its changes are asked about first.
    doc = m_pOnlyDoc;
    if (!doc->SaveModified()) return nullptr;
    POSITION pos = doc->GetFirstViewPosition();
    if (CView* view = pos ? doc->GetNextView(pos) : nullptr) frame = view->GetParentFrame();
  } else {
    doc = CreateNewDocument();
    created = true;
  }
  if (!doc) {
    ReportCreateFailure();
    return nullptr;
  }
  if (created) {
    const BOOL autoDelete = doc->m_bAutoDelete;
    doc->m_bAutoDelete = FALSE;  // the frame's failure must not take the document with it
    frame = CreateNewFrame(doc, nullptr);
    doc->m_bAutoDelete = autoDelete;
    if (!frame) {
      ReportCreateFailure();
      delete doc;
      return nullptr;
    }
  }
  if (!path) {
    SetDefaultTitle(doc);
    if (!makeVisible) doc->m_bEmbedded = TRUE;
    if (!doc->OnNewDocument()) {
      if (created && frame) frame->DestroyWindow();
      return nullptr;
    }
  } else {
    const BOOL wasModified = doc->IsModified();
    doc->SetModifiedFlag(FALSE);
    if (!doc->OnOpenDocument(path)) {
      if (created) {
        if (frame) frame->DestroyWindow();
      } else if (!doc->IsModified()) {
        doc->SetModifiedFlag(wasModified);  // the old contents were not touched
      } else {
        // The old contents are gone: fall back to a new, empty document.
        SetDefaultTitle(doc);
        doc->OnNewDocument();
      }
      return nullptr;
    }
    doc->SetPathName(path);
  }
  CWinApp* app = AfxGetApp();
  if (created && app && !app->m_pMainWnd) app->m_pMainWnd = frame;
  InitialUpdateFrame(frame, doc, makeVisible);
  return doc;
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* doc) { doc->SetTitle(DefaultDocName()); }

// ---- CMultiDocTemplate ----

PLAT_IMPLEMENT_DYNAMIC(CMultiDocTemplate, CDocTemplate)

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass,
                                     CRuntimeClass* viewClass)
    : CDocTemplate(resourceId, docClass, frameClass, viewClass) {}

CMultiDocTemplate::~CMultiDocTemplate() {
  for (POSITION pos = m_docList.GetHeadPosition(); pos;) CDocTemplate::RemoveDocument(m_docList.GetNext(pos));
}

void CMultiDocTemplate::AddDocument(CDocument* doc) {
  CDocTemplate::AddDocument(doc);
  if (!m_docList.Find(doc)) m_docList.AddTail(doc);
}

void CMultiDocTemplate::RemoveDocument(CDocument* doc) {
  CDocTemplate::RemoveDocument(doc);
  if (POSITION pos = m_docList.Find(doc)) m_docList.RemoveAt(pos);
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const char16_t* path, BOOL makeVisible) {
  CDocument* doc = CreateNewDocument();
  if (!doc) {
    ReportCreateFailure();
    return nullptr;
  }
  const BOOL autoDelete = doc->m_bAutoDelete;
  doc->m_bAutoDelete = FALSE;  // the frame's failure must not take the document with it
  CFrameWnd* frame = CreateNewFrame(doc, nullptr);
  doc->m_bAutoDelete = autoDelete;
  if (!frame) {
    ReportCreateFailure();
    delete doc;
    return nullptr;
  }
  if (!path) {
    SetDefaultTitle(doc);
    if (!makeVisible) doc->m_bEmbedded = TRUE;
    if (!doc->OnNewDocument()) {
      frame->DestroyWindow();  // takes the document with its view
      return nullptr;
    }
    ++m_nUntitledCount;
  } else {
    if (!doc->OnOpenDocument(path)) {
      frame->DestroyWindow();
      return nullptr;
    }
    doc->SetPathName(path);
  }
  InitialUpdateFrame(frame, doc, makeVisible);
  return doc;
}

void CMultiDocTemplate::SetDefaultTitle(CDocument* doc) {
  CString title = DefaultDocName();
  title.AppendFormat(u"%u", m_nUntitledCount + 1);
  doc->SetTitle(title);
}
