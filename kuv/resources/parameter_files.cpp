#include "kuv/resources/parameter_files.h"

#include <variant>

#include "kuv/model/globals.h"
#include "kuv/model/parm/archive.h"
#include "kuv/model/parm/parm_copy.h"
#include "kuv/model/parm/style_records.h"
#include "kuv/resources/execution_log.h"
#include "kuv/resources/lang.h"
#include "kuv/resources/option_files.h"
#include "kuv/resources/paths.h"
#include "kuv/resources/print_sheet_options.h"
#include "kuv/resources/shared_lock.h"
#include "kuv/resources/stitch_parm_settings.h"
#include "platform/base/exceptions.h"
#include "platform/base/fsx.h"
#include "platform/io/archive.h"
#include "platform/io/file.h"

namespace kuv {
namespace {

constexpr const char16_t* kStitchParm = u"StitchParm";
constexpr float kObjectParmMarker = 1.28f;

// One key of a settings record and the member it fills.
template <class Record>
struct Field {
  using Member = std::variant<INT Record::*, BYTE Record::*, WORD Record::*, DWORD Record::*, double Record::*,
                              float Record::*, CString Record::*>;
  const char16_t* key;
  Member member;
};

using StitchField = Field<StitchParmSettings>;
using S = StitchParmSettings;

// parm1 to parm24, read and written when "Set" is on.
const StitchField kFirstBlock[] = {
    {u"parm1", &S::m_dParm1},   {u"parm2", &S::m_byParm2},   {u"parm3", &S::m_dParm3},
    {u"parm4", &S::m_byParm4},  {u"parm5", &S::m_nParm5},    {u"parm6", &S::m_dParm6},
    {u"parm7", &S::m_nParm7},   {u"parm8", &S::m_dParm8},    {u"parm9", &S::m_byParm9},
    {u"parm10", &S::m_nParm10}, {u"parm11", &S::m_nParm11},  {u"parm12", &S::m_nParm12},
    {u"parm13", &S::m_dParm13}, {u"parm14", &S::m_dParm14},  {u"parm15", &S::m_nParm15},
    {u"parm16", &S::m_nParm16}, {u"parm17", &S::m_byParm17}, {u"parm18", &S::m_wParm18},
    {u"parm19", &S::m_nParm19}, {u"parm20", &S::m_nParm20},  {u"parm21", &S::m_nParm21},
    {u"parm22", &S::m_byShowSequenceNumbers}, {u"parm23", &S::m_dwSequenceNumberColor},
    {u"parm24", &S::m_bySequenceNumberFontSize},
};
// Behind the gate "Part1".
const StitchField kOffsetBlock[] = {
    {u"parm25", &S::m_nParm25}, {u"parm26", &S::m_dParm26}, {u"parm27", &S::m_dParm27},
    {u"parm28", &S::m_nBigCursor}, {u"parm29", &S::m_nBigCursorColor},
};
// Behind the gate "Part2".
const StitchField kLinkBlock[] = {{u"parm30", &S::m_dParm30}};
const StitchField kInputBlock[] = {{u"parm31", &S::m_nParm31}, {u"parm32", &S::m_nParm32}};
const StitchField kLineBlock[] = {{u"parm33", &S::m_nParm33}, {u"parm34", &S::m_nParm34}, {u"parm35", &S::m_nParm35}};
// Read and written in every case.
const StitchField kMachineBlock[] = {
    {u"parm36", &S::m_nParm36}, {u"parm37", &S::m_byParm37}, {u"parm38", &S::m_dParm38}, {u"parm39", &S::m_byParm39}};

using PrintField = Field<tagPrintSheetOptions>;
using P = tagPrintSheetOptions;

const PrintField kPrintFields[] = {
    {u"LinkLineShow", &P::m_nShowLinkLines},  {u"FangZhenShow", &P::m_nShowSimulation},
    {u"bZhenCount    ", &P::m_bStitchCount},  {u"bColorCount   ", &P::m_bColorCount},
    {u"bSizeWH       ", &P::m_bSize},         {u"bColorReSetNum", &P::m_bColorChangeCount},
    {u"bTingZhenNum  ", &P::m_bStopCount},    {u"biJianLineNum ", &P::m_bTrimCount},
    {u"bMinMaxZhen   ", &P::m_bMinMaxStitch}, {u"bMaxJumpZhen  ", &P::m_bMaxJump},
    {u"bLeftRight    ", &P::m_bLeftRight},    {u"bUpDown       ", &P::m_bUpDown},
    {u"bJiQi         ", &P::m_bMachine},      {u"bMianDiLine   ", &P::m_bBobbinThread},
    {u"bEndPoint     ", &P::m_bEndPoint},     {u"bBeiShu       ", &P::m_bScale},
    {u"bFileName ", &P::m_bFileName},         {u"bUseName  ", &P::m_bUserName},
    {u"strUseName", &P::m_strUserName},       {u"bDesign   ", &P::m_bDesign},
    {u"strDesign", &P::m_strDesign},          {u"bGonghi   ", &P::m_bFactory},
    {u"strGonghi", &P::m_strFactory},         {u"bTitle    ", &P::m_bTitle},
    {u"strTitle", &P::m_strTitle},            {u"bAuto1   ", &P::m_bCustom1},
    {u"strAuto1 ", &P::m_strCustom1},         {u"bAuto2   ", &P::m_bCustom2},
    {u"strAuto2 ", &P::m_strCustom2},         {u"biIndex", &P::m_byIndex},
    {u"biSizeType", &P::m_bySizeType},        {u"fBiLi", &P::m_fRatio},
    {u"biPosXType", &P::m_nPosXType},         {u"iOffsetX", &P::m_fOffsetX},
    {u"biPosYType", &P::m_nPosYType},         {u"iOffsetY", &P::m_fOffsetY},
    {u"biRulue", &P::m_nRuler},               {u"biSequin", &P::m_nSequin},
    {u"dfOffsetL", &P::m_fMarginLeft},        {u"dfOffsetR", &P::m_fMarginRight},
    {u"dfOffsetT", &P::m_fMarginTop},         {u"dfOffsetB", &P::m_fMarginBottom},
};

template <class Record>
void ReadField(const Field<Record>& field, Record& record, const CString& section, const CString& path) {
  std::visit(
      [&](auto member) {
        using T = std::remove_reference_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, double>) {
          record.*member = ReadProfileDouble(section, field.key, path);
        } else if constexpr (std::is_same_v<T, float>) {
          record.*member = float(ReadProfileDouble(section, field.key, path));
        } else if constexpr (std::is_same_v<T, CString>) {
          record.*member = ReadProfileText(section, field.key, path);
        } else {
          record.*member = T(ReadProfileInt(section, field.key, path));
        }
      },
      field.member);
}

template <class Record>
void WriteField(const Field<Record>& field, const Record& record, const CString& section, const CString& path) {
  std::visit(
      [&](auto member) {
        using T = std::remove_cvref_t<decltype(record.*member)>;
        if constexpr (std::is_same_v<T, double> || std::is_same_v<T, float>) {
          WriteProfileDouble(section, field.key, path, record.*member);
        } else if constexpr (std::is_same_v<T, CString>) {
          WriteProfileText(section, field.key, path, record.*member);
        } else {
          WriteProfileInt(section, field.key, path, int(record.*member));  // 8-bit values unsigned
        }
      },
      field.member);
}

template <class Record, std::size_t N>
void ReadFields(const Field<Record> (&fields)[N], Record& record, const CString& section, const CString& path) {
  for (const auto& field : fields) ReadField(field, record, section, path);
}

template <class Record, std::size_t N>
void WriteFields(const Field<Record> (&fields)[N], const Record& record, const CString& section,
                 const CString& path) {
  for (const auto& field : fields) WriteField(field, record, section, path);
}

// Opens the file or makes it empty; false when neither works.
bool OpenOrCreate(const CString& path) {
  if (CanOpenForReading(path)) return true;
  CFile file;
  if (!file.Open(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite)) return false;
  file.Abort();
  return true;
}

CString ParmFilePath(const char16_t* name) { return plat::ProgramPath(CString(u"Parm\\") + name); }
CString InfoFilePath() { return plat::ProgramPath(u"Option\\Info.opt"); }

}  // namespace

