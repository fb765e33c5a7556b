// The ".ob" reader on fuzzed bytes: any input loads or fails with an error status,
// without reading or writing out of bounds, unbounded allocation or recursion. A
// graph that loads saves again, and that save loads.

#include "zFuzzSupport.h"
#include "zSerializationFuzzClasses.h"

#include "Files/zCMemoryBinaryStream.h"
#include "Serialization/zCBinaryLoader.h"

namespace
{
bool _Load(zCFuzzRecord& a_rMain, const zUInt8* a_pData, zSizeT a_stSize)
{
    zCMemoryBinaryStream oStream;
    oStream.Write(a_pData, a_stSize);
    zCBinaryLoader oLoader;
    // The harness frees every table object itself.
    oLoader.m_bKeepObjectsNotTaken = true;
    if (oLoader.Open(oStream).IsSuccess() && oLoader.ProcessObjectAndPointers(a_rMain, "Object").IsSuccess())
        return true;
    zFuzzAbandonLoad(oLoader);
    return false;
}

bool _Save(zCFuzzRecord& a_rMain, zCTVector<zUInt8>& a_rvOut)
{
    zCMemoryBinaryStream oStream;
    if (zISerializable::SaveContentToBinaryStream(a_rMain, oStream).IsFailure())
        return false;
    a_rvOut.Assign(oStream.GetUnreadContent().GetBuffer(), oStream.GetContentLength());
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSerializationSetUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    zFuzzLoadTwice(a_pData, a_stSize, &_Load, &_Save);
    return 0;
}
