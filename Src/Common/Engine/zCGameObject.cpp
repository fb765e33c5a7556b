#include "Engine/zCGameObject.h"

#include "Engine/zCGameScene.h"
#include "Engine/zCMonoStateStoreGo.h"
#include "Engine/zGameCheckGoPtr.h"
#include "Engine/zIEditorControlBehaviour.h"
#include "Engine/zIImmaterialGo.h"
#include "Kernel/zLog.h"
#include "Kernel/zUnits.h"
#include "Math/zCDebugDrawInfo.h"
#include "Math/zCImRenderer.h"
#include "MathObjects/zCDebugDrawFlagsMgr.h"
#include "Reflection/zMathMetaClasses.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

#include <cmath>

namespace
{
constexpr zUInt32 c_uMinorVersion = 13;
// The first argument of the methods that take a place.
zIMetaMethod& _LabelTarget(zIMetaMethod& a_rMethod)
{
    a_rMethod.GetArgs()[0]->SetLabel(zCTStrLiteral<char>("Can be a zCGameObject or a zCVec3"));
    return a_rMethod;
}

// Squared lengths at or below it give no direction.
constexpr float c_fDirectionThreshold = 3e-6f;

// The pointer meta-class of the base target exists from start-up.
[[maybe_unused]] const zSMetaClassRegistration& g_rGoPtrRegistration =
    zCTGoPtrMetaClass<zCGameObject>::ms_oMetaClassRegistration;

} // namespace

void zSGoOBox::SetEmpty()
{
    constexpr float c_fMax = 3.4028235e38f;
    m_b3Local = zCBox3(zCVec3(c_fMax, c_fMax, c_fMax), zCVec3(-c_fMax, -c_fMax, -c_fMax));
}

bool zSGoOBox::IsNull() const
{
    const zCVec3& rMin = m_b3Local.m_v3Min;
    const zCVec3& rMax = m_b3Local.m_v3Max;
    return rMin.m_fX == 0.0f && rMin.m_fY == 0.0f && rMin.m_fZ == 0.0f && rMax.m_fX == 0.0f && rMax.m_fY == 0.0f &&
           rMax.m_fZ == 0.0f;
}

void zCGameObject::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game object"));
    a_rMetaClass.SetVersion(1, c_uMinorVersion);
    a_rMetaClass.SetFlag(2, true);
    zMETA_METHOD(1273886, Sc_GetGoName).SetLabel(zCTStrLiteral<char>("Get object name"));
    zMETA_METHOD(42559152, GetPos).SetLabel(zCTStrLiteral<char>("Get object position"));
    _LabelTarget(zMETA_METHOD(22442414, Sc_GetDistanceTo, "Target"));
    _LabelTarget(zMETA_METHOD(22442413, Sc_GetProximity, "Target", "Distance")).GetArgs()[1]->SetUnit(g_oUnitMeter);
    _LabelTarget(zMETA_METHOD(43612168, Sc_LookTowards, "Target"));
    _LabelTarget(zMETA_METHOD(43612169, Sc_MoveTowards, "Target", "Speed"))
        .GetArgs()[1]
        ->SetUnit(g_oUnitMeterPerSecond);
    _LabelTarget(zMETA_METHOD(52164311, Sc_ForcePosition, "Target"))
        .SetLabel(zCTStrLiteral<char>("Teleport instantly this game object at Target"));
    zIMetaMethod& rTranslate = zMETA_METHOD(43612956, Sc_TranslatePosition, "Direction", "Speed");
    rTranslate.SetLabel(zCTStrLiteral<char>("Translate this game object in the given direction at given speed"));
    rTranslate.GetArgs()[0]->SetLabel(zCTStrLiteral<char>("Movement direction, not a position"));
    rTranslate.GetArgs()[1]->SetUnit(g_oUnitMeterPerSecond);
    zMETA_METHOD(43613592, Sc_SetOrientation, "Direction vector")
        .SetLabel(zCTStrLiteral<char>("Orient this game object in the specified direction"));
    zIMetaMethod& rGetLevel = zMETA_METHOD(43626549, Sc_GetLevel);
    rGetLevel.SetLabel(zCTStrLiteral<char>("Get the level where the game object is registered"));
    rGetLevel.GrabResult().SetLabel(zCTStrLiteral<char>("An instance of zCGameLevel"));
}