void SerializeStitchParm(bool load) {
  const CString path = OptionFilePath(kDisplayOptionFile);
  if (!CanOpenForReading(path)) return;
  StitchParmSettings& parm = g_StitchParm;
  if (load) {
    WriteExecutionLog(kLogStart);
    if (ReadProfileInt(kStitchParm, u"Set", path) != 0) {
      ReadFields(kFirstBlock, parm, kStitchParm, path);
      if (BYTE(ReadProfileInt(kStitchParm, u"Part1", path)) != 0) ReadFields(kOffsetBlock, parm, kStitchParm, path);
      if (BYTE(ReadProfileInt(kStitchParm, u"Part2", path)) != 0) ReadFields(kLinkBlock, parm, kStitchParm, path);
      ReadFields(kInputBlock, parm, kStitchParm, path);
    }
    // Only the line objects keep these; what the file says is never taken back.
    parm.m_nParm33 = parm.m_nParm34 = parm.m_nParm35 = 0;
    ReadFields(kMachineBlock, parm, kStitchParm, path);
    if (parm.m_nParm36 < 1) parm.m_nParm36 = 3;
  } else {
    WriteExecutionLog(kLogExit);
    WriteProfileInt(kStitchParm, u"Set", path, 1);
    WriteFields(kFirstBlock, parm, kStitchParm, path);
    WriteProfileInt(kStitchParm, u"Part1", path, 1);
    WriteFields(kOffsetBlock, parm, kStitchParm, path);
    WriteProfileInt(kStitchParm, u"Part2", path, 1);
    WriteFields(kLinkBlock, parm, kStitchParm, path);
    WriteFields(kInputBlock, parm, kStitchParm, path);
    WriteFields(kLineBlock, parm, kStitchParm, path);
  }
  WriteFields(kMachineBlock, parm, kStitchParm, path);
}

