#include "zCKrRootGs.h"

#include "Engine/zCAutoPopDescGs.h"

void zCKrRootGs::OnEnter(const zSTime& a_rTime)
{
    zIGameState::OnEnter(a_rTime);
    zCAutoPopDescGs* pSplash = zGetMetaClass<zCAutoPopDescGs>().CreateObjectPtrT<zCAutoPopDescGs>();
    if (pSplash == nullptr) [[unlikely]]
        return;
    pSplash->m_oSplash.m_rrDesc =
        zCResourceRef(zCTStr<char>(c_szSplashArchive), zCTStr<char>(c_szSplashStream), nullptr);
    // Short, so that a run without a player ends quickly.
    pSplash->SetFadeInDuration(0.1f);
    pSplash->SetDisplayDuration(0.2f);
    pSplash->SetFadeOutDuration(0.1f);
    AskPushChildState(*pSplash);
}

void zCKrRootGs::PostUpdate(const zSTime& a_rTime)
{
    zIGameState::PostUpdate(a_rTime);
    if (GetChildState() == nullptr && GetAskedPushState() == nullptr)
        AskPop();
}
