#include "Input/zSInputKey.h"

#include "Kernel/zAssert.h"
#include "Kernel/zCTString.h"

namespace
{
struct zSKeyRow
{
    const char* m_szName;
    const char* m_szLabel;
    const char* m_szShortLabel;
};

// The keys 59 to 93, by value.
constexpr zSKeyRow c_aoOtherKeys[] = {
    {"KEY_Up", "Up", "Up"},
    {"KEY_Down", "Down", "Do"},
    {"KEY_Left", "Left", "Le"},
    {"KEY_Right", "Right", "Ri"},
    {"KEY_+", "+", "+"},
    {"KEY_-", "-", "-"},
    {"KEY_*", "*", "*"},
    {"KEY_/", "/", "/"},
    {"KEY_Insert", "Insert", "Ins"},
    {"KEY_Delete", "Delete", "Del"},
    {"KEY_PageUp", "Page up", "PUp"},
    {"KEY_PageDown", "Page down", "PDo"},
    {"KEY_Begin", "Begin", "Beg"},
    {"KEY_End", "End", "End"},
    {"KEY_Esc", "Escape", "Esc"},
    {"KEY_Return", "Return", "Ret"},
    {"KEY_Shift", "Shift", "Sht"},
    {"KEY_Ctrl", "Ctrl", "Ctr"},
    {"KEY_Alt", "Alt", "Alt"},
    {"KEY_Space", "Space", "Spc"},
    {"KEY_Tab", "Tab", "Tab"},
    {"KEY_CapsLock", "Caps lock", "Caps"},
    {"KEY_Backspace", "Backspace", "Bac"},
    {"KEY_PrintScreen", "PrintScreen", "PrtSc"},
    {"KEY_Pause", "Pause", "Pause"},
    {"KEY_QuoteDbl", "\xC2\xB2", "DbQu"},
    {"KEY_MouseButtonLeft", "Mouse left button", "MsLt"},
    {"KEY_MouseButtonRight", "Mouse right button", "MsRt"},
    {"KEY_MouseButtonDoubleLeft", "Mouse left button double", "MsDbLt"},
    {"KEY_MouseButtonDoubleRight", "Mouse right button double", "MsDbRt"},
    {"KEY_MouseButtonMiddle", "Mouse middle button", "MsMd"},
    {"KEY_MouseButtonBack", "Mouse back button", "MsBk"},
    {"KEY_MouseButtonForward", "Mouse forward button", "MsFd"},
    {"KEY_MouseWheelUp", "Mouse wheel up", "MsWhUp"},
    {"KEY_MouseWheelDown", "Mouse wheel down", "MsWhDn"},
};
static_assert(sizeof(c_aoOtherKeys) / sizeof(c_aoOtherKeys[0]) == 35);

// The seven pad views: name stem, label stem, short stem.
constexpr zSKeyRow c_aoPadViews[] = {
    {"KEY_FirstPadButton", "First pad", "Fp"},         {"KEY_ToolPadButton", "Tool Pad", "Tp"},
    {"KEY_UnionPadButton", "Union Pad", "Up"},         {"KEY_IndexedPad0Button", "Indexed pad 0", "Ip0"},
    {"KEY_IndexedPad1Button", "Indexed pad 1", "Ip1"}, {"KEY_IndexedPad2Button", "Indexed pad 2", "Ip2"},
    {"KEY_IndexedPad3Button", "Indexed pad 3", "Ip3"},
};
constexpr const char* c_aszPadButtonNames[] = {"QuadDown",     "QuadRight",     "QuadLeft",       "QuadUp",
                                               "ShoulderLeft", "ShoulderRight", "TriggerLeft",    "TriggerRight",
                                               "Back",         "Start",         "LeftStickThumb", "RightStickThumb",
                                               "DirUp",        "DirDown",       "DirLeft",        "DirRight"};
constexpr const char* c_aszStickLabels[] = {" left stick up",    " left stick down",  " left stick left",
                                            " left stick right", " right stick up",   " right stick down",
                                            " right stick left", " right stick right"};
constexpr const char* c_aszStickShortLabels[] = {"LtStUp", "LtStDn", "LtStLt", "LtStRt",
                                                 "RtStUp", "RtStDn", "RtStLt", "RtStRt"};

// The three columns, built once before main; the label columns have one more
// (empty) row for _Count.
struct zSKeyTable
{
    zCTString<char> m_asNames[zSInputKey::_Count];
    zCTString<char> m_asLabels[zSInputKey::_Count + 1];
    zCTString<char> m_asShortLabels[zSInputKey::_Count + 1];

