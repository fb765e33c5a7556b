// The level's file and stream operations: the level content inside one
// serializer run, and the files, streams and game streams that hold it.

#include "Engine/zCGameLevel.h"
#include "Engine/zCGameLevelLinks.h"
#include "Engine/zCGameStream.h"
#include "Files/zCFileBinaryStream.h"
#include "Files/zDirectory.h"
#include "Files/zFile.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zLog.h"
#include "Kernel/zPlatform.h"
#include "Kernel/zTime.h"
#include "Resource/zCArchive.h"
#include "Resource/zCArchiveEntry.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Serialization/zCBinaryLoader.h"
#include "Serialization/zCBinarySaver.h"
#include "Serialization/zCTextLoader.h"
#include "Serialization/zCTextSaver.h"

namespace
{
// The last serialization minor version whose level files hold the level alone.
constexpr zUInt16 c_u16BareLevelVersionMax = 3;

zCStatus _AddValueError(const zISerializer& a_rSerializer)
{
    return _zAddMemberErrorLine(a_rSerializer, nullptr, zCODE_REF);
}

zCStatus _ProcessRoot(zISerializer& a_rSerializer, zISerializable& a_rObject, const char* a_szName)
{
    if (a_rSerializer.ProcessObjectAndPointers(a_rObject, a_szName).IsFailure())
        return _zAddMemberErrorLine(a_rSerializer, a_szName, zCODE_REF);
    return zSuccess;
}

// A root the file may hold: read into the caller's object, or into a temporary
// that is dropped; a caller asking for one the file lacks fails.
template <class T>
zCStatus _ReadOptionalRoot(zISerializer& a_rSerializer, bool a_bInFile, T* a_ptObject, const char* a_szName,
                           const char* a_szDummyName, const char* a_szMissing)
{
    if (!a_bInFile)
        return a_ptObject == nullptr ? zSuccess : _zStartError(zCODE_REF, zCTStr<char>(a_szMissing));
    if (a_ptObject != nullptr)
        return _ProcessRoot(a_rSerializer, *a_ptObject, a_szName);
    T tDummy;
    return _ProcessRoot(a_rSerializer, tDummy, a_szDummyName);
}

// The stop answer of the process notification ends a load before it reads.
zCStatus _CheckStopLoading()
{
    if (zPlatform::NotifyProcessUpdate(1.0f) == zPlatform::EProcessReturnMsg::Stop)
        return _zStartError(zCODE_REF, "Engine want to stop loading");
    return zSuccess;
}
} // namespace

zCStatus zCGameLevel::_ProcessSerializer(zISerializer& a_rSerializer, zCGameLevel* a_pLevel,
                                         zCGameLevelIdentifier* a_pLvlId, zCGameLevelLinks* a_pLinks)
{
    const bool bSaving = a_rSerializer.IsSaving();
    if (!bSaving && a_rSerializer.GetFileVersion().m_u16Minor <= c_u16BareLevelVersionMax)
        return a_pLevel == nullptr ? zSuccess : _ProcessRoot(a_rSerializer, *a_pLevel, "*a_pLevel");

    zUInt32 uDataNumber = 1;
    bool bHasLvlId = a_pLvlId != nullptr;
    bool bHasLinks = a_pLinks != nullptr;
    bool bHasLevel = a_pLevel != nullptr;
    if (a_rSerializer.Serialize(uDataNumber, "").IsFailure() || a_rSerializer.Serialize(bHasLvlId, "").IsFailure() ||
        a_rSerializer.Serialize(bHasLinks, "").IsFailure() || a_rSerializer.Serialize(bHasLevel, "").IsFailure())
        return _AddValueError(a_rSerializer);

    if (bSaving)
    {
        if (a_pLvlId != nullptr && _ProcessRoot(a_rSerializer, *a_pLvlId, "*a_pLvlId").IsFailure())
            return zFailure;
        if (a_pLinks != nullptr && _ProcessRoot(a_rSerializer, *a_pLinks, "*a_pLinks").IsFailure())
            return zFailure;
        if (a_pLevel != nullptr && _ProcessRoot(a_rSerializer, *a_pLevel, "*a_pLevel").IsFailure())
            return zFailure;
        return zSuccess;
    }

    if (_ReadOptionalRoot(a_rSerializer, bHasLvlId, a_pLvlId, "*a_pLvlId", "oDummyLvlId",
                          "Asked for level Id, but not found in level")
            .IsFailure())
        return zFailure;
    // An identifier scan reads no further.
    if (a_pLevel == nullptr && a_pLinks == nullptr)
        return zSuccess;
    if (_ReadOptionalRoot(a_rSerializer, bHasLinks, a_pLinks, "*a_pLinks", "oDummyLinks",
                          "Asked for level links, but not found in level")
            .IsFailure())
        return zFailure;
    if (a_pLevel == nullptr)
        return zSuccess;
    if (!bHasLevel)
        return _zStartError(zCODE_REF, "Asked for level data, but not found in level");
    return _ProcessRoot(a_rSerializer, *a_pLevel, "*a_pLevel");
}

