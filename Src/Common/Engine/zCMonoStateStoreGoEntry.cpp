#include "Engine/zCMonoStateStoreGoEntry.h"

#include "Engine/zCGameScene.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"

bool zGetGoLevelShortName(const zCGameObject& a_rGo, zCTString<char>& a_rsOut)
{
    if (!a_rGo.HasLevel() || !a_rGo._HasScene())
        return false;
    return a_rGo.GetScene()->GetStreamer().GetLevelShortName(a_rGo.GetLevel(), a_rsOut);
}

void zCMonoStateStoreGoEntry::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Mono state store entry"));
    zMETA_ATTRIBUTE(112478568, m_pTarget);
}

zCMonoStateStoreGoEntry::zCMonoStateStoreGoEntry()
{
    m_pTarget.Initialize(static_cast<zIGoPtrOwner&>(*this), zSGoPtrContext::Level);
}

zCStatus zCMonoStateStoreGoEntry::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (m_pTarget.Serialize(a_rSerializer, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    return zSuccess;
}

void zCMonoStateStoreGoEntry::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += m_pTarget.GetTargetName();
}

void zCMonoStateStoreGoEntry::SetOwner(zCMonoStateStoreGo* a_pOwner)
{
    m_pOwnerStore = a_pOwner;
    SetRelayedOwner(a_pOwner != nullptr ? zIGoPtr::_GetOwnerOf(a_pOwner) : nullptr);
}

bool zCMonoStateStoreGoEntry::SetTargetGo(const zCGameObject& a_rGo)
{
    if (!a_rGo.HasLevel())
        return false;
    zASSERT_MSG(a_rGo._HasScene(), "a_rGo._HasScene()");
    zCTString<char> sShortName;
    if (!zGetGoLevelShortName(a_rGo, sShortName))
        return false;
    m_pTarget.SetTargetName(zCTString<char>(sShortName, zCTStrLiteral<char>(":"), a_rGo.GetName()));
    return true;
}

void zCMonoStateStoreGoEntry::ConvertSceneTarget()
{
    const zCTString<char>& sName = m_pTarget.GetTargetName();
    const zCTStrLiteral<char> c_sScene("scene:");
    if (!sName.StartsWith(c_sScene) || sName.GetLength() == c_sScene.GetLength())
        return;
    if (const zCGameObject* pGo = m_pTarget.TestResolve())
        SetTargetGo(*pGo);
}

void zCMonoStateStoreGoEntry::SetTargetContext(const zCTStr<char>& a_sContext)
{
    m_pTarget.SetTargetName(zCTString<char>(a_sContext, zCTStrLiteral<char>(":")));
}

zCGameObject* zCMonoStateStoreGoEntry::GetTargetGo() const
{
    return m_pTarget.TestResolve();
}

zCTStr<char> zCMonoStateStoreGoEntry::GetTargetGoName() const
{
    const zCTString<char>& sName = m_pTarget.GetTargetName();
    const zUInt uColon = sName.FindFirstIndex(c_cGoPtrContextSeparator);
    return uColon == zCt::uMax ? zCTStr<char>(sName) : sName + (uColon + 1);
}
