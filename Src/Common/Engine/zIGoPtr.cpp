#include "Engine/zIGoPtr.h"

#include "Basis/zIGoPtrUiExtender.h"
#include "Engine/zCGameObject.h"
#include "Engine/zCGameScene.h"
#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zLog.h"
#include "Serialization/zISerializer.h"

#include <string_view>
#include <unordered_map>
#include <vector>

namespace
{
constexpr zCTStrLiteral<char> c_sScenePrefix("scene:");
constexpr zCTStrLiteral<char> c_sLevelPrefix("level:");
constexpr zCTStrLiteral<char> c_sSiblingPrefix("sib:");
constexpr zCTStrLiteral<char> c_sNoneName("-- None --");
constexpr zInt32 c_iSerializeVersion = 2;

// The defaults are constant strings: SetDefaultContext takes only those.
struct zSGoPtrDefaults
{
    zCTStr<char> m_sContext = zCTStrLiteral<char>("level");
    zCTStr<char> m_sContextColon = c_sLevelPrefix;
    zCTStr<char> m_sTargetName;
};

zSGoPtrDefaults& _GetDefaults()
{
    static zSGoPtrDefaults s_oDefaults;
    return s_oDefaults;
}

// The shutdown call drops the defaults of the run.
void _InitTermGoPtrDefaults(bool a_bInit)
{
    if (!a_bInit)
        _GetDefaults() = zSGoPtrDefaults();
}
zCGlobalFunction g_oGoPtrDefaultsFunction(&_InitTermGoPtrDefaults, 1750);

bool _StartsWith(const zCTStr<char>& a_sText, const zCTStr<char>& a_sPrefix)
{
    return a_sText.GetLength() >= a_sPrefix.GetLength() &&
           zCTStr<char>(a_sText.GetBuffer(), a_sPrefix.GetLength(), 0, 1) == a_sPrefix;
}

// Splits a target name at its first ':'. False when the name is empty or ends
// with ':'.
bool _SplitTargetName(const zCTStr<char>& a_sName, zCTStr<char>& a_rsContext, zCTStr<char>& a_rsGoName)
{
    if (a_sName.IsEmpty())
        return false;
    const zUInt uSeparator = a_sName.FindFirstIndex(c_cGoPtrContextSeparator);
    if (uSeparator == zCt::uMax)
    {
        a_rsContext = zIGoPtrOwner::ContextScene;
        a_rsGoName = a_sName;
        return true;
    }
    if (uSeparator + 1 == a_sName.GetLength())
        return false;
    a_rsContext = zCTStr<char>(a_sName.GetBuffer(), uSeparator, 0, 1);
    a_rsGoName = zCTStr<char>(a_sName.GetBuffer() + uSeparator + 1, a_sName.GetLength() - uSeparator - 1, 0, 1);
    return true;
}

// An object as the duplicate messages name it: its level's stream file name,
// ':' and its name.
void _AppendGoForLog(zCTString<char>& a_rsOut, const zCGameObject* a_pGo)
{
    if (a_pGo == nullptr)
    {
        a_rsOut += zCTStrLiteral<char>("NULL");
        return;
    }
    if (a_pGo->HasLevel())
        if (const zCStreamedGameLevel* pStreamed = a_pGo->GetLevel()->GetStreamedLevel())
            a_rsOut += pStreamed->m_rrStream.GetFileName();
    a_rsOut += c_cGoPtrContextSeparator;
    a_rsOut += a_pGo->GetName();
}

// The objects of one level context by name, kept while no object is built,
// destroyed, renamed or moved between levels, so that pointers resolving in a
// large level do not each walk all of it. Other contexts are walked.
class zCGoNameIndex
{
public:
    // Positions in the buffer of the objects that had the name, in order; null
    // when the buffer is too small to be worth an index.
    const std::vector<zUInt32>* Find(const zCTBuffer<zCGameObject*>& a_rvpGos, const zCTStr<char>& a_sName)
    {
        if (a_rvpGos.GetLength() < c_uIndexedCountMin)
            return nullptr;
        const zUInt64 u64Generation = zIGameObject::GetNamesGeneration();
        if (a_rvpGos.GetBuffer() != m_ppBuffer || a_rvpGos.GetLength() != m_uLength || u64Generation != m_u64Generation)
        {
            m_mPositions.clear();
            for (zUInt uIndex = 0; uIndex < a_rvpGos.GetLength(); ++uIndex)
                if (const zCGameObject* pGo = a_rvpGos[uIndex])
                    m_mPositions[std::string_view(pGo->GetName().GetBuffer(), pGo->GetName().GetLength())].push_back(
                        zUInt32(uIndex));
            m_ppBuffer = a_rvpGos.GetBuffer();
            m_uLength = a_rvpGos.GetLength();
            m_u64Generation = u64Generation;
        }
        static const std::vector<zUInt32> s_vNone;
        const auto itFound = m_mPositions.find(std::string_view(a_sName.GetBuffer(), a_sName.GetLength()));
        return itFound != m_mPositions.end() ? &itFound->second : &s_vNone;
    }

private:
    static constexpr zUInt c_uIndexedCountMin = 64;

