#pragma once

// Directories: listings into a directory content, tests, creation, deletion,
// copy, move and the read-only attribute of files. A directory name ends with
// "\" and is not relative ("." and ".." forms). Listings and tests report system
// failures themselves (the error is stopped); the other operations return them.

#include "Files/zCDirectoryContent.h"
#include "Kernel/zStatus.h"

// What an existing directory means to a creation.
struct zSDirectoryCreate
{
    enum EType : zInt32
    {
        AllowExisting, // counts as created
        MustNotExist   // an existing one is a broken precondition
    };
};

// Append the items matching the wildcard pattern ("*", "PadHid*.ini"; letter case
// ignored, "." and ".." never), each listing in name order.
void zGetDirectoryFiles(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                        const zCTStr<char>& a_sPattern, bool a_bAbsolute);
void zGetDirectorySubDirectories(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                                 const zCTStr<char>& a_sPattern, bool a_bAbsolute);
void _zWinGetDirectorySubItems(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                               const zCTStr<char>& a_sPattern, bool a_bDirectories, bool a_bAbsolute);
// A directory's own files come before those of its sub-directories, depth first.
void zGetDirectoryFilesRecursive(const zCTStr<char>& a_sDirectoryName, zCDirectoryContent& a_rContent,
                                 const zCTStr<char>& a_sPattern, bool a_bAbsolute);

bool zDirectoryExists(const zCTStr<char>& a_sDirectoryName);
// Why a directory cannot be listed: 0 when it can, else the system's error number
// (ENOENT when it is missing, ENOTDIR for no directory, EACCES when refused).
int zGetDirectoryReadError(const zCTStr<char>& a_sDirectoryName);
bool zDirectoryHasFiles(const zCTStr<char>& a_sDirectoryName);
bool zDirectoryHasSubDirectories(const zCTStr<char>& a_sDirectoryName);
bool _zWinDirectoryHasSubItem(const zCTStr<char>& a_sDirectoryName, bool a_bDirectories);
// True when the directory holds no item.
bool zDirectoryIsEmpty(const zCTStr<char>& a_sDirectoryName);

// With the hierarchy flag the missing parents are created first, outermost first.
zCStatus zCreateDirectory(const zCTStr<char>& a_sDirectoryName, zSDirectoryCreate::EType a_eType, bool a_bHierarchy);
zCStatus _zCreateDirectoryHierarchy(const zCTStr<char>& a_sDirectoryName, zSDirectoryCreate::EType a_eType);
zCStatus _zCreateDirectory(const zCTStr<char>& a_sDirectoryName, zSDirectoryCreate::EType a_eType);
// With the flag the content goes first; the first item that cannot go stops it all.
zCStatus zDeleteDirectory(const zCTStr<char>& a_sDirectoryName, bool a_bWithContent);
zCStatus zDeleteDirectoryContent(const zCTStr<char>& a_sDirectoryName);
zCStatus _zDeleteDirectory(const zCTStr<char>& a_sDirectoryName);
// The destination becomes a copy of the source tree (created when missing;
// existing files replaced).
zCStatus zCopyDirectory(const zCTStr<char>& a_sSrcDirectoryName, const zCTStr<char>& a_sDstDirectoryName);
zCStatus zMoveDirectory(const zCTStr<char>& a_sSrcDirectoryName, const zCTStr<char>& a_sDstDirectoryName);

zCStatus zSetFileReadOnly(const zCTStr<char>& a_sFileName, bool a_bReadOnly);
bool zFileIsReadOnly(const zCTStr<char>& a_sFileName);

// Every "*." becomes ".*\." (PadHid*.ini gives PadHid.*\.ini).
void zConvertFilePatternToRegExp(const zCTStr<char>& a_sPattern, zCTString<char>& a_rsOut);
