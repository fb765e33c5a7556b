#include "Reflection/zIMetaType.h"

#include "Reflection/zIMetaAspect.h"

#include <new>

zDEFINE_GLOBAL_NODE_LIST(zIMetaType, 0)

    zCTNodeList<zIMetaType, 0>& zGetMetaTypeList()
{
    return zIMetaType::GetGlobalList();
}

zCTNodeList<zIMetaType, 0>* zGetBuiltMetaTypeList()
{
    return zIMetaType::GetBuiltGlobalList();
}

zIMetaType::zIMetaType(zUInt32 a_uId, bool a_bConst) : zIMetaItem(true, false, a_uId)
{
    SetFlag(eFlagConst, a_bConst);
}

zIMetaType::~zIMetaType() = default;

void zIMetaType::AppendFullId(zCMetaTypeFullId& a_rFullId) const
{
    a_rFullId.Append(GetId(), false);
}

void zIMetaType::AppendName(zCTString<wchar_t>& a_rsOut) const
{
    a_rsOut += GetName();
}

void zIMetaType::AppendName(zCTString<char>& a_rsOut) const
{
    a_rsOut += GetName();
}

void zIMetaType::AppendLabel(zCTString<wchar_t>& a_rsOut) const
{
    a_rsOut += GetLabel();
}

void zIMetaType::AppendLabel(zCTString<char>& a_rsOut) const
{
    a_rsOut += GetLabel();
}

void zIMetaType::ClearNames()
{
    m_sName.Clear();
    m_sLabel.Clear();
}

const zSSizeAlign& zIMetaType::GetSizeAlign() const
{
    return _zGetNullRefT<zSSizeAlign>();
}

zIMetaAspect& zIMetaType::GetDefaultAspect() const
{
    return zIMetaAspect::_GetNullAspect();
}

zIMetaAdapter* zIMetaType::FindAdapter(const zIMetaClass*, const zIMetaAspect*, bool) const
{
    return nullptr;
}

const zIMetaType& zIMetaType::GetObjectBestMetaClass(const void*) const
{
    return *this;
}

void* zIMetaType::AllocateObject() const
{
    const zSSizeAlign& rSizeAlign = GetSizeAlign();
    const zUInt64 stSize = rSizeAlign.m_stSize;
    const zUInt64 stAlign = rSizeAlign.m_stAlign;
    zASSERT_OP_AS(stSize, >, 0u, "rSizeAlign.m_stSize", "0");
    zASSERT_OP_AS(stAlign, >, 0u, "rSizeAlign.m_stAlign", "0");
    if (stSize == 0 || stAlign == 0) [[unlikely]]
        return nullptr;
    // Through operator new, so that an object made here may also end with its own
    // class's delete expression.
    if (stAlign <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        return ::operator new(zSizeT(stSize));
    return ::operator new(zSizeT(stSize), std::align_val_t(stAlign));
}

void zIMetaType::FreeObject(void* a_pVal) const
{
    if (a_pVal == nullptr)
        return;
    if (GetSizeAlign().m_stAlign <= __STDCPP_DEFAULT_NEW_ALIGNMENT__)
        ::operator delete(a_pVal);
    else
        ::operator delete(a_pVal, std::align_val_t(GetSizeAlign().m_stAlign));
}

bool zIMetaType::TestObjectsEquality(const void* a_pVal1, const void* a_pVal2) const
{
    return zMemEq(a_pVal1, a_pVal2, GetSizeAlign().m_stSize);
}

const zSMetaClassVersion& zIMetaType::GetTypeVersion() const
{
    return GetNullVersion();
}

const zSMetaClassVersion& zIMetaType::GetNullVersion()
{
    static constexpr zSMetaClassVersion c_oNullVersion = {0, 0};
    return c_oNullVersion;
}

void* zIMetaType::CreateObject() const
{
    void* pVal = AllocateObject();
    if (pVal == nullptr) [[unlikely]]
        return nullptr;
    if (!DefaultConstructObject(pVal)) [[unlikely]]
    {
        FreeObject(pVal);
        return nullptr;
    }
    return pVal;
}

void* zIMetaType::CreateObjectCopy(const void* a_pSrc) const
{
    void* pVal = AllocateObject();
    if (pVal == nullptr) [[unlikely]]
        return nullptr;
    if (!CopyConstructObject(pVal, a_pSrc)) [[unlikely]]
    {
        FreeObject(pVal);
        return nullptr;
    }
    return pVal;
}

void zIMetaType::DeleteObject(void* a_pVal) const
{
    DestructObject(a_pVal);
    FreeObject(a_pVal);
}
