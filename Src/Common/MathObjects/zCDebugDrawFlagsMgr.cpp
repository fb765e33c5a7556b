#include "MathObjects/zCDebugDrawFlagsMgr.h"

#include "Kernel/zErrorStatus.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zMathHelpers.h"
#include "Reflection/zCTAccessAdapter.h"
#include "Reflection/zIAccess.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

void zCDebugDrawFlag::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("DebugDraw Flag"));
    zMETA_ATTRIBUTE(264420867, m_bActive);
}

zCStatus zCDebugDrawFlag::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.Serialize(m_bActive, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    return zSuccess;
}

namespace
{
// Edits through reflection reach the one manager's listener.
void _NotifyFlagsChanged(const zCRecSubject& a_rLevel, const zCRecSubject& a_rChanged, zUInt32 a_uCode)
{
    if (zCDebugDrawFlagsMgr* pMgr = zCDebugDrawFlagsMgr::GetSinglePtr())
        if (pMgr->m_oOnFlagsChanged.IsNotNull())
            pMgr->m_oOnFlagsChanged.Call(a_rLevel, a_rChanged, a_uCode);
}
} // namespace

void zCDebugDrawFlagsMgr::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Debug Draw flag manager"));
    auto* pNotification = new zCTAccessAdapter<zCFuncMemberNotificationAccess, zIMemberNotificationAccess>();
    pNotification->m_pfFunc = &_NotifyFlagsChanged;
    zMETA_ATTRIBUTE(264504211, m_vFlags).AddAdapter(*pNotification);
}

