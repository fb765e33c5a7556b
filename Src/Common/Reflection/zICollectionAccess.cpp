#include "Reflection/zICollectionAccess.h"

#include "Kernel/zStringPrint.h"
#include "Reflection/zCRecSubject.h"
#include "Reflection/zCVariant.h"
#include "Reflection/zIBufferMetaClass.h"
#include "Reflection/zIBufferObjectMetaProperty.h"

namespace
{
// What every buffer and vector starts with.
struct zSContainerView
{
    zUInt m_uLength;
    unsigned char* m_pElements;
};
static_assert(sizeof(zCTBuffer<float>) == sizeof(zSContainerView));

const zSContainerView& _View(const zCVariant& a_rvCollection)
{
    return *static_cast<const zSContainerView*>(a_rvCollection.GetValuePtr());
}

// An empty collection fails as one of another kind would: it has no type to read.
bool _IsVector(const zCVariant& a_rvCollection, const zCCodeRef& a_rCodeRef)
{
    if (a_rvCollection.GetValuePtr() != nullptr && a_rvCollection.GetType().GetId() == c_uVectorClassId) [[likely]]
        return true;
    zAssertion::_Fail("a_rvCollection.GetType().GetId() == 17615500",
                      "a_rvCollection.GetType().GetId() == c_uVectorClassId", a_rCodeRef);
    return false;
}

// The kind check of the elements properties, with both ids in the report.
const zIMetaType* _CheckKind(const zCVariant& a_rvCollection, zUInt32 a_uKindId)
{
    zASSERT_NOT_NULLPTR(a_rvCollection.GetValuePtr());
    if (a_rvCollection.GetValuePtr() == nullptr) [[unlikely]]
        return nullptr;
    const zIMetaType& rType = a_rvCollection.GetType();
    if (a_uKindId == c_uVectorClassId)
        zASSERT_OP_AS(rType.GetId(), ==, c_uVectorClassId, "rType.GetId()", "17615500");
    else
        zASSERT_OP_AS(rType.GetId(), ==, c_uBufferClassId, "rType.GetId()", "17615495");
    return rType.GetId() == a_uKindId ? &rType : nullptr;
}

template <class t_Hook, class... t_Args>
void _CallHook(t_Hook a_pfHook, const char* a_szExpanded, const char* a_szWritten, const zCCodeRef& a_rCodeRef,
               t_Args&&... a_rArgs)
{
    if (a_pfHook == nullptr) [[unlikely]]
    {
        zAssertion::_Fail(a_szExpanded, a_szWritten, a_rCodeRef);
        return;
    }
    a_pfHook(static_cast<t_Args&&>(a_rArgs)...);
}
} // namespace

#define _zCALL_HOOK(hook, ...) _CallHook(hook, #hook " != 0", #hook " != 0", zCODE_REF, __VA_ARGS__)

const zIMetaField* zICollectionAccess::GetObjectField(const zCVariant&) const
{
    return nullptr;
}

void zICollectionAccess::GetIndexedObjectLabel(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                               zCTString<char>& a_rsLabel) const
{
    if (m_pfIndexedObjectLabelGetter != nullptr)
        m_pfIndexedObjectLabelGetter(a_rSubject, a_uIndex, a_rsLabel);
    else
        GetDefaultIndexedObjectLabel(a_rSubject, a_uIndex, a_rsLabel);
}

void zICollectionAccess::GetDefaultIndexedObjectLabel(const zCRecSubject&, zUInt32 a_uIndex, zCTString<char>& a_rsLabel)
{
    a_rsLabel = zStringPrint("Item % 2d", int(a_uIndex));
}

zSizeT zICollectionAccess::GetIndexedObjectData3(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                                 void* a_pOutput) const
{
    return m_pfIndexedObjectGetter3 != nullptr ? m_pfIndexedObjectGetter3(a_rSubject, a_uIndex, a_pOutput) : 0;
}

zSizeT zICollectionAccess::GetIndexedObjectData1(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                                 void* a_pOutput) const
{
    return m_pfIndexedObjectGetter1 != nullptr ? m_pfIndexedObjectGetter1(a_rSubject, a_uIndex, a_pOutput) : 0;
}

zSizeT zICollectionAccess::GetIndexedObjectData2(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                                 void* a_pOutput) const
{
    return m_pfIndexedObjectGetter2 != nullptr ? m_pfIndexedObjectGetter2(a_rSubject, a_uIndex, a_pOutput) : 0;
}

void zICollectionAccess::GetAddObjectLabel(const zCRecSubject& a_rSubject, zCTString<char>& a_rsLabel) const
{
    if (m_pfAddObjectLabelGetter != nullptr)
        return m_pfAddObjectLabelGetter(a_rSubject, a_rsLabel);
    a_rsLabel = zCTStrLiteral<char>("Add new item to ");
    a_rsLabel += a_rSubject.GetName();
}

