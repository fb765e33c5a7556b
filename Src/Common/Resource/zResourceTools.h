#pragma once

// The build information read at start-up, and documentation pages written by a
// callback into the output folder "Doc".

#include "Kernel/zCTCall1.h"
#include "Kernel/zCTString.h"
#include "Kernel/zStatus.h"

class zIDocWriter;

// Reads "zBuild.nfo" lines ("Z_BUILD_LABEL ", "Z_BUILD_JOB_NAME ",
// "Z_BUILD_JOB_NUMBER %d", "Z_BUILD_CODE_VERSION %d") into the kernel's build
// information; a file that cannot be read changes nothing.
void __zReadBuildInfoFile(const zCTStr<char>& a_sPath);
// The start-up function (priority 601): the file of the executable's folder, else
// the one of the resource root.
void ReadBuildInfo(bool a_bInit);

using zTDocWriterCall = zCTCall1<zIDocWriter&, void>;
// A wiki text (".txt") or an HTML page (".html") named after the title.
zCStatus WriteDocFile(const zCTStr<char>& a_sTitle, const zTDocWriterCall& a_rWriter, bool a_bWiki);
