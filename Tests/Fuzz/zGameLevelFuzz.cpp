// Level files and game streams on fuzzed bytes: level text ("//ZPROJECT" first),
// or else the same bytes as a binary level stream and as a cooked game stream
// whose level is then built. Any input loads or fails with an error status,
// without reading or writing out of bounds, unbounded allocation or recursion; a
// level that loads saves again in binary form, and that loads.

#include "zFuzzSupport.h"
#include "zSerializationFuzzClasses.h"

#include "Engine/zCGameLevel.h"
#include "Engine/zCGameLevelLinks.h"
#include "Engine/zCGameStream.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Files/zCMemoryTextStream.h"
#include "Kernel/zErrorStatus.h"
#include "Resource/zCGameLevelIdentifier.h"
#include "Serialization/zCTextLoader.h"

#include <cstdlib>
#include <cstring>

namespace
{
// A level that loaded writes itself in binary and reads that back.
void _SaveAndLoadAgain(zCGameLevel& a_rLevel, zCGameLevelIdentifier& a_rId, zCGameLevelLinks& a_rLinks)
{
    zCMemoryBinaryStream oStream;
    if (a_rLevel.SaveToBinaryStream(oStream, true, &a_rId, &a_rLinks).IsFailure())
    {
        _zSilentError();
        return;
    }
    zCGameLevel oAgain;
    zCGameLevelIdentifier oId;
    zCGameLevelLinks oLinks;
    if (oAgain.LoadFromBinaryStream(oStream, &oId, &oLinks).IsFailure()) [[unlikely]]
        std::abort();
}

void _LoadText(const zUInt8* a_pData, zSizeT a_stSize)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer =
        zCTStr<char>(reinterpret_cast<const char*>(a_pData), zUInt(zFuzzTextEnd(a_pData, 0, a_stSize)), 0, 0);
    zCGameLevel oLevel;
    zCGameLevelIdentifier oId;
    zCGameLevelLinks oLinks;
    zCTextLoader oLoader;
    if (oLoader.Open(oStream).IsFailure())
    {
        _zSilentError();
        return;
    }
    if (zCGameLevel::_ProcessSerializer(oLoader, &oLevel, &oId, &oLinks).IsFailure())
    {
        _zAbandonLoad(oLoader);
        _zSilentError();
        return;
    }
    _SaveAndLoadAgain(oLevel, oId, oLinks);
}

void _LoadBinary(const zUInt8* a_pData, zSizeT a_stSize)
{
    zCMemoryBinaryStream oStream;
    oStream.Write(a_pData, a_stSize);
    zCGameLevel oLevel;
    zCGameLevelIdentifier oId;
    zCGameLevelLinks oLinks;
    if (oLevel.LoadFromBinaryStream(oStream, &oId, &oLinks).IsFailure())
        _zSilentError();
    else
        _SaveAndLoadAgain(oLevel, oId, oLinks);
}

void _LoadCookedStream(const zUInt8* a_pData, zSizeT a_stSize)
{
    zCMemoryBinaryStream oStream;
    oStream.Write(a_pData, a_stSize);
    zCGameStream oGameStream;
    if (zISerializable::LoadContentFromBinaryStream(oGameStream, oStream).IsFailure())
    {
        _zSilentError();
        return;
    }
    // A path would send the build to the file system: only the binary data is built.
    oGameStream.m_sFilePath.Clear();
    zCGameLevel oLevel;
    zCGameLevelIdentifier oId;
    zCGameLevelLinks oLinks;
    if (oLevel.LoadFromGameStream(oGameStream, &oId, &oLinks).IsFailure())
        _zSilentError();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSerializationSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    constexpr char c_acTextHeader[] = "//ZPROJECT";
    if (a_stSize >= sizeof(c_acTextHeader) - 1 && std::memcmp(a_pData, c_acTextHeader, sizeof(c_acTextHeader) - 1) == 0)
        _LoadText(a_pData, a_stSize);
    else
    {
        _LoadBinary(a_pData, a_stSize);
        _LoadCookedStream(a_pData, a_stSize);
    }
    return 0;
}
