#include "Engine/zITransformedGoCpt.h"

#include "Serialization/zISerializer.h"

void zITransformedGoCpt::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Transformed component"));
    a_rMetaClass.SetVersion(1, 1);
}

zCStatus zITransformedGoCpt::Serialize(zISerializer& a_rSerializer)
{
    if (zCGoComponent::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zCGoComponent", zCODE_REF);
    if (a_rSerializer.IsLoading() && a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor < 1)
        return zSuccess;
    if (a_rSerializer.Serialize(m_bFollowGoTransform, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zITransformedGoCpt::_RegisterCallbacks(bool a_bRegister)
{
    RegisterGoTransformChangedCallbacks<zITransformedGoCpt, &zITransformedGoCpt::_OnInitTransformChanged,
                                        &zITransformedGoCpt::_OnCurTransformChanged>(a_bRegister);
}

void zITransformedGoCpt::OnGameRegister()
{
    zCGoComponent::OnGameRegister();
    if (m_bFollowGoTransform)
        _RegisterCallbacks(true);
}

void zITransformedGoCpt::OnGameUnregister()
{
    if (m_bFollowGoTransform)
        _RegisterCallbacks(false);
    zCGoComponent::OnGameUnregister();
}

void zITransformedGoCpt::SetFollowGoTransform(bool a_bFollow)
{
    zASSERT_OP_AS(m_bFollowGoTransform, !=, a_bFollow, "m_bFollowGoTransform", "a_bFollow");
    if (m_bFollowGoTransform == a_bFollow) [[unlikely]]
        return;
    m_bFollowGoTransform = a_bFollow;
    if (IsGameRegistered())
        _RegisterCallbacks(a_bFollow);
}
