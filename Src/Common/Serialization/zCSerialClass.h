#pragma once

// A serial type that lists its serial fields. The class links its fields but
// does not own them: destroying the class only unlinks them.

#include "Kernel/zCTNodeList.h"
#include "Serialization/zISerialType.h"

class zCSerialClass;

class zCSerialField : public zCTNodeListNode<zCSerialField, 0>
{
public:
    // The class whose list holds the field; null when in none.
    zCSerialClass* m_pClass = nullptr;
};

class zCSerialClass : public zISerialType
{
public:
    explicit zCSerialClass(zUInt32 a_uId) : zISerialType(a_uId) {}
    ~zCSerialClass() override;

    // At the head of the list.
    void AddField(zCSerialField& a_rField);
    void RemoveField(zCSerialField& a_rField);
    const zCTNodeList<zCSerialField, 0>& GetFields() const { return m_lFields; }

private:
    zCTNodeList<zCSerialField, 0> m_lFields;
};
