#include "Kernel/zConsole.h"

#include "Kernel/zCMutex.h"
#include "Kernel/zCTStack.h"
#include "Kernel/zErrno.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zString.h"

#include <cstdio>

#include <unistd.h>

// A stack that never becomes empty: it starts with a bottom value that stays.
template <class t_Object, zUInt t_uSizeMax>
class _zCTNonEmptyStack : public zCTStack<t_Object, t_uSizeMax>
{
    using _zCStack = zCTStack<t_Object, t_uSizeMax>;

public:
    explicit _zCTNonEmptyStack(const t_Object& a_rtBottom) { _zCStack::Push(a_rtBottom); }

    void Pop()
    {
        zASSERT(this->m_uSize > 1);
        if (this->m_uSize > 1)
            _zCStack::Pop();
    }
    void Set(const t_Object& a_rtValue) { _zCStack::GetTop() = a_rtValue; }
};

namespace
{
constexpr zCColor c_oNoColor(0.0f, 0.0f, 0.0f, 0.0f);

struct zSConsoleState
{
    zSConsoleState() : m_oTextColors(zCColor(1.0f, 1.0f, 1.0f, 1.0f)), m_oBackColors(c_oNoColor)
    {
        m_oLock.Initialize(false, "Console");
    }
    ~zSConsoleState()
    {
        // A terminal keeps the last colours after the program: give it back its own.
        if (m_bColorsSent)
            std::fputs("\033[0m", stdout);
        std::fflush(stdout);
        if (m_oLock.IsInitialized())
            m_oLock.Terminate();
    }

    zCMutex m_oLock;
    _zCTNonEmptyStack<zCColor, 20> m_oTextColors;
    _zCTNonEmptyStack<zCColor, 20> m_oBackColors;
    zCColor m_oAppliedText = c_oNoColor;
    zCColor m_oAppliedBack = c_oNoColor;
    bool m_bColorsSent = false;
};

zSConsoleState& _GetState()
{
    static zSConsoleState s_oState;
    return s_oState;
}

bool _IsTerminal()
{
    return isatty(fileno(stdout)) != 0;
}

// A channel counts when above one half; alpha above one half is the bright variant.
zUInt _GetAnsiCode(const zCColor& a_rColor, zUInt a_uDim, zUInt a_uBright)
{
    const zUInt uIndex =
        (a_rColor.m_fR > 0.5f ? 1u : 0u) | (a_rColor.m_fG > 0.5f ? 2u : 0u) | (a_rColor.m_fB > 0.5f ? 4u : 0u);
    return (a_rColor.m_fA > 0.5f ? a_uBright : a_uDim) + uIndex;
}

void _zConsoleTextColor(zSConsoleState& a_rState)
{
    const zCColor& rText = a_rState.m_oTextColors.GetTop();
    const zCColor& rBack = a_rState.m_oBackColors.GetTop();
    if (rText == a_rState.m_oAppliedText && rBack == a_rState.m_oAppliedBack)
        return;
    if (_IsTerminal())
    {
        const zUInt uBack = _GetAnsiCode(rBack, 40, 100);
        // Dim black behind the text is the terminal's own background.
        std::fprintf(stdout, "\033[0;%u;%um", unsigned(_GetAnsiCode(rText, 30, 90)),
                     unsigned(uBack == 40 ? 49 : uBack));
        a_rState.m_bColorsSent = true;
    }
    a_rState.m_oAppliedText = rText;
    a_rState.m_oAppliedBack = rBack;
}

// Whether the text ends with the 4-character extension, whatever the letter case.
bool _EndsWithI(const zCTStr<char>& a_rsText, const char (&a_acExt)[5])
{
    const zUInt uLength = a_rsText.GetLength();
    if (uLength < 4)
        return false;
    const char* szTail = a_rsText.GetBuffer() + uLength - 4;
    for (zUInt uIndex = 0; uIndex < 4; ++uIndex)
        if (zChrToLower(szTail[uIndex]) != a_acExt[uIndex])
            return false;
    return true;
}

void _PrintSequence(const char* a_szFormat, zUInt a_uValue)
{
    if (a_uValue == 0)
        return;
    zSConsoleState& rState = _GetState();
    const zCMutexLock oLock(rState.m_oLock);
    if (_IsTerminal())
    {
        std::fprintf(stdout, a_szFormat, unsigned(a_uValue));
        std::fflush(stdout);
    }
}
} // namespace

void zConsole::Lock()
{
    zSConsoleState& rState = _GetState();
    if (rState.m_oLock.IsInitialized())
        rState.m_oLock.Lock();
}