void SerializePublicParm(bool load) {
  const CString path = ParmFilePath(u"PublicParm.opt");
  if (!OpenOrCreate(path)) return;
  constexpr const char16_t* kSection = u"PublicParm";
  if (load) {
    if (ReadProfileInt(u"Part", u"Part1", path) != 0) {
      g_PublicParm.m_nReshapeLineSize = ReadProfileInt(kSection, u"parm1", path);
      g_PublicParm.m_byOutlineLineSize = BYTE(ReadProfileInt(kSection, u"parm2", path));
      const int points = ReadProfileInt(kSection, u"parm5", path);
      g_nMarkEnlargement = points < 0 ? 0 : points > 20 ? 4 : points;
    }
    const double remark = ReadProfileDouble(kSection, u"parm3", path);
    g_PublicParm.m_dRemarkSize = remark < 0.2 ? 2.5 : remark;
  } else {
    WriteProfileInt(u"Part", u"Part1", path, 1);
    WriteProfileInt(kSection, u"parm1", path, g_PublicParm.m_nReshapeLineSize);
    WriteProfileInt(kSection, u"parm2", path, g_PublicParm.m_byOutlineLineSize);
    WriteProfileInt(kSection, u"parm5", path, g_nMarkEnlargement);
    WriteProfileDouble(kSection, u"parm3", path, g_PublicParm.m_dRemarkSize);
  }
}

void SerializeObjectParm(bool load) {
  const CString path = ParmFilePath(u"ObjectParm.opt");
  if (!OpenOrCreate(path)) {
    CString folder;
    MakeProgramSubfolder(folder, u"Parm");
    if (!OpenOrCreate(path)) return;
  }
  CFile file;
  try {
    if (load) {
      if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return;
      CArchive ar(&file, CArchive::load, 4096);
      float marker = 0;
      double version = 0;
      ar >> marker >> version;
      // Read into a record of its own: a file that ends early must not leave the defaults half replaced.
      tagTextParm read;
      SerializeTextParm(&read, ar, version);
      ar.Close();
      CopyParmRecord(g_DefaultTextParm, read);
    } else {
      if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return;
      CArchive ar(&file, CArchive::store, 4096);
      double version = kCurrentDesignFileVersion;
      ar << kObjectParmMarker << version;
      SerializeTextParm(&g_DefaultTextParm, ar, version);
      ar.Close();
    }
  } catch (const CException&) {
    // An empty or short file, or a disk that refuses the bytes: the record keeps what it had.
  }
}

void LoadPrintOptions() {
  g_PrintSheetOptions.m_strTitle =
      (g_CurrentLanguageId == 0 || g_CurrentLanguageId == 1028) ? u"电脑绣花花样设计单" : u"Technical Data Sheet";
  const CString path = InfoFilePath();
  if (!OpenOrCreate(path)) return;
  if (ReadProfileInt(u"Print", u"ValueInit", path) == 0) return;
  ReadFields(kPrintFields, g_PrintSheetOptions, u"Print", path);
  g_StitchParm.m_nBigCursor = ReadProfileInt(u"Other", u"BigCursor", path);
  g_StitchParm.m_nBigCursorColor = ReadProfileInt(u"Other", u"BigCursorColor", path);
}

void SaveCursorOptions() {
  const CString path = InfoFilePath();
  if (!OpenOrCreate(path)) return;
  WriteProfileInt(u"Other", u"BigCursor", path, g_StitchParm.m_nBigCursor);
  WriteProfileInt(u"Other", u"BigCursorColor", path, g_StitchParm.m_nBigCursorColor);
}

}  // namespace kuv
