#pragma once

// A major and a minor version number, compared in that order; packed in one u32
// (file formats) the major is the low half.

#include "Kernel/zTypes.h"

#include <compare>

struct zCVersion
{
    zUInt16 m_u16Major = 0;
    zUInt16 m_u16Minor = 0;

    constexpr auto operator<=>(const zCVersion&) const = default;
};
