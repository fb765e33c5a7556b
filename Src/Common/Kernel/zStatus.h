#pragma once

// The result of every fallible operation: 1 success, 0 failure. The details of a
// failure sit on the calling thread's error stack.

#include "Kernel/zTypes.h"

class zCStatus
{
public:
    constexpr zCStatus() : m_uValue(1) {}
    constexpr explicit zCStatus(bool a_bSuccess) : m_uValue(a_bSuccess ? 1 : 0) {}

    constexpr bool IsSuccess() const { return m_uValue != 0; }
    constexpr bool IsFailure() const { return m_uValue == 0; }
    constexpr explicit operator bool() const { return m_uValue != 0; }
    constexpr bool operator==(const zCStatus&) const = default;

    static constexpr zCStatus Success() { return zCStatus(true); }
    static constexpr zCStatus Failure() { return zCStatus(false); }

private:
    zUInt8 m_uValue;
};

inline constexpr zCStatus zSuccess = zCStatus::Success();
inline constexpr zCStatus zFailure = zCStatus::Failure();
