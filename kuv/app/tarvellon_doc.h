// The design document: one open design. It holds the editing state (which owns the design content), the design's
// thread palette, its copy of the system options and of the file dialog memory, and the summary that heads its
// design file.
#pragma once

#include <memory>

#include "kuv/model/design_header.h"
#include "kuv/model/editstate.h"
#include "kuv/resources/file_dialog_memory.h"
#include "kuv/resources/options.h"
#include "kuv/resources/thread_palette.h"
#include "platform/base/string_collections.h"
#include "platform/ui/document.h"

class CBitmap;

namespace kuv {

// The document's names for records the resources and the content container own.
using tagSystemOptions = tagDisplayOptions;
using tagVnfPara = tagFileDialogMemory;
using tagDesignFileHead = tagDesignFileHeader;

class CTarvellonDoc;

// The open document's records that other subsystems read: its summary, its system options and its palette. Set
// by the document the framework makes, never by one built on the stack to read a file.
inline tagDesignFileHead* g_pDesignSummary = nullptr;
inline tagSystemOptions* g_pSystemOptions = nullptr;
inline ThreadEntryList* g_pThreadPalette = nullptr;

// Member-wise copy of the whole options record.
void CopySystemOptions(const tagSystemOptions& source, tagSystemOptions& target);

// The colour of an XOR pen that shows `colour` on `background` when drawn in the not-XOR mode.
COLORREF XorPenColor(COLORREF colour, COLORREF background);

class CTarvellonDoc : public CDocument {
  PLAT_DECLARE_DYNCREATE(CTarvellonDoc)
 public:
  // The document of the framework: publishes its records program-wide and makes the new-object pen.
  CTarvellonDoc();
  // A document that only reads a file (the file browser, the open dialog's preview): nothing published.
  struct ReaderOnly {};
  explicit CTarvellonDoc(ReaderOnly);
  ~CTarvellonDoc() override;

  // Writes or reads the whole design file. A read of a refused version, a broken file or a failed write ends in
  // CUserException after its message, so that the framework's open or save fails without a second message.
  void Serialize(CArchive& ar) override;
  // The same with the result: FALSE when the file was refused, broken or could not be written. `quiet` keeps the
  // refusal of a newer version silent.
  BOOL ArchiveDesign(CArchive& ar, BOOL quiet);
  // The header block alone, for the summary and preview of a design file: 1 read, 0 refused.
  int ArchiveDesignHeader(CArchive& ar, double* pVersion, BOOL quiet);
  // The thread palette block: stores the palette, or appends the entries read to it.
  void ArchiveThreadPalette(CArchive& ar);

  // One-time set-up of the design content; nothing once it is done.
  void InitDesignContent();
  // Copies the display values of the system options into the editing state.
  void ApplyDisplayOptions();
  void CreateStatePens();
  void DeleteStatePens();
  // Marker picture record 0 or 1 of the editing state.
  void CreateMarkerBitmaps(int which);

  BYTE m_bOldVersion = 0;          // reserved
  INT m_nBackupNameCursor = 0;     // next index into the backup names
  CStringArray m_BackupNames;      // automatic backup files used so far
  ThreadEntryList m_ThreadPalette{10};
  tagDocEditState m_EditState;
  tagSystemOptions m_SystemOptions;
  tagVnfPara m_VnfPara;
  tagDesignFileHead m_DesignSummary;
  // Set by Save As for the older flavour of the file: this document's writes use version 2.2.
  BYTE m_bWriteV5 = 0;

 protected:
  // The version the next write uses: 2.2 for the older flavour, else the current one.
  virtual double WriteVersion() const;

 private:
  void Construct(bool publish);
  void LoadSystemOptions();
  void LoadVnfPara();
  void StoreDesign(CArchive& ar);
  BOOL LoadDesign(CArchive& ar, BOOL quiet);
  void ArchiveDisplayOptions(CArchive& ar);
  // After every read or write, also a failed one: the remembered option byte back, the display options and the
  // pens from the document's options.
  void AfterArchive(BYTE parmsave);

  std::unique_ptr<CBitmap> m_MarkerPictures[2][2];
};

// Reads the summary and preview of a design file into a document built on the stack; 0 when the archive is not
// reading or the version is refused.
int ReadDesignHeaderOnly(CTarvellonDoc& doc, CArchive& ar, BOOL quiet);

}  // namespace kuv
