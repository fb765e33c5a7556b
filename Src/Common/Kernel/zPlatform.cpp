#include "Kernel/zPlatform.h"

#include "Kernel/zDebugger.h"
#include "Kernel/zLog.h"

namespace
{
zUInt g_uDemoMode = zDebugger::IsPresent() ? 0 : 1;
bool g_bCommandLineMode = false;

char g_acApplicationName[zPlatform::c_uApplicationNameLengthMax + 1] = {};
zCTStr<char> g_sApplicationName;

void _LogBoxHead(const zCTStr<char>& a_rsTitle)
{
    zLOG_INFO("=========================");
    zLOG_INFO("|      MESSAGEBOX       |");
    zLOG_INFO("=========================");
    zLOG_INFO("{0}", a_rsTitle);
}

void _LogBoxTail(const zCTStr<char>& a_rsMessage)
{
    zLOG_INFO("=========================");
    zLOG_INFO("{0}", a_rsMessage);
    zLOG_INFO("=========================");
}
} // namespace

zUInt zPlatform::IsDemoMode()
{
    return g_uDemoMode;
}

void zPlatform::SetDemoMode(zUInt a_uDemoMode)
{
    g_uDemoMode = a_uDemoMode;
}

bool zPlatform::IsCommandLineMode()
{
    return g_bCommandLineMode;
}

void zPlatform::SetCommandLineMode(bool a_bCommandLineMode)
{
    g_bCommandLineMode = a_bCommandLineMode;
}

void zPlatform::SetApplicationName(const zCTStr<char>& a_rsName)
{
    const zUInt uLength = a_rsName.GetLength();
    zASSERT_OP_AS(uLength, <=, c_uApplicationNameLengthMax, "uLength", "c_uApplicationNameLengthMax");
    if (a_rsName.IsConst())
    {
        g_sApplicationName = a_rsName;
        return;
    }
    const zUInt uCopy = uLength <= c_uApplicationNameLengthMax ? uLength : c_uApplicationNameLengthMax;
    for (zUInt uIndex = 0; uIndex < uCopy; ++uIndex)
        g_acApplicationName[uIndex] = a_rsName.GetBuffer()[uIndex];
    g_acApplicationName[uCopy] = 0;
    g_sApplicationName = zCTStr<char>(g_acApplicationName, uCopy);
}

const zCTStr<char>& zPlatform::GetApplicationName()
{
    return g_sApplicationName;
}

void zPlatform::MessageBoxOk(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, zUInt,
                             zSMessageBoxIcon::EType)
{
    _LogBoxHead(a_rsTitle);
    _LogBoxTail(a_rsMessage);
}

bool zPlatform::MessageBoxYesNo(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle,
                                const zCTStr<char>& a_rsTxtYes, const zCTStr<char>& a_rsTxtNo, zUInt,
                                zSMessageBoxIcon::EType)
{
    _LogBoxHead(a_rsTitle);
    zLOG_INFO("Yes");
    zLOG_INFO("{0}", a_rsTxtYes);
    zLOG_INFO("No");
    zLOG_INFO("{0}", a_rsTxtNo);
    _LogBoxTail(a_rsMessage);
    zLOG_INFO(" Return Yes.");
    return true;
}

void zPlatform::AbortProcess()
{
    zAssertion::ExitOnFailure();
}