void zICollectionAccess::SetLength(const zCRecSubject& a_rSubject, zUInt32 a_uLength) const
{
    _zCALL_HOOK(m_pfSetLength, a_rSubject, a_uLength);
}

void zICollectionAccess::AddObject(const zCRecSubject& a_rSubject) const
{
    _zCALL_HOOK(m_pfAddObject, a_rSubject);
}

void zICollectionAccess::AddObjectMs(const zCTBuffer<zCRecSubject>& a_rSubjects) const
{
    _zCALL_HOOK(m_pfAddObjectMs, a_rSubjects);
}

void zICollectionAccess::RemoveIndexedObject(const zCRecSubject& a_rSubject, zUInt32 a_uIndex) const
{
    _zCALL_HOOK(m_pfRemoveIndexedObject, a_rSubject, a_uIndex);
}

void zICollectionAccess::CopyIndexedObject(const zCRecSubject& a_rSubject, zUInt32 a_uIndex, zCTString<char>& a_rsText,
                                           bool a_bFlag) const
{
    _zCALL_HOOK(m_pfCopyIndexedObject, a_rSubject, a_uIndex, a_rsText, a_bFlag);
}

void zICollectionAccess::CloneIndexedObject(const zCRecSubject& a_rSubject, zUInt32 a_uIndex) const
{
    _zCALL_HOOK(m_pfCloneIndexedObject, a_rSubject, a_uIndex);
}

void zICollectionAccess::SwapIndexedObjects(const zCRecSubject& a_rSubject, zUInt32 a_uFirst, zUInt32 a_uSecond) const
{
    _zCALL_HOOK(m_pfSwapIndexedObjects, a_rSubject, a_uFirst, a_uSecond);
}

void zICollectionAccess::PasteValuesIndexedObject(const zCRecSubject& a_rSubject, zUInt32 a_uIndex,
                                                  zCTString<char>& a_rsText) const
{
    _zCALL_HOOK(m_pfPasteValuesIndexedObject, a_rSubject, a_uIndex, a_rsText);
}

void zICollectionAccess::PasteObjectAsNew(const zCRecSubject& a_rSubject, const zCTStr<char>& a_rsText) const
{
    _zCALL_HOOK(m_pfPasteObjectAsNew, a_rSubject, a_rsText);
}

void zICollectionAccess::_GetObject(const zCVariant& a_rvCollection, zUInt32 a_uIndex, zCVariant& a_rvObject,
                                    const zIMetaType& a_rContainerType, zUInt64 a_stElementSize, bool a_bVector) const
{
    if (a_bVector && !_IsVector(a_rvCollection, zCODE_REF)) [[unlikely]]
        return;
    // A collection of another element type is reported by the typed read and left alone.
    if (a_rvCollection.GetCheckedValuePtr(a_rContainerType) == nullptr ||
        !a_rvCollection.GetType().IsKindOf(a_rContainerType)) [[unlikely]]
        return;
    const zSContainerView& rContainer = _View(a_rvCollection);
    // Never refer outside the elements.
    zASSERT_OP_AS(a_uIndex, <, rContainer.m_uLength, "a_uIndex", "rVector.GetLength()");
    if (a_uIndex >= rContainer.m_uLength) [[unlikely]]
        return;
    a_rvObject.Set(rContainer.m_pElements + zUInt64(a_uIndex) * a_stElementSize, &GetObjectType(), false);
}

zUInt32 zIVectorCollectionAccess::GetLength(const zCVariant& a_rvCollection) const
{
    return _IsVector(a_rvCollection, zCODE_REF) ? _View(a_rvCollection).m_uLength : 0;
}

const zIMetaField* zIVectorCollectionAccess::GetObjectField(const zCVariant& a_rvCollection) const
{
    const zIMetaType* pType = _CheckKind(a_rvCollection, c_uVectorClassId);
    return pType != nullptr ? static_cast<const zIVectorMetaClass*>(pType)->GetObjectsProperty() : nullptr;
}

zUInt32 zIBufferCollectionAccess::GetLength(const zCVariant& a_rvCollection) const
{
    zASSERT_NOT_NULLPTR(a_rvCollection.GetValuePtr());
    return a_rvCollection.GetValuePtr() != nullptr ? _View(a_rvCollection).m_uLength : 0;
}

const zIMetaField* zIBufferCollectionAccess::GetObjectField(const zCVariant& a_rvCollection) const
{
    const zIMetaType* pType = _CheckKind(a_rvCollection, c_uBufferClassId);
    return pType != nullptr ? static_cast<const zIBufferMetaClass*>(pType)->GetObjectsProperty() : nullptr;
}
