// The ".ot" reader on fuzzed text (up to the first zero byte): any input loads or
// fails with an error status, without reading or writing out of bounds, unbounded
// allocation or recursion. A graph that loads saves again, and that save loads.

#include "zEngineFuzzClasses.h"
#include "zFuzzSupport.h"
#include "zSerializationFuzzClasses.h"

#include "Files/zCMemoryTextStream.h"
#include "Serialization/zCTextLoader.h"

namespace
{
bool _Load(zCFuzzRecord& a_rMain, const zUInt8* a_pData, zSizeT a_stSize)
{
    zCMemoryTextStream oStream;
    oStream.m_sBuffer =
        zCTStr<char>(reinterpret_cast<const char*>(a_pData), zUInt(zFuzzTextEnd(a_pData, 0, a_stSize)), 0, 0);
    zCTextLoader oLoader;
    // The harness frees every table object itself.
    oLoader.m_bKeepObjectsNotTaken = true;
    if (oLoader.Open(oStream).IsSuccess() && oLoader.ProcessObjectAndPointers(a_rMain, "Object").IsSuccess())
        return true;
    zFuzzAbandonLoad(oLoader);
    return false;
}

bool _Save(zCFuzzRecord& a_rMain, zCTVector<zUInt8>& a_rvOut)
{
    zCMemoryTextStream oStream;
    if (zISerializable::SaveContentToTextStream(a_rMain, oStream).IsFailure())
        return false;
    a_rvOut.Assign(reinterpret_cast<const zUInt8*>(oStream.m_sBuffer.GetBuffer()), oStream.m_sBuffer.GetLength());
    return true;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSerializationSetUp();
    zFuzzWriteCallsSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    zFuzzLoadTwice(a_pData, a_stSize, &_Load, &_Save);
    return 0;
}
