#include "Ui/zCUIWindowMgr.h"

zCUIWindowMgr::zCUIWindowMgr()
{
    SetAsSingle();
}

zCUIWindowMgr::~zCUIWindowMgr()
{
    UnsetAsSingleIfSet();
}

// Windows and fonts come with the UI windows; until then the input ends here.
void zCUIWindowMgr::Update(const zSTime& /*a_rTime*/)
{
}

void zCUIWindowMgr::_InjectMouseInformation(zCUIWindow* /*a_pRoot*/, const zCInt2& /*a_ri2MousePos*/,
                                            const zSUIMouseState& /*a_rState*/)
{
}

void zCUIWindowMgr::_InjectCharEvent(zUInt32 /*a_uKeyCode*/, wchar_t /*a_cChar*/)
{
}

void zCUIWindowMgr::_InjectKeyEvent(zUInt32 /*a_uKey*/, bool /*a_bDown*/)
{
}

void zCUIWindowMgr::_LoadFonts()
{
}

void zCUIWindowMgr::DestroyDesktops()
{
}
