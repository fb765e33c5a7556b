#pragma once

// The families of runtime settings that the effects use: per family, the
// settings and run-time interfaces, the group class and the run-time classes its
// settings create. The naming rule: a run-time class is named stem + the family's
// run-time ending ("Runtime" for lens flares, none otherwise) and the settings
// class that creates it stem + the settings ending ("Settings" or "Setting", per
// family, with a few stems of their own).

#include "Kernel/zCTString.h"

class zIMetaClass;

struct zSRsSettingsFamily
{
    const char* m_szName;
    const zIMetaClass& (*m_pfGetSettingsBase)();
    const zIMetaClass& (*m_pfGetRuntimeBase)();
    zUInt32 m_uGroupClassId;
    const char* m_szSettingsEnding;
    const char* m_szRuntimeEnding;
    const char* const* m_aszStems;
    zUInt m_uStemsCount;
    // Stems whose settings end in "Setting" where the family's end in "Settings".
    const char* const* m_aszSingularStems;
    zUInt m_uSingularStemsCount;

    // The name of the settings class that creates the named run-time class, when
    // the family lists it; false otherwise.
    bool GetSettingsClassName(const zCTStr<char>& a_sRuntimeName, zCTString<char>& a_rsOut) const;

    // The eleven families, visual effects first.
    static const zSRsSettingsFamily* GetFamilies(zUInt& a_ruCount);
    // The family whose settings interface the class derives from, or null.
    static const zSRsSettingsFamily* FindBySettingsClass(const zIMetaClass& a_rClass);
    // Run-time classes of the particle effectors that no settings create.
    static const char* const* GetRuntimeOnlyClassNames(zUInt& a_ruCount);
};
