#include "Reflection/zIMetaAspect.h"

#include "Reflection/zCBasicMetaAspect.h"
#include "Reflection/zCSubject.h"

zIMetaAspect& zIMetaAspect::_GetNullAspect()
{
    zASSERT_MSG(false, "Null reference required");
    static zCBasicMetaAspect s_oNullAspect;
    return s_oNullAspect;
}

void zIMetaAspect::GetAdapterChildren(const zCSubject& a_rSubject, zCTVector<zCSubject>& a_rvSubjects) const
{
    zCTVector<zSAdapterChild> vChildren;
    CollectAdapterChildren(a_rSubject, vChildren);
    for (zUInt uIndex = 0; uIndex < vChildren.GetLength(); ++uIndex)
    {
        const zSAdapterChild& rChild = vChildren[uIndex];
        const zCVariant& rvChildAdapted = rChild.m_vAdapted;
        const zUInt32 uChildAspectIndex = rChild.m_uAspectIndex;
        zASSERT(rvChildAdapted.IsConstructed());
        if (rChild.m_pAspect == nullptr || !rvChildAdapted.IsConstructed()) [[unlikely]]
            continue;
        const zIMetaAspect& rChildAspect = *rChild.m_pAspect;
        zASSERT(uChildAspectIndex < rChildAspect.GetAdaptersCount(rvChildAdapted));
        a_rvSubjects.AddCopy(zCSubject(rvChildAdapted, &rChildAspect, uChildAspectIndex));
    }
}
