#pragma once

// The base of the members that stand for an operation: methods of a class and
// free functions. Whenever it is named it keeps a short name: the name without
// its tool prefixes (zStripNamePrefixes). It owns one argument item per
// parameter, in order, which the declaring code creates and the registration
// names, and the result argument "return", typed by the result (the null class
// for none).

#include "Reflection/zCMetaArgument.h"

class zIMetaCall : public zIMetaMember
{
public:
    zIMetaCall();
    ~zIMetaCall() override;

    void Clear() override;
    void SetName(const zCTStr<char>& a_sName) override;

    const zCTString<char>& GetShortName() const { return m_sShortName; }

    const zCTVector<zCMetaArgument*>& GetArgs() const { return m_vpArgs; }
    // Appends a new argument of that type, which the call owns.
    zCMetaArgument& AddArgument(const zIMetaType* a_pType);
    zUInt GetArgsCount() const { return m_vpArgs.GetLength(); }
    const zCMetaArgument& GetResult() const { return m_oResult; }
    zCMetaArgument& GrabResult() { return m_oResult; }

protected:
    void _ReleaseArgs();

    zCTVector<zCMetaArgument*> m_vpArgs;
    zCMetaArgument m_oResult;
    zCTString<char> m_sShortName;
};