    zCGameObject* const* m_ppBuffer = nullptr;
    zUInt m_uLength = 0;
    zUInt64 m_u64Generation = ~zUInt64(0);
    std::unordered_map<std::string_view, std::vector<zUInt32>> m_mPositions;
};

// The class a registered extender gives the name, or null.
const zIMetaClass* _FindUiExtenderClass(const zCTStr<char>& a_sContext, const zCTStr<char>& a_sGoName)
{
    const zIGoPtrUiExtender::zCGlobalList* pList = zIGoPtrUiExtender::GetBuiltGlobalList();
    if (pList == nullptr)
        return nullptr;
    for (const zIGoPtrUiExtender* pExtender = pList->Begin(); pExtender != pList->End();
         pExtender = pList->Next(pExtender))
    {
        zCTVector<zSGoPtrUiExtenderEntry> vEntries;
        pExtender->ListTargetNames(a_sContext, vEntries);
        for (zUInt uIndex = 0; uIndex < vEntries.GetLength(); ++uIndex)
            if (vEntries[uIndex].m_sName == a_sGoName)
            {
                const zIMetaClass* pClass = static_cast<const zIMetaClass*>(vEntries[uIndex].m_pValue);
                return pClass != nullptr ? pClass : &zGetMetaClass<zCGameObject>();
            }
    }
    return nullptr;
}
} // namespace

void zIGoPtr::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Pointer to GO"));
    a_rMetaClass.SetCopyConstructFunction([](void* a_pDst, const void* a_pSrc)
                                          { _zIGoPtrCopyConstruct(a_pDst, *static_cast<const zIGoPtr*>(a_pSrc)); });
}

zIGoPtr::zIGoPtr() : zIGoPtr(*zCGameObject::ms_pMetaClass)
{
}

zIGoPtr::zIGoPtr(const zIMetaClass& a_rTargetType)
    : m_pTargetedType(&a_rTargetType), m_sTargetName(GetDefaultTargetName())
{
}

zIGoPtr::zIGoPtr(const zIMetaClass& a_rTargetType, zIGoPtrOwner* a_pOwner, zSGoPtrContext::EType a_eContext)
    : m_pTargetedType(&a_rTargetType), m_pOwner(a_pOwner), m_sTargetName(GetInitialTargetName(a_eContext))
{
}

zIGoPtr::zIGoPtr(const zIMetaClass& a_rTargetType, const zIGoPtr& a_rOther)
    : m_pTargetedType(&a_rTargetType), m_pOwner(a_rOther.m_pOwner), m_sTargetName(a_rOther.m_sTargetName)
{
}

zIGoPtr::~zIGoPtr()
{
    if (m_pResolved != nullptr)
        _SetUnresolved(zSGoPtrResolvingChangeReason::Requested);
    m_bTriedToResolve = false;
}

const zCTStr<char>& zIGoPtr::GetInitialTargetName(zSGoPtrContext::EType a_eContext)
{
    static const zCTStr<char> s_asNames[] = {c_sScenePrefix, c_sLevelPrefix, c_sSiblingPrefix};
    if (zUInt32(a_eContext) < zUInt32(zSGoPtrContext::_Count))
        return s_asNames[a_eContext];
    return GetDefaultTargetName();
}

