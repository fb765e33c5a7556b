#include "Reflection/zCMetaClassLister.h"

#include "Kernel/zGlobalFunctions.h"
#include "Kernel/zPendingMetaLabel.h"
#include "Reflection/zCMetaClass.h"
#include "Reflection/zIBufferMetaClass.h"
#include "Reflection/zMetaLabels.h"

#include <cstring>

constinit zCMetaClassLister g_oMetaClassLister;

namespace
{
// Zero-initialised before any static initialiser runs, so that getters can be
// recorded from any of them.
constinit zCTVector<const zIMetaClass*>* g_pvpMetaClasses = nullptr;
constinit zCTVector<zTMetaClassInitFunc>* g_pvpInitMetaClasses = nullptr;
constinit zCTVector<zTStaticConstructor>* g_pvpStaticConstructors = nullptr;
// Parallel to the classes and kept after start-up, which empties the list above.
constinit zCTVector<zTStaticConstructor>* g_pvpRegisteredStaticConstructors = nullptr;
constinit bool g_bMetaClassListerInitialized = false;

// One hash index of the registered classes: open addressing over slots of a
// key's 32-bit hash and the class (null: empty), with at least twice as many
// slots as entries. Of several classes with one key only the first registered is
// entered, so a lookup answers as the scan in registration order did.
class zCClassIndexTable
{
public:
    // The class whose key has the hash and passes the test, or null.
    template <class t_IsKey>
    const zIMetaClass* Find(zUInt32 a_uHash, t_IsKey a_tIsKey) const
    {
        const zUInt uMask = m_vSlots.GetLength() - 1;
        if (m_vSlots.IsEmpty())
            return nullptr;
        for (zUInt uSlot = _Home(a_uHash, uMask);; uSlot = (uSlot + 1) & uMask)
        {
            const zSSlot& rSlot = m_vSlots[uSlot];
            if (rSlot.m_pClass == nullptr)
                return nullptr;
            if (rSlot.m_uHash == a_uHash && a_tIsKey(*rSlot.m_pClass))
                return rSlot.m_pClass;
        }
    }

    // Enters the class unless one registered earlier has the same key.
    template <class t_IsKey>
    void Insert(zUInt32 a_uHash, const zIMetaClass& a_rClass, t_IsKey a_tIsKey)
    {
        if (Find(a_uHash, a_tIsKey) != nullptr)
            return;
        if ((m_uCount + 1) * 2 > m_vSlots.GetLength())
            _Grow();
        _Place(m_vSlots, zSSlot{a_uHash, &a_rClass});
        ++m_uCount;
    }

    void Clear()
    {
        m_vSlots.Clear();
        m_uCount = 0;
    }

private:
    struct zSSlot
    {
        zUInt32 m_uHash;
        const zIMetaClass* m_pClass;
    };

    // Fibonacci hashing spreads ids that differ in their low bits only.
    static zUInt _Home(zUInt32 a_uHash, zUInt a_uMask) { return zUInt((a_uHash * 0x9E3779B1u) >> 7) & a_uMask; }

    static void _Place(zCTVector<zSSlot>& a_rvSlots, const zSSlot& a_rSlot)
    {
        const zUInt uMask = a_rvSlots.GetLength() - 1;
        zUInt uSlot = _Home(a_rSlot.m_uHash, uMask);
        while (a_rvSlots[uSlot].m_pClass != nullptr)
            uSlot = (uSlot + 1) & uMask;
        a_rvSlots[uSlot] = a_rSlot;
    }

    void _Grow()
    {
        zCTVector<zSSlot> vSlots;
        vSlots.InsertFill(0, m_vSlots.IsEmpty() ? 64 : m_vSlots.GetLength() * 2, zSSlot{0, nullptr});
        // Entries keep their order along each probe run: the earliest stays first.
        for (zUInt uIndex = 0; uIndex < m_vSlots.GetLength(); ++uIndex)
            if (m_vSlots[uIndex].m_pClass != nullptr)
                _Place(vSlots, m_vSlots[uIndex]);
        m_vSlots = static_cast<zCTVector<zSSlot>&&>(vSlots);
    }

