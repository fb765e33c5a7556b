#include "Kernel/zPlatform.h"

#include "Kernel/zDebugger.h"
#include "Kernel/zLog.h"

namespace
{
zUInt g_uDemoMode = zDebugger::IsAttached() ? 0 : 1;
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

void _LogButton(const char* a_szButton, const zCTStr<char>& a_rsText)
{
    zLOG_INFO(a_szButton);
    zLOG_INFO("{0}", a_rsText);
}

zPlatform::zTMessageBoxAnswerFunc g_pfMessageBoxAnswer = nullptr;

// The default answer is Yes (and OK); an answer function stands for the user.
zPlatform::zSMessageBoxSelect::EType _Answer(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle,
                                             bool a_bLogAnswer)
{
    zPlatform::zSMessageBoxSelect::EType eAnswer = zPlatform::zSMessageBoxSelect::Yes;
    if (g_pfMessageBoxAnswer != nullptr)
        eAnswer = g_pfMessageBoxAnswer(a_rsMessage, a_rsTitle);
    if (a_bLogAnswer)
    {
        static const char* const c_aszAnswers[] = {"", " Return Cancel.", " Return Yes.", " Return No."};
        zLOG_INFO(c_aszAnswers[zUInt(eAnswer) < 4 ? zUInt(eAnswer) : 0]);
    }
    return eAnswer;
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

void zPlatform::SetMessageBoxAnswerFunction(zTMessageBoxAnswerFunc a_pfAnswer)
{
    g_pfMessageBoxAnswer = a_pfAnswer;
}

void zPlatform::MessageBoxOk(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, const char*,
                             zSMessageBoxIcon::EType)
{
    _LogBoxHead(a_rsTitle);
    _LogBoxTail(a_rsMessage);
    _Answer(a_rsMessage, a_rsTitle, false);
}

bool zPlatform::MessageBoxYesNo(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle,
                                const zCTStr<char>& a_rsTxtYes, const zCTStr<char>& a_rsTxtNo, const char*,
                                zSMessageBoxIcon::EType)
{
    _LogBoxHead(a_rsTitle);
    _LogButton("Yes", a_rsTxtYes);
    _LogButton("No", a_rsTxtNo);
    _LogBoxTail(a_rsMessage);
    return _Answer(a_rsMessage, a_rsTitle, true) == zSMessageBoxSelect::Yes;
}

zPlatform::zSMessageBoxSelect::EType zPlatform::MessageBoxYesNoCancel(
    const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, const zCTStr<char>& a_rsTxtYes,
    const zCTStr<char>& a_rsTxtNo, const zCTStr<char>& a_rsTxtCancel, const char* a_szIdentifier,
    zSMessageBoxIcon::EType)
{
    zASSERT(a_szIdentifier != c_szPlatformMessageBoxAlwaysAskIdentifier);
    _LogBoxHead(a_rsTitle);
    _LogButton("Yes", a_rsTxtYes);
    _LogButton("No", a_rsTxtNo);
    _LogButton("Cancel", a_rsTxtCancel);
    _LogBoxTail(a_rsMessage);
    return _Answer(a_rsMessage, a_rsTitle, true);
}

void zPlatform::AbortProcess()
{
    zAssertion::ExitOnFailure();
}
