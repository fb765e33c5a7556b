#pragma once

// The base of the members that stand for an operation: methods of a class and
// free functions. Whenever it is named it keeps a short name: the name without
// its tool prefixes (zStripNamePrefixes).

#include "Reflection/zIMetaMember.h"

class zIMetaCall : public zIMetaMember
{
public:
    zIMetaCall() : zIMetaMember(false, true) {}

    void Clear() override;
    void SetName(const zCTStr<char>& a_sName) override;

    const zCTString<char>& GetShortName() const { return m_sShortName; }

protected:
    zCTString<char> m_sShortName;
};
