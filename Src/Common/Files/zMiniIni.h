#pragma once

// The mini ini engine: C-style functions that read one value of an ini file by
// section and key, enumerate its sections and keys by index, and change a file by
// rewriting it. Nothing is cached: every call opens the file, scans it from the
// top and closes it. Names and values are 8-bit C strings; sections and keys
// compare without regard to ASCII letter case. A null or empty section is the
// unnamed section before the first header. Lines may be of any length; a line
// that cannot be read ends the scan with an error line naming the file and the
// line.

#include "Kernel/zTypes.h"

#include <cstdio>

// The value of the key, else the default, cut to a_iBufferSize - 1 characters; the
// length in the buffer. 0, the buffer untouched, for a null buffer, a size below 1
// or a null key.
zInt32 z_ini_getstring(const char* a_szSection, const char* a_szKey, const char* a_szDefault, char* a_acBuffer,
                       zInt32 a_iBufferSize, const char* a_szFileName);
// The value read as a base-10 integer; the default when absent or empty.
zInt32 z_ini_getinteger(const char* a_szSection, const char* a_szKey, zInt32 a_iDefault, const char* a_szFileName);
// The name of the section header of that index in file order; 0 and an empty
// buffer when there is none.
zInt32 z_ini_getsectionname(zInt32 a_iIndex, char* a_acBuffer, zInt32 a_iBufferSize, const char* a_szFileName);
// The key of the entry of that index within the section; 0 and an empty buffer
// when there is none.
zInt32 z_ini_getkeyname(const char* a_szSection, zInt32 a_iIndex, char* a_acBuffer, zInt32 a_iBufferSize,
                        const char* a_szFileName);
// The same three reads over a stream open for reading, from where it stands (a
// file, or text in memory opened with fmemopen); the name stands for the stream
// in error lines. The stream is left open.
zInt32 z_ini_getstring_from(FILE* a_pFile, const char* a_szName, const char* a_szSection, const char* a_szKey,
                            const char* a_szDefault, char* a_acBuffer, zInt32 a_iBufferSize);
zInt32 z_ini_getsectionname_from(FILE* a_pFile, const char* a_szName, zInt32 a_iIndex, char* a_acBuffer,
                                 zInt32 a_iBufferSize);
zInt32 z_ini_getkeyname_from(FILE* a_pFile, const char* a_szName, const char* a_szSection, zInt32 a_iIndex,
                             char* a_acBuffer, zInt32 a_iBufferSize);
// Adds or replaces the entry; a null value deletes it; a null key deletes the whole
// section. The file is rewritten through a temporary file ending in '~', which
// replaces it only when the whole rewrite succeeded. 1 when done, 0 when a file
// could not be opened, read or written (the file is then left as it was).
zInt32 z_ini_setstring(const char* a_szSection, const char* a_szKey, const char* a_szValue, const char* a_szFileName);
zInt32 z_ini_setinteger(const char* a_szSection, const char* a_szKey, zInt32 a_iValue, const char* a_szFileName);
