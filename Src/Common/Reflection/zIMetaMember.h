#pragma once

// The base of every member of a class: attributes, properties, methods,
// functions, aspects and adapters. A member belongs to one class, which owns it
// unless its eFlagNotOwned bit is set. Members added without an id take an
// automatic one, counted down from 4294967295 for the life of the process.

#include "Kernel/zStatus.h"
#include "Reflection/zIMetaItem.h"

class zIMetaClass;
class zIMetaType;

// The next automatic member id: the counter's value, after which it counts down.
zUInt32 _zTakeAutomaticMemberId();

class zIMetaMember : public zIMetaItem
{
public:
    zIMetaMember(bool a_bConstructionFlag1, bool a_bConstructionFlag2);
    ~zIMetaMember() override;

    void Clear() override;
    virtual void SetClass(zIMetaClass* a_pClass) { m_pClass = a_pClass; }
    // A debugging aid that members without storage do not offer: starts an error.
    virtual zCStatus AddMutationBreakPoint(void* a_pObject, zUInt a_uIndex);

    zIMetaClass* GetClass() const { return m_pClass; }
    const zIMetaType* GetType() const { return m_pType; }
    void SetType(const zIMetaType* a_pType) { m_pType = a_pType; }

    zCTString<char> m_sExtraText;
    zCTString<char> m_sContextText;

protected:
    zIMetaClass* m_pClass = nullptr;
    const zIMetaType* m_pType = nullptr;
};
