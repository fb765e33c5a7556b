#include "Serialization/zReflectionSerialization.h"

#include "Kernel/zErrorStatus.h"
#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaAspect.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaClass.h"
#include "Reflection/zMetaTypeIds.h"
#include "Serialization/zITextSerializationAccess.h"
#include "Serialization/zSTSerialize.h"

namespace
{
zCStatus _CheckClassSubject(const zIMetaType& a_rSubjectType, const char* a_szError)
{
    if (a_rSubjectType.GetItemType() != zIMetaItem::Class)
    {
        zCTString<char> sName;
        a_rSubjectType.AppendName(sName);
        return _zStartError(zCODE_REF, zCTString<char>(a_szError, sName));
    }
    const zIMetaType& rSubjectType = a_rSubjectType;
    zASSERT(rSubjectType.GetId() != c_uReferenceMetaTypeId);
    zASSERT(rSubjectType.GetId() != c_uPointerMetaTypeId);
    zASSERT(rSubjectType.GetId() != c_uPlainMetaTypeId);
    return zSuccess;
}

bool _IsAttribute(const zIMetaField& a_rField)
{
    return a_rField.GetItemType() == zIMetaItem::Attribute;
}
} // namespace

zCStatus zReflectionSerialization::SerializeFields(zISerializer& a_rSerializer, const zCSubject& a_rSubject)
{
    return a_rSerializer.IsSaving() ? SaveFields(a_rSerializer, a_rSubject) : LoadFields(a_rSerializer, a_rSubject);
}

