#pragma once

// The levels of game-report entries, higher is worse: "Info", "Warn", "Error",
// each with its editor icon and the log level it is logged at.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zSLogLevel.h"
#include "Kernel/zStatus.h"

class zISerializer;

struct zSGameReportLevel
{
    enum EType : zInt32
    {
        Info,
        Warn,
        Error,
        _Count
    };

    static zSLogLevel::EType GetLogLevel(EType a_eType);
    static const zCTStrLiteral<char>& GetName(EType a_eType);
    static const zCTStrLiteral<char>& GetIcon(EType a_eType);
    // The level of exactly that name, else _Count.
    static EType FromName(const zCTStr<char>& a_rsName);
    // As an unsigned 32-bit value. A loaded value that names no level fails the
    // load and leaves the level as it was.
    static zCStatus Serialize(zISerializer& a_rSerializer, EType& a_reLevel, const char* a_szName);
};
