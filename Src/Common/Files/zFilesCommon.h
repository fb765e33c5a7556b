#pragma once

// The enumerations that describe how a file is opened, and the rights tests the
// streams run on them.

#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zTypes.h"

// What is expected of the file.
struct zSFileOpenTarget
{
    enum EType : zInt32
    {
        New,      // must not exist yet
        Existing, // must exist
        Any,
        _Count
    };
    static const zCTStr<char>& GetName(zUInt a_uVal);
};

struct zSFileOpenRights
{
    enum EType : zInt32
    {
        Read,
        Write,
        Both,
        _Count
    };
    static const zCTStr<char>& GetName(zUInt a_uVal);
    static bool HasRead(zUInt a_uVal);
    static bool HasWrite(zUInt a_uVal);
};

// Where reading or writing starts.
struct zSFileOpenPosition
{
    enum EType : zInt32
    {
        Begin,
        End,
        _Count
    };
    static const zCTStr<char>& GetName(zUInt a_uVal);
};

struct zSFileCreateMode
{
    enum EType : zInt32
    {
        Always,
        New,
        _Count
    };
    static const zCTStr<char>& GetName(zUInt a_uVal);
};
