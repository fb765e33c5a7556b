#pragma once

// An aspect whose instance count and children come from two functions, set by
// the class that adds it.

#include "Reflection/zIMetaAspect.h"

class zCCustomMetaAspect : public zIMetaAspect
{
public:
    using zTAdaptersCountGetter = zUInt (*)(const zCVariant& a_rvAdapted);
    using zTAdapterChildrenGetter = void (*)(const zCSubject& a_rSubject, zCTVector<zSAdapterChild>& a_rvChildren);

    zUInt GetAdaptersCount(const zCVariant& a_rvAdapted) const override
    {
        zASSERT(m_pfAdaptersCountGetter != 0);
        return m_pfAdaptersCountGetter != nullptr ? m_pfAdaptersCountGetter(a_rvAdapted) : 0;
    }
    void CollectAdapterChildren(const zCSubject& a_rSubject, zCTVector<zSAdapterChild>& a_rvChildren) const override
    {
        zASSERT(m_pfAdapterChildrenGetter != 0);
        if (m_pfAdapterChildrenGetter != nullptr)
            m_pfAdapterChildrenGetter(a_rSubject, a_rvChildren);
    }

    void SetAdaptersCountGetter(zTAdaptersCountGetter a_pfGetter) { m_pfAdaptersCountGetter = a_pfGetter; }
    zTAdaptersCountGetter GetAdaptersCountGetter() const { return m_pfAdaptersCountGetter; }
    void SetAdapterChildrenGetter(zTAdapterChildrenGetter a_pfGetter) { m_pfAdapterChildrenGetter = a_pfGetter; }
    zTAdapterChildrenGetter GetAdapterChildrenGetter() const { return m_pfAdapterChildrenGetter; }

private:
    static zUInt _OneInstance(const zCVariant&) { return 1; }
    static void _NoChildren(const zCSubject&, zCTVector<zSAdapterChild>&) {}

    zTAdaptersCountGetter m_pfAdaptersCountGetter = &_OneInstance;
    zTAdapterChildrenGetter m_pfAdapterChildrenGetter = &_NoChildren;
};
