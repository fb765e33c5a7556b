#pragma once

// The base of objects that carry data of a graphics or audio interface: the
// module that installs the object keeps its interface-side data here. That data
// is not serialized.

#include "Kernel/zAssert.h"
#include "Serialization/zISerializable.h"

class zIApiObject : public zISerializable
{
    zMETA_CLASS(zIApiObject, zISerializable, 126890) public : ~zIApiObject() override;

    virtual zCStatus Serialize(zISerializer& a_rSerializer) override = 0;

    void SetApiData(void* a_pData)
    {
        zASSERT(m_pApiData == nullptr || a_pData == nullptr);
        m_pApiData = a_pData;
    }
    template <class T>
    T& GetApiData() const
    {
        zASSERT(m_pApiData != nullptr);
        return *static_cast<T*>(m_pApiData);
    }
    void* _GetApiData() const { return m_pApiData; }

protected:
    zIApiObject() = default;

private:
    void* m_pApiData = nullptr;
};