    zCTVector<zSSlot> m_vSlots;
    zUInt m_uCount = 0;
};

// The indexes of the registered classes. Ids and full ids are fixed before a
// class is registered; names may still change afterwards (enumerations are named
// by their StaticConstructors), so the name indexes are rebuilt after a change.
struct zSClassIndexes
{
    zCClassIndexTable m_oById;
    zCClassIndexTable m_oByFullId;
    zCClassIndexTable m_oByName;
    zCClassIndexTable m_oByNameAnyCase;
    zUInt m_uIdsIndexed = 0;
    zUInt m_uNamesIndexed = 0;
    zUInt32 m_uNamesGeneration = 0;
};
constinit zSClassIndexes* g_pClassIndexes = nullptr;
constinit zUInt32 g_uClassNamesGeneration = 1;

zIMetaClass& _Grab(const zIMetaClass* a_pMetaClass)
{
    // The registry owns its classes; the vector shows them read-only to others.
    return *const_cast<zIMetaClass*>(a_pMetaClass);
}

void _InitTermMetaClasses(bool a_bInit)
{
    if (a_bInit)
        zCMetaClassLister::GrabInstance().InitializeRegisteredMetaClasses();
    else
        zCMetaClassLister::GrabInstance().TerminateRegisteredMetaClasses();
}

void _InvokeStaticConstructors(bool a_bInit)
{
    if (a_bInit)
        zCMetaClassLister::GrabInstance().InvokeStaticConstructors();
}

void _GenerateDummyLabels(bool a_bInit)
{
    if (a_bInit)
        _zGenerateDummyLabels();
}

void _PropagateToDerived(bool a_bInit)
{
    if (!a_bInit)
        return;
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
        if (apMetaClasses[uIndex]->GetSuperClass() == nullptr)
            _Grab(apMetaClasses[uIndex]).PropagateToDerived();
}

void _BuildClearNames(bool a_bInit)
{
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
    {
        if (a_bInit)
            _Grab(apMetaClasses[uIndex]).BuildNames();
        else
            _Grab(apMetaClasses[uIndex]).ClearNames();
    }
}

zCGlobalFunction g_oMetaClassesGlobalFunction(&_InitTermMetaClasses, 7000);
zCGlobalFunction g_oStaticConstructorsGlobalFunction(&_InvokeStaticConstructors, 4000);
void _RegisterBufferObjectProperties(bool a_bInit)
{
    if (a_bInit)
        zIBufferMetaClass::RegisterBufferObjectProperties();
}

zCGlobalFunction g_oBufferObjectPropertiesGlobalFunction(&_RegisterBufferObjectProperties, 3900);
zCGlobalFunction g_oReflectionEmptyFunction3900(&zCGlobalFunction::EmptyFunction, 3900);
zCGlobalFunction g_oDummyLabelsGlobalFunction(&_GenerateDummyLabels, 3800);
zCGlobalFunction g_oPropagateGlobalFunction(&_PropagateToDerived, 3701);
zCGlobalFunction g_oNamesGlobalFunction(&_BuildClearNames, 3700);

// The registration-context texts, empty around each StaticConstructor.
void _ResetRegistrationContext()
{
    g_sPendingMetaLabel.SetEmpty();
    g_sPendingMetaLabel2.SetEmpty();
}

// A hash of the name's bytes, eight at a time; in any case, the ASCII capitals
// count as small letters, as zStrICmp compares them.
zUInt32 _HashName(const char* a_pcName, zSizeT a_stLength, bool a_bCaseSensitive)
{
    const auto _Fold = [a_bCaseSensitive](zUInt64 a_u64Bytes)
    {
        if (a_bCaseSensitive)
            return a_u64Bytes;
        constexpr zUInt64 c_u64Ones = 0x0101010101010101ull;
        const zUInt64 u64Low = a_u64Bytes & (0x7F * c_u64Ones);
        const zUInt64 u64AtLeastA = u64Low + (0x80 - 'A') * c_u64Ones;
        const zUInt64 u64AboveZ = u64Low + (0x80 - 'Z' - 1) * c_u64Ones;
        const zUInt64 u64Capitals = u64AtLeastA & ~u64AboveZ & ~a_u64Bytes & (0x80 * c_u64Ones);
        return a_u64Bytes | (u64Capitals >> 2);
    };
    zUInt64 u64Hash = a_stLength * 0x9E3779B97F4A7C15ull;
    zSizeT stDone = 0;
    for (; stDone + 8 <= a_stLength; stDone += 8)
    {
        zUInt64 u64Bytes;
        std::memcpy(&u64Bytes, a_pcName + stDone, 8);
        u64Hash = (u64Hash ^ _Fold(u64Bytes)) * 0xFF51AFD7ED558CCDull;
        u64Hash ^= u64Hash >> 29;
    }
    if (stDone < a_stLength)
    {
        zUInt64 u64Bytes = 0;
        std::memcpy(&u64Bytes, a_pcName + stDone, a_stLength - stDone);
        u64Hash = (u64Hash ^ _Fold(u64Bytes)) * 0xFF51AFD7ED558CCDull;
    }
    u64Hash ^= u64Hash >> 32;
    return zUInt32(u64Hash);
}

// Equal lengths first, then the bytes.
bool _IsClassNamed(const zIMetaClass& a_rMetaClass, const char* a_pcName, zSizeT a_stLength, bool a_bCaseSensitive)
{
    const zCTString<char>& rsClassName = a_rMetaClass.GetName();
    if (rsClassName.GetLength() != a_stLength)
        return false;
    return a_bCaseSensitive ? std::memcmp(rsClassName.GetBuffer(), a_pcName, a_stLength) == 0
                            : zStrNICmp(rsClassName.GetBuffer(), a_pcName, zUInt(a_stLength)) == 0;
}

zUInt32 _HashFullId(const zCMetaTypeFullId& a_rFullId)
{
    zUInt32 uHash = a_rFullId.GetLength();
    for (zUInt uPart = 0; uPart < a_rFullId.GetLength(); ++uPart)
        uHash = (uHash ^ a_rFullId.m_au32Values[uPart] ^ (a_rFullId.GetFlag(uPart) ? 0x80000000u : 0u)) * 0x01000193u +
                (uHash >> 15);
    return uHash;
}

zCMetaTypeFullId _GetFullId(const zIMetaClass& a_rMetaClass)
{
    zCMetaTypeFullId oFullId;
    a_rMetaClass.AppendFullId(oFullId);
    return oFullId;
}

// Brings the indexes up to the registered classes, made on first use.
[[gnu::noinline]] const zSClassIndexes& _RefreshIndexes(bool a_bNames)
{
    if (g_pClassIndexes == nullptr)
        g_pClassIndexes =
            new (zCBasicAllocator::Allocate(sizeof(zSClassIndexes), alignof(zSClassIndexes))) zSClassIndexes();
    zSClassIndexes& rIndexes = *g_pClassIndexes;
    const zCTVector<const zIMetaClass*>& rvpClasses = *g_pvpMetaClasses;
    const zUInt uCount = rvpClasses.GetLength();
    for (; rIndexes.m_uIdsIndexed < uCount; ++rIndexes.m_uIdsIndexed)
    {
        const zIMetaClass& rClass = *rvpClasses[rIndexes.m_uIdsIndexed];
        const zUInt32 uId = rClass.GetId();
        rIndexes.m_oById.Insert(uId, rClass, [uId](const zIMetaClass& a_rOther) { return a_rOther.GetId() == uId; });
        const zCMetaTypeFullId oFullId = _GetFullId(rClass);
        rIndexes.m_oByFullId.Insert(_HashFullId(oFullId), rClass,
                                    [&](const zIMetaClass& a_rOther) { return _GetFullId(a_rOther) == oFullId; });
    }
    if (!a_bNames)
        return rIndexes;
    if (rIndexes.m_uNamesGeneration != g_uClassNamesGeneration)
    {
        rIndexes.m_oByName.Clear();
        rIndexes.m_oByNameAnyCase.Clear();
        rIndexes.m_uNamesIndexed = 0;
        rIndexes.m_uNamesGeneration = g_uClassNamesGeneration;
    }
    for (; rIndexes.m_uNamesIndexed < uCount; ++rIndexes.m_uNamesIndexed)
    {
        const zIMetaClass& rClass = *rvpClasses[rIndexes.m_uNamesIndexed];
        const zCTString<char>& rsName = rClass.GetName();
        for (const bool bCaseSensitive : {true, false})
            (bCaseSensitive ? rIndexes.m_oByName : rIndexes.m_oByNameAnyCase)
                .Insert(_HashName(rsName.GetBuffer(), rsName.GetLength(), bCaseSensitive), rClass,
                        [&](const zIMetaClass& a_rOther)
                        { return _IsClassNamed(a_rOther, rsName.GetBuffer(), rsName.GetLength(), bCaseSensitive); });
    }
    return rIndexes;
}

// The indexes, refreshed only when classes were registered (or renamed) since.
const zSClassIndexes& _GetIndexes(bool a_bNames)
{
    const zSClassIndexes* pIndexes = g_pClassIndexes;
    if (pIndexes != nullptr && pIndexes->m_uIdsIndexed == g_pvpMetaClasses->GetLength() &&
        (!a_bNames || (pIndexes->m_uNamesIndexed == pIndexes->m_uIdsIndexed &&
                       pIndexes->m_uNamesGeneration == g_uClassNamesGeneration))) [[likely]]
        return *pIndexes;
    return _RefreshIndexes(a_bNames);
}

void _FreeIndexes()
{
    if (g_pClassIndexes == nullptr)
        return;
    g_pClassIndexes->~zSClassIndexes();
    zCBasicAllocator::Free(g_pClassIndexes);
    g_pClassIndexes = nullptr;
}

// Every registered class other than the given one that is a kind of it.
template <class t_Func>
void _ForAllInherited(const zIMetaClass& a_rMetaClass, t_Func a_oFunc)
{
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
    {
        const zIMetaClass* pClass = (*g_pvpMetaClasses)[uIndex];
        if (pClass != &a_rMetaClass && pClass->IsKindOf(a_rMetaClass) && !a_oFunc(*pClass))
            return;
    }
}
} // namespace

