#include "Engine/zCGameStream.h"

#include "Engine/zCGameLevel.h"
#include "Engine/zCGameLevelLinks.h"
#include "Files/zCFileBinaryStream.h"
#include "Kernel/zErrorStatus.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Serialization/zISerializer.h"

zCTLibrary<zCGameStream> g_oGameStreamLibrary;

namespace
{
// The bytes a loader can still give, when its stream says; false when unknown.
bool _GetBytesLeft(zISerializer& a_rSerializer, zUInt64& a_ru64Left)
{
    zIReadBinaryStream* pStream = a_rSerializer._GetPlainValueStream();
    if (const zCMemoryBinaryStream* pMemory = dynamic_cast<const zCMemoryBinaryStream*>(pStream))
    {
        a_ru64Left =
            pMemory->GetContentLength() -
            (pMemory->m_uReadPos < pMemory->GetContentLength() ? pMemory->m_uReadPos : pMemory->GetContentLength());
        return true;
    }
    if (const zCFileBinaryStream* pFile = dynamic_cast<const zCFileBinaryStream*>(pStream))
    {
        // The whole size bounds what is left.
        a_ru64Left = pFile->GetFileSize();
        return a_ru64Left != zCFileBinaryStream::c_u64SizeError;
    }
    return false;
}
} // namespace

void zCGameStream::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    a_rMetaClass.SetLabel(zCTStrLiteral<char>("Game Stream"));
    a_rMetaClass.SetVersion(1, 1);
    a_rMetaClass.AddFileExtensions(zCTStrLiteral<char>("*.level.ot"));
}

zCStatus zCGameStream::Serialize(zISerializer& a_rSerializer)
{
    if (zIResource::Serialize(a_rSerializer).IsFailure())
        return _zAddParentClassErrorLine(a_rSerializer, "zIResource", zCODE_REF);
    if (a_rSerializer.Serialize(m_sFilePath, "").IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
    const bool bSaving = a_rSerializer.IsSaving();
    if (!bSaving && a_rSerializer.GetLoadedClassInfo(c_uMetaClassId).m_uMinor == 0)
        return zSuccess;
    zUInt32 uLength = m_oMemStream.GetContentLength();
    if (bSaving)
    {
        if (a_rSerializer.Serialize(uLength, "BufferLen").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Cannot save BufferLen");
        if (a_rSerializer.Serialize(m_oMemStream.m_vContent.GetBuffer(), uLength, "GameStream").IsFailure())
            return _zAddErrorLine(zCODE_REF, "Cannot save GameStream");
        return zSuccess;
    }
    if (a_rSerializer.Serialize(uLength, "BufferLen").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot load BufferLen");
    // A length the data cannot back allocates nothing.
    zUInt64 u64Left = 0;
    if (_GetBytesLeft(a_rSerializer, u64Left) && uLength > u64Left)
    {
        m_oMemStream.ResizeContent(0);
        _zStartError(zCODE_REF, zCTString<char>("BufferLen {0} is beyond the {1} bytes left", uLength, u64Left));
        return _zAddErrorLine(zCODE_REF, "Cannot load BufferLen");
    }
    m_oMemStream.ResizeContent(uLength);
    m_oMemStream.m_uReadPos = 0;
    if (a_rSerializer.Serialize(m_oMemStream.m_vContent.GetBuffer(), uLength, "GameStream").IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot load GameStream");
    return zSuccess;
}

void zCGameStream::ComputeMemoryUsage(zUInt64& a_ruMemory, zUInt64& a_ruGraphicsMemory) const
{
    zIResource::ComputeMemoryUsage(a_ruMemory, a_ruGraphicsMemory);
    a_ruMemory += m_oMemStream.GetContentLength();
}

zCStatus zCGameStream::LoadFromEntry()
{
    const zCTString<char> sPath(GetSourcePath());
    if ((m_uRequestFlags & zCRscRequest::NoCooking) == 0)
    {
        zCGameLevel oLevel;
        zCGameLevelIdentifier oLvlId;
        zCGameLevelLinks oLvlLinks;
        if (oLevel.LoadFromTextFile(sPath, &oLvlId, &oLvlLinks).IsFailure())
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open text {0}", sPath));
        oLevel.RemoveEditionOnlyGameObjects();
        m_oMemStream.Clear();
        m_oMemStream.m_uWritePos = 0;
        // A level read but not written back gives no stream rather than a
        // half-written one.
        if (oLevel.SaveToBinaryStream(m_oMemStream, true, &oLvlId, &oLvlLinks).IsFailure())
        {
            m_oMemStream.Clear();
            m_oMemStream.m_uWritePos = 0;
            return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot write level {0} to memory", sPath));
        }
    }
    m_sFilePath = sPath;
    return zSuccess;
}

void zCGameStream::LoadDefault()
{
    zIResource::LoadDefault();
    m_sFilePath.Clear();
    m_oMemStream.Clear();
    m_oMemStream.m_uWritePos = 0;
}

void zCGameStream::Unload()
{
    m_sFilePath.Clear();
    m_oMemStream.Clear();
    m_oMemStream.m_uWritePos = 0;
    zIResource::Unload();
}
