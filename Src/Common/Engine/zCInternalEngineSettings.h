#pragma once

// The internal engine settings of "EngineSettingsInternal.ini" in the resource
// root: which debug watermarks show, the frame-rate thresholds, whether cheats
// are allowed, a build label and the web addresses of build and assertion
// reports. Loaded once at module start-up.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"

class zCInternalEngineSettings
{
public:
    zCInternalEngineSettings();
    zCInternalEngineSettings(const zCInternalEngineSettings&) = default;
    zCInternalEngineSettings& operator=(const zCInternalEngineSettings&) = delete;
    ~zCInternalEngineSettings();

    // Reads the file of the resource root over the current values; an entry
    // missing or unreadable keeps its value.
    zCStatus Load();
    // Reads the file at a path.
    zCStatus LoadFile(const zCTStr<char>& a_sPath);
    // Each run of characters between commas is one element, in order; empty runs
    // are skipped and nothing is trimmed. Appended.
    static void SplitList(const zCTStr<char>& a_sText, zCTVector<zCTString<char>>& a_rvsOut);
    // The defaults; the label and both lists empty.
    void Reset();

    bool m_bEnableAll;
    bool m_bShowBuild;
    bool m_bShowFps;
    zUInt32 m_uFpsWarnLimit;
    zUInt32 m_uFpsErrorLimit;
    bool m_bShowGraphicsInfos;
    bool m_bShowSectorizationInfos;
    bool m_bShowUser;
    bool m_bShowCameraContext;
    bool m_bShowEntityCount;
    bool m_bCheatsAllowed;
    zCTString<char> m_sBuildLabel;
    zCTVector<zCTString<char>> m_vsAssertUrls;
    zCTVector<zCTString<char>> m_vsBuildInfoUrls;
};
