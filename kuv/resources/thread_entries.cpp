#include "kuv/model/globals.h"
#include "kuv/resources/thread_palette.h"
#include "platform/io/archive.h"

namespace kuv {

void ResetThreadEntry(tagThread_Para& entry) {
  entry.nNumber = 0;
  entry.strFolder.Empty();
  entry.strFileName.Empty();
  entry.strName.Empty();
  entry.strType.Empty();
  entry.nValid = 0;
  entry.nColorIndex = 0;
  entry.nCode = 1;
  entry.dThickness = 0.5;
  entry.nRed = 0;
  entry.nGreen = 255;
  entry.nBlue = 0;
  entry.nColorValid = 0;
}

void ArchiveThreadEntry(tagThread_Para& entry, CArchive& ar) {
  if (ar.IsStoring()) {
    ar << float(g_dDesignFileVersion) << entry.nNumber << entry.strFileName << entry.strName << entry.nValid
       << entry.nCode << entry.strType << entry.dThickness << entry.nRed << entry.nGreen << entry.nBlue
       << entry.nColorValid;
    return;
  }
  float version = 0;
  ar >> version >> entry.nNumber >> entry.strFileName >> entry.strName >> entry.nValid >> entry.nCode >>
      entry.strType >> entry.dThickness >> entry.nRed >> entry.nGreen >> entry.nBlue >> entry.nColorValid;
}

void FindThreadEntryById(const ThreadEntryList& entries, tagThread_Para& out, INT id) {
  const tagThread_Para* found = nullptr;
  for (const tagThread_Para& entry : entries) {
    found = &entry;
    if (entry.nColorIndex == id) break;
  }
  if (found != nullptr) out = *found;
}

}  // namespace kuv