bool zIGoPtr::_Reinitialize(const zIMetaClass& a_rTargetType, zIGoPtrOwner* a_pOwner, zSGoPtrContext::EType a_eContext)
{
    zASSERT(HasOwner() == false);
    zASSERT(IsResolved() == false);
    if (HasOwner() || IsResolved()) [[unlikely]]
        return false;
    m_pTargetedType = &a_rTargetType;
    m_pOwner = a_pOwner;
    m_sTargetName = GetInitialTargetName(a_eContext);
    m_bTriedToResolve = false;
    return true;
}

zIGoPtr& zIGoPtr::operator=(const zIGoPtr& a_rOther)
{
    if (this == &a_rOther || m_sTargetName == a_rOther.m_sTargetName)
        return *this;
    m_sTargetName = a_rOther.m_sTargetName;
    if (!m_bTriedToResolve)
        return *this;
    if (m_pResolved != nullptr)
        _SetUnresolved(zSGoPtrResolvingChangeReason::Assignment);
    _TryToResolve(zSGoPtrResolvingChangeReason::Assignment);
    zASSERT(m_bTriedToResolve);
    return *this;
}

void zIGoPtr::SetOwner(zIGoPtrOwner* a_pOwner)
{
    zASSERT(m_pResolved == 0);
    if (m_pResolved == nullptr) [[likely]]
        m_pOwner = a_pOwner;
}

void zIGoPtr::SetTargetType(const zIMetaClass& a_rType)
{
    zASSERT(m_pResolved == 0);
    zASSERT(a_rType.IsKindOf((*(m_pTargetedType))));
    if (m_pResolved != nullptr || !a_rType.IsKindOf(*m_pTargetedType)) [[unlikely]]
        return;
    m_pTargetedType = &a_rType;
}

void zIGoPtr::SpecializeTargetType(const zIMetaClass& a_rType)
{
    zASSERT(a_rType.IsKindOf((*(m_pTargetedType))));
    if (!a_rType.IsKindOf(*m_pTargetedType)) [[unlikely]]
        return;
    m_pTargetedType = &a_rType;
    if (m_pResolved != nullptr)
        _SetUnresolved(zSGoPtrResolvingChangeReason::Requested);
    m_sTargetName = GetDefaultTargetName();
}

void zIGoPtr::SetTargetName(const zCTStr<char>& a_sName)
{
    if (m_pResolved != nullptr)
        _SetUnresolved(zSGoPtrResolvingChangeReason::Requested);
    m_sTargetName = a_sName;
}

void zIGoPtr::SetTargetName(const zCGameObject& a_rGo, zSGoPtrContext::EType)
{
    ResetTargetName();
    zCTString<char> sContext;
    if (a_rGo.HasLevel())
        if (const zCStreamedGameLevel* pStreamed = a_rGo.GetLevel()->GetStreamedLevel())
            if (pStreamed->m_oIdentifier.m_sShortId.IsNotEmpty())
                sContext.SetConcat(pStreamed->m_oIdentifier.m_sShortId, zCTStrLiteral<char>(":"));
    if (sContext.IsEmpty())
        sContext = GetDefaultContextColon();
    zASSERT(sContext.IsNotEmpty());
    zASSERT(sContext.EndsWith(c_cGoPtrContextSeparator));
    m_sTargetName.SetConcat(sContext, a_rGo.GetName());
}

void zIGoPtr::ResetTargetName()
{
    if (m_pResolved != nullptr)
        _SetUnresolved(zSGoPtrResolvingChangeReason::Requested);
    m_sTargetName = GetDefaultTargetName();
}

bool zIGoPtr::IsEmpty() const
{
    return m_sTargetName.IsEmpty() || m_sTargetName.EndsWith(c_cGoPtrContextSeparator);
}

zCTStr<char> zIGoPtr::GetGoNameOnly() const
{
    const zUInt uSeparator = m_sTargetName.FindFirstIndex(c_cGoPtrContextSeparator);
    if (uSeparator == zCt::uMax)
        return m_sTargetName;
    return zCTStr<char>(m_sTargetName.GetBuffer() + uSeparator + 1, m_sTargetName.GetLength() - uSeparator - 1, 0, 1);
}

void zIGoPtr::GetContextName(zCTString<char>& a_rsOut) const
{
    if (IsContextScene())
        a_rsOut = zIGoPtrOwner::ContextScene;
    else if (IsContextLevel())
        a_rsOut = zIGoPtrOwner::ContextLevel;
    else if (IsContextSibling())
        a_rsOut = zIGoPtrOwner::ContextSibling;
    else
    {
        const zUInt uSeparator = m_sTargetName.FindFirstIndex(c_cGoPtrContextSeparator);
        if (uSeparator != zCt::uMax && uSeparator != 0)
            a_rsOut = zCTStr<char>(m_sTargetName.GetBuffer(), uSeparator, 0, 1);
        else
            a_rsOut = GetDefaultContext();
    }
}

