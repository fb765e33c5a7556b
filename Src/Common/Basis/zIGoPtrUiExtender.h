#pragma once

// Offers target names for game-object pointers beyond the objects their contexts
// hold: a pointer's target check accepts a name that a registered extender offers
// for the pointer's context. Extenders list themselves in one program-wide list
// while they exist, newest first.

#include "Kernel/zCTGlobalListNode.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

// One offered name and a value of the extender's choosing.
struct zSGoPtrUiExtenderEntry
{
    zCTString<char> m_sName;
    const void* m_pValue = nullptr;
};

class zIGoPtrUiExtender;
zDECLARE_GLOBAL_NODE_LIST(zIGoPtrUiExtender, 0)

    class zIGoPtrUiExtender : public zCTGlobalListNode<zIGoPtrUiExtender, 0>
{
public:
    virtual ~zIGoPtrUiExtender() = default;

    // Appends the names offered for the context; none here.
    virtual void ListTargetNames(const zCTStr<char>& /*a_sContext*/,
                                 zCTVector<zSGoPtrUiExtenderEntry>& /*a_rvEntries*/) const
    {
    }
};