void zEmptyStaticConstructor(zIMetaClass&)
{
}

zCMetaClassLister::~zCMetaClassLister()
{
    if (g_pvpMetaClasses != nullptr)
        TerminateRegisteredMetaClasses();
}

zCMetaClassLister& zCMetaClassLister::GrabInstance()
{
    zASSERT(g_bMetaClassListerInitialized == (g_pvpMetaClasses != 0));
    if (!g_bMetaClassListerInitialized)
    {
        g_pvpMetaClasses =
            new (zCBasicAllocator::Allocate(sizeof(zCTVector<const zIMetaClass*>), 8)) zCTVector<const zIMetaClass*>();
        g_pvpInitMetaClasses = new (zCBasicAllocator::Allocate(sizeof(zCTVector<zTMetaClassInitFunc>), 8))
            zCTVector<zTMetaClassInitFunc>();
        g_pvpStaticConstructors = new (zCBasicAllocator::Allocate(sizeof(zCTVector<zTStaticConstructor>), 8))
            zCTVector<zTStaticConstructor>();
        g_pvpRegisteredStaticConstructors = new (zCBasicAllocator::Allocate(sizeof(zCTVector<zTStaticConstructor>), 8))
            zCTVector<zTStaticConstructor>();
        g_bMetaClassListerInitialized = true;
    }
    return g_oMetaClassLister;
}