bool zIGoPtr::IsContextScene() const
{
    return _StartsWith(m_sTargetName, c_sScenePrefix);
}

bool zIGoPtr::IsContextLevel() const
{
    return _StartsWith(m_sTargetName, c_sLevelPrefix);
}

bool zIGoPtr::IsContextSibling() const
{
    return _StartsWith(m_sTargetName, c_sSiblingPrefix);
}

bool zIGoPtr::IsContextEqualTo(const zCTStr<char>& a_sContext) const
{
    zASSERT(a_sContext.IsNotEmpty());
    return m_sTargetName.GetLength() > a_sContext.GetLength() && _StartsWith(m_sTargetName, a_sContext) &&
           m_sTargetName.GetBuffer()[a_sContext.GetLength()] == c_cGoPtrContextSeparator;
}

bool zIGoPtr::IsContextLoaded() const
{
    if (m_pOwner == nullptr)
        return false;
    _zCGoPtrContextLoadedLister oLister(m_sTargetName);
    m_pOwner->ListContexts(oLister);
    return oLister.m_bFound;
}

zCGameObject* zIGoPtr::TestResolve() const
{
    return TestResolve(m_sTargetName);
}

zCGameObject* zIGoPtr::TestResolve(const zCTStr<char>& a_sName) const
{
    zCGameObject* pGo = nullptr;
    _FillResolvedPtr(pGo, a_sName);
    return pGo;
}

const zIMetaClass& zIGoPtr::GetTargetBestMetaClass() const
{
    if (m_pResolved != nullptr)
        return m_pResolved->GetMetaClass();
    if (const zCGameObject* pGo = TestResolve())
        return pGo->GetMetaClass();
    zCTString<char> sContext;
    GetContextName(sContext);
    if (const zIMetaClass* pGoPtrType = _FindUiExtenderClass(sContext, GetGoNameOnly()))
    {
        zASSERT(pGoPtrType->IsKindOf(zCGameObject::MetaClass()));
        return *pGoPtrType;
    }
    const zIMetaClass& rType = *m_pTargetedType;
    zASSERT(rType.IsKindOf(zCGameObject::MetaClass()));
    return rType;
}

bool zIGoPtr::IsTargetFound() const
{
    if (IsEmpty())
        return true;
    if (!IsContextLevel())
    {
        if (IsContextScene())
            return true;
        if (!IsContextLoaded())
            return true;
    }
    if (TestResolve() != nullptr)
        return true;
    return IsNameKnownToUiExtenders();
}

bool zIGoPtr::IsNameKnownToUiExtenders() const
{
    zCTString<char> sContext;
    GetContextName(sContext);
    return _FindUiExtenderClass(sContext, GetGoNameOnly()) != nullptr;
}

bool zIGoPtr::IsUsingSceneInsteadOfLevel() const
{
    if (IsEmpty() || !IsContextScene() || m_pOwner == nullptr)
        return false;
    return m_pOwner->FindGoInContext(GetGoNameOnly(), zIGoPtrOwner::ContextLevel) != nullptr;
}

zCGameObject* zIGoPtr::Resolve()
{
    return _TryToResolve(zSGoPtrResolvingChangeReason::Requested);
}

void zIGoPtr::Unresolve()
{
    if (m_pResolved != nullptr)
        _SetUnresolved(zSGoPtrResolvingChangeReason::Requested);
    m_bTriedToResolve = false;
}

bool zIGoPtr::SceneChanged()
{
    if (!m_bTriedToResolve || IsContextLevel())
        return false;
    zCGameObject* pFound = nullptr;
    _FillResolvedPtr(pFound, m_sTargetName);
    if (pFound == m_pResolved)
        return false;
    if (m_pResolved != nullptr)
        _SetUnresolved(zSGoPtrResolvingChangeReason::SceneChange);
    if (pFound != nullptr)
        _SetResolved(zSGoPtrResolvingChangeReason::SceneChange, *pFound);
    zASSERT(m_bTriedToResolve);
    return true;
}