const zCVec3& zCGameObject::GetPos() const
{
    static const zCVec3 s_v3Origin(0.0f, 0.0f, 0.0f);
    return s_v3Origin;
}

zCGameObject::zCGameObject()
{
    _NamesChanged();
    m_pSyncParentGo.Initialize(*this, zSGoPtrContext::_Count);
}

zCGameObject::~zCGameObject()
{
    _NamesChanged();
    for (zUInt uIndex = 0; uIndex < m_vpOwnedComponents.GetLength(); ++uIndex)
        delete m_vpOwnedComponents[uIndex];
    m_vpOwnedComponents.Clear();
    m_vpComponents.Clear();
    zASSERT(m_lUpdatableComponents.IsEmpty());
    // Left linked, the list's nodes would point into freed components.
    while (m_lUpdatableComponents.IsNotEmpty())
        m_lUpdatableComponents.RemoveFirst();
}

zCStatus zCGameObject::Serialize(zISerializer& a_rSerializer)
{
    if (zIGameObject::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIGameObject", zCODE_REF);
    if (!a_rSerializer.IsObjectDataEnabled())
        return zSuccess;
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uMinor = bSaving ? c_uMinorVersion : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (bSaving || uMinor >= 1)
    {
        _NamesChanged();
        if (a_rSerializer.Serialize(m_sName, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    if (!bSaving && uMinor == 2)
    {
        bool bDropped = false;
        if (a_rSerializer.Serialize(bDropped, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        m_bDrawDebug = true;
    }
    if ((bSaving || uMinor >= 4) && !a_rSerializer.IsEditorDataSkipped())
        if (a_rSerializer.Serialize(m_sEditorFolder, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (bSaving || uMinor >= 5)
        if (a_rSerializer.Serialize(m_bEditionOnly, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (bSaving || uMinor >= 7)
        if (a_rSerializer.Serialize(m_bStartVisible, "").IsFailure() ||
            a_rSerializer.Serialize(m_bEditorVisible, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (bSaving || uMinor >= 8)
        if (a_rSerializer.Serialize(m_bDrawDebug, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (!bSaving && uMinor >= 9 && uMinor <= 12)
    {
        const zUInt uDropped = uMinor == 9 ? 1 : 2;
        for (zUInt uIndex = 0; uIndex < uDropped; ++uIndex)
        {
            zUInt32 uValue = 0;
            if (a_rSerializer.Serialize(uValue, "").IsFailure())
                return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        }
    }
    if (!bSaving)
        m_pSyncParentGo.SpecializeTargetType(GetMetaClass());
    if (bSaving || uMinor >= 11)
    {
        if (a_rSerializer.Serialize(m_bSyncEnabled, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        if (m_bSyncEnabled && m_pSyncParentGo.Serialize(a_rSerializer, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    else
        m_bSyncEnabled = false;
    if (bSaving || uMinor >= 12)
    {
        // Kept for the format: an empty reference, white, two zeros, two trues.
        zCResourceRef oRef;
        zCColor oColor(1.0f, 1.0f, 1.0f, 1.0f);
        float afValues[2] = {0.0f, 0.0f};
        bool abFlags[2] = {true, true};
        if (oRef.Serialize(a_rSerializer, "").IsFailure() || a_rSerializer.SerializeValue(oColor, "").IsFailure() ||
            a_rSerializer.Serialize(afValues[0], "").IsFailure() ||
            a_rSerializer.Serialize(afValues[1], "").IsFailure() ||
            a_rSerializer.Serialize(abFlags[0], "").IsFailure() || a_rSerializer.Serialize(abFlags[1], "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    return zSuccess;
}

bool zCGameObject::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (zIGameObject::HandleSerializationChange(a_rInfo))
        return true;
    // Files of objects that derived from the serializable base directly.
    if (!(*a_rInfo.m_psRecordedClassName == zGetMetaClassName<zISerializable>()) ||
        !(*a_rInfo.m_psExpectedClassName == zGetMetaClassName<zIGameObject>()))
        return false;
    *a_rInfo.m_psRecordedClassName = zGetMetaClassName<zIGameObject>();
    a_rInfo.m_uRecordedClassId = zIGameObject::c_uMetaClassId;
    *a_rInfo.m_puSkipCount += 2;
    return true;
}

void zCGameObject::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut = m_sName.IsNotEmpty() ? m_sName : GetMetaClass().GetLabel();
}

void zCGameObject::GetDisplayName(zCTString<char>& a_rsOut) const
{
    if (m_sName.IsNotEmpty())
    {
        a_rsOut = m_sName;
        return;
    }
    GetDebugName(a_rsOut);
    a_rsOut += zCTStrLiteral<char>(" (no name)");
}

void zCGameObject::OnGameRegister()
{
    zIGameObject::OnGameRegister();
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
    {
        zCGoComponent& rComponent = *m_vpComponents[uIndex];
        rComponent._SetGameAndScene(GetGame(), GetScene());
        rComponent._SetGo(this);
        rComponent.OnGameRegister();
        if (rComponent.IsGameUpdatable())
            m_lUpdatableComponents.InsertFirst(rComponent);
    }
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
    {
        zCGoComponent& rComponent = *m_vpComponents[uIndex];
        const bool bSync = GetSyncAllowed() && GetSyncComponentPossible(rComponent);
        if (bSync != rComponent.GetSyncAllowed())
            rComponent.SetSyncAllowed(bSync);
    }
    if (&m_pSyncParentGo.GetTargetType() == &zGetMetaClass<zCGameObject>())
    {
        zASSERT(m_pSyncParentGo.GetGoNameOnly().IsEmpty());
        m_pSyncParentGo.SpecializeTargetType(GetMetaClass());
    }
    if (m_pSyncParentGo._TryToResolve(zSGoPtrResolvingChangeReason::Requested) != nullptr)
        SyncParentGoResolved();
}

void zCGameObject::OnSceneChanged()
{
    zIGameObject::OnSceneChanged();
    if (m_pSyncParentGo.SceneChanged())
    {
        if (HasSyncParent())
            ClearSyncParents();
        if (m_pSyncParentGo.IsResolved())
            SyncParentGoResolved();
    }
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        m_vpComponents[uIndex]->OnSceneChanged();
}

void zCGameObject::OnGameUnregister()
{
    if (HasSyncParent())
        ClearSyncParents();
    m_pSyncParentGo.Unresolve();
    zIGameObject::OnGameUnregister();
    for (zUInt uIndex = m_vpComponents.GetLength(); uIndex-- > 0;)
    {
        zCGoComponent& rComponent = *m_vpComponents[uIndex];
        rComponent.OnGameUnregister();
        rComponent._SetGameAndScene(nullptr, nullptr);
        rComponent._SetGo(nullptr);
    }
    while (m_lUpdatableComponents.IsNotEmpty())
        m_lUpdatableComponents.RemoveFirst();
}

void zCGameObject::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const
{
    zIGameObject::GameCheck(a_eCheck, a_rReport);
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        m_vpComponents[uIndex]->GameCheck(a_eCheck, a_rReport);
    if (a_eCheck == zSGameCheck::SaveGame)
    {
        if (HasGoState() && &GetGoStateType() == &zGetMetaClass<void>())
        {
            zCGameReportEntry& rEntry = a_rReport.AddEntry(
                zSGameReportLevel::Warn, zCTString<char>("Object {0} added for save, but has no save class", m_sName),
                zCODE_REF, this);
            rEntry.m_pAtom = this;
        }
    }
    else if (a_eCheck == zSGameCheck::PreStart)
    {
        zGameCheckGoPtrNotInScene(m_pSyncParentGo, a_eCheck, a_rReport, this, zCODE_REF);
        if (m_bSyncEnabled)
            zGameCheckGoPtrSet(a_rReport, m_pSyncParentGo, zCTStrLiteral<char>("Invalid synchronization parent"),
                               zCODE_REF, this);
    }
}

bool zCGameObject::_IsLevelOwnerVisible() const
{
    const zCGameLevel* pLevel = GetLevel();
    return pLevel == nullptr || pLevel->IsVisible();
}

void zCGameObject::GameStart()
{
    zIGameObject::GameStart();
    m_bEditorVisibleAtStart = m_bEditorVisible;
    const bool bVisible = m_bStartVisible && _IsLevelOwnerVisible();
    if (bVisible != m_bVisible)
        SetVisible(bVisible);
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        m_vpComponents[uIndex]->GameStart();
    _RefreshEditor();
}

void zCGameObject::GameStop()
{
    zIGameObject::GameStop();
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        m_vpComponents[uIndex]->GameStop();
    SetEditorVisible(m_bEditorVisibleAtStart);
    const bool bVisible = m_bEditorVisibleAtStart && _IsLevelOwnerVisible();
    if (bVisible != m_bVisible)
        SetVisible(bVisible);
    _RefreshEditor();
}

void zCGameObject::_RefreshEditor() const
{
    zIEditorControlBehaviour* pBehaviour = zIEditorControlBehaviour::GetCurrent();
    if (pBehaviour == nullptr || !pBehaviour->ConcernsGameObject(*this))
        return;
    pBehaviour->SetDirty();
    pBehaviour->Refresh(true);
}

void zCGameObject::OnGameBoundary()
{
    zIGameObject::OnGameBoundary();
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        m_vpComponents[uIndex]->OnGameBoundary();
}

void zCGameObject::GameUpdate(const zSTime& a_rTime)
{
    // The atom's check, on the flag that answers it.
    zASSERT_MSG(m_bGameUpdatable, "IsGameUpdatable()");
    for (zCGoComponent* pComponent = m_lUpdatableComponents.GetFirst(); pComponent != nullptr;
         pComponent = pComponent->zCTTinyNode<zCGoComponent, 0>::GetNext())
        pComponent->GameUpdate(a_rTime);
}

void zCGameObject::DebugDraw(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const
{
    if (zCDebugDrawFlagsMgr::HasSingle())
    {
        const zCDebugDrawFlagsMgr& rFlags = zCDebugDrawFlagsMgr::GetSingle();
        if (rFlags.IsFlagRegistered(zDebugDrawFlagIds::WorldOBox) && rFlags.IsFlagActive(zDebugDrawFlagIds::WorldOBox))
        {
            zSGoOBox oBox;
            GetWorldOBox(oBox);
            zCImDrawOpt oOpt(a_rInfo.m_oDrawOpt);
            oOpt.m_oColor = a_rInfo.m_oColor;
            a_rRenderer.DrawBox(oBox.m_b3Local, oBox.m_m4Transform, oOpt);
        }
    }
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        m_vpComponents[uIndex]->DebugDraw(a_rRenderer, a_rInfo);
}

void zCGameObject::DrawSelection(zCImRenderer& a_rRenderer, const zCDebugDrawInfo& a_rInfo) const
{
    zSGoOBox oBox;
    GetWorldOBox(oBox);
    if (oBox.IsNull())
        return;
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        m_vpComponents[uIndex]->DebugDraw(a_rRenderer, a_rInfo);
    if (m_vpComponents.IsNotEmpty() || !(a_rInfo.m_bSelected || a_rInfo.m_bHighlighted))
        return;
    const zCVec3 v3Margin(0.02f, 0.02f, 0.02f);
    oBox.m_b3Local = zCBox3(oBox.m_b3Local.m_v3Min - v3Margin, oBox.m_b3Local.m_v3Max + v3Margin);
    a_rRenderer.DrawBox(oBox.m_b3Local, oBox.m_m4Transform, a_rInfo.m_oDrawOpt);
}

void zCGameObject::GetWorldOBox(zSGoOBox& a_rBox) const
{
    const zCVec3 v3Center = GetPosition();
    const zCVec3 v3Half(0.5f, 0.5f, 0.5f);
    a_rBox.m_b3Local = zCBox3(v3Center - v3Half, v3Center + v3Half);
}

void zCGameObject::CopyGameObjectParams(const zCGameObject& a_rOther)
{
    SetName(a_rOther.m_sName);
    SetDrawDebug(a_rOther.m_bDrawDebug);
    SetEditionOnly(a_rOther.m_bEditionOnly);
    m_bEditorVisible = a_rOther.m_bEditorVisible;
    SetStartVisible(a_rOther.m_bStartVisible);
    SetPosition(a_rOther.GetPosition());
    FireInitTransformChanged(c_uTransformPosition);
    SetRotation(a_rOther.GetRotation());
    FireInitTransformChanged(c_uTransformRotation);
}

void zCGameObject::RefreshTransform()
{
    if (!_HasScene())
        return;
    SetPosition(GetPosition());
    SetRotation(GetRotation());
    FireInitTransformChanged(c_uTransformAll);
}

void zCGameObject::FireInitTransformChanged(zUInt32 a_uBits)
{
    for (zUInt uIndex = 0; uIndex < m_oInitTransformChangedCb.GetLength(); ++uIndex)
        m_oInitTransformChangedCb[uIndex].Call(a_uBits);
}

void zCGameObject::FireCurTransformChanged(zUInt32 a_uBits)
{
    for (zUInt uIndex = 0; uIndex < m_oCurTransformChangedCb.GetLength(); ++uIndex)
        m_oCurTransformChangedCb[uIndex].Call(a_uBits);
}

void zCGameObject::Translate(const zCVec3& a_rv3Delta, bool)
{
    SetPos(GetPos() + a_rv3Delta);
    FireCurTransformChanged(c_uTransformPosition);
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
        m_vpComponents[uIndex]->OnGoTranslated(a_rv3Delta);
}

const zIMetaClass& zCGameObject::GetGoStateType() const
{
    return zGetMetaClass<void>();
}

bool zCGameObject::HasGoState() const
{
    if (!_HasScene())
        return false;
    zCTNodeList<zCMonoStateStoreGo, 0>& rStores = GetScene()->GetMonoStateStoreGos();
    for (const zCMonoStateStoreGo* pStore = rStores.Begin(); pStore != rStores.End(); pStore = rStores.Next(pStore))
        if (pStore->ContainsGo(*this))
            return true;
    return false;
}

void zCGameObject::SetRot(const zCQuaternion&)
{
    zCGoLogContextScope oScope(*this);
    zLOG_WARN("SetRot() does not work on this game object");
}

zCTBuffer<zCGameObject*> zCGameObject::GetContextGos(const zCTStr<char>& a_sContext) const
{
    if (a_sContext == zIGoPtrOwner::ContextLevel)
        return HasLevel() ? zCTBuffer<zCGameObject*>(GetLevel()->GetGameObjects()) : zCTBuffer<zCGameObject*>();
    if (a_sContext == zIGoPtrOwner::ContextSibling || !_HasScene())
        return zCTBuffer<zCGameObject*>();
    if (a_sContext == zIGoPtrOwner::ContextScene)
        return GetScene()->GetGameObjects();
    return GetScene()->GetOtherCtxGameObjects(a_sContext);
}

zCGameObject* zCGameObject::FindGoInContext(const zCTStr<char>& a_sGoName, const zCTStr<char>& a_sContext) const
{
    zASSERT(a_sGoName.IsNotEmpty());
    zASSERT(a_sContext.IsNotEmpty());
    if (a_sGoName.IsEmpty() || a_sContext.IsEmpty()) [[unlikely]]
        return nullptr;
    if (a_sContext == zIGoPtrOwner::ContextLevel)
        return HasLevel() ? GetLevel()->FindGameObjectByName(a_sGoName) : nullptr;
    if (a_sContext == zIGoPtrOwner::ContextSibling || !_HasScene())
        return nullptr;
    if (a_sContext == zIGoPtrOwner::ContextScene)
        return GetScene()->FindGameObjectByName(a_sGoName);
    return GetScene()->_ResolveOtherCtxGo(a_sContext, a_sGoName);
}

void zCGameObject::ListContexts(zIGoPtrOwnerContextLister& a_rLister) const
{
    if (!_HasScene())
        return;
    const zCTNodeList<zCStreamedGameLevel, 0>& rLevels = GetScene()->GetStreamer().GetLevels();
    for (const zCStreamedGameLevel* pLevel = rLevels.Begin(); pLevel != rLevels.End(); pLevel = rLevels.Next(pLevel))
        if (pLevel->m_oIdentifier.m_sShortId.IsNotEmpty())
            a_rLister.AddContext(pLevel->m_oIdentifier.m_sShortId);
}

void zCGameObject::AddExistingComponent(zCGoComponent& a_rCpt, const zCTStr<char>& a_sName)
{
    zASSERT(a_rCpt.IsGameRegistered() == false);
    zASSERT(m_vpComponents.Contains(&a_rCpt) == false);
    if (a_rCpt.IsGameRegistered() || m_vpComponents.Contains(&a_rCpt)) [[unlikely]]
        return;
    a_rCpt.SetName(a_sName);
    a_rCpt._SetGo(this);
    m_vpComponents.AddCopy(&a_rCpt);
    if (!IsGameRegistered())
        return;
    if (a_rCpt.IsGameUpdatable())
        m_lUpdatableComponents.InsertFirst(a_rCpt);
    a_rCpt.OnGameRegister();
}

void zCGameObject::RemoveComponent(zCGoComponent& a_rCpt)
{
    if (a_rCpt.IsGameRegistered())
    {
        a_rCpt.OnGameUnregister();
        if (a_rCpt.IsGameUpdatable() && a_rCpt.zCTTinyNode<zCGoComponent, 0>::IsInList())
            m_lUpdatableComponents.Remove(a_rCpt);
    }
    zASSERT(a_rCpt.IsGameRegistered() == false);
    if (!m_vpComponents.Remove(&a_rCpt))
        return;
    if (m_vpOwnedComponents.Remove(&a_rCpt))
        delete &a_rCpt;
}

void zCGameObject::AppendContextPrefix(zCTString<char>& a_rsOut) const
{
    if (!_HasScene() || !HasLevel())
        return;
    GetScene()->GetStreamer().GetLevelPathWithoutExtension(*GetLevel(), a_rsOut);
    a_rsOut += c_cGoPtrContextSeparator;
}

bool zCGameObject::HasTransform() const
{
    return !GetMetaClass().IsKindOf(zGetMetaClass<zIImmaterialGo>());
}

void zCGameObject::SetPositionAndNotify(const zCVec3& a_rv3Val)
{
    SetPosition(a_rv3Val);
    FireInitTransformChanged(c_uTransformPosition);
}

void zCGameObject::SetRotationAndNotify(const zCQuaternion& a_rqVal)
{
    SetRotation(a_rqVal);
    FireInitTransformChanged(c_uTransformRotation);
}

void zCGameObject::SetGameUpdatable(bool a_bVal)
{
    zASSERT_MSG(IsGameStarted() == false, "SetIsUpdatable() should be called in constructor only");
    if (IsGameStarted()) [[unlikely]]
        return;
    m_bGameUpdatable = a_bVal;
}

void zCGameObject::RegisterTransformChangedCallbacks(const zTTransformChangedCall& a_rInitChanged,
                                                     const zTTransformChangedCall& a_rCurChanged, bool a_bRegister)
{
    const bool bInitPresent = m_oInitTransformChangedCb.Contains(a_rInitChanged);
    const bool bCurPresent = m_oCurTransformChangedCb.Contains(a_rCurChanged);
    zASSERT_OP_AS(bInitPresent, !=, a_bRegister, "m_oInitTransformChangedCb.Contains(a_rInitChanged)", "a_bRegister");
    zASSERT_OP_AS(bCurPresent, !=, a_bRegister, "m_oCurTransformChangedCb.Contains(a_rCurChanged)", "a_bRegister");
    if (a_bRegister)
    {
        if (!bInitPresent)
            m_oInitTransformChangedCb.AddCopy(a_rInitChanged);
        if (!bCurPresent)
            m_oCurTransformChangedCb.AddCopy(a_rCurChanged);
        return;
    }
    m_oInitTransformChangedCb.Remove(a_rInitChanged);
    m_oCurTransformChangedCb.Remove(a_rCurChanged);
}

void zCGameObject::SetSyncEnabled(bool a_bVal)
{
    if (a_bVal == m_bSyncEnabled)
        return;
    m_bSyncEnabled = a_bVal;
    if (!a_bVal && m_pSyncParentGo.GetTargetName().IsNotEmpty() &&
        !m_pSyncParentGo.GetTargetName().EndsWith(c_cGoPtrContextSeparator))
    {
        if (HasSyncParent())
            ClearSyncParents();
        m_pSyncParentGo.ResetTargetName();
    }
    SetSyncAllowed(a_bVal);
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
    {
        zCGoComponent& rCpt = *m_vpComponents[uIndex];
        if (GetSyncComponentPossible(rCpt))
            rCpt.SetSyncAllowed(a_bVal);
        else
            zASSERT(rCpt.GetSyncAllowed() == false);
    }
}

bool zCGameObject::GetSyncComponentPossible(const zCGoComponent& a_rCpt) const
{
    zASSERT_OP_AS(&a_rCpt.GetGo(), ==, this, "&a_rCpt.GetGo()", "this");
    const zPtrInt iOffset = reinterpret_cast<const char*>(&a_rCpt) - reinterpret_cast<const char*>(this);
    return static_cast<const void*>(&a_rCpt) != static_cast<const void*>(this) && iOffset >= 0 &&
           zUInt64(iOffset) < GetMetaClass().GetSizeAlign().m_stSize;
}

void zCGameObject::ClearSyncParents()
{
    if (HasSyncParent())
        ClearSyncParent();
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
    {
        zCGoComponent& rCpt = *m_vpComponents[uIndex];
        if (!rCpt.HasSyncParent())
            continue;
        zASSERT(rCpt.GetSyncAllowed());
        rCpt.ClearSyncParent();
    }
}

void zCGameObject::SyncParentGoResolved()
{
    zCGameObject* pParent = m_pSyncParentGo.GetResolved();
    if (pParent == nullptr || pParent == this || !GetSyncAllowed())
        return;
    SetSyncParent(*pParent);
    for (zUInt uIndex = 0; uIndex < m_vpComponents.GetLength(); ++uIndex)
    {
        zCGoComponent& rCpt = *m_vpComponents[uIndex];
        if (!rCpt.GetSyncAllowed() || !GetSyncComponentPossible(rCpt))
            continue;
        const zPtrInt iOffset = reinterpret_cast<const char*>(&rCpt) - reinterpret_cast<const char*>(this);
        zCGoComponent& rSyncParentCpt = *reinterpret_cast<zCGoComponent*>(reinterpret_cast<char*>(pParent) + iOffset);
        zASSERT_OP_AS(&rSyncParentCpt.GetGo(), ==, pParent, "&rSyncParentCpt.GetGo()", "&rSyncParentGo");
        if (&rSyncParentCpt.GetGo() == pParent)
            rCpt.SetSyncParent(rSyncParentCpt);
    }
}

void zCGameObject::_GameRegister()
{
    zCGoLogContextScope oScope(*this);
    zASSERT(IsGameRegistered() == false);
    OnGameRegister();
    zASSERT(IsGameRegistered());
}

void zCGameObject::_PostGameRegister()
{
    zCGoLogContextScope oScope(*this);
    zASSERT(IsGameRegistered());
    OnSceneChanged();
}

void zCGameObject::_GameStart()
{
    zCGoLogContextScope oScope(*this);
    zASSERT(IsGameStarted() == false);
    GameStart();
    zASSERT(IsGameStarted());
}

void zCGameObject::_GameStop()
{
    zCGoLogContextScope oScope(*this);
    zASSERT(IsGameStarted());
    GameStop();
    zASSERT(IsGameStarted() == false);
}

void zCGameObject::_GameUnregister()
{
    zCGoLogContextScope oScope(*this);
    zASSERT(IsGameRegistered());
    OnGameUnregister();
    zASSERT(IsGameRegistered() == false);
    m_oUnregisteredSignal.Call();
}

void zCGameObject::RegisterGameObjects(const zCTBuffer<zCGameObject*>& a_rvpGos)
{
    for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
        if (a_rvpGos[uIndex]->GetClassTypeId() == c_uMultiGameObjectClassId)
            a_rvpGos[uIndex]->_GameRegister();
    for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
        if (a_rvpGos[uIndex]->GetClassTypeId() != c_uMultiGameObjectClassId)
            a_rvpGos[uIndex]->_GameRegister();
}

void zCGameObject::UnregisterGameObjects(const zCTBuffer<zCGameObject*>& a_rvpGos)
{
    for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
        a_rvpGos[uIndex]->_GameUnregister();
}

void zCGameObject::PostRegisterGameObjects(const zCTBuffer<zCGameObject*>& a_rvpGos)
{
    for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
        if (a_rvpGos[uIndex]->IsGameRegistered())
            a_rvpGos[uIndex]->_PostGameRegister();
}

void zCGameObject::PostRegisterSceneObjects(zCGameScene& a_rScene)
{
    const zCTNodeList<zCGameLevel, 0>& rLevels = a_rScene.GetLevels();
    for (zCGameLevel* pLevel = rLevels.Begin(); pLevel != rLevels.End(); pLevel = rLevels.Next(pLevel))
        PostRegisterGameObjects(pLevel->GetGameObjects());
}

bool zCGameObject::GetTargetPosition(const zCTypedPtr& a_rTarget, bool a_bWorld, zCVec3& a_rv3Out)
{
    if (a_rTarget.m_pObj == nullptr || a_rTarget.m_pClass == nullptr)
        return false;
    if (a_rTarget.m_pClass == &zGetMetaClass<zCVec3>())
    {
        a_rv3Out = *static_cast<const zCVec3*>(a_rTarget.m_pObj);
        return true;
    }
    if (!a_rTarget.m_pClass->IsKindOf(zGetMetaClass<zCGameObject>()))
        return false;
    const zCGameObject& rGo = *static_cast<const zCGameObject*>(a_rTarget.m_pObj);
    a_rv3Out = a_bWorld ? rGo.GetPosition() : rGo.GetPos();
    return true;
}

float zCGameObject::_GetSceneFrameDelta() const
{
    return _HasScene() ? GetScene()->GetTime().m_fDeltaTime : 0.0f;
}

float zCGameObject::Sc_GetDistanceTo(zCTypedPtr a_oTarget)
{
    zCVec3 v3Target;
    if (!GetTargetPosition(a_oTarget, false, v3Target))
        return -1.0f;
    return (v3Target - GetPos()).GetNorm();
}

bool zCGameObject::Sc_GetProximity(zCTypedPtr a_oTarget, float a_fDistance)
{
    zCVec3 v3Target;
    if (!GetTargetPosition(a_oTarget, false, v3Target))
        return false;
    const zCVec3 v3Offset = v3Target - GetPos();
    if (std::fabs(v3Offset.m_fX) > a_fDistance || std::fabs(v3Offset.m_fY) > a_fDistance ||
        std::fabs(v3Offset.m_fZ) > a_fDistance)
        return false;
    return v3Offset.GetSquaredNorm() <= a_fDistance * a_fDistance;
}

void zCGameObject::Sc_LookTowards(zCTypedPtr a_oTarget)
{
    zCVec3 v3Target;
    if (!GetTargetPosition(a_oTarget, false, v3Target))
        return;
    Sc_SetOrientation(v3Target - GetPos());
}

void zCGameObject::Sc_MoveTowards(zCTypedPtr a_oTarget, float a_fSpeed)
{
    zCVec3 v3Target;
    if (!GetTargetPosition(a_oTarget, false, v3Target))
        return;
    zCVec3 v3Position = GetPos();
    zCVec3::StepTowards(v3Position, v3Target, a_fSpeed * _GetSceneFrameDelta());
    SetPos(v3Position);
}

void zCGameObject::Sc_ForcePosition(zCTypedPtr a_oTarget)
{
    zCVec3 v3Target;
    if (GetTargetPosition(a_oTarget, false, v3Target))
        SetPos(v3Target);
}

void zCGameObject::Sc_TranslatePosition(zCTypedPtr a_oDirection, float a_fSpeed)
{
    zCVec3 v3Direction;
    if (!GetTargetPosition(a_oDirection, false, v3Direction) || v3Direction.GetSquaredNorm() <= c_fDirectionThreshold ||
        a_fSpeed == 0.0f)
        return;
    v3Direction.Normalize();
    SetPos(GetPos() + v3Direction * (a_fSpeed * _GetSceneFrameDelta()));
}

void zCGameObject::Sc_SetOrientation(const zCVec3& a_rv3Direction)
{
    if (a_rv3Direction.GetSquaredNorm() <= c_fDirectionThreshold)
        return;
    zCQuaternion qRotation;
    qRotation.SetFromAtUp(a_rv3Direction, zCVec3(0.0f, 1.0f, 0.0f));
    SetRot(qRotation);
}

zCTypedPtr zCGameObject::Sc_GetLevel()
{
    if (!HasLevel())
        return zCTypedPtr();
    return zCTypedPtr(GetLevel(), &zGetMetaClass<zCGameLevel>());
}

void zAppendGameObjectContext(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext&)
{
    const zCGameObject* pGo = static_cast<const zCGameObject*>(a_pData);
    if (pGo == nullptr)
        return;
    if (pGo->HasLevel() && zCGameLevel::GetLogScopeDepth() == 0)
    {
        const zUInt uLength = a_rsOut.GetLength();
        pGo->GetLevel()->AppendNameFromSceneStreamer(a_rsOut);
        if (a_rsOut.GetLength() != uLength)
            a_rsOut += zCTStrLiteral<char>(" | ");
    }
    if (pGo->GetName().IsNotEmpty())
        a_rsOut += pGo->GetName();
    else
        a_rsOut += pGo->GetMetaClass().GetLabel();
}