zCStatus zReflectionSerialization::SaveFields(zISerializer& a_rSerializer, const zCSubject& a_rSubject)
{
    const zIMetaType& rSubjectType = a_rSubject.GetVariant().GetType();
    if (_CheckClassSubject(rSubjectType, "Can't save fields of an instance of type '{0}' which is not a meta class")
            .IsFailure())
        return zFailure;
    zCTVector<const zIMetaField*> vpFields;
    static_cast<const zIMetaClass&>(rSubjectType).GetFields(vpFields, true);
    zUInt32 uCount = 0;
    for (zUInt uIndex = 0; uIndex < vpFields.GetLength(); ++uIndex)
        if (_IsAttribute(*vpFields[uIndex]))
            ++uCount;
    if (a_rSerializer.Serialize(uCount, "Fields count").IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error saving serialized fields count '%d'", zInt(uCount));
    for (zUInt uIndex = 0; uIndex < vpFields.GetLength(); ++uIndex)
    {
        const zIMetaField& rField = *vpFields[uIndex];
        if (_IsAttribute(rField) && SaveField(a_rSerializer, a_rSubject, rField).IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error saving field '%d'", zInt(rField.GetId()));
    }
    return zSuccess;
}

zCStatus zReflectionSerialization::SaveField(zISerializer& a_rSerializer, const zCSubject& a_rSubject,
                                             const zIMetaField& a_rField)
{
    zASSERT(a_rField.GetAspect()->IsDefault());
    const zIMetaType& rFieldType = *a_rField.GetType();
    const zITextSerializationAccess* pAccess = zFindTextSerializationAccess(rFieldType);
    if (pAccess == nullptr)
        return _zStartError(zCODE_REF, "Could not find zITextSerializationAccess API on field type");
    zUInt32 uId = a_rField.GetId();
    if (a_rSerializer.Serialize(uId, "Field id").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving field id");
    zCMetaTypeFullId oFullId;
    rFieldType.AppendFullId(oFullId);
    if (zSTSerialize<zCMetaTypeFullId>::Serialize(a_rSerializer, oFullId, nullptr).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving field type full id");
    bool bIndexed = a_rField.IsIndexed();
    if (a_rSerializer.Serialize(bIndexed, "Field indexed").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving field indexed");
    void* pObject = a_rSubject.GetVariant().GetValuePtr();
    const zIMetaAspect& rFieldDefaultAspect = rFieldType.GetDefaultAspect();
    if (bIndexed)
    {
        zUInt32 uIndexMax = a_rField.GetIndexMax(pObject);
        if (a_rSerializer.Serialize(uIndexMax, "Field index max").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error saving field index max");
        for (zUInt32 uIndex = 0; uIndex < uIndexMax; ++uIndex)
        {
            zCVariant vChildAdapted;
            a_rField.GetValue(pObject, vChildAdapted, uIndex);
            zASSERT(rFieldDefaultAspect.GetAdaptersCount(vChildAdapted) == 1);
            if (pAccess->Serialize(a_rSerializer, zCSubject(vChildAdapted, &rFieldDefaultAspect, 0), "Field value")
                    .IsFailure())
                return _zAddErrorLinePrint(zCODE_REF, "Error saving indexed value %d", zInt(uIndex));
        }
        return zSuccess;
    }
    zCVariant vChildAdapted;
    a_rField.GetValue(pObject, vChildAdapted);
    zASSERT(rFieldDefaultAspect.GetAdaptersCount(vChildAdapted) == 1);
    if (pAccess->Serialize(a_rSerializer, zCSubject(vChildAdapted, &rFieldDefaultAspect, 0), "Field value").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving value");
    return zSuccess;
}

zCStatus zReflectionSerialization::LoadFields(zISerializer& a_rSerializer, const zCSubject& a_rSubject)
{
    if (_CheckClassSubject(a_rSubject.GetVariant().GetType(),
                           "Can't load fields of an instance of type '{0}' which is not a meta class")
            .IsFailure())
        return zFailure;
    zUInt32 uCount = 0xFFFFFFFFu;
    if (a_rSerializer.Serialize(uCount, "Fields count").IsFailure())
        return _zAddErrorLinePrint(zCODE_REF, "Error loading serialized fields count '%d'", zInt(uCount));
    for (zUInt32 uIndex = 0; uIndex < uCount; ++uIndex)
        if (LoadField(a_rSerializer, a_rSubject).IsFailure())
            return _zAddErrorLinePrint(zCODE_REF, "Error loading field %d/%d", zInt(uIndex), zInt(uCount));
    return zSuccess;
}

zCStatus zReflectionSerialization::LoadField(zISerializer& a_rSerializer, const zCSubject& a_rSubject)
{
    const zIMetaType& rSubjectType = a_rSubject.GetVariant().GetType();
    zASSERT(rSubjectType.GetItemType() == zIMetaItem::Class);
    zUInt32 uId = 0;
    if (a_rSerializer.Serialize(uId, "Field id").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading field id");
    zCMetaTypeFullId oFullId;
    if (zSTSerialize<zCMetaTypeFullId>::Serialize(a_rSerializer, oFullId, nullptr).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading field type full id");
    bool bIndexed = false;
    if (a_rSerializer.Serialize(bIndexed, "Field indexed").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading field indexed");
    zUInt32 uSavedCount = 1;
    if (bIndexed)
    {
        uSavedCount = 0xFFFFFFFFu;
        if (a_rSerializer.Serialize(uSavedCount, "Field index max").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading field index max");
    }
    const zIMetaMember* pMember = static_cast<const zIMetaClass&>(rSubjectType).FindMember(uId, true);
    // A member that is no attribute (now a property) takes no values: they are
    // read and dropped as a disappeared field's, so that the next record starts
    // where it should.
    if (pMember != nullptr && pMember->GetItemType() == zIMetaItem::Attribute)
    {
        if (LoadAttributeValues(a_rSerializer, static_cast<const zIMetaAttribute&>(*pMember),
                                a_rSubject.GetVariant().GetValuePtr(), uSavedCount)
                .IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading attribute values");
        return zSuccess;
    }
    const zIMetaType* pType = zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(oFullId);
    if (pType == nullptr)
        return _zStartError(zCODE_REF, "Can't find disappeared field's type from full type id");
    if (LoadDummyValues(a_rSerializer, *pType, uSavedCount).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading dummy values");
    return zSuccess;
}

zCStatus zReflectionSerialization::LoadAttributeValues(zISerializer& a_rSerializer, const zIMetaAttribute& a_rAttribute,
                                                       void* a_pObject, zUInt32 a_uSavedCount)
{
    zASSERT(a_pObject != NULL);
    if (a_pObject == nullptr)
        return zFailure;
    const zIMetaType& rType = *a_rAttribute.GetType();
    const zITextSerializationAccess* pAccess = zFindTextSerializationAccess(rType);
    if (pAccess == nullptr)
        return _zStartError(zCODE_REF, "Can't find field's text serialization access");
    // Not indexed: one value lives in the object.
    const zUInt32 uCurrent = a_rAttribute.IsIndexed() ? a_rAttribute.GetIndexMax(a_pObject) : 1;
    const zUInt32 uRead = a_uSavedCount < uCurrent ? a_uSavedCount : uCurrent;
    for (zUInt32 uIndex = 0; uIndex < uRead; ++uIndex)
    {
        const zUInt32 uFieldIndex = a_rAttribute.IsIndexed() ? uIndex : zUInt32(zIMetaField::mc_uInvalidIndex);
        zCVariant vValue;
        a_rAttribute.GetValue(a_pObject, vValue, uFieldIndex);
        if (pAccess->Serialize(a_rSerializer, zCSubject(vValue, nullptr, 0), "").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error loading value");
        // A stored value out of the attribute's bounds is clamped in place as an
        // edit would be.
        if (a_rAttribute.CanSetValue() && vValue.IsConstructed())
            a_rAttribute.Constrain(vValue);
    }
    if (a_uSavedCount > uCurrent && LoadDummyValues(a_rSerializer, rType, a_uSavedCount - uCurrent).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading additional dummy values");
    return zSuccess;
}

zCStatus zReflectionSerialization::LoadDummyValues(zISerializer& a_rSerializer, const zIMetaType& a_rType,
                                                   zUInt32 a_uCount)
{
    if (a_uCount == 0)
        return zSuccess;
    const zITextSerializationAccess* pAccess = zFindTextSerializationAccess(a_rType);
    if (pAccess == nullptr)
        return _zStartError(zCODE_REF, "Can't find disappeared field's text serialization access");
    void* pObject = a_rType.CanDefaultConstructObject() ? a_rType.CreateObject() : nullptr;
    if (pObject == nullptr)
        return _zStartError(zCODE_REF, "Can't create a value of the disappeared field's type");
    zCVariant vValue;
    vValue.Set(pObject, &a_rType, false);
    const zCSubject oSubject(vValue, nullptr, 0);
    zCStatus oStatus = zSuccess;
    for (zUInt32 uIndex = 0; uIndex < a_uCount && oStatus.IsSuccess(); ++uIndex)
        if (pAccess->Serialize(a_rSerializer, oSubject, "").IsFailure())
            oStatus = _zAddErrorLinePrint(zCODE_REF, "Error loading dummy value %d/%d", zInt(uIndex), zInt(a_uCount));
    a_rType.DeleteObject(pObject);
    return oStatus;
}
