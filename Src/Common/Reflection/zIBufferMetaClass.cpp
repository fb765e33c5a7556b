#include "Reflection/zIBufferMetaClass.h"

#include "Reflection/zIBufferObjectMetaProperty.h"
#include "Reflection/zMetaRegistration.h"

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

zIMetaClass& _GrabCollectionBaseClass()
{
    zCMetaClassLister& rLister = zCMetaClassLister::GrabInstance();
    if (const zIMetaClass* pFound = rLister.TryFindMetaClass(c_uCollectionBaseClassId))
        return const_cast<zIMetaClass&>(*pFound);
    zCMetaClass* pCollection = new zCMetaClass(c_uCollectionBaseClassId);
    pCollection->SetName(zCTStrLiteral<char>("zICollectionBase"));
    pCollection->SetLabel(zCTStrLiteral<char>("Collection"));
    rLister.RegisterMetaClass(*pCollection, nullptr);
    return *pCollection;
}
} // namespace

zIBufferMetaClass::zIBufferMetaClass(const zIMetaType* a_pElementType)
    : zCMetaClass(c_uBufferClassId), m_pElementType(a_pElementType)
{
    zASSERT(IsNative() == false);
    zASSERT(IsAbstract() == false);
    _GrabCollectionBaseClass();
    SetName(c_sBufferName);
    SetLabel(zCTStrLiteral<char>("Buffer"));
}

void zIBufferMetaClass::Initialize()
{
    SetSuperClass(_GrabCollectionBaseClass());
    zCMetaClass::Initialize();
}

void zIBufferMetaClass::BuildNames()
{
    if (m_sName.GetBuffer() != c_sBufferName.GetBuffer())
        return;
    _BuildContainerNames(*this, m_pElementType, zCTStrLiteral<char>("zCTBuffer<"), zCTStrLiteral<char>("Buffer of "));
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