bool zCMetaClassLister::IsCreated()
{
    return g_pvpMetaClasses != nullptr;
}

void zCMetaClassLister::RegisterMetaClassInit(zTMetaClassInitFunc a_pfInit)
{
    zASSERT(g_pvpInitMetaClasses != 0);
    if (g_pvpInitMetaClasses == nullptr) [[unlikely]]
        return;
    g_pvpInitMetaClasses->AddCopy(a_pfInit);
}

void zCMetaClassLister::RegisterMetaClass(const zIMetaClass& a_rMetaClass, zTStaticConstructor a_pfStaticConstructor)
{
    zASSERT(g_pvpMetaClasses != 0);
    zASSERT(g_pvpStaticConstructors != 0);
    if (g_pvpMetaClasses == nullptr || g_pvpStaticConstructors == nullptr) [[unlikely]]
        return;
    const zTStaticConstructor pfStaticConstructor =
        a_pfStaticConstructor == &zEmptyStaticConstructor ? nullptr : a_pfStaticConstructor;
    g_pvpMetaClasses->AddCopy(&a_rMetaClass);
    g_pvpStaticConstructors->AddCopy(pfStaticConstructor);
    g_pvpRegisteredStaticConstructors->AddCopy(pfStaticConstructor);
}

void zCMetaClassLister::InitializeRegisteredMetaClasses()
{
    zASSERT(g_bMetaClassListerInitialized);
    zASSERT(g_pvpMetaClasses != 0);
    zASSERT(g_pvpInitMetaClasses != 0);
    zASSERT(g_pvpStaticConstructors != 0);
    if (g_pvpMetaClasses == nullptr || g_pvpInitMetaClasses == nullptr || g_pvpStaticConstructors == nullptr)
        [[unlikely]]
        return;

    // A getter registers its bases' classes before its own, so bases come first.
    const zUInt uInitCount = g_pvpInitMetaClasses->GetLength();
    for (zUInt uIndex = 0; uIndex < uInitCount; ++uIndex)
        (*g_pvpInitMetaClasses)[uIndex]();

    const zUInt uClassCount = g_pvpMetaClasses->GetLength();
    for (zUInt uIndex = 0; uIndex < uClassCount; ++uIndex)
    {
        zIMetaClass& rMetaClass = _Grab((*g_pvpMetaClasses)[uIndex]);
        if (!rMetaClass.IsInitialized())
            rMetaClass.Initialize();
    }
    _GetIndexes(true);
}

