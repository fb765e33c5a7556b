#pragma once

// The regular-expression library under zCRegExp: a pattern compiled once into a
// program, then matched at a given place of the program's subject. The syntax is
// the POSIX extended one of the C library ("a(b|c)*d", "[0-9]+", "x{2,3}", "^",
// "$", "\." ...); a match is the leftmost-longest one. Groups are not captured:
// nothing reads them, and telling them costs the matcher about ten times more.

#include "Kernel/zTypes.h"

struct zRegExpProgram
{
    const char* m_pSubjectStart; // the text matched, up to its end (excluded)
    const char* m_pSubjectEnd;
    void* m_pNodes; // the compiled form
};

// A new program, or null when the pattern is malformed; *a_pszError (when the
// pointer is not null) then gets a static text telling why.
zRegExpProgram* zRegExpCompile(const char* a_szPattern, const char** a_pszError);
// Matches from exactly a_szPosition, inside the subject: the end of the match, or
// null.
const char* zRegExpExecute(zRegExpProgram* a_pProgram, const char* a_szPosition);
// Frees the program and its compiled form; null is ignored.
void zRegExpRelease(zRegExpProgram* a_pProgram);