    zSKeyTable()
    {
        _SetSz(0, "KEY_None", "None", "");
        for (zUInt uLetter = 0; uLetter < 26; ++uLetter)
        {
            const char acLetter[2] = {char('A' + uLetter), 0};
            _Set(1 + uLetter, zCTString<char>("KEY_{0}", acLetter), zCTStr<char>(acLetter), zCTStr<char>(acLetter));
        }
        for (zUInt uDigit = 0; uDigit < 10; ++uDigit)
        {
            const char acDigit[2] = {char('0' + uDigit), 0};
            _Set(27 + uDigit, zCTString<char>("KEY_N{0}", acDigit), zCTStr<char>(acDigit), zCTStr<char>(acDigit));
            _Set(37 + uDigit, zCTString<char>("KEY_Numpad{0}", acDigit), zCTString<char>("Numpad {0}", acDigit),
                 zCTString<char>("N{0}", acDigit));
        }
        for (zUInt uF = 1; uF <= 12; ++uF)
        {
            const zCTString<char> sLabel("F{0}", uF);
            _Set(46 + uF, zCTString<char>("KEY_{0}", sLabel), sLabel, sLabel);
        }
        for (zUInt uIndex = 0; uIndex < 35; ++uIndex)
            _SetSz(59 + uIndex, c_aoOtherKeys[uIndex].m_szName, c_aoOtherKeys[uIndex].m_szLabel,
                   c_aoOtherKeys[uIndex].m_szShortLabel);
        for (zUInt uView = 0; uView < 7; ++uView)
        {
            const zSKeyRow& rView = c_aoPadViews[uView];
            for (zUInt uButton = 0; uButton < 24; ++uButton)
            {
                const zUInt uKey = zSInputKey::FirstPadButton0 + 24 * uView + uButton;
                const zCTString<char> sName("{0}{1}", rView.m_szName, uButton);
                if (uButton < 16)
                    _Set(uKey, sName,
                         zCTString<char>("{0} button {1} {2}", rView.m_szLabel, uButton, c_aszPadButtonNames[uButton]),
                         zCTString<char>("{0}Bt{1}", rView.m_szShortLabel, uButton));
                else
                    _Set(uKey, sName, zCTString<char>("{0}{1}", rView.m_szLabel, c_aszStickLabels[uButton - 16]),
                         zCTString<char>("{0}{1}", rView.m_szShortLabel, c_aszStickShortLabels[uButton - 16]));
            }
        }
        _SetSz(zSInputKey::PhoneBack, "KEY_PhoneBack", "Phone button back", "Back");
    }

    void _Set(zUInt a_uKey, const zCTStr<char>& a_sName, const zCTStr<char>& a_sLabel,
              const zCTStr<char>& a_sShortLabel)
    {
        m_asNames[a_uKey] = a_sName;
        m_asLabels[a_uKey] = a_sLabel;
        m_asShortLabels[a_uKey] = a_sShortLabel;
    }
    void _SetSz(zUInt a_uKey, const char* a_szName, const char* a_szLabel, const char* a_szShortLabel)
    {
        _Set(a_uKey, zCTStr<char>(a_szName), zCTStr<char>(a_szLabel), zCTStr<char>(a_szShortLabel));
    }
};

const zSKeyTable& _GetTable()
{
    static const zSKeyTable s_oTable;
    return s_oTable;
}

// Filled before main, so that no thread builds it later.
[[maybe_unused]] const zSKeyTable& g_rKeyTable = _GetTable();
} // namespace

const zCTStr<char>& zSInputKey::GetLabel(zUInt32 a_uKey)
{
    zASSERT(a_uKey <= zUInt32(_Count));
    return _GetTable().m_asLabels[a_uKey <= zUInt32(_Count) ? a_uKey : zUInt32(_Count)];
}

const zCTStr<char>& zSInputKey::GetShortLabel(zUInt32 a_uKey)
{
    zASSERT(a_uKey <= zUInt32(_Count));
    return _GetTable().m_asShortLabels[a_uKey <= zUInt32(_Count) ? a_uKey : zUInt32(_Count)];
}

const zCTStr<char>& zSInputKey::GetName(zUInt32 a_uKey)
{
    zASSERT(a_uKey < zUInt32(_Count));
    return _GetTable().m_asNames[a_uKey < zUInt32(_Count) ? a_uKey : 0];
}
