#include "Reflection/zIBufferMetaClass.h"

#include "Kernel/zGlobalFunctions.h"
#include "Reflection/zCStringMetaClass.h"
#include "Reflection/zIBufferObjectMetaProperty.h"
#include "Reflection/zMetaRegistration.h"

// The containers of the kernel's own element types are described, used or not.
template class zCTBufferMetaClass<float>;
template class zCTVectorMetaClass<float>;
template class zCTBufferMetaClass<zCTString<char>>;
template class zCTVectorMetaClass<zCTString<char>>;

namespace
{
constinit const zCTStrLiteral<char> c_sBufferName("zCTBuffer<>");
// So spelled: only the pointer tells a provisional name.
constinit const zCTStrLiteral<char> c_sVectorName("zCTVectorr<>");

// "<prefix><element name>>" and "<label prefix><element label>".
void _BuildContainerNames(zIMetaType& a_rContainer, const zIMetaType* a_pElement, const zCTStr<char>& a_sPrefix,
                          const zCTStr<char>& a_sLabelPrefix)
{
    if (a_pElement == nullptr) [[unlikely]]
        return;
    const_cast<zIMetaType*>(a_pElement)->BuildNames();
    zCTString<char> sName(a_sPrefix);
    a_pElement->AppendName(sName);
    sName += '>';
    zCTString<char> sLabel(a_sLabelPrefix);
    sLabel += a_pElement->GetLabel();
    a_rContainer.SetName(sName);
    a_rContainer.SetLabel(sLabel);
}

constinit zIMetaClass* g_pCollectionBaseMetaClass = nullptr;

void _InitializeCollectionBaseClass()
{
    _zGrabCollectionBaseClass();
}

// The collection base exists even when no buffer type is ever requested.
const zSMetaClassRegistration g_oCollectionBaseRegistration(&_InitializeCollectionBaseClass,
                                                            &g_pCollectionBaseMetaClass);

void _CheckCollectionBaseClass(bool a_bInit)
{
    if (a_bInit)
        zCMetaClassLister::GrabInstance().FindMetaClass(c_uCollectionBaseClassId);
}

zCGlobalFunction g_oCollectionBaseGlobalFunction(&_CheckCollectionBaseClass, 4001);
} // namespace

zIMetaClass& _zGrabCollectionBaseClass()
{
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    zCMetaClass* pCollection = _zCreateMetaClassIfMissing<zCMetaClass>(
        rLister.TryFindMetaClass(c_uCollectionBaseClassId), g_pCollectionBaseMetaClass, c_uCollectionBaseClassId);
    if (pCollection != nullptr)
    {
        pCollection->SetName(zCTStrLiteral<char>("zICollectionBase"));
        pCollection->SetLabel(zCTStrLiteral<char>("Collection"));
        rLister.RegisterMetaClass(*pCollection, nullptr);
    }
    return *g_pCollectionBaseMetaClass;
}

zIBufferMetaClass::zIBufferMetaClass(const zIMetaType* a_pElementType)
    : zCMetaClass(c_uBufferClassId), m_pElementType(a_pElementType)
{
    zASSERT(IsNative() == false);
    zASSERT(IsAbstract() == false);
    _zGrabCollectionBaseClass();
    SetName(c_sBufferName);
    SetLabel(zCTStrLiteral<char>("Buffer"));
}

void zIBufferMetaClass::Initialize()
{
    SetSuperClass(_zGrabCollectionBaseClass());
    zCMetaClass::Initialize();
}

void zIBufferMetaClass::BuildNames()
{
    if (m_sName.GetBuffer() != c_sBufferName.GetBuffer())
        return;
    _BuildContainerNames(*this, m_pElementType, zCTStrLiteral<char>("zCTBuffer<"), zCTStrLiteral<char>("Buffer of "));
}

void zIBufferMetaClass::ClearNames()
{
    zCMetaClass::ClearNames();
    if (m_pElementType != nullptr)
        const_cast<zIMetaType*>(m_pElementType)->ClearNames();
}

zIVectorMetaClass::zIVectorMetaClass() : zCMetaClass(c_uVectorClassId)
{
    zASSERT(IsNative() == false);
    zASSERT(IsAbstract() == false);
    SetName(c_sVectorName);
    SetLabel(zCTStrLiteral<char>("Vector"));
}

void zIVectorMetaClass::BuildNames()
{
    if (m_sName.GetBuffer() != c_sVectorName.GetBuffer())
        return;
    const zIMetaClass* pBuffer = GetSuperClass();
    if (pBuffer == nullptr || pBuffer->GetId() != c_uBufferClassId) [[unlikely]]
        return;
    _BuildContainerNames(*this, static_cast<const zIBufferMetaClass*>(pBuffer)->GetElementType(),
                         zCTStrLiteral<char>("zCTVector<"), zCTStrLiteral<char>("Vector of "));
}

void zIVectorMetaClass::ClearNames()
{
    zCMetaClass::ClearNames();
    if (const zIMetaType* pElement = GetElementType())
        const_cast<zIMetaType*>(pElement)->ClearNames();
}

const zIMetaType* zIVectorMetaClass::GetElementType() const
{
    const zIMetaClass* pBuffer = GetSuperClass();
    return pBuffer != nullptr ? static_cast<const zIBufferMetaClass*>(pBuffer)->GetElementType() : nullptr;
}

const zIBufferObjectMetaProperty* zIVectorMetaClass::GetObjectsProperty() const
{
    const zIMetaClass* pBuffer = GetSuperClass();
    return pBuffer != nullptr ? static_cast<const zIBufferMetaClass*>(pBuffer)->GetObjectsProperty() : nullptr;
}

void zIBufferMetaClass::RegisterBufferObjectProperties()
{
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
    {
        if (apMetaClasses[uIndex]->GetId() != c_uBufferClassId)
            continue;
        zIBufferMetaClass& rBuffer =
            const_cast<zIBufferMetaClass&>(static_cast<const zIBufferMetaClass&>(*apMetaClasses[uIndex]));
        zIBufferObjectMetaProperty* pProperty = new zIBufferObjectMetaProperty();
        __zRegisterProperty(zCODE_REF, rBuffer, *pProperty, 14683, zCTStrLiteral<char>("Objects"), zCTStr<char>());
        rBuffer.m_pObjectsProperty = pProperty;
    }
}
