#include "Serialization/zISerializable.h"

#include "Files/zCFileBinaryStream.h"
#include "Files/zCFileTextStream.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zAssert.h"
#include "Kernel/zErrorStatus.h"
#include "Reflection/zIMetaClass.h"
#include "Serialization/zCBinaryLoader.h"
#include "Serialization/zCBinarySaver.h"
#include "Serialization/zCSerializationChangeInfo.h"
#include "Serialization/zCTextLoader.h"
#include "Serialization/zCTextSaver.h"
#include "Serialization/zIClassInfoHarvester.h"

void _zAbandonLoad(zISerializer& a_rLoader)
{
    a_rLoader.DeleteObjectsNotHandedOut();
    a_rLoader.m_vPostLoads.Clear();
    while (a_rLoader.m_oLoadIdInfoMaps.m_uSize != 0)
        a_rLoader.PopLoadIdInfoMap();
}

namespace
{
// A line naming a path between quote marks.
zCTString<char> _PathLine(const char* a_szText, const zCTString<char>& a_rsPath)
{
    zCTString<char> sLine(a_szText);
    sLine += a_rsPath;
    sLine += "'";
    return sLine;
}
} // namespace

void zISerializable::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Serializable"));
}

zCStatus zISerializable::Serialize(zISerializer&)
{
    return zSuccess;
}

bool zISerializable::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (*a_rInfo.m_psRecordedClassName == zCTStrLiteral<char>("zIObject") &&
        a_rInfo.m_pRecordedVersion->m_uMajor == 1 && a_rInfo.m_pRecordedVersion->m_uMinor == 0)
    {
        *a_rInfo.m_psRecordedClassName = zCTStrLiteral<char>("zIApiObject");
        return true;
    }
    return false;
}

void zISerializable::OnPostLoad(zISerializerPostLoad&)
{
    zASSERT(GetHasPostLoad());
}

void zISerializable::GetDebugName(zCTString<char>& a_rsOut) const
{
    a_rsOut += GetMetaClass().GetLabel();
}

zCStatus zISerializable::HarvestClassInfo(zIClassInfoHarvester& a_rHarvester) const
{
    for (const zIMetaClass* pClass = &GetMetaClass(); pClass != nullptr; pClass = pClass->GetSuperClass())
    {
        const zSMetaClassVersion& rVersion = pClass->GetVersion();
        if (a_rHarvester.OnNewClass(pClass->GetName(), pClass->GetId(), rVersion.m_u16Major, rVersion.m_u16Minor)
                .IsFailure())
            return _zAddErrorLine(zCODE_REF,
                                  zCTString<char>("Failed to parsing class info on {0}", GetMetaClass().GetName()));
    }
    return zSuccess;
}

