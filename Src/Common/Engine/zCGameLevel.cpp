#include "Engine/zCGameLevel.h"

#include "Engine/zCGameScene.h"
#include "Engine/zCGoGraph.h"
#include "Kernel/zLog.h"
#include "Reflection/zMetaMemberDeclaration.h"
#include "Serialization/zISerializer.h"
#include "Serialization/zSTSerialize.h"

#include <cstring>

namespace
{
// The digits a rename counts with; longer runs are taken as a base.
constexpr zUInt c_uRenameDigitsMax = 18;
} // namespace

void zCGameLevel::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game level"));
    a_rMetaClass.SetVersion(1, 6);
    a_rMetaClass.SetFlag(2, true);
    zMETA_METHOD(1511716, Sc_FindGo, "Name").SetLabel(zCTStrLiteral<char>("Find game object by name"));
}

zCGameLevel::zCGameLevel() : m_pGoGraph(new zCGoGraph())
{
}

zCGameLevel::~zCGameLevel()
{
    zASSERT(m_pRegisteredScene == 0);
    // Nobody hears the clearing of a level that goes.
    m_oLevelModifiedSignal.m_vCalls.Clear();
    Clear();
    delete m_pGoGraph;
    m_pGoGraph = nullptr;
    m_pGame = nullptr;
}

bool zCGameLevel::_CheckLoadedObjects()
{
    const bool bObjectsUnique = zI2dGraphNode::_DropRepeated(m_vpGameObject);
    bool bExtrasUnique = zI2dGraphNode::_DropRepeated(m_vpExtraObjects);
    // An object in both vectors would be deleted twice.
    for (zUInt uIndex = 0; uIndex < m_vpExtraObjects.GetLength();)
    {
        zISerializable* pExtra = m_vpExtraObjects[uIndex];
        bool bShared = pExtra == m_pGoGraph;
        for (zUInt uGo = 0; uGo < m_vpGameObject.GetLength() && !bShared; ++uGo)
            bShared = static_cast<zISerializable*>(m_vpGameObject[uGo]) == pExtra;
        if (bShared)
        {
            m_vpExtraObjects.RemoveAt(uIndex);
            bExtrasUnique = false;
        }
        else
            ++uIndex;
    }
    return bObjectsUnique && bExtrasUnique;
}

