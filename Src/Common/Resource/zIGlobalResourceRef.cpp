#include "Resource/zIGlobalResourceRef.h"

#include "Kernel/zLog.h"

zDEFINE_GLOBAL_NODE_LIST(zIGlobalResourceRef, 0)

    namespace
{
    void _AppendStream(zCTString<char> & a_rsOut, const void* a_pData, const zCContextStackLogContext&)
    {
        a_rsOut += static_cast<const zIGlobalResourceRef*>(a_pData)->GetRef().GetStreamId();
    }

    template <class F>
    void _ForEach(const F& a_fDo)
    {
        if (zIGlobalResourceRef::zCGlobalRefList* plRefs = zIGlobalResourceRef::GetGlobalList())
            for (zIGlobalResourceRef* pRef = plRefs->Begin(); pRef != plRefs->End(); pRef = plRefs->Next(pRef))
                a_fDo(*pRef);
    }
} // namespace

zIGlobalResourceRef::zIGlobalResourceRef(zUInt32 a_uGroupId, const zIMetaClass* a_pType)
    : m_oRef(a_pType), m_uGroupId(a_uGroupId)
{
}

zIGlobalResourceRef::zIGlobalResourceRef(const zIGlobalResourceRef& a_rOther, const zCRscRequest* a_pRequest)
    : zCTGlobalListNode<zIGlobalResourceRef, 0>(), m_oRef(a_rOther.m_oRef.GetResourceTypeMetaClass()),
      m_uGroupId(a_rOther.m_uGroupId), m_pRequest(a_pRequest)
{
}

zIGlobalResourceRef::zIGlobalResourceRef(zUInt32 a_uGroupId, const zCTStr<char>& a_sArchive,
                                         const zCTStr<char>& a_sStream, const zCRscRequest* a_pRequest)
    : m_oRef(a_sArchive, a_sStream, nullptr), m_uGroupId(a_uGroupId), m_pRequest(a_pRequest)
{
}

void zIGlobalResourceRef::UpdateAllResourceTypes()
{
    _ForEach([](zIGlobalResourceRef& a_rRef) { a_rRef.UpdateResourceType(); });
}

void zIGlobalResourceRef::UnloadAll()
{
    _ForEach([](zIGlobalResourceRef& a_rRef) { a_rRef.Unload(); });
}

void zIGlobalResourceRef::UnloadGroup(zUInt32 a_uGroupId)
{
    _ForEach(
        [a_uGroupId](zIGlobalResourceRef& a_rRef)
        {
            if (a_rRef.m_uGroupId == a_uGroupId)
                a_rRef.ReleaseResource();
        });
}

void zIGlobalResourceRef::LoadGroup(zUInt32 a_uGroupId, const zCRscRequest* a_pRequest)
{
    _ForEach(
        [a_uGroupId, a_pRequest](zIGlobalResourceRef& a_rRef)
        {
            if (a_rRef.m_uGroupId != a_uGroupId || a_rRef.m_oRef.IsRefEmpty())
                return;
            zCContextStack& rStack = zLog::_zLogGetThreadContext().m_oContextStack;
            rStack.Push(&_AppendStream, &a_rRef);
            a_rRef.Load(a_rRef.m_pRequest != nullptr ? a_rRef.m_pRequest : a_pRequest);
            rStack.Pop();
        });
}
