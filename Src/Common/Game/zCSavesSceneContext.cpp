#include "Game/zCSavesSceneContext.h"

#include "Basis/zIGameScene.h"
#include "Kernel/zCTStrLiteral.h"
#include "Kernel/zLog.h"
#include "Serialization/zISerializable.h"

namespace
{
// An object of the class, or null, with the error line, for a class that is no
// concrete serializable one.
zISerializable* _CreateSavedObject(const zIMetaClass& a_rClass, const char* a_szKind)
{
    const zIMetaClass& rSerializable = zGetMetaClass<zISerializable>();
    zISerializable* pObject = nullptr;
    if (a_rClass.IsKindOf(rSerializable) && a_rClass.CanDefaultConstructObject())
        pObject = a_rClass.CreateObjectPtrT<zISerializable>();
    if (pObject == nullptr)
        zLOG_ERROR("Saves scene context: cannot create the {0} of class {1}, it is not saved", a_szKind,
                   a_rClass.GetName());
    return pObject;
}

void _InitializeHelper(zCSaveHelper& a_rHelper, zISerializable& a_rObject, const zCTString<char>& a_sFileName)
{
    if (a_sFileName.IsEmpty())
    {
        zLOG_ERROR("Saves scene context: a saved object has no file name, it is not saved");
        return;
    }
    a_rHelper.Initialize(a_rObject, a_sFileName);
}

void _Release(zISerializable*& a_rpObject, zCSaveHelper& a_rHelper)
{
    if (a_rHelper.IsInitialized())
        a_rHelper.Terminate();
    delete a_rpObject;
    a_rpObject = nullptr;
}
} // namespace

void zCSavesSceneContext::StaticConstructor(zCMetaClass&)
{
}

zCSavesSceneContext::~zCSavesSceneContext()
{
    _ReleaseObjects();
}

void zCSavesSceneContext::AddToScene(zIGameScene& a_rScene)
{
    // Attached already: the base reports it, and nothing is created or scheduled twice.
    const bool bAttached = GetScene() != nullptr;
    zIGameSceneContext::AddToScene(a_rScene);
    if (bAttached)
        return;
    // Attached again after a removal: the objects of the first attachment stay, with
    // whatever they hold.
    if (!m_bObjectsCreated)
        _CreateObjects();
    m_oUpdateStep.SetPriority(c_iStepPriority);
    m_oUpdateStep.m_oCall = zCCallScheduleStep::zTCall::FromMethod<&zCSavesSceneContext::ProcessRequests>(*this);
    a_rScene.GetScaledScheduler().AddStep(m_oUpdateStep);
}

void zCSavesSceneContext::_CreateObjects()
{
    m_bObjectsCreated = true;
    const zIMetaClass& rNull = zGetMetaClass<zCNullClass>();
    const zIMetaClass& rProfileClass = GetProfileMetaClass();
    if (&rProfileClass != &rNull)
        if ((m_pProfile = _CreateSavedObject(rProfileClass, "profile")) != nullptr)
            _InitializeHelper(m_oProfileHelper, *m_pProfile, GetProfileFileName());
    const zIMetaClass& rSettingsClass = GetSettingsMetaClass();
    if (&rSettingsClass != &rNull)
        if ((m_pSettings = _CreateSavedObject(rSettingsClass, "settings")) != nullptr)
            _InitializeHelper(m_oSettingsHelper, *m_pSettings, GetSettingsFileName());
    const zIMetaClass& rSlotClass = GetProgressionSlotMetaClass();
    if (&rSlotClass != &rNull)
    {
        const zUInt32 uCount = GetProgressionSlotsCount();
        m_vpProgressionSlots.Resize(uCount);
        m_voProgressionSlotsHelper.Resize(uCount);
        for (zUInt32 uIndex = 0; uIndex < uCount; ++uIndex)
            if ((m_vpProgressionSlots[uIndex] = _CreateSavedObject(rSlotClass, "progression slot")) != nullptr)
                _InitializeHelper(m_voProgressionSlotsHelper[uIndex], *m_vpProgressionSlots[uIndex],
                                  GetProgressionSlotFileName(uIndex));
    }
}

void zCSavesSceneContext::RemoveFromScene(zIGameScene& a_rScene)
{
    // From another scene: the base reports it, and that scene's scheduler never had the step.
    if (GetScene() == &a_rScene)
        a_rScene.GetScaledScheduler().RemoveStep(m_oUpdateStep);
    zIGameSceneContext::RemoveFromScene(a_rScene);
}

void zCSavesSceneContext::ProcessRequests(const zSTime&)
{
}

const zIMetaClass& zCSavesSceneContext::GetProfileMetaClass() const
{
    return zGetMetaClass<zCNullClass>();
}

const zIMetaClass& zCSavesSceneContext::GetSettingsMetaClass() const
{
    return zGetMetaClass<zCNullClass>();
}

const zIMetaClass& zCSavesSceneContext::GetProgressionSlotMetaClass() const
{
    return zGetMetaClass<zCNullClass>();
}

zCTString<char> zCSavesSceneContext::GetProfileFileName() const
{
    return zCTString<char>(zCTStrLiteral<char>("PlayerProfile"));
}

zCTString<char> zCSavesSceneContext::GetSettingsFileName() const
{
    return zCTString<char>(zCTStrLiteral<char>("Settings"));
}

zCTString<char> zCSavesSceneContext::GetProgressionSlotFileName(zUInt32) const
{
    return zCTString<char>(zCTStrLiteral<char>("GameSave"));
}

void zCSavesSceneContext::_ReleaseObjects()
{
    _Release(m_pProfile, m_oProfileHelper);
    _Release(m_pSettings, m_oSettingsHelper);
    for (zUInt uIndex = 0; uIndex < m_vpProgressionSlots.GetLength(); ++uIndex)
        _Release(m_vpProgressionSlots[uIndex], m_voProgressionSlotsHelper[uIndex]);
    m_vpProgressionSlots.Clear();
    m_voProgressionSlotsHelper.Clear();
}