zCStatus zCGameLevel::Serialize(zISerializer& a_rSerializer)
{
    if (zISerializable::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zISerializable", zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    const zUInt32 uVersion = bSaving ? 6 : a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor;
    if (!bSaving)
    {
        zASSERT(m_vpExtraObjects.IsEmpty());
        zASSERT(m_vpGameObject.IsEmpty());
        delete m_pGoGraph;
        m_pGoGraph = nullptr;
    }
    zCStatus oStatus = a_rSerializer.SerializeValue(m_vpGameObject, "");
    if (oStatus.IsSuccess() && (bSaving || uVersion >= 2))
        oStatus = a_rSerializer.SerializeValue(m_pGoGraph, "");
    if (oStatus.IsSuccess() && (bSaving || uVersion >= 4))
        oStatus = a_rSerializer.SerializeValue(m_vpExtraObjects, "");
    if (oStatus.IsSuccess() && !bSaving && uVersion == 5)
    {
        zCTVector<zCResourceRef> vDropped;
        oStatus = a_rSerializer.SerializeValue(vDropped, "");
    }
    if (bSaving)
        return oStatus.IsSuccess() ? zSuccess : _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    // The level deletes what it holds: never one object twice.
    const bool bUnique = _CheckLoadedObjects();
    if (oStatus.IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (!bUnique)
    {
        _zStartError(zCODE_REF, "Error loading level : an object is named twice or is null");
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    }
    return zSuccess;
}

void zCGameLevel::OnPostLoad(zISerializerPostLoad& a_rSerializer)
{
    zISerializable::OnPostLoad(a_rSerializer);
    for (zUInt uIndex = 0; uIndex < m_vpGameObject.GetLength(); ++uIndex)
        m_vpGameObject[uIndex]->_SetLevel(this);
    _Fire(c_iModifLoaded);
}

void zCGameLevel::GameCheck(zSGameCheck::EType a_eCheck, zCGameReport& a_rReport) const
{
    for (zUInt uIndex = 0; uIndex < m_vpGameObject.GetLength(); ++uIndex)
        m_vpGameObject[uIndex]->GameCheck(a_eCheck, a_rReport);
}

void zCGameLevel::_Fire(zInt32 a_eKind)
{
    zCLevelModifEvent oEvent;
    oEvent.m_pLevel = this;
    oEvent.m_eKind = a_eKind;
    m_oLevelModifiedSignal.Call(oEvent);
}

void zCGameLevel::NotifyModified(zInt32 a_eKind)
{
    _Fire(a_eKind);
}

void zCGameLevel::AddGameObject(zCGameObject& a_rGameObject)
{
    zASSERT(m_vpGameObject.Contains(&a_rGameObject) == false);
    if (m_vpGameObject.Contains(&a_rGameObject)) [[unlikely]]
        return;
    if (m_pGame != nullptr)
        a_rGameObject._SetGame(m_pGame);
    a_rGameObject._SetLevel(this);
    m_vpGameObject.AddCopy(&a_rGameObject);
    if (m_pRegisteredScene != nullptr)
        m_pRegisteredScene->AddGameObject(a_rGameObject);
    _Fire(c_iModifAdded);
}

void zCGameLevel::_RemoveGameObject(zCGameObject& a_rGameObject)
{
    if (m_pRegisteredScene != nullptr)
    {
        zASSERT(a_rGameObject._HasScene());
        if (a_rGameObject._HasScene())
            m_pRegisteredScene->RemoveGameObject(a_rGameObject);
    }
    const bool bFound = m_vpGameObject.Remove(&a_rGameObject);
    if (!bFound) [[unlikely]]
    {
        const zCTString<char> sName(a_rGameObject.GetName());
        const zCTString<char> sClass(a_rGameObject.GetMetaClass().GetName());
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_rGameObject.GetName()", sName),
                                                   _zASSERT_OPERAND("a_rGameObject.GetMetaClass()", sClass)};
        zAssertion::_FailWithOperands("bFound", "bFound", zCODE_REF, aOperands, 2);
        return;
    }
    a_rGameObject._SetLevel(nullptr);
    a_rGameObject._SetGame(nullptr);
}

void zCGameLevel::RemoveGameObject(zCGameObject& a_rGameObject)
{
    _RemoveGameObject(a_rGameObject);
    _Fire(c_iModifRemoved);
}

void zCGameLevel::RemoveGameObjects(const zCTBuffer<zCGameObject*>& a_rvpGameObjects)
{
    // The buffer may be the level's own vector, which shrinks as it goes.
    const zCTVector<zCGameObject*> vpGameObjects(a_rvpGameObjects);
    for (zUInt uIndex = 0; uIndex < vpGameObjects.GetLength(); ++uIndex)
        _RemoveGameObject(*vpGameObjects[uIndex]);
    _Fire(c_iModifRemoved);
}

void zCGameLevel::RemoveEditionOnlyGameObjects()
{
    for (zUInt uIndex = 0; uIndex < m_vpGameObject.GetLength();)
    {
        zCGameObject* pGo = m_vpGameObject[uIndex];
        if (!pGo->IsEditionOnly())
        {
            ++uIndex;
            continue;
        }
        _RemoveGameObject(*pGo);
        _Fire(c_iModifRemoved);
        delete pGo;
    }
}

void zCGameLevel::AddExtraObject(zISerializable& a_rObject)
{
    zASSERT(m_vpExtraObjects.Contains(&a_rObject) == false);
    if (!m_vpExtraObjects.Contains(&a_rObject)) [[likely]]
        m_vpExtraObjects.AddCopy(&a_rObject);
}

zISerializable* zCGameLevel::FindExtraObject(const zIMetaClass& a_rMetaClass) const
{
    for (zUInt uIndex = 0; uIndex < m_vpExtraObjects.GetLength(); ++uIndex)
        if (m_vpExtraObjects[uIndex]->GetMetaClass().IsKindOf(a_rMetaClass))
            return m_vpExtraObjects[uIndex];
    return nullptr;
}

void zCGameLevel::Clear()
{
    m_pRegisteredScene = nullptr;
    for (zUInt uIndex = 0; uIndex < m_vpGameObject.GetLength(); ++uIndex)
        delete m_vpGameObject[uIndex];
    for (zUInt uIndex = 0; uIndex < m_vpExtraObjects.GetLength(); ++uIndex)
        delete m_vpExtraObjects[uIndex];
    m_vpGameObject.Clear();
    m_vpExtraObjects.Clear();
    if (m_pGoGraph != nullptr)
        m_pGoGraph->DeleteAll();
    _Fire(c_iModifModified);
}

void zCGameLevel::_ForgetContent()
{
    m_vpGameObject.Clear();
    m_vpExtraObjects.Clear();
    m_pGoGraph = nullptr;
}

void zCGameLevel::SetMaster(bool a_bNewMasterState)
{
    zASSERT(a_bNewMasterState != m_bIsMaster);
    m_bIsMaster = a_bNewMasterState;
    m_oMasterChangedSignal.Call(a_bNewMasterState);
}

bool zCGameLevel::IsVisible() const
{
    return m_pOwnerGo == nullptr || m_pOwnerGo->IsVisible();
}

zCGameObject* zCGameLevel::FindGameObjectByName(const zCTStr<char>& a_sName) const
{
    if (a_sName.IsEmpty())
        return nullptr;
    for (zUInt uIndex = 0; uIndex < m_vpGameObject.GetLength(); ++uIndex)
        if (m_vpGameObject[uIndex]->GetName() == a_sName)
            return m_vpGameObject[uIndex];
    return nullptr;
}

zCGameObject* zCGameLevel::FindGameObjectByType(zUInt32 a_uClassTypeId) const
{
    for (zUInt uIndex = 0; uIndex < m_vpGameObject.GetLength(); ++uIndex)
        if (m_vpGameObject[uIndex]->GetClassTypeId() == a_uClassTypeId)
            return m_vpGameObject[uIndex];
    return nullptr;
}

zCGameObject* zCGameLevel::Sc_FindGo(const char* a_szName)
{
    zCGameObject* pGo = FindGameObjectByName(zCTStr<char>(a_szName != nullptr ? a_szName : ""));
    if (pGo == nullptr)
        zLOG_WARN("GameObject '{0}' not found in level. Returning NULL.", a_szName != nullptr ? a_szName : "");
    return pGo;
}

bool zCGameLevel::RenameGameObject(zCGameObject& a_rGameObject, const zCTStr<char>& a_sNewName, bool a_bMakeUnique)
{
    if (a_rGameObject.GetName() == a_sNewName)
        return true;
    if (FindGameObjectByName(a_sNewName) == nullptr)
    {
        a_rGameObject.SetName(a_sNewName);
        _Fire(c_iModifRenamed);
        return true;
    }
    if (!a_bMakeUnique)
        return false;
    // The trailing digits are the counter; a run too long to count in 64 bits
    // stays part of the base, and the counter starts after it.
    const zUInt uLength = a_sNewName.GetLength();
    zUInt uDigitsStart = uLength;
    while (uDigitsStart > 0 && a_sNewName.GetBuffer()[uDigitsStart - 1] >= '0' &&
           a_sNewName.GetBuffer()[uDigitsStart - 1] <= '9')
        --uDigitsStart;
    zUInt uDigits = uLength - uDigitsStart;
    if (uDigits > c_uRenameDigitsMax)
    {
        uDigitsStart = uLength;
        uDigits = 0;
    }
    zUInt64 u64Counter = 0;
    for (zUInt uIndex = uDigitsStart; uIndex < uLength; ++uIndex)
        u64Counter = u64Counter * 10 + zUInt64(a_sNewName.GetBuffer()[uIndex] - '0');
    const zCTStr<char> sBase(a_sNewName.GetBuffer(), uDigitsStart, 0, 1);
    const bool bSeparator = uDigits == 0 && sBase.IsNotEmpty() && !sBase.EndsWith('_');
    zCTString<char> sCandidate;
    do
    {
        ++u64Counter;
        char acNumber[32];
        zUInt uNumberLength = 0;
        for (zUInt64 u64Rest = u64Counter; u64Rest != 0; u64Rest /= 10)
            acNumber[uNumberLength++] = char('0' + u64Rest % 10);
        sCandidate = sBase;
        if (bSeparator)
            sCandidate += '_';
        for (zUInt uPad = uNumberLength; uPad < uDigits; ++uPad)
            sCandidate += '0';
        while (uNumberLength > 0)
            sCandidate += acNumber[--uNumberLength];
    } while (FindGameObjectByName(sCandidate) != nullptr);
    a_rGameObject.SetName(sCandidate);
    _Fire(c_iModifRenamed);
    return true;
}

zCStreamedGameLevel* zCGameLevel::GetStreamedLevel() const
{
    if (m_pRegisteredScene == nullptr)
        return nullptr;
    return m_pRegisteredScene->GetStreamer().FindStreamedLevel(*this);
}

void zCGameLevel::AppendNameFromSceneStreamer(zCTString<char>& a_rsOut) const
{
    const zCStreamedGameLevel* pStreamed = GetStreamedLevel();
    if (pStreamed == nullptr)
        return;
    const zCTStr<char> sName = pStreamed->m_rrStream.GetFileName();
    if (sName.IsEmpty())
        return;
    const bool bLevelFile = sName.GetLength() >= c_sLevelTextFileExt.GetLength() &&
                            zStrNICmp(sName.GetBuffer() + sName.GetLength() - c_sLevelTextFileExt.GetLength(),
                                      c_sLevelTextFileExt.GetBuffer(), c_sLevelTextFileExt.GetLength()) == 0;
    // Linked names come from data: one without the extension prints whole.
    if (!bLevelFile)
    {
        a_rsOut += sName;
        return;
    }
    a_rsOut += zCTStr<char>(sName.GetBuffer(), sName.GetLength() - c_sLevelTextFileExt.GetLength(), 0, 1);
}

void zCGameLevel::_SetGame(zIGame* a_pGame)
{
    m_pGame = a_pGame;
    for (zUInt uIndex = 0; uIndex < m_vpGameObject.GetLength(); ++uIndex)
        m_vpGameObject[uIndex]->_SetGame(a_pGame);
}

_zCLevelLogPrefixAppendScope::_zCLevelLogPrefixAppendScope(const zCGameLevel& a_rLevel)
{
    zLog::_zLogGetThreadContext().m_oContextStack.Push(&_zLogAppendLevel, &a_rLevel);
    ++zCGameLevel::ms_uLogScopeDepth;
}

_zCLevelLogPrefixAppendScope::~_zCLevelLogPrefixAppendScope()
{
    --zCGameLevel::ms_uLogScopeDepth;
    zLog::_zLogGetThreadContext().m_oContextStack.Pop();
}

void _zLogAppendLevel(zCTString<char>& a_rsOut, const void* a_pData, const zCContextStackLogContext&)
{
    if (zCGameLevel::GetLogScopeDepth() != 1)
        return;
    const zCGameLevel& rLevel = *static_cast<const zCGameLevel*>(a_pData);
    zASSERT_OP_AS(rLevel.GetMetaClassId(), ==, zCGameLevel::c_uMetaClassId, "rLevel.GetClassId()",
                  "zCGameLevel::ClassId()");
    rLevel.AppendNameFromSceneStreamer(a_rsOut);
}
