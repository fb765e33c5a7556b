#pragma once

// Files found next to a referenced stream or inside an archive, and the report of
// code that reached through a null resource pointer.

#include "Resource/zCResourceRef.h"

// Walks from the stream's folder up to its archive's top folder, trying at each
// level the file and the file in the sub-folder; never leaves the archive.
bool zResourceFindFile(const zCResourceRef& a_rRef, const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sSubFolder,
                       zCResourceRef& a_rOut);
// The first entry of the archive whose stream ends with the path's last folder and
// file name (then with the file name alone) and starts with the prefix.
bool zResourceFindFileInArchive(const zCTStr<char>& a_sArchiveId, const zCTStr<char>& a_sPath, zCResourceRef& a_rOut,
                                const zCTStr<char>& a_sStreamPrefix);
void _zNotifyNullResourcePtr(const zCResourceRef& a_rRef);