void zConsole::Unlock()
{
    zSConsoleState& rState = _GetState();
    if (rState.m_oLock.IsInitialized())
        rState.m_oLock.Unlock();
}

void zConsole::Print(const char* a_szText)
{
    zSConsoleState& rState = _GetState();
    Lock();
    _zConsoleTextColor(rState);
    std::fprintf(stdout, "%s", a_szText ? a_szText : "");
    std::fflush(stdout);
    Unlock();
}

void zConsole::Print(const zCColor& a_rTextColor, const char* a_szText)
{
    zSConsoleState& rState = _GetState();
    Lock();
    rState.m_oTextColors.Push(a_rTextColor);
    Print(a_szText);
    rState.m_oTextColors.Pop();
    Unlock();
}

void zConsole::PushTextColor(const zCColor& a_rColor)
{
    _GetState().m_oTextColors.Push(a_rColor);
}

void zConsole::PopTextColor()
{
    _GetState().m_oTextColors.Pop();
}

void zConsole::SetTextColor(const zCColor& a_rColor)
{
    _GetState().m_oTextColors.Set(a_rColor);
}

const zCColor& zConsole::GetTextColor()
{
    return _GetState().m_oTextColors.GetTop();
}

void zConsole::PushBackColor(const zCColor& a_rColor)
{
    _GetState().m_oBackColors.Push(a_rColor);
}

void zConsole::PopBackColor()
{
    _GetState().m_oBackColors.Pop();
}

void zConsole::SetBackColor(const zCColor& a_rColor)
{
    _GetState().m_oBackColors.Set(a_rColor);
}

const zCColor& zConsole::GetBackColor()
{
    return _GetState().m_oBackColors.GetTop();
}

void zConsole::PushColors(const zCColor& a_rTextColor, const zCColor& a_rBackColor)
{
    PushTextColor(a_rTextColor);
    PushBackColor(a_rBackColor);
}

void zConsole::PopColors()
{
    PopTextColor();
    PopBackColor();
}

const char* zConsole::GetAnsiColor(const zCColor& a_rColor)
{
    static const struct
    {
        zCColor m_oColor;
        const char* m_szEscape;
    } c_aoNamed[] = {
        {zCColor(0, 0, 0, 1), "\033[30m"}, {zCColor(1, 0, 0, 1), "\033[31m"}, {zCColor(0, 1, 0, 1), "\033[32m"},
        {zCColor(1, 1, 0, 1), "\033[33m"}, {zCColor(0, 0, 1, 1), "\033[34m"}, {zCColor(1, 0, 1, 1), "\033[35m"},
        {zCColor(0, 1, 1, 1), "\033[36m"}, {zCColor(1, 1, 1, 1), "\033[37m"},
    };
    for (const auto& rNamed : c_aoNamed)
        if (rNamed.m_oColor == a_rColor)
            return rNamed.m_szEscape;
    return "";
}

zCStatus zConsole::SetWindowIcon(const zCTStr<char>& a_rsPath)
{
    // The terminal stands for the console window.
    if (!_IsTerminal())
        return _zStartError(zCODE_REF, "Can't get console window handle");
    if (!_EndsWithI(a_rsPath, ".ico") && !_EndsWithI(a_rsPath, ".bmp"))
    {
        zCTString<char> sText;
        zStringFormat(sText, "Can't detect file format according to file extension of '{0}'", a_rsPath);
        return _zStartError(zCODE_REF, sText);
    }
    const zCTString<char> sPath(a_rsPath);
    FILE* pFile = std::fopen(sPath.GetBuffer(), "rb");
    if (pFile == nullptr)
    {
        zCTString<char> sText;
        zStringFormat(
            sText, "{0} (Windows last error: '{1}')",
            zCTString<char>(zCTStrLiteral<char>("Can't load image from file '"), a_rsPath, zCTStrLiteral<char>("'")),
            zGetLastErrnoText());
        return _zStartError(zCODE_REF, sText);
    }
    std::fclose(pFile);
    // A terminal shows no window icon of its own: the image was found and that is
    // all there is to set.
    return zSuccess;
}

void zConsole::SetBufferSize(zUInt, zUInt)
{
    // A terminal's scroll-back belongs to the terminal: there is no buffer to size.
}

void zConsole::MoveCursorRight(zUInt a_uColumns)
{
    _PrintSequence("\033[%uC", a_uColumns);
}

void zConsole::MoveCursorLeft(zUInt a_uColumns)
{
    _PrintSequence("\033[%uD", a_uColumns);
}

void zConsole::Pause()
{
    Print("Press any key to continue . . . ");
    std::fgetc(stdin);
}