void zCMetaClassLister::InvokeStaticConstructors()
{
    if (g_pvpMetaClasses == nullptr || g_pvpStaticConstructors == nullptr || g_pvpInitMetaClasses == nullptr)
        [[unlikely]]
    {
        zASSERT(g_pvpMetaClasses != 0);
        return;
    }
    const zCTVector<const zIMetaClass*>& rapMetaClasses = *g_pvpMetaClasses;
    zCTVector<zTStaticConstructor>& rvpStaticConstructors = *g_pvpStaticConstructors;
    const zUInt uClassCount = rapMetaClasses.GetLength();
    const zUInt uStaticConstructorCount = rvpStaticConstructors.GetLength();
    zASSERT_OP_AS(uClassCount, ==, uStaticConstructorCount, "rapMetaClasses.GetLength()",
                  "rvpStaticConstructors.GetLength()");
    if (uClassCount != uStaticConstructorCount) [[unlikely]]
        return;

    // Classes registered by a StaticConstructor wait for a later start-up.
    for (zUInt uIndex = 0; uIndex < uClassCount; ++uIndex)
    {
        _ResetRegistrationContext();
        if (rvpStaticConstructors[uIndex] != nullptr)
            rvpStaticConstructors[uIndex](_Grab(rapMetaClasses[uIndex]));
    }
    _ResetRegistrationContext();
    g_pvpInitMetaClasses->Clear();
    rvpStaticConstructors.Clear();
    // Complete before other threads may look classes up.
    _GetIndexes(true);
}

