#pragma once

// The enumerations of the kernel and of the reflection core that are reflected
// types.

#include "Kernel/zSLogLevel.h"
#include "Kernel/zSPlatform.h"
#include "Math/zEase.h"
#include "Reflection/zRegisterEnum.h"
#include "Reflection/zSSyncMode.h"

inline constexpr zUInt32 c_uLogLevelEnumId = 2000;
inline constexpr zUInt32 c_uSyncModeEnumId = 218558843;
inline constexpr zUInt32 c_uPlatformEnumId = 319622096;
inline constexpr zUInt32 c_uEaseEnumId = 263401995;

zDECLARE_ENUM_META_CLASS(zSLogLevel::EType, c_uLogLevelEnumId)
    zDECLARE_ENUM_META_CLASS(zSSyncMode::EType, c_uSyncModeEnumId)
        zDECLARE_ENUM_META_CLASS(zSPlatform::EType, c_uPlatformEnumId)
            zDECLARE_ENUM_META_CLASS(zSEase::EType, c_uEaseEnumId)