zCGameObject* zIGoPtr::_TryToResolve(zSGoPtrResolvingChangeReason::EType a_eReason)
{
    zASSERT(m_sTargetName.IsNotEmpty() || (m_pResolved == 0));
    m_bTriedToResolve = true;
    if (m_sTargetName.IsNotEmpty() && m_pResolved == nullptr)
    {
        zCGameObject* pResolved = nullptr;
        if (_FillResolvedPtr(pResolved, m_sTargetName))
        {
            zASSERT(pResolved != 0);
            if (pResolved != nullptr) [[likely]]
                _SetResolved(a_eReason, *pResolved);
        }
    }
    return m_pResolved;
}

bool zIGoPtr::_FillResolvedPtr(zCGameObject*& a_rpOut, const zCTStr<char>& a_sName) const
{
    a_rpOut = nullptr;
    zCTStr<char> sContext;
    zCTStr<char> sGoName;
    if (!_SplitTargetName(a_sName, sContext, sGoName))
        return false;
    zASSERT(m_pOwner != nullptr);
    if (m_pOwner == nullptr) [[unlikely]]
        return false;
    const zCTBuffer<zCGameObject*> vpCandidates = m_pOwner->GetContextGos(sContext);
    const zIMetaClass& rTargetType = *m_pTargetedType;
    zCGameObject* pFirstMatch = nullptr;
    zUInt uCount = 0;
    zCTString<char> sMismatch;
    thread_local zCGoNameIndex t_oLevelIndex;
    const std::vector<zUInt32>* pvuNamed =
        sContext == zIGoPtrOwner::ContextLevel ? t_oLevelIndex.Find(vpCandidates, sGoName) : nullptr;
    const zUInt uSteps = pvuNamed != nullptr ? zUInt(pvuNamed->size()) : vpCandidates.GetLength();
    for (zUInt uStep = 0; uStep < uSteps; ++uStep)
    {
        zCGameObject* pCandidate = vpCandidates[pvuNamed != nullptr ? (*pvuNamed)[uStep] : uStep];
        if (pCandidate == nullptr || !(pCandidate->GetName() == sGoName))
            continue;
        if (pCandidate->GetMetaClass().IsKindOf(rTargetType))
        {
            if (pFirstMatch == nullptr)
                pFirstMatch = pCandidate;
            a_rpOut = pCandidate;
            ++uCount;
        }
        else if (uCount == 0)
        {
            if (sMismatch.IsNotEmpty())
                sMismatch += '\n';
            sMismatch += zCTString<char>(
                "GO Pointer mismatch : searched GO '{}' of type '{}', found GO '{}' of type '{}'.", sGoName,
                rTargetType.GetName(), pCandidate->GetName(), pCandidate->GetMetaClass().GetName());
        }
    }
    if (uCount == 0)
    {
        if (sMismatch.IsNotEmpty())
            zLOG_ERROR("{0}", sMismatch);
        return false;
    }
    if (uCount == 1)
        return true;
    zCGameObject* pPicked = m_pOwner->FindGoInContext(sGoName, sContext);
    // The owner picks among namesakes whatever their class: a pick of another
    // class gives way to the first of the right one.
    if (pPicked != nullptr && !pPicked->GetMetaClass().IsKindOf(rTargetType))
        pPicked = pFirstMatch;
    if (pPicked != a_rpOut)
    {
        zCTString<char> sText("GO Pointer mismatch '");
        _AppendGoForLog(sText, pPicked);
        sText += zCTStrLiteral<char>("' / '");
        _AppendGoForLog(sText, a_rpOut);
        sText += zCTStrLiteral<char>("', using first one.");
        zLOG_ERROR("{0}", sText);
        a_rpOut = pPicked;
        return a_rpOut != nullptr;
    }
    zLOG_ERROR("GO Pointer found '{0}' {1} times in context '{2}'. Use 'level' or explicit names.", sGoName, uCount,
               sContext);
    return true;
}

