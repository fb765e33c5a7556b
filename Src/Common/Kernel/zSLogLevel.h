#pragma once

// The six log levels and the line ends a log record can carry.

#include "Kernel/zTypes.h"

// Kept free of the string headers: the code references that every assertion
// carries name a level.
template <class t_Char>
class zCTStr;
template <class t_Char>
class zCTStrLiteral;

struct zSLogLevel
{
    enum EType : zInt32
    {
        Trace,
        Debug,
        Info,
        Warn,
        Error,
        Fatal,
        _Count
    };
    static const zCTStrLiteral<char>& GetName(EType a_eLevel);
    // The 8-character line prefix ("INFO    ", "ERROR **", ...).
    static const zCTStrLiteral<char>& GetPrefix(EType a_eLevel);
    static const zCTStrLiteral<char>& GetL4jName(EType a_eLevel);
    // The first level of that exact name, or _Count.
    static EType FindFromName(const zCTStr<char>& a_rsName);
};

struct zSLogEndOfLine
{
    enum EType : zInt32
    {
        None,
        Cr,
        CrLf,
        Lf,
        _Count
    };
    static const zCTStrLiteral<char>& GetText(EType a_eEndOfLine);
};
