// CDocument: the data behind one or more views. It knows its file (path, title, modified flag), reads and writes
// itself through CArchive, tells its views about changes and asks before changes are lost.
#pragma once

#include <exception>

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/ui/cmd_target.h"

class CView;
class CFrameWnd;
class CDocTemplate;

class CDocument : public CCmdTarget {
  PLAT_DECLARE_DYNAMIC(CDocument)
 public:
  CDocument() = default;
  // Lets go of its views and leaves its template's list.
  ~CDocument() override;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;

  // Deleted by OnCloseDocument (and when its last view goes) unless cleared.
  BOOL m_bAutoDelete = TRUE;
  BOOL m_bEmbedded = FALSE;

  const CString& GetTitle() const { return m_strTitle; }
  // Sets the title and refreshes the titles of the frames showing the document.
  virtual void SetTitle(const char16_t* title);
  const CString& GetPathName() const { return m_strPathName; }
  // The document's file from now on: the title becomes its file name; `addToMru` also files it in the
  // application's recent-file list.
  virtual void SetPathName(const char16_t* path, BOOL addToMru = TRUE);
  CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  virtual BOOL IsModified() { return m_bModified; }
  virtual void SetModifiedFlag(BOOL modified = TRUE) { m_bModified = modified; }

  // ---- views ----
  void AddView(CView* view);
  // A view not in the list is ignored (a view may point at a document without being one of its views).
  void RemoveView(CView* view);
  POSITION GetFirstViewPosition() const { return m_viewList.GetHeadPosition(); }
  CView* GetNextView(POSITION& pos) const { return m_viewList.GetNext(pos); }
  // OnUpdate of every view but `sender`.
  void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);
  // After a view came or went: closes an auto-delete document without views, else renumbers the frames.
  virtual void OnChangedViewList();
  // Numbers the visible frames showing the document (":1", ":2" in titles when there are several).
  virtual void UpdateFrameCounts();

  // ---- life ----
  virtual void DeleteContents() {}
  virtual BOOL OnNewDocument();
  // Reads the file through Serialize. A file that cannot be opened or read is reported and answers FALSE.
  virtual BOOL OnOpenDocument(const char16_t* path);
  // Writes through Serialize into a new file beside `path` that then replaces it, so a failure leaves the old
  // file as it was; clears the modified flag on success.
  virtual BOOL OnSaveDocument(const char16_t* path);
  // Closes the frames of the views, empties the document and deletes it when it deletes itself.
  virtual void OnCloseDocument();
  virtual void ReportSaveLoadException(const char16_t* path, const std::exception& error, BOOL saving,
                                       UINT defaultPromptId);
  // Whether closing `frame` may go on (asks to save when it is the document's last frame).
  virtual BOOL CanCloseFrame(CFrameWnd* frame);
  virtual void PreCloseFrame(CFrameWnd*) {}
  // Asks whether to save changes: Yes saves, No drops them, Cancel answers FALSE.
  virtual BOOL SaveModified();
  // Saves to `path`, or asks for a name when it is null; `replace` makes the new name the document's.
  virtual BOOL DoSave(const char16_t* path, BOOL replace = TRUE);
  // Save: to the document's file, or Save As when it has none or it is read-only.
  virtual BOOL DoFileSave();

  // The document's own commands, then its template's.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;

  // The framework's handlers of File Close, Save and Save As (mapped in the document's table).
  void OnFileClose();
  void OnFileSave();
  void OnFileSaveAs();

 protected:
  CString m_strTitle;
  CString m_strPathName;
  CDocTemplate* m_pDocTemplate = nullptr;
  CList<CView*> m_viewList;
  BOOL m_bModified = FALSE;

  friend class CDocTemplate;
  friend class CView;
  DECLARE_MESSAGE_MAP()
};
