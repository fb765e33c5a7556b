#pragma once

// Path text operations shared by the file, directory and resource code, and the
// two per-user folders: the save folder and the application-data folder.

#include "Kernel/zFilePath.h"

namespace zFilePath
{
// Resolves the "." and ".." segments between the given separators in one left to
// right pass; a first "." or ".." stays, ".." removes whatever segment precedes it.
void SimplifyPath(zCTString<char>& a_rsPath, char a_cSeparator);
// Collapses doubled separators, checks the length and simplifies with "\" (and,
// with the flag, also collapses "//" and simplifies with "/").
void NormalizePath(zCTString<char>& a_rsPath, bool a_bAlsoUnixSeparator);
// The target relative to the base directory when both are absolute under the same
// root; otherwise the target unchanged.
zCTString<char> ComputeRelativePath(const zCTStr<char>& a_sBase, const zCTStr<char>& a_sTarget);
} // namespace zFilePath

using zTSaveDirectoryCallback = zCTString<char> (*)();

// The save folder, ending with "\": the installed callback's answer, else the
// user's saved-games folder.
zCTString<char> zGetSaveDirectory();
void zSetSaveDirectoryCallback(zTSaveDirectoryCallback a_pfCallback);
zTSaveDirectoryCallback zGetSaveDirectoryCallback();
// The application-data folder followed by "\".
zCTString<char> zGetAppDataDirectory();

// The user's saved-games folder: here the application-data folder ($XDG_DATA_HOME,
// else ~/.local/share), ending with "\"; "\" alone when neither is known.
zCTString<char> _zWinGetSavedGamesDirectory();
// Appends the application-data folder without its final separator, or nothing.
void _zWinGetAppDataDirectory(zCTString<char>& a_rsOut);
