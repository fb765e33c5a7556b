#pragma once

// A view whose text lives in a counted record of the shared-string manager:
// strings of the same text share one record, which dies with its last string.
// Empty exactly when it holds no record. Copies are plain views of the record's
// text (pure mark set). Saving and loading belong to the serialization module.

#include "Kernel/zCSharedStringManager.h"

#pragma push_macro("rThis")
#undef rThis
#define rThis (*this)

template <class t_Char>
class zCTSharedString : public zCTStr<t_Char>
{
public:
    using _zCStr = zCTStr<t_Char>;

    zCTSharedString() : _zCStr(), m_pData(nullptr) {}
    explicit zCTSharedString(const _zCStr& a_rsVal) : _zCStr(), m_pData(nullptr)
    {
        this->m_bPure = 0;
        if (a_rsVal.IsEmpty())
            return;
        _Take(zCSharedStringManager::GetData(a_rsVal.ComputeCrc64(), a_rsVal.GetBuffer(), a_rsVal.GetLength(),
                                             a_rsVal.IsConst(), zUInt32(sizeof(t_Char))));
    }
    zCTSharedString(const zCTSharedString& a_rsVal) : _zCStr(a_rsVal), m_pData(a_rsVal.m_pData)
    {
        if (m_pData != nullptr)
            zCSharedStringManager::AddRef(*m_pData);
    }
    zCTSharedString& operator=(const zCTSharedString& a_rsVal)
    {
        if (a_rsVal.m_pData != nullptr)
            zCSharedStringManager::AddRef(*a_rsVal.m_pData);
        if (m_pData != nullptr)
            _Release();
        _zCStr::operator=(a_rsVal);
        m_pData = a_rsVal.m_pData;
        return *this;
    }
    ~zCTSharedString()
    {
        _AssertInvariant();
        if (m_pData != nullptr)
            _Release();
    }

    void Clear()
    {
        _AssertInvariant();
        if (m_pData != nullptr)
            _ClearData();
    }

    const zCSharedStringData* GetData() const { return m_pData; }

private:
    void _AssertInvariant() const
    {
        zASSERT_OP_AS(rThis.IsEmpty(), ==, (m_pData == nullptr), "(*this).IsEmpty()", "(m_pData == 0)");
    }

    void _Take(zCSharedStringData& a_rData)
    {
        m_pData = &a_rData;
        this->m_szBuffer = a_rData.GetText<t_Char>();
        this->m_uLength = a_rData.m_uLength;
        this->m_bConst = a_rData.ReferencesText() ? 1 : 0;
    }

    void _ClearData()
    {
        zASSERT_OP_AS(m_pData, !=, nullptr, "m_pData", "0");
        zASSERT(rThis._zCStr::IsNotEmpty());
        if (m_pData == nullptr) [[unlikely]]
            return;
        _Release();
        _zCStr::SetEmpty();
    }

    // Gives the record back; the view part is left to the caller.
    void _Release()
    {
        zCSharedStringManager::Release(*m_pData);
        m_pData = nullptr;
    }

    zCSharedStringData* m_pData;
};

#pragma pop_macro("rThis")
