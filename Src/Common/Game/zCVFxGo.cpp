#include "Game/zCVFxGo.h"

#include "Kernel/zCTStrLiteral.h"
#include "Reflection/zMetaMemberDeclaration.h"

void zCVFxGo::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("VFX Instance"));
    a_rMetaClass.SetVersion(1, 3);
    zMETA_ATTRIBUTE(c_uSettingsMemberId, m_pSettings).SetLabel(zCTStrLiteral<char>("Settings"));
}

zCVFxGo::zCVFxGo()
{
    m_pSettings.Initialize(*this, zSGoPtrContext::_Count);
}
