#pragma once

// Text functions on file paths in the engine's own form: backslash separators,
// narrow text. Nothing here touches the file system except the temporary folder
// and file names.

#include "Kernel/zCTString.h"

namespace zFilePath
{
constexpr char c_cSeparator = '\\';
constexpr char c_cUnixSeparator = '/';
constexpr char c_cInvalidSeparator = '/';
constexpr zUInt c_uLengthMax = 32000;

// The class of a character of a path; a whole path takes its highest class.
struct zSCharSet
{
    enum EType : zInt32
    {
        Safe = 0,
        Unsafe = 1,
        Forbidden = 2
    };
};

// Splitting: views point into the path.
zCTString<char> GetDirectory(const zCTStr<char>& a_sPath, char a_cSeparator = c_cSeparator);
zCTStr<char> GetFileName(const zCTStr<char>& a_sPath);
// From the first '.' of the last component: a.level.ot gives .level.ot.
zCTStr<char> GetExtension(const zCTStr<char>& a_sPath);
// From the last '.' anywhere in the path.
zCTStr<char> GetLastExtension(const zCTStr<char>& a_sPath);
zCTString<char> RemoveExtension(const zCTStr<char>& a_sPath);
zCTString<char> GetFileNameWithoutExtension(const zCTStr<char>& a_sPath);
// The last directory component with its separator: c\ for a\b\c\file.txt and a\b\c\ .
zCTString<char> GetLastDirectoryName(const zCTStr<char>& a_sPath);

bool IsDirectorySyntax(const zCTStr<char>& a_sPath, char a_cSeparator = c_cSeparator);
// Starts with "." or ".." followed by the end or a separator.
bool IsRelative(const zCTStr<char>& a_sPath);
// Starts with a separator or holds a drive colon.
bool IsAbsolute(const zCTStr<char>& a_sPath);
// Whether the path ends with one of the list's items ("png", ".png" and "*.png"
// alike), letter case ignored; empty items are skipped.
bool TestFileExtensionList(const zCTStr<char>& a_sPath, const zCTStr<char>& a_sList, char a_cSeparator = ';');
void CheckPath(const zCTStr<char>& a_sPath, char a_cSeparator = c_cSeparator);

zSCharSet::EType GetCharSet(char a_cChar);
zSCharSet::EType GetCharSet(wchar_t a_cChar);
zSCharSet::EType CheckCharSet(const zCTStr<char>& a_sPath);
zSCharSet::EType CheckCharSet(const zCTStr<wchar_t>& a_sPath);
// The index of the first character of that class, or zCt::uMax.
zUInt FindFirstUnsafeChar(const zCTStr<char>& a_sPath);
zUInt FindFirstUnsafeChar(const zCTStr<wchar_t>& a_sPath);
zUInt FindFirstForbiddenChar(const zCTStr<char>& a_sPath);
zUInt FindFirstForbiddenChar(const zCTStr<wchar_t>& a_sPath);
bool IsValidPathChar(char a_cChar);
bool IsValidPathChar(wchar_t a_cChar);
bool IsValidPath(const zCTStr<char>& a_sPath);
bool IsValidPath(const zCTStr<wchar_t>& a_sPath);

// Removes the quotes around a quoted text.
void ClearQuotes(zCTString<char>& a_rsOut);
// Appends the separator unless the text already ends with a backslash.
void AppendSeparator(zCTString<char>& a_rsOut, char a_cSeparator = c_cSeparator);
// Slashes become backslashes; returns how many were replaced.
zUInt ToNativeSeparators(zCTString<char>& a_rsOut);

// "zProject\" in the system's temporary folder, created when missing.
zCTString<char> GetTemporaryFolder();
// A new empty file with a unique "tmp" name in the folder (the temporary folder
// when empty); its full name.
zCTString<char> GetTemporaryFileName(const zCTStr<char>& a_sFolder);
} // namespace zFilePath

// Reports an unsafe (Warn) or forbidden (Error) character of the path and returns
// the path's class; the caller decides whether to refuse it.
template <class t_Char>
zFilePath::zSCharSet::EType _zFilePath_CheckCharSetAndLog(const zCTStr<t_Char>& a_sPath);
template <>
zFilePath::zSCharSet::EType _zFilePath_CheckCharSetAndLog<char>(const zCTStr<char>& a_sPath);