zCStatus zCGameLevel::SaveToTextFile(const zCTStr<char>& a_sPath, bool a_bCook, zCGameLevelIdentifier* a_pLvlId,
                                     zCGameLevelLinks* a_pLinks)
{
    const zCTString<char> sPath(a_sPath);
    zCTextSaver oSaver;
    oSaver.SetIsCooked(a_bCook);
    if (oSaver.Open(sPath.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open text stream {0}", sPath));
    if (_ProcessSerializer(oSaver, this, a_pLvlId, a_pLinks).IsFailure())
    {
        oSaver.DeleteObjectsAfterPostLoad();
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot save text file {0}", sPath));
    }
    return zSuccess;
}

zCStatus zCGameLevel::SaveToBinaryFile(const zCTStr<char>& a_sPath, bool a_bCook, zCGameLevelIdentifier* a_pLvlId,
                                       zCGameLevelLinks* a_pLinks)
{
    const zCTString<char> sPath(a_sPath);
    zCBinarySaver oSaver;
    oSaver.SetIsCooked(a_bCook);
    if (oSaver.Open(sPath.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot open binary stream {0}", sPath));
    const zCStatus oStatus = _ProcessSerializer(oSaver, this, a_pLvlId, a_pLinks);
    oSaver.DeleteObjectsAfterPostLoad();
    if (oStatus.IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Cannot save binary file {0}", sPath));
    return zSuccess;
}

zCStatus zCGameLevel::SaveToBinaryStream(zIWriteBinaryStream& a_rStream, bool a_bCook, zCGameLevelIdentifier* a_pLvlId,
                                         zCGameLevelLinks* a_pLinks)
{
    zCBinarySaver oSaver;
    oSaver.SetIsCooked(a_bCook);
    if (oSaver.Open(a_rStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot open binary stream");
    const zCStatus oStatus = _ProcessSerializer(oSaver, this, a_pLvlId, a_pLinks);
    oSaver.DeleteObjectsAfterPostLoad();
    if (oStatus.IsFailure())
        return _zAddErrorLine(zCODE_REF, "Cannot save binary stream");
    return zSuccess;
}

zCStatus zCGameLevel::LoadFromTextFile(const zCTStr<char>& a_sPath, zCGameLevelIdentifier* a_pLvlId,
                                       zCGameLevelLinks* a_pLinks)
{
    if (_CheckStopLoading().IsFailure())
        return zFailure;
    const zCTString<char> sPath(a_sPath);
    zCTextLoader oLoader;
    if (oLoader.Open(sPath.GetBuffer()).IsFailure())
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Level {0} failed to open", sPath));
    if (_ProcessSerializer(oLoader, this, a_pLvlId, a_pLinks).IsFailure())
    {
        _zAbandonLoad(oLoader);
        return _zAddErrorLine(zCODE_REF, zCTString<char>("Level {0} failed to load from text file", sPath));
    }
    return zSuccess;
}

zCStatus zCGameLevel::LoadFromBinaryStream(zIReadBinaryStream& a_rStream, zCGameLevelIdentifier* a_pLvlId,
                                           zCGameLevelLinks* a_pLinks)
{
    if (_CheckStopLoading().IsFailure())
        return zFailure;
    a_rStream.SeekToBeginning();
    zCBinaryLoader oLoader;
    if (oLoader.Open(a_rStream).IsFailure())
        return _zAddErrorLine(zCODE_REF, "Error opening level from memory stream");
    if (_ProcessSerializer(oLoader, this, a_pLvlId, a_pLinks).IsFailure())
    {
        _zAbandonLoad(oLoader);
        return _zAddErrorLine(zCODE_REF, "Error loading level from memory stream");
    }
    return zSuccess;
}

zCStatus zCGameLevel::LoadFromGameStream(const zCTResourcePtr<zCGameStream>& a_rpStream,
                                         zCGameLevelIdentifier* a_pLvlId, zCGameLevelLinks* a_pLinks)
{
    if (_CheckStopLoading().IsFailure())
        return zFailure;
    zASSERT_MSG(a_rpStream.Get() != nullptr, "a_rpStream.IsNotNull()");
    zASSERT(IsEmpty());
    if (a_rpStream.Get() == nullptr) [[unlikely]]
        return _zStartError(zCODE_REF, "Asking to load a null GameStream");
    zCGameStream& rStream = *a_rpStream.Get();
    // A stream whose file was missing or unreadable holds its type's default
    // content: that is no level.
    if (rStream.IsLoaded() && !rStream.IsLoadedDefault())
        return LoadFromGameStream(rStream, a_pLvlId, a_pLinks);
    return _zStartError(
        zCODE_REF, zCTString<char>(
                       "Data not loaded for requested GameStream {0}/{1}. File/data may be missing. Check log for more "
                       "details.",
                       rStream.GetArchiveId(), rStream.GetStreamId()));
}

zCStatus zCGameLevel::LoadFromGameStream(zCGameStream& a_rStream, zCGameLevelIdentifier* a_pLvlId,
                                         zCGameLevelLinks* a_pLinks)
{
    if (_CheckStopLoading().IsFailure())
        return zFailure;
    if (a_rStream.HasBinaryData())
    {
        if (LoadFromBinaryStream(a_rStream.m_oMemStream, a_pLvlId, a_pLinks).IsFailure())
            return _zAddErrorLine(zCODE_REF,
                                  zCTString<char>("Error loading level from memory stream {0}", a_rStream.m_sFilePath));
        return zSuccess;
    }
    if (a_rStream.m_sFilePath.IsNotEmpty())
    {
        if (LoadFromTextFile(a_rStream.m_sFilePath, a_pLvlId, a_pLinks).IsFailure())
            return _zAddErrorLine(zCODE_REF, zCTString<char>(zCTStrLiteral<char>("Error loading level '"),
                                                             a_rStream.m_sFilePath, zCTStrLiteral<char>("'")));
        return zSuccess;
    }
    return zSuccess;
}

void OpenGameLevelAndChangeEveryGoLinkAsSpecifiedThenSave(const zCTStr<char>& a_sPath,
                                                          zCTVector<zCTString<char>>& a_rLinkChangeFrom,
                                                          zCTVector<zCTString<char>>& a_rLinkChangeTo, zCResourceRef&)
{
    zASSERT_MSG(a_rLinkChangeFrom.GetLength() == a_rLinkChangeTo.GetLength(),
                "a_rLinkChangeFrom.GetLength() == a_rLinkChangeTo.GetLength()");
    if (!zFile::GetFileExists(a_sPath))
    {
        zLOG_ERROR("Skip lvl {} : File doesn't exist", a_sPath);
        return;
    }
    if (zFileIsReadOnly(a_sPath))
    {
        zLOG_WARN("Skip lvl {} : File is read only", a_sPath);
        return;
    }
    zCTString<char> sText;
    if (zGetTextFileContentS(a_sPath, sText).IsFailure())
    {
        _zSilentError();
        zLOG_ERROR("Skip lvl {} : Couldn't load level as text", a_sPath);
        return;
    }
    const zInt64 i64Start = zTime::GetMultimediaMicroTime() / 1000;
    const zUInt uPairs = a_rLinkChangeFrom.GetLength() < a_rLinkChangeTo.GetLength() ? a_rLinkChangeFrom.GetLength()
                                                                                     : a_rLinkChangeTo.GetLength();
    zUInt uChanges = 0;
    for (zUInt uIndex = 0; uIndex < uPairs; ++uIndex)
        if (a_rLinkChangeFrom[uIndex].IsNotEmpty())
            uChanges += sText.Replace(a_rLinkChangeFrom[uIndex], a_rLinkChangeTo[uIndex]);
    const zInt64 i64End = zTime::GetMultimediaMicroTime() / 1000;
    const float fDuration = float(i64End - i64Start) / 1000.0f;
    if (uChanges == 0)
    {
        zLOG_WARN("Loaded lvl {}. No change made (Dur : {}s)", a_sPath, fDuration);
        return;
    }
    if (zWriteTextFile(a_sPath, sText).IsFailure())
    {
        _zAddErrorLine(zCODE_REF, "Default stop.");
        _zStopError();
    }
    zLOG_INFO("Loaded and Saved lvl {} with {} change(s) (Dur : {}s)", a_sPath, uChanges, fDuration);
}
