#pragma once

// Services of the files layer that reach outside the program: running another
// program (waited for, with its output captured, or handed to the desktop),
// showing a text in the user's editor, showing a file in the file manager and
// asking for a file name to export to.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

namespace zPlatform
{
// A waited run (a_bWait) makes the program's folder the process's current
// directory for good, captures both outputs and answers true exactly when the
// exit code is 0 (a child ended at the time-out, in microseconds, 0 without
// limit, counts as 0); false, with nothing stored, when it cannot start. A run
// that is not waited for hands the file to the desktop and takes no output
// pointers.
bool ExecuteProcess(const zCTStr<char>& a_sFileName, const char* a_szArguments, bool a_bWait,
                    zCTString<char>* a_pStdOut, zCTString<char>* a_pStdErr, int* a_piExitCode,
                    const char* a_szWorkingDirectory, zInt64 a_i64TimeOut);
// Writes the text to a new ".txt" file of the temporary folder and opens it; the
// files stay.
void OpenTextEditor(const zCTStr<char>& a_sText);
void ShowFileInExplorer(const zCTStr<char>& a_sPath);
// The chosen path; empty when cancelled or invalid. There is no save dialog here:
// it answers as a cancelled one.
zCTString<char> GetExportFileName(const char* a_szProposedName);
} // namespace zPlatform

// The extensions of a dialog filter ("All Files/*.*", "/" between a description
// and its pattern and between entries): after every "/*." not followed by "*",
// the text from the dot to the next "/" or the end. Appended to the vector.
void _zGetFilterExtensions(const zCTStr<char>& a_sFilter, zCTVector<zCTString<char>>& a_rvExtensions);
// What the export dialog makes of a chosen name: a shortened extension completed
// from the filter, the path normalised, and an empty result for a name with a
// character that a path may not hold.
zCTString<char> _zCompleteExportFileName(const zCTStr<char>& a_sChosen, const zCTStr<char>& a_sFilter);
