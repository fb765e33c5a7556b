#pragma once

// A regular expression compiled once from its pattern (the syntax of
// zRegExpProgram.h). A pattern that does not compile leaves the object invalid:
// a warning quotes the pattern and every match fails. Matching writes into the
// program, so one object is matched from one thread at a time.

#include "Kernel/zRegExpProgram.h"

class zCRegExp
{
public:
    explicit zCRegExp(const char* a_szPattern);
    ~zCRegExp();
    zCRegExp(const zCRegExp&) = delete;
    zCRegExp& operator=(const zCRegExp&) = delete;

    bool IsValid() const { return m_pProgram != nullptr; }
    // Whether the pattern matches from the text's first character; the text may go
    // on after the match unless the pattern demands its end.
    bool Match(const char* a_szText);

private:
    zRegExpProgram* m_pProgram;
};

// Compiles the pattern for this one test.
bool zRegExpMatch(const char* a_szPattern, const char* a_szText);