void zIGoPtr::_SetResolved(zSGoPtrResolvingChangeReason::EType a_eReason, zCGameObject& a_rResolved)
{
    zASSERT(m_bTriedToResolve);
    zASSERT(m_pResolved == 0);
    if (!a_rResolved.GetMetaClass().IsKindOf(GetTargetType())) [[unlikely]]
    {
        const zCTString<char> sResolvedClass(a_rResolved.GetMetaClass().GetName());
        const zCTString<char> sTargetClass(GetTargetType().GetName());
        const zAssertion::zSOperand aOperands[] = {_zASSERT_OPERAND("a_rResolved.GetMetaClass()", sResolvedClass),
                                                   _zASSERT_OPERAND("GetTargetType()", sTargetClass)};
        zAssertion::_FailWithOperands("a_rResolved.GetMetaClass().IsKindOf(GetTargetType())",
                                      "a_rResolved.GetMetaClass().IsKindOf(GetTargetType())", zCODE_REF, aOperands, 2);
        return;
    }
    if (m_pResolved != nullptr) [[unlikely]]
        return;
    m_pResolved = &a_rResolved;
    if (m_pOwner != nullptr)
        m_pOwner->GoPtrResolved(a_eReason, *this);
}

void zIGoPtr::_SetUnresolved(zSGoPtrResolvingChangeReason::EType a_eReason)
{
    zASSERT(m_bTriedToResolve);
    zASSERT(m_pResolved != 0);
    if (m_pResolved == nullptr) [[unlikely]]
        return;
    if (m_pOwner != nullptr)
        m_pOwner->GoPtrUnresolving(a_eReason, *this);
    m_pResolved = nullptr;
}

zCStatus zIGoPtr::Serialize(zISerializer& a_rSerializer, const char*)
{
    zInt32 iVersion = c_iSerializeVersion;
    if (a_rSerializer.Serialize(iVersion, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (a_rSerializer.IsSaving())
    {
        if (a_rSerializer.Serialize(m_sTargetName, "").IsFailure())
            return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
        return zSuccess;
    }
    if (m_pResolved != nullptr)
        _SetUnresolved(zSGoPtrResolvingChangeReason::Requested);
    zCTString<char> sName;
    if (a_rSerializer.Serialize(sName, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if ((iVersion == 1 && (sName.IsEmpty() || sName == c_sNoneName)) || sName == GetDefaultTargetName())
        m_sTargetName = GetDefaultTargetName();
    else
        m_sTargetName = sName;
    return zSuccess;
}

const zCTStr<char>& zIGoPtr::GetDefaultContext()
{
    return _GetDefaults().m_sContext;
}

const zCTStr<char>& zIGoPtr::GetDefaultContextColon()
{
    return _GetDefaults().m_sContextColon;
}

const zCTStr<char>& zIGoPtr::GetDefaultTargetName()
{
    return _GetDefaults().m_sTargetName;
}

void zIGoPtr::SetDefaultContext(const zCTStr<char>& a_sVal)
{
    const bool bKnown = a_sVal.IsEmpty() || a_sVal == zIGoPtrOwner::ContextLevel ||
                        a_sVal == zIGoPtrOwner::ContextSibling || a_sVal == zIGoPtrOwner::ContextScene;
    zASSERT(bKnown);
    zASSERT(a_sVal.IsConst());
    if (!bKnown || !a_sVal.IsConst()) [[unlikely]]
        return;
    zSGoPtrDefaults& rDefaults = _GetDefaults();
    rDefaults.m_sContext = a_sVal;
    if (a_sVal.IsEmpty())
    {
        rDefaults.m_sContextColon = zCTStrLiteral<char>(":");
        rDefaults.m_sTargetName = zCTStr<char>();
        return;
    }
    if (a_sVal == zIGoPtrOwner::ContextLevel)
        rDefaults.m_sTargetName = c_sLevelPrefix;
    else if (a_sVal == zIGoPtrOwner::ContextSibling)
        rDefaults.m_sTargetName = c_sSiblingPrefix;
    else
        rDefaults.m_sTargetName = c_sScenePrefix;
    rDefaults.m_sContextColon = rDefaults.m_sTargetName;
}

zIGoPtrOwner* zIGoPtr::_GetOwnerOf(zCGameObject* a_pGo)
{
    return a_pGo;
}

void _zIGoPtrCopyConstruct(void* a_pDst, const zIGoPtr& a_rSrc)
{
    const zIGoPtr::zTCopyConstructFunction pfConstructor = a_rSrc.GetCopyConstructFunction();
    zASSERT(pfConstructor != 0);
    if (pfConstructor != nullptr) [[likely]]
        pfConstructor(a_pDst, a_rSrc);
}
