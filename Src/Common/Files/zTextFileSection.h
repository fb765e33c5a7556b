#pragma once

// Marked sections of text files: a stretch between a start and an end marker that
// this program rewrites, so that tools' files (the debugger's type-visualizer
// rules, an editor extension's header) follow the engine's own rules.

#include "Kernel/zCTString.h"
#include "Kernel/zStatus.h"

// Replaces the section's content, or inserts the section before the first
// occurrence of a_sInsertBefore (at the end when that is empty or absent). An
// unchanged text is not written. A read-only file is made writable only with
// a_bForceWritable.
zCStatus zInsertTextFileSection(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sSectionStart,
                                const zCTStr<char>& a_sSectionEnd, const zCTStr<char>& a_sContent,
                                const zCTStr<char>& a_sInsertBefore, bool a_bForceWritable);
// The markers are the name followed by "Start\r\n" and by "End\r\n".
zCStatus zInsertTextFileNamedSection(const zCTStr<char>& a_sFileName, const zCTStr<char>& a_sSectionName,
                                     const zCTStr<char>& a_sContent, const zCTStr<char>& a_sInsertBefore,
                                     bool a_bForceWritable);

namespace zWindows
{
// The section in the debugger's visualizer file, when that file exists.
zCStatus SetAutoExpandVisualizerSection(const zCTStr<char>& a_sSectionName, const zCTStr<char>& a_sContent);
// The section in the editor extension's header of the user, copied first from the
// extension's own when missing.
zCStatus SetVisualAssistHeaderSection(const zCTStr<char>& a_sSectionName, const zCTStr<char>& a_sContent);
} // namespace zWindows
