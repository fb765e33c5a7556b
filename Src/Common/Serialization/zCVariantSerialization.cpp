#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zCSubject.h"
#include "Reflection/zIMetaClass.h"
#include "Serialization/zITextSerializationAccess.h"
#include "Serialization/zSTSerialize.h"

namespace
{
zCTString<char> _TypeText(const char* a_szText, const zIMetaType& a_rType)
{
    zCTString<char> sText(a_szText);
    a_rType.AppendName(sText);
    return sText;
}

zCStatus _Save(zISerializer& a_rSerializer, const zCVariant& a_rVal)
{
    const zIMetaType& rType = a_rVal.GetType();
    zCMetaTypeFullId oFullId;
    rType.AppendFullId(oFullId);
    if (zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(oFullId) == nullptr)
        return _zStartError(zCODE_REF, zCTString<char>("No metaclass found for full id {0}", oFullId));
    if (zSTSerialize<zCMetaTypeFullId>::Serialize(a_rSerializer, oFullId, nullptr).IsFailure())
        return _zAddErrorLine(zCODE_REF, _TypeText("Error saving full id for type ", rType));
    const zITextSerializationAccess* pAccess = zFindTextSerializationAccess(rType);
    if (pAccess == nullptr)
        return _zStartError(zCODE_REF, _TypeText("No API zITextSerializationAccess found on type ", rType));
    // The subject refers to the value: the variant keeps what it owns.
    zCVariant vValue;
    vValue.Set(a_rVal.GetValuePtr(), &rType, false);
    if (pAccess->Serialize(a_rSerializer, zCSubject(vValue, &rType.GetDefaultAspect(), 0), "Value").IsFailure())
        return _zAddErrorLine(zCODE_REF, _TypeText("Error saving value of type ", rType));
    return zSuccess;
}

zCStatus _Load(zISerializer& a_rSerializer, zCVariant& a_rVal)
{
    zCMetaTypeFullId oFullId;
    if (zSTSerialize<zCMetaTypeFullId>::Serialize(a_rSerializer, oFullId, nullptr).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading full id");
    const zIMetaClass* pClass = zCMetaClassLister::GrabInstance().TryFindMetaClassByFullId(oFullId);
    // The text form of a full id reports an empty one: the file's empty id is
    // written as no parts at all.
    if (pClass == nullptr && oFullId.GetLength() == 0)
        return _zStartError(zCODE_REF, "No metaclass found for full id ");
    if (pClass == nullptr)
        return _zStartError(zCODE_REF, zCTString<char>("No metaclass found for full id {0}", oFullId));
    const zITextSerializationAccess* pAccess = zFindTextSerializationAccess(*pClass);
    if (pAccess == nullptr)
        return _zStartError(zCODE_REF, _TypeText("No API zITextSerializationAccess found on type ", *pClass));
    // The file names the class: one that cannot be built is a load error.
    void* pObj = pClass->CanDefaultConstructObject() ? pClass->CreateObject() : nullptr;
    if (pObj == nullptr)
        return _zStartError(zCODE_REF, _TypeText("Cannot create an object of class ", *pClass));
    zCVariant vValue;
    vValue.Set(pObj, pClass, false);
    if (pAccess->Serialize(a_rSerializer, zCSubject(vValue, &pClass->GetDefaultAspect(), 0), "Value").IsFailure())
    {
        pClass->DeleteObject(pObj);
        return _zAddErrorLine(zCODE_REF, _TypeText("Error loading value of type ", *pClass));
    }
    a_rVal.Set(pObj, pClass, true);
    return zSuccess;
}
} // namespace

zCStatus zSTSerialize<zCVariant>::Serialize(zISerializer& a_rSerializer, zCVariant& a_rVal, const char* /*a_szName*/)
{
    zUInt32 uVersion = 0;
    if (a_rSerializer.Serialize(uVersion, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    bool bHasValue = a_rSerializer.IsSaving() && a_rVal.IsConstructed();
    if (a_rSerializer.Serialize(bHasValue, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    if (!bHasValue)
        return zSuccess;
    return a_rSerializer.IsSaving() ? _Save(a_rSerializer, a_rVal) : _Load(a_rSerializer, a_rVal);
}