zCStatus zISerializable::LoadContentFromFile(zISerializable& a_rObject, const zCTStr<char>& a_sPath, bool a_bBinary)
{
    const zCTString<char> sPath(a_sPath);
    if (a_bBinary)
    {
        zCFileBinaryStream oStream;
        if (oStream.OpenAsRead(sPath.GetBuffer()).IsFailure())
            return _zAddErrorLine(zCODE_REF, _PathLine("Error opening binary file stream for read on '", sPath));
        if (LoadContentFromBinaryStream(a_rObject, oStream).IsFailure())
            return _zAddErrorLine(zCODE_REF,
                                  _PathLine("Error loading serializable content from file binary stream '", sPath));
        return zSuccess;
    }
    zCFileTextStream oStream;
    if (oStream.OpenAsRead(sPath.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, _PathLine("Error opening text file stream for read on '", sPath));
    if (LoadContentFromTextStream(a_rObject, oStream).IsFailure())
        return _zAddErrorLine(zCODE_REF,
                              _PathLine("Error loading serializable content from file text stream '", sPath));
    return zSuccess;
}

zCStatus zISerializable::SaveContentToFile(const zISerializable& a_rObject, const zCTStr<char>& a_sPath, bool a_bBinary)
{
    const zCTString<char> sPath(a_sPath);
    if (a_bBinary)
    {
        zCFileBinaryStream oStream;
        if (oStream.OpenAsWriteCreate(sPath.GetBuffer()).IsFailure())
            return _zAddErrorLine(zCODE_REF, _PathLine("Error opening file binary stream for write on '", sPath));
        if (SaveContentToBinaryStream(a_rObject, oStream).IsFailure())
            return _zAddErrorLine(zCODE_REF,
                                  _PathLine("Error saving serializable content to file binary stream '", sPath));
        return zSuccess;
    }
    zCFileTextStream oStream;
    if (oStream.OpenAsWriteCreate(sPath.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, _PathLine("Error opening text file stream for write on '", sPath));
    if (SaveContentToTextStream(a_rObject, oStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, _PathLine("Error saving serializable content to text binary stream '", sPath));
    return zSuccess;
}

zCStatus zISerializable::LoadContentFromBinaryStream(zISerializable& a_rObject, zIReadBinaryStream& a_rStream)
{
    zCBinaryLoader oLoader;
    if (oLoader.Open(a_rStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error opening binary loader on given read stream");
    if (oLoader.ProcessObjectAndPointers(a_rObject, "Object").IsFailure())
    {
        _zAbandonLoad(oLoader);
        return _zAddErrorLine(zCODE_REF, "Error loading object with binary loader");
    }
    return zSuccess;
}

zCStatus zISerializable::LoadContentFromTextStream(zISerializable& a_rObject, zIReadTextStream& a_rStream)
{
    zCTextLoader oLoader;
    if (oLoader.Open(a_rStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error opening binary loader on given read stream");
    if (oLoader.ProcessObjectAndPointers(a_rObject, "Object").IsFailure())
    {
        _zAbandonLoad(oLoader);
        return _zAddErrorLine(zCODE_REF, "Error loading object with text loader");
    }
    return zSuccess;
}

zCStatus zISerializable::SaveContentToBinaryStream(const zISerializable& a_rObject, zIWriteBinaryStream& a_rStream)
{
    zCBinarySaver oSaver;
    if (oSaver.Open(a_rStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error opening binary saver on given write stream");
    if (oSaver.ProcessObjectAndPointers(const_cast<zISerializable&>(a_rObject), "Object").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving object with binary saver");
    return zSuccess;
}

zCStatus zISerializable::SaveContentToTextStream(const zISerializable& a_rObject, zIWriteTextStream& a_rStream)
{
    zCTextSaver oSaver;
    if (oSaver.Open(a_rStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error opening binary saver on given write stream");
    if (oSaver.ProcessObjectAndPointers(const_cast<zISerializable&>(a_rObject), "Object").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving object with binary saver");
    return zSuccess;
}

zCStatus zISerializable::CopyValues(zISerializable& a_rDst, const zISerializable& a_rSrc)
{
    zASSERT_OP_AS(&a_rDst.GetMetaClass(), ==, &a_rSrc.GetMetaClass(), "&a_rDst.GetMetaClass()",
                  "&a_rSrc.GetMetaClass()");
    zCMemoryBinaryStream oStream;
    {
        zCBinarySaver oSaver;
        if (oSaver.Open(oStream).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Cannot open save stream");
        if (oSaver.ProcessObjectAndPointers(const_cast<zISerializable&>(a_rSrc), "Object").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error saving source object");
    }
    zCStatus oStatus;
    {
        zCBinaryLoader oLoader;
        if (oLoader.Open(oStream).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Cannot open load stream");
        oStatus = oLoader.ProcessObjectAndPointers(a_rDst, "Object");
        if (a_rDst.GetHasPostLoad())
            a_rDst.OnPostLoad(oLoader);
        if (oStatus.IsFailure())
            _zAbandonLoad(oLoader);
    }
    if (oStatus.IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading destination object");
    return zSuccess;
}

zCStatus zISerializable::CloneObject(const zISerializable& a_rSrc, zUInt a_uInstancesCount,
                                     zCTBuffer<zISerializable*>& a_rvDest)
{
    zCMemoryBinaryStream oStream;
    {
        zCBinarySaver oSaver;
        if (oSaver.Open(oStream).IsFailure())
            return _zAddErrorLine(zCODE_REF, "Cannot open save stream");
        if (oSaver.ProcessObjectAndPointers(const_cast<zISerializable&>(a_rSrc), "Object").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Error saving source object");
    }
    zASSERT(a_uInstancesCount == a_rvDest.GetLength());
    const zUInt uCount = a_uInstancesCount < a_rvDest.GetLength() ? a_uInstancesCount : a_rvDest.GetLength();
    for (zUInt uIndex = 0; uIndex < uCount; ++uIndex)
    {
        oStream.SeekToBeginning();
        zCStatus oStatus;
        {
            zCBinaryLoader oLoader;
            oStatus = oLoader.Open(oStream);
            if (oStatus.IsFailure())
                _zAddErrorLine(zCODE_REF, "Cannot open load stream");
            else
            {
                a_rvDest[uIndex] = a_rSrc.GetMetaClass().CreateObjectPtrT<zISerializable>();
                oStatus = a_rvDest[uIndex] != nullptr ? oLoader.ProcessObjectAndPointers(*a_rvDest[uIndex], "Object")
                                                      : _zStartError(zCODE_REF, "Cannot create the clone");
                if (oStatus.IsFailure())
                    _zAbandonLoad(oLoader);
            }
        }
        if (oStatus.IsFailure())
        {
            for (zUInt uClone = 0; uClone <= uIndex; ++uClone)
            {
                delete a_rvDest[uClone];
                a_rvDest[uClone] = nullptr;
            }
            return _zAddErrorLine(zCODE_REF, "Error loading destination object");
        }
    }
    return zSuccess;
}

zCStatus zISerializable::CloneObject(const zISerializable& a_rSrc, zISerializable*& a_rpDest)
{
    zISerializable* pClone = nullptr;
    zCTBuffer<zISerializable*> vDest(&pClone, 1);
    if (CloneObject(a_rSrc, 1, vDest).IsFailure())
        return zFailure;
    a_rpDest = pClone;
    return zSuccess;
}

zCStatus zISerializable::CopyInstanceToString(const zISerializable& a_rObject, zCTString<char>& a_rsText)
{
    zCMemoryTextStream oStream;
    zCTextSaver oSaver;
    if (oSaver.Open(oStream).IsFailure())
        _zSilentError();
    if (oSaver.ProcessObjectAndPointers(const_cast<zISerializable&>(a_rObject), "Object").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving selection");
    a_rsText = oStream.m_sBuffer;
    return zSuccess;
}

zCStatus zISerializable::CopyInstanceToMemory(const zISerializable& a_rObject, zCTVector<zUInt8>& a_rvBytes)
{
    zCMemoryBinaryStream oStream;
    zCBinarySaver oSaver;
    if (oSaver.Open(oStream).IsFailure())
        _zSilentError();
    if (oSaver.ProcessObjectAndPointers(const_cast<zISerializable&>(a_rObject), "Object").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving selection");
    a_rvBytes.Assign(oStream.GetUnreadContent().GetBuffer(), oStream.GetContentLength());
    return zSuccess;
}

zCStatus zISerializable::PasteInstanceFromString(const zCTStr<char>& a_sText, zISerializable& a_rObject)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = a_sText;
    zCTextLoader oLoader;
    if (oLoader.Open(oStream).IsFailure())
        _zSilentError();
    if (oLoader.ProcessObjectAndPointers(a_rObject, "Object").IsFailure())
    {
        _zAbandonLoad(oLoader);
        return _zAddErrorLine(zCODE_REF, "Error saving selection");
    }
    return zSuccess;
}

zCStatus zISerializable::PasteInstanceFromMemory(const zCTVector<zUInt8>& a_rvBytes, zISerializable& a_rObject)
{
    zCMemoryBinaryStream oStream;
    oStream.Write(a_rvBytes.GetBuffer(), a_rvBytes.GetLength());
    zCBinaryLoader oLoader;
    if (oLoader.Open(oStream).IsFailure())
        _zSilentError();
    if (oLoader.ProcessObjectAndPointers(a_rObject, "Object").IsFailure())
    {
        _zAbandonLoad(oLoader);
        return _zAddErrorLine(zCODE_REF, "Error saving selection");
    }
    return zSuccess;
}

zCStatus zISerializable::CopyValuesToString(const zISerializable& a_rObject, zCTString<char>& a_rsText)
{
    zCMemoryTextStream oStream;
    zCTextSaver oSaver;
    if (oSaver.Open(oStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot open stream");
    if (oSaver.Serialize(const_cast<zISerializable&>(a_rObject), "Object").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error saving source object");
    a_rsText = oStream.m_sBuffer;
    return zSuccess;
}

zCStatus zISerializable::CopyValuesFromString(zISerializable& a_rObject, const zCTStr<char>& a_sText)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer = a_sText;
    zCTextLoader oLoader;
    if (oLoader.Open(oStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot open stream");
    const zCStatus oStatus = oLoader.Serialize(a_rObject, "Object");
    // The registration of the destination's post-load is dropped: the caller
    // decides when the object is complete.
    _zAbandonLoad(oLoader);
    if (oStatus.IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error loading destination object");
    return zSuccess;
}

void zICollection::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Collection"));
}

bool zICollection::HandleSerializationChange(zCSerializationChangeInfo& a_rInfo)
{
    if (*a_rInfo.m_psRecordedClassName == zCTStrLiteral<char>("zISerializable") &&
        a_rInfo.m_pRecordedVersion->m_uMajor == 1 && a_rInfo.m_pRecordedVersion->m_uMinor == 0)
    {
        *a_rInfo.m_psRecordedClassName = zCTStrLiteral<char>("zICollection");
        ++*a_rInfo.m_puSkipCount;
        return true;
    }
    return false;
}
