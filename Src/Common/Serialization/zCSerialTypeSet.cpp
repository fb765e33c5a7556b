#include "Serialization/zCSerialTypeSet.h"

#include "Kernel/zAssert.h"
#include "Serialization/zCSerialClass.h"

void zISerialType::_SetTypeSet(zCSerialTypeSet* a_pSet)
{
    if (a_pSet != nullptr)
        zASSERT(m_pSet == 0);
    m_pSet = a_pSet;
}

zCSerialClass::~zCSerialClass()
{
    while (m_lFields.IsNotEmpty())
        m_lFields.RemoveFirst().m_pClass = nullptr;
}

void zCSerialClass::AddField(zCSerialField& a_rField)
{
    zASSERT(a_rField.m_pClass == 0);
    if (a_rField.m_pClass != nullptr) [[unlikely]]
        return;
    m_lFields.InsertFirst(a_rField);
    a_rField.m_pClass = this;
}

void zCSerialClass::RemoveField(zCSerialField& a_rField)
{
    zASSERT(a_rField.m_pClass == this);
    if (a_rField.m_pClass != this) [[unlikely]]
        return;
    a_rField.m_pClass = nullptr;
    m_lFields.Remove(a_rField);
}

void zCSerialTypeSet::_AddType(zISerialType& a_rType)
{
    zASSERT(a_rType._GetTypeSet() == 0);
    if (a_rType._GetTypeSet() != nullptr) [[unlikely]]
        return;
    zASSERT(m_vpTypes.Find(&a_rType) == false);
    if (m_vpTypes.Find(&a_rType)) [[unlikely]]
        return;
    a_rType._SetTypeSet(this);
    m_vpTypes.AddCopy(&a_rType);
}

void zCSerialTypeSet::_RemoveType(zISerialType& a_rType)
{
    zASSERT(a_rType._GetTypeSet() == this);
    // A type of another set stays where it is.
    if (a_rType._GetTypeSet() != this) [[unlikely]]
        return;
    m_vpTypes.Remove(&a_rType);
    a_rType._SetTypeSet(nullptr);
}

zISerialType* zCSerialTypeSet::FindType(zUInt32 a_uId) const
{
    for (zUInt uIndex = 0; uIndex < m_vpTypes.GetLength(); ++uIndex)
        if (m_vpTypes[uIndex]->GetId() == a_uId)
            return m_vpTypes[uIndex];
    return nullptr;
}

void zCSerialTypeSet::Clear()
{
    for (zUInt uIndex = 0; uIndex < m_vpTypes.GetLength(); ++uIndex)
    {
        zISerialType& rType = *m_vpTypes[uIndex];
        zASSERT(rType._GetTypeSet() == this);
        rType._SetTypeSet(nullptr);
        delete &rType;
    }
    m_vpTypes.Clear();
}
