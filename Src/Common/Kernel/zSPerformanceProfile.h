#pragma once

// Performance profiles: one per kind of target hardware. Settings that depend on
// the profile keep one entry per profile and read the current one. The profile
// is chosen at start-up from "-perfprof=" and may change later; listeners hear of
// each change.

#include "Kernel/zCTSignal1.h"
#include "Kernel/zCTStr.h"

struct zSPlatform
{
    enum EType : zInt32
    {
        eWin32,
        eWin64,
        eMac,
        eLinux,
        ePS4,
        eXOne,
        eSwitch,
        eAndroid,
        eIos,
        ePS5,
        eXSeries,
        _Count
    };
    static const zCTStr<char>& GetName(EType a_eVal);
};

struct zSPerformanceProfile
{
    enum EType : zInt32
    {
        ePC_Low,
        ePC_Medium,
        ePC_High,
        ePC_Custom,
        ePS4_Classic,
        ePS4_Pro,
        eXOne_Classic,
        eXOne_Scorpio,
        eSwitch_Handheld,
        eSwitch_Docked,
        ePS5_Classic,
        eXSeries_S,
        eXSeries_X,
        _Count
    };
    using zCOnChangedSignal = zCTCallSignal1<EType, void>;

    static EType GetCurrent();
    // Only the PC profiles; a change calls every handler with the new profile.
    static void SetCurrentPc(EType a_eVal);
    static void SetCurrent(EType a_eVal);
    // Calls every handler without changing the current profile.
    static void CallOnChanged(EType a_eVal);
    static zCOnChangedSignal& GetOnChangedSignal();

    static const zCTStr<char>& GetName(EType a_eVal);
    static bool IsForPlatform(EType a_eVal, zSPlatform::EType a_ePlatform);
    // The help text of the profile groups (the text of the group mode).
    static const zCTStr<char>& GetHelpText();

    // Whether a mask (bit i for profile i) holds a profile of the platform group.
    static constexpr bool HasPc(zUInt32 a_uMask) { return (a_uMask & 0x000F) != 0; }
    static constexpr bool HasPs4(zUInt32 a_uMask) { return (a_uMask & 0x0030) != 0; }
    static constexpr bool HasXOne(zUInt32 a_uMask) { return (a_uMask & 0x00C0) != 0; }
    static constexpr bool HasSwitch(zUInt32 a_uMask) { return (a_uMask & 0x0300) != 0; }
    static constexpr bool HasPs5(zUInt32 a_uMask) { return (a_uMask & 0x0400) != 0; }
    static constexpr bool HasXSeries(zUInt32 a_uMask) { return (a_uMask & 0x1800) != 0; }
};

// How a profile-dependent value holds its entries.
struct zSPerformanceProfileUiMode
{
    enum EType : zInt32
    {
        eUnique,
        eTiers,
        ePerProfile,
        _Count
    };
    // "Single", "Tiers", "Individual".
    static const zCTStr<char>& GetName(EType a_eVal);
    static const zCTStr<char>& GetDescription(EType a_eVal);
};

// The profile groups of the group mode.
struct zSPerformanceProfileTier
{
    enum EType : zInt32
    {
        eLow,
        eMedium,
        eHigh,
        _Count
    };
    static const zCTStr<char>& GetName(EType a_eVal);
    static const zCTStr<char>& GetProfiles(EType a_eVal);
};

// The global function of priority 39999: the profile from "-perfprof=" at init,
// the handlers dropped at terminate.
void _zInitTermPlatformProfile(bool a_bInit);