void zCMetaClassLister::TerminateRegisteredMetaClasses()
{
    zASSERT(this == &g_oMetaClassLister);
    zASSERT(g_pvpMetaClasses != 0);
    zASSERT(g_pvpInitMetaClasses != 0);
    zASSERT(g_pvpStaticConstructors != 0);
    _FreeIndexes();
    if (g_pvpMetaClasses != nullptr)
    {
        for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
            delete &_Grab((*g_pvpMetaClasses)[uIndex]);
        g_pvpMetaClasses->~zCTVector();
        zCBasicAllocator::Free(g_pvpMetaClasses);
        g_pvpMetaClasses = nullptr;
    }
    if (g_pvpInitMetaClasses != nullptr)
    {
        g_pvpInitMetaClasses->~zCTVector();
        zCBasicAllocator::Free(g_pvpInitMetaClasses);
        g_pvpInitMetaClasses = nullptr;
    }
    for (zCTVector<zTStaticConstructor>** ppvpList : {&g_pvpStaticConstructors, &g_pvpRegisteredStaticConstructors})
    {
        if (*ppvpList == nullptr)
            continue;
        (*ppvpList)->~zCTVector();
        zCBasicAllocator::Free(*ppvpList);
        *ppvpList = nullptr;
    }
}

zCTBuffer<const zIMetaClass*> zCMetaClassLister::GetMetaClasses() const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return zCTBuffer<const zIMetaClass*>();
    return zCTBuffer<const zIMetaClass*>(g_pvpMetaClasses->GetBuffer(), g_pvpMetaClasses->GetLength());
}

bool zCMetaClassLister::HasMetaClass(const zIMetaClass& a_rMetaClass) const
{
    zASSERT(g_pvpMetaClasses != 0);
    return g_pvpMetaClasses != nullptr && g_pvpMetaClasses->Contains(&a_rMetaClass);
}

zTStaticConstructor zCMetaClassLister::GetRegisteredStaticConstructor(const zIMetaClass& a_rMetaClass) const
{
    if (g_pvpMetaClasses == nullptr || g_pvpRegisteredStaticConstructors == nullptr) [[unlikely]]
        return nullptr;
    // Both lists grow together, one entry per registered class.
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
        if ((*g_pvpMetaClasses)[uIndex] == &a_rMetaClass)
            return (*g_pvpRegisteredStaticConstructors)[uIndex];
    return nullptr;
}

void zCMetaClassLister::IterateInheritedClasses(const zIMetaClass& a_rMetaClass,
                                                const zTMetaClassVisitor& a_rVisitor) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
    {
        const zIMetaClass* pClass = (*g_pvpMetaClasses)[uIndex];
        if (pClass->GetSuperClass() == &a_rMetaClass && a_rVisitor.Call(*pClass) != zIteration::Continue)
            return;
    }
}

void zCMetaClassLister::IterateAllInheritedClasses(const zIMetaClass& a_rMetaClass,
                                                   const zTMetaClassVisitor& a_rVisitor) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return;
    _ForAllInherited(a_rMetaClass, [&a_rVisitor](const zIMetaClass& a_rClass)
                     { return a_rVisitor.Call(a_rClass) == zIteration::Continue; });
}

void zCMetaClassLister::ComputeInheritedClasses(const zIMetaClass& a_rMetaClass,
                                                zCTVector<const zIMetaClass*>& a_rvpClasses) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return;
    for (zUInt uIndex = 0; uIndex < g_pvpMetaClasses->GetLength(); ++uIndex)
        if ((*g_pvpMetaClasses)[uIndex]->GetSuperClass() == &a_rMetaClass)
            a_rvpClasses.AddCopy((*g_pvpMetaClasses)[uIndex]);
}

void zCMetaClassLister::ComputeAllInheritedClasses(const zIMetaClass& a_rMetaClass,
                                                   zCTVector<const zIMetaClass*>& a_rvpClasses,
                                                   bool a_bIncludeAbstract) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return;
    _ForAllInherited(a_rMetaClass,
                     [&](const zIMetaClass& a_rClass)
                     {
                         if (a_bIncludeAbstract || !a_rClass.IsAbstract())
                             a_rvpClasses.AddCopy(&a_rClass);
                         return true;
                     });
}

