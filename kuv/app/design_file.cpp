// The program's own design file: header, display options, content, thread palette and trailer.
#include <cmath>
#include <exception>

#include "kuv/app/tarvellon_doc.h"
#include "kuv/model/content_block.h"
#include "kuv/model/globals.h"
#include "kuv/model/parm/archive_io.h"
#include "kuv/resources/lang.h"
#include "kuv/resources/options.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/strings/kuv_resources.h"
#include "platform/base/exceptions.h"
#include "platform/io/archive.h"
#include "platform/ui/message_box.h"

namespace kuv {

namespace {

using archive_io::From;
using archive_io::Within;

constexpr double kTrailerFrom = 8.63;
constexpr double kBackupIntervalFrom = 2.69;
constexpr double kLeastPixelRatio = 30.0;
constexpr double kPixelRatioInstead = 65.0;
const BYTE kTrailer[4] = {14, 15, 1, 2};
// The least bytes one stored palette entry takes: the numbers and three empty texts.
constexpr ULONGLONG kLeastThreadEntryBytes = 4 + 4 + 1 + 1 + 4 + 4 + 1 + 8 + 4 * 4;

// The one place the content block is reached.
void ArchiveDesignContent(CArchive& ar, tagDocEditState& state) { SerializeDesignContent(ar, &state); }

void ShowReadFailure() {
  CString text = GetLangText(INT(IDS_UNSUPPORTED_FILE));
  if (text.IsEmpty()) text = u"不支持的文件格式！";
  AfxMessageBox(text, MB_OK);
}

void ShowWriteFailure() {
  CString text;
  text.Format(u"File Do Err: %d", g_nDesignFileProgress);
  AfxMessageBox(text, MB_OK);
}

}  // namespace

double CTarvellonDoc::WriteVersion() const { return m_bWriteV5 ? kV5DesignFileVersion : kCurrentDesignFileVersion; }

void CTarvellonDoc::Serialize(CArchive& ar) {
  // The message is shown already: the framework's open or save fails without one of its own.
  if (!ArchiveDesign(ar, FALSE)) throw CUserException();
}

BOOL CTarvellonDoc::ArchiveDesign(CArchive& ar, BOOL quiet) {
  const BYTE parmsave = g_bUseProgramParmDefaults;
  BOOL done = FALSE;
  if (ar.IsStoring()) {
    g_nDesignFileProgress = 0;
    try {
      StoreDesign(ar);
      done = TRUE;
    } catch (const std::exception&) {
      ShowWriteFailure();
    }
  } else {
    try {
      done = LoadDesign(ar, quiet);
    } catch (const std::exception&) {
      ShowReadFailure();
    }
  }
  AfterArchive(parmsave);
  return done;
}

void CTarvellonDoc::StoreDesign(CArchive& ar) {
  g_dDesignFileVersion = WriteVersion();
  g_nDesignFileProgress = 1;
  double version = g_dDesignFileVersion;
  ArchiveDesignHeader(ar, &version, FALSE);
  ArchiveDisplayOptions(ar);
  g_nDesignFileProgress = 2;
  ArchiveDesignContent(ar, m_EditState);
  g_nDesignFileProgress = 3;
  ArchiveThreadPalette(ar);
  if (Within(version, kTrailerFrom)) ar.Write(kTrailer, sizeof kTrailer);
}

BOOL CTarvellonDoc::LoadDesign(CArchive& ar, BOOL quiet) {
  double version = 0;
  if (ArchiveDesignHeader(ar, &version, quiet) == 0) return FALSE;
  ArchiveDisplayOptions(ar);
  ArchiveDesignContent(ar, m_EditState);
  ArchiveThreadPalette(ar);
  if (Within(version, kTrailerFrom)) {
    BYTE trailer[sizeof kTrailer];
    ar.EnsureRead(trailer, sizeof trailer);
  }
  return TRUE;
}

void CTarvellonDoc::AfterArchive(BYTE parmsave) {
  g_dDesignFileVersion = kCurrentDesignFileVersion;
  g_bUseProgramParmDefaults = parmsave;
  ApplyDisplayOptions();
  DeleteStatePens();
  CreateStatePens();
}

int CTarvellonDoc::ArchiveDesignHeader(CArchive& ar, double* pVersion, BOOL quiet) {
  return SerializeDesignHeader(ar, &m_EditState, &m_DesignSummary, pVersion, quiet != FALSE);
}

void CTarvellonDoc::ArchiveDisplayOptions(CArchive& ar) {
  tagSystemOptions& o = m_SystemOptions;
  if (ar.IsStoring()) {
    const double version = g_dDesignFileVersion;
    ar << version << UINT(o.m_clrBackground) << UINT(o.m_clrOutline) << UINT(o.m_clrSelectedOutline)
       << UINT(o.m_clrControlPoint) << UINT(o.m_clrSelectedControlPoint) << UINT(o.m_clrControlPointFill)
       << UINT(o.m_clrSelectedControlPointFill) << o.m_nNeedlePointForm << o.m_bSwapButtons << o.m_bSnapToGrid
       << o.m_dResolution << o.m_dGridX << o.m_dGridY;
    if (From(version, kBackupIntervalFrom)) ar << o.m_nSaveMinutes;
    return;
  }
  // Read into a copy: a block cut short leaves the document's options as they were.
  tagSystemOptions read = o;
  double version = 0;
  UINT colours[7] = {};
  ar >> version;
  for (UINT& colour : colours) ar >> colour;
  ar >> read.m_nNeedlePointForm >> read.m_bSwapButtons >> read.m_bSnapToGrid >> read.m_dResolution >> read.m_dGridX >>
      read.m_dGridY;
  if (From(version, kBackupIntervalFrom)) ar >> read.m_nSaveMinutes;
  read.m_clrBackground = colours[0];
  read.m_clrOutline = colours[1];
  read.m_clrSelectedOutline = colours[2];
  read.m_clrControlPoint = colours[3];
  read.m_clrSelectedControlPoint = colours[4];
  read.m_clrControlPointFill = colours[5];
  read.m_clrSelectedControlPointFill = colours[6];
  if (!(read.m_dResolution >= kLeastPixelRatio)) read.m_dResolution = kPixelRatioInstead;
  o = read;
}

void CTarvellonDoc::ArchiveThreadPalette(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << INT(m_ThreadPalette.GetCount());
    for (tagThread_Para& entry : m_ThreadPalette) ArchiveThreadEntry(entry, ar);
    return;
  }
  INT count = 0;
  ar >> count;
  archive_io::CheckStoredCount(ar, count, kLeastThreadEntryBytes);
  const CString folder = ProgramPaletteFolder();
  for (INT i = 0; i < count; ++i) {
    tagThread_Para entry;
    ArchiveThreadEntry(entry, ar);
    entry.strFolder = folder;
    m_ThreadPalette.AddTail(entry);
  }
}

int ReadDesignHeaderOnly(CTarvellonDoc& doc, CArchive& ar, BOOL quiet) {
  if (!ar.IsLoading()) return 0;
  double version = 0;
  return doc.ArchiveDesignHeader(ar, &version, quiet);
}

}  // namespace kuv
