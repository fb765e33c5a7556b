#include "Kernel/zRegExpProgram.h"

#include <cstdlib>
#include <regex.h>

namespace
{
const char* _GetErrorText(int a_iError)
{
    switch (a_iError)
    {
    case REG_ECOLLATE:
        return "invalid collating element";
    case REG_ECTYPE:
        return "invalid character class";
    case REG_EESCAPE:
        return "trailing backslash";
    case REG_ESUBREG:
        return "invalid back reference";
    case REG_EBRACK:
        return "unmatched bracket";
    case REG_EPAREN:
        return "unmatched parenthesis";
    case REG_EBRACE:
        return "unmatched brace";
    case REG_BADBR:
        return "invalid repetition count";
    case REG_ERANGE:
        return "invalid range";
    case REG_ESPACE:
        return "out of memory";
    case REG_BADRPT:
        return "nothing to repeat";
    default:
        return "unexpected character";
    }
}

void _SetError(const char** a_pszError, const char* a_szText)
{
    if (a_pszError != nullptr)
        *a_pszError = a_szText;
}
} // namespace

zRegExpProgram* zRegExpCompile(const char* a_szPattern, const char** a_pszError)
{
    if (a_szPattern == nullptr)
    {
        _SetError(a_pszError, "no pattern");
        return nullptr;
    }
    regex_t* pCompiled = static_cast<regex_t*>(std::malloc(sizeof(regex_t)));
    if (pCompiled == nullptr)
    {
        _SetError(a_pszError, _GetErrorText(REG_ESPACE));
        return nullptr;
    }
    if (const int iError = regcomp(pCompiled, a_szPattern, REG_EXTENDED); iError != 0)
    {
        std::free(pCompiled);
        _SetError(a_pszError, _GetErrorText(iError));
        return nullptr;
    }
    auto* pProgram = static_cast<zRegExpProgram*>(std::calloc(1, sizeof(zRegExpProgram)));
    if (pProgram == nullptr)
    {
        regfree(pCompiled);
        std::free(pCompiled);
        _SetError(a_pszError, _GetErrorText(REG_ESPACE));
        return nullptr;
    }
    pProgram->m_pNodes = pCompiled;
    return pProgram;
}

const char* zRegExpExecute(zRegExpProgram* a_pProgram, const char* a_szPosition)
{
    if (a_pProgram == nullptr || a_szPosition < a_pProgram->m_pSubjectStart || a_szPosition > a_pProgram->m_pSubjectEnd)
        return nullptr;
    const char* szStart = a_pProgram->m_pSubjectStart;
    regmatch_t oMatch;
    oMatch.rm_so = regoff_t(a_szPosition - szStart);
    oMatch.rm_eo = regoff_t(a_pProgram->m_pSubjectEnd - szStart);
    // The search finds the leftmost match: one that starts later means none starts
    // at the position.
    if (regexec(static_cast<const regex_t*>(a_pProgram->m_pNodes), szStart, 1, &oMatch, REG_STARTEND) != 0 ||
        szStart + oMatch.rm_so != a_szPosition)
        return nullptr;
    return szStart + oMatch.rm_eo;
}

void zRegExpRelease(zRegExpProgram* a_pProgram)
{
    if (a_pProgram == nullptr)
        return;
    regfree(static_cast<regex_t*>(a_pProgram->m_pNodes));
    std::free(a_pProgram->m_pNodes);
    std::free(a_pProgram);
}