void zCMetaClassLister::SimplifyTypeName(zCTString<char>& a_rsName)
{
    a_rsName.RemoveAny('&');
    a_rsName.RemoveAny('*');
    if (a_rsName == zCTStrLiteral<char>("zSz"))
        a_rsName = zCTStrLiteral<char>("string");
    else if (a_rsName == zCTStrLiteral<char>("zInt") || a_rsName == zCTStrLiteral<char>("zUInt"))
        a_rsName = zCTStrLiteral<char>("int");
    else if (a_rsName == zCTStrLiteral<char>("zFloat"))
        a_rsName = zCTStrLiteral<char>("float");
    else if (a_rsName == zCTStrLiteral<char>("zBool"))
        a_rsName = zCTStrLiteral<char>("bool");
}

const zIMetaClass* zCMetaClassLister::TryFindMetaClass(zUInt32 a_uId) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return nullptr;
    return _GetIndexes(false).m_oById.Find(a_uId, [](const zIMetaClass&) { return true; });
}

const zIMetaClass* zCMetaClassLister::FindMetaClass(zUInt32 a_uId) const
{
    const zIMetaClass* pMetaClass = TryFindMetaClass(a_uId);
    if (pMetaClass == nullptr) [[unlikely]]
    {
        const zCTString<char> sMessage = zStringPrint("Metaclass with id %u not found", a_uId);
        zAssertion::_Fail("pMetaClass != 0", sMessage.GetBuffer(), zCODE_REF);
    }
    return pMetaClass;
}

const zIMetaClass* zCMetaClassLister::TryFindMetaClassByName(const char* a_szName, bool a_bCaseSensitive) const
{
    zASSERT(g_pvpMetaClasses != 0);
    zASSERT_NOT_NULL(a_szName);
    if (g_pvpMetaClasses == nullptr || a_szName == nullptr) [[unlikely]]
        return nullptr;
    const zSClassIndexes& rIndexes = _GetIndexes(true);
    const zSizeT stLength = std::strlen(a_szName);
    return (a_bCaseSensitive ? rIndexes.m_oByName : rIndexes.m_oByNameAnyCase)
        .Find(_HashName(a_szName, stLength, a_bCaseSensitive), [&](const zIMetaClass& a_rClass)
              { return _IsClassNamed(a_rClass, a_szName, stLength, a_bCaseSensitive); });
}

const zIMetaClass* zCMetaClassLister::FindMetaClassByName(const char* a_szName) const
{
    const zIMetaClass* pMetaClass = TryFindMetaClassByName(a_szName, true);
    if (pMetaClass == nullptr) [[unlikely]]
    {
        const zCTString<char> sMessage = zStringPrint("Metaclass '%s' not found", a_szName ? a_szName : "(null)");
        zAssertion::_Fail("pMetaClass != 0", sMessage.GetBuffer(), zCODE_REF);
    }
    return pMetaClass;
}

const zIMetaClass* zCMetaClassLister::TryFindMetaClassByFullId(const zCMetaTypeFullId& a_rFullId) const
{
    zASSERT(g_pvpMetaClasses != 0);
    if (g_pvpMetaClasses == nullptr) [[unlikely]]
        return nullptr;
    return _GetIndexes(false).m_oByFullId.Find(_HashFullId(a_rFullId), [&](const zIMetaClass& a_rClass)
                                               { return _GetFullId(a_rClass) == a_rFullId; });
}

const zIMetaClass* zCMetaClassLister::FindMetaClassByFullId(const zCMetaTypeFullId& a_rFullId) const
{
    const zIMetaClass* pMetaClass = TryFindMetaClassByFullId(a_rFullId);
    zASSERT(pMetaClass != 0);
    return pMetaClass;
}

void zCMetaClassLister::_OnClassNamesChanged()
{
    ++g_uClassNamesGeneration;
}

const zCMetaClass& zCMetaClassLister::GetEmptyMetaClass()
{
    static const zCMetaClass s_oEmptyMetaClass;
    return s_oEmptyMetaClass;
}

bool zCMetaClassLister::IsEmptyMetaClass(const zIMetaClass* a_pMetaClass)
{
    return a_pMetaClass == &GetEmptyMetaClass();
}
