#include "Basis/zIGoPtrOwnerRelay.h"

zCTBuffer<zCGameObject*> zIGoPtrOwnerRelay::GetContextGos(const zCTStr<char>& a_sContext) const
{
    if (const zIGoPtrOwner* pOwner = GetRelayedOwner())
        return pOwner->GetContextGos(a_sContext);
    return zCTBuffer<zCGameObject*>();
}

zCGameObject* zIGoPtrOwnerRelay::FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const
{
    if (const zIGoPtrOwner* pOwner = GetRelayedOwner())
        return pOwner->FindGoInContext(a_sGoName, a_sContext);
    return nullptr;
}

void zIGoPtrOwnerRelay::ListContexts(zIGoPtrOwnerContextLister& a_rLister) const
{
    if (const zIGoPtrOwner* pOwner = GetRelayedOwner())
        pOwner->ListContexts(a_rLister);
}
