// The program-wide parameter files: the "StitchParm" section of systemPara.opt, PublicParm.opt and
// ObjectParm.opt (loaded when the application is built, written back when it goes), and Info.opt's print and
// cursor options. Nothing here takes the shared lock: only the interface thread touches these files.
#pragma once

namespace kuv {

// Load (true) or store (false) the "StitchParm" section into g_StitchParm; the start or exit line of the execution
// log goes with it. Nothing happens without systemPara.opt.
void SerializeStitchParm(bool load);
// PublicParm.opt of the Parm folder: g_PublicParm and the point marks' enlargement. Made empty when missing.
void SerializePublicParm(bool load);
// ObjectParm.opt of the Parm folder: g_DefaultTextParm as an archive. A file that ends early changes nothing.
void SerializeObjectParm(bool load);

// Info.opt: the print options (g_PrintSheetOptions) and the cross cursor settings, read when "ValueInit" is set.
void LoadPrintOptions();
// Info.opt: the cross cursor settings.
void SaveCursorOptions();

}  // namespace kuv
