#pragma once

// The process's arguments as the C run time split them. Options are matched by
// case-sensitive prefix; the slots point at the caller's strings, nothing is copied.

#include "Kernel/zCTSingleton.h"
#include "Kernel/zCTStr.h"
#include "Kernel/zCTVector.h"

class zCCommandLine : public zCTSingleton<zCCommandLine, 0>
{
public:
    static constexpr zUInt ms_uArgCountMax = 12;

    zCCommandLine();
    zCCommandLine(int a_iArgc, const char* const* a_aszArgv);
    ~zCCommandLine();
    zCCommandLine(const zCCommandLine&) = delete;
    zCCommandLine& operator=(const zCCommandLine&) = delete;

    // Stores the arguments: the program and at most ten switches; the switches
    // beyond are left out with a warning on standard error.
    void Build(int a_iArgc, const char* const* a_aszArgv);
    void Add(const zCTStr<char>& a_rsArg);

    zUInt GetArgCount() const { return m_uArgCount; }
    zCTSz<char> operator[](zUInt a_uIndex) const;

    // Whether an argument is the option: its name followed by the end or "=", or
    // any argument that starts with a name ending in "=".
    bool Has(const zCTStr<char>& a_rsArgName) const;
    // The characters that follow the name in the first matching argument, or null.
    const char* FindValue(const zCTStr<char>& a_rsArgName) const;
    void FindAllValues(const zCTStr<char>& a_rsArgName, zCTVector<const char*>& a_rvValues) const;
    // The first argument that is the name alone gives true, the name followed by
    // "=" gives false when the value starts with "N" or "n", else true; an argument
    // that continues the name with another character is passed over.
    bool GetBool(const zCTStr<char>& a_rsArgName, bool a_bDefault) const;

private:
    bool _Matches(zUInt a_uIndex, const zCTStr<char>& a_rsArgName) const;

    zUInt m_uArgCount;
    const char* m_aszArgs[ms_uArgCountMax];
};