zCStatus zCDebugDrawFlagsMgr::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    if (a_rSerializer.IsSaving())
    {
        if (a_rSerializer.SerializeValue(m_viFlagIdentifiers, "").IsFailure() ||
            a_rSerializer.SerializeValue(m_vFlags, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
        return zSuccess;
    }
    zCTVector<zInt> viFlagIdentifiers;
    zCTVector<zCDebugDrawFlag> vSavedFlags;
    if (a_rSerializer.SerializeValue(viFlagIdentifiers, "").IsFailure() ||
        a_rSerializer.SerializeValue(vSavedFlags, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, "", zCODE_REF);
    // Stored data, not an invariant of ours: a file that pairs no flag with an id
    // is refused whole.
    if (viFlagIdentifiers.GetLength() != vSavedFlags.GetLength()) [[unlikely]]
        return _zStartError(zCODE_REF, zCTString<char>("Debug draw flags: {0} ids for {1} flags",
                                                       viFlagIdentifiers.GetLength(), vSavedFlags.GetLength()));
    _Merge(viFlagIdentifiers, vSavedFlags);
    return zSuccess;
}

void zCDebugDrawFlagsMgr::_Merge(const zCTVector<zInt>& a_rviIds, const zCTVector<zCDebugDrawFlag>& a_rvFlags)
{
    for (zUInt uIndex = 0; uIndex < a_rviIds.GetLength(); ++uIndex)
    {
        // A known id, registered in this run or met earlier in the data (an id
        // stored twice), takes the saved state.
        if (zCDebugDrawFlag* pFlag = FindFlag(a_rviIds[uIndex]))
        {
            pFlag->m_bActive = a_rvFlags[uIndex].m_bActive;
            continue;
        }
        m_viFlagIdentifiers.AddCopy(a_rviIds[uIndex]);
        zCDebugDrawFlag& rFlag = m_vFlags.Add();
        rFlag.m_bActive = a_rvFlags[uIndex].m_bActive;
    }
    _CheckLengths();
}

zCDebugDrawFlag& zCDebugDrawFlagsMgr::RegisterFlag(zInt a_iId, const zCTStr<char>& a_rLabel,
                                                   const zCTStr<char>& a_rIcon)
{
    zCDebugDrawFlag* pFlag = FindFlag(a_iId);
    if (pFlag == nullptr)
    {
        m_viFlagIdentifiers.AddCopy(a_iId);
        pFlag = &m_vFlags.Add();
    }
    zCDebugDrawFlag& rFlag = *pFlag;
    zASSERT(rFlag.m_sLabel.IsEmpty());
    zASSERT(rFlag.m_sIcon.IsEmpty());
    rFlag.m_sLabel = a_rLabel;
    rFlag.m_sIcon = a_rIcon;
    _CheckLengths();
    return rFlag;
}

void zCDebugDrawFlagsMgr::UnregisterFlag(zInt a_iId)
{
    zUInt uIndex = 0;
    if (_FindFlag(a_iId, uIndex) != nullptr)
    {
        m_viFlagIdentifiers.RemoveAt(uIndex);
        m_vFlags.RemoveAt(uIndex);
    }
    _CheckLengths();
}

zCDebugDrawFlag* zCDebugDrawFlagsMgr::_FindFlag(zInt a_iId, zUInt& a_ruIndex) const
{
    _CheckLengths();
    // Past a broken invariant only the common part is searched.
    const zUInt uCount = zMin(m_viFlagIdentifiers.GetLength(), m_vFlags.GetLength());
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        if (m_viFlagIdentifiers[uIndex] == a_iId)
        {
            a_ruIndex = uIndex;
            return const_cast<zCDebugDrawFlag*>(&m_vFlags[uIndex]);
        }
    return nullptr;
}

zCDebugDrawFlag* zCDebugDrawFlagsMgr::FindFlag(zInt a_iId) const
{
    zUInt uIndex = 0;
    return _FindFlag(a_iId, uIndex);
}

bool zCDebugDrawFlagsMgr::IsFlagActive(zInt a_iId) const
{
    const zCDebugDrawFlag* pFlag = FindFlag(a_iId);
    return pFlag != nullptr && pFlag->m_bActive;
}

bool zCDebugDrawFlagsMgr::IsFlagRegistered(zInt a_iId) const
{
    const zCDebugDrawFlag* pFlag = FindFlag(a_iId);
    return pFlag != nullptr && !pFlag->m_sLabel.IsEmpty();
}

zInt zCDebugDrawFlagsMgr::GetFlagId(const zCDebugDrawFlag& a_rFlag) const
{
    const zUInt uCount = zMin(m_viFlagIdentifiers.GetLength(), m_vFlags.GetLength());
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
        if (&m_vFlags[uIndex] == &a_rFlag)
            return m_viFlagIdentifiers[uIndex];
    zASSERT_MSG(false, "the flag is not an element of the manager");
    return 0;
}

void zCDebugDrawFlagsMgr::Clear()
{
    m_viFlagIdentifiers.Clear();
    m_vFlags.Clear();
}

void zCDebugDrawFlagsMgr::_CheckLengths() const
{
    zASSERT_EQ(m_viFlagIdentifiers.GetLength(), m_vFlags.GetLength());
}

namespace
{
// The process's one manager: registered during static initialisation, unset at exit.
class zCDebugDrawFlagsMgrInstance : public zCDebugDrawFlagsMgr
{
public:
    zCDebugDrawFlagsMgrInstance() { SetAsSingle(); }
    ~zCDebugDrawFlagsMgrInstance() override { UnsetAsSingleIfSet(); }
};

zCDebugDrawFlagsMgrInstance g_oDebugDrawFlagsMgr;
} // namespace

void zInitTermBuiltInDebugDrawFlags(bool a_bInit)
{
    zCDebugDrawFlagsMgr& rMgr = zCDebugDrawFlagsMgr::GrabSingle();
    if (!a_bInit)
    {
        rMgr.Clear();
        return;
    }
    using namespace zDebugDrawFlagIds;
    static constexpr struct
    {
        zInt m_iId;
        const char* m_szLabel;
        const char* m_szIcon;
    } c_aBuiltIns[] = {
        {WorldOBox, "WorldOBox", ""},
        {MeshWireframe, "Mesh Wireframe", "Editor\\Icon\\icon_geometry.png"},
        {Light, "Light", "Editor\\Icon\\icon_omnilight.png"},
        {Sound, "Sound", "Editor\\Icon\\speaker-yellow.png"},
        {Fx, "Fx", "Editor\\Icon\\icon_vfx.png"},
        {Cinematic, "Cinematic", "Editor\\Icon\\cine-go.png"},
        {Lines3d, "3d Lines", "Editor\\Icon\\icon_line3dgo_64.png"},
        {EntitySpawner, "Entity Spawner", "Editor\\Icon\\icon_entity_spawner_16.png"},
        {Camera, "Camera", "Editor\\Icon\\camera-go.png"},
        {Dummy, "Dummy", "Editor\\Icon\\icon_dummy.png"},
        {Detector, "Detector", ""},
        {HeightMapLimiter, "HeightMap Limiter", ""},
    };
    for (const auto& rBuiltIn : c_aBuiltIns)
        rMgr.RegisterFlag(rBuiltIn.m_iId, zCTStr<char>(rBuiltIn.m_szLabel), zCTStr<char>(rBuiltIn.m_szIcon));
}

namespace
{
zCGlobalFunction g_oBuiltInDebugDrawFlagsFunction(&zInitTermBuiltInDebugDrawFlags, 1750);
} // namespace
