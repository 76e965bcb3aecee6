// Document templates: how a kind of document is made, shown and named. A template ties a document class, a
// frame class and a view class (created by their run-time classes) to a resource id whose string holds seven
// '\n'-separated parts: window title, document name, File New name, filter name, filter extension, registry
// file type id and registry file type name.
#pragma once

#include "platform/base/cstring.h"
#include "platform/base/list.h"
#include "platform/base/object.h"
#include "platform/ui/cmd_target.h"

class CDocument;
class CFrameWnd;
class CView;
class CDocTemplate;

// What a frame needs to build its view: passed through window creation to the frame and the view.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

class CDocTemplate : public CCmdTarget {
  PLAT_DECLARE_DYNAMIC(CDocTemplate)
 public:
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName,
  };
  enum Confidence {
    noAttempt,
    maybeAttemptForeign,
    maybeAttemptNative,
    yesAttemptForeign,
    yesAttemptNative,
    yesAlreadyOpen,
  };

  // The documents still open stay open; they only forget the template.
  ~CDocTemplate() override;
  CDocTemplate(const CDocTemplate&) = delete;
  CDocTemplate& operator=(const CDocTemplate&) = delete;

  // Reads the template string of the resource id (done when the application adds the template).
  virtual void LoadTemplate();
  // One part of the template string; FALSE when the part is empty or missing.
  virtual BOOL GetDocString(CString& text, DocStringIndex index) const;
  UINT GetResourceId() const { return m_nIDResource; }

  virtual POSITION GetFirstDocPosition() const = 0;
  virtual CDocument* GetNextDoc(POSITION& pos) const = 0;
  virtual void AddDocument(CDocument* doc);
  virtual void RemoveDocument(CDocument* doc);

  // yesAlreadyOpen (with `match`) for a document open on that path (case ignored), yesAttemptNative for a path
  // with one of the template's extensions (case ignored), else yesAttemptForeign.
  virtual Confidence MatchDocType(const char16_t* path, CDocument*& match);
  virtual CDocument* CreateNewDocument();
  // A frame with its view for `doc`, loaded from the template's resource id; null on failure.
  virtual CFrameWnd* CreateNewFrame(CDocument* doc, CFrameWnd* other);
  virtual void InitialUpdateFrame(CFrameWnd* frame, CDocument* doc, BOOL makeVisible = TRUE);
  virtual BOOL SaveAllModified();
  virtual void CloseAllDocuments(BOOL endSession);
  // A new document for a null path, else the file opened; null when that failed (already reported).
  virtual CDocument* OpenDocumentFile(const char16_t* path, BOOL makeVisible = TRUE) = 0;
  virtual void SetDefaultTitle(CDocument* doc) = 0;

  CRuntimeClass* m_pDocClass;
  CRuntimeClass* m_pFrameClass;
  CRuntimeClass* m_pViewClass;

 protected:
  CDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
  // "Untitled" when the template names no document.
  CString DefaultDocName() const;
  // Tells the user a document could not be made.
  static void ReportCreateFailure();

  UINT m_nIDResource;
  CString m_strDocStrings;
};

// One document at a time: opening another reuses the document and its frame.
class CSingleDocTemplate : public CDocTemplate {
  PLAT_DECLARE_DYNAMIC(CSingleDocTemplate)
 public:
  CSingleDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
  ~CSingleDocTemplate() override;

  POSITION GetFirstDocPosition() const override;
  CDocument* GetNextDoc(POSITION& pos) const override;
  void AddDocument(CDocument* doc) override;
  void RemoveDocument(CDocument* doc) override;
  CDocument* OpenDocumentFile(const char16_t* path, BOOL makeVisible = TRUE) override;
  void SetDefaultTitle(CDocument* doc) override;

 protected:
  CDocument* m_pOnlyDoc = nullptr;
};

// Any number of documents, each in a child frame of the main frame.
class CMultiDocTemplate : public CDocTemplate {
  PLAT_DECLARE_DYNAMIC(CMultiDocTemplate)
 public:
  CMultiDocTemplate(UINT resourceId, CRuntimeClass* docClass, CRuntimeClass* frameClass, CRuntimeClass* viewClass);
  ~CMultiDocTemplate() override;

  POSITION GetFirstDocPosition() const override { return m_docList.GetHeadPosition(); }
  CDocument* GetNextDoc(POSITION& pos) const override { return m_docList.GetNext(pos); }
  void AddDocument(CDocument* doc) override;
  void RemoveDocument(CDocument* doc) override;
  CDocument* OpenDocumentFile(const char16_t* path, BOOL makeVisible = TRUE) override;
  // The document name followed by a running number ("Design1", "Design2" ...).
  void SetDefaultTitle(CDocument* doc) override;

  // New documents made so far (the number of the next default title less one).
  UINT m_nUntitledCount = 0;

 protected:
  CList<CDocument*> m_docList;
};
