// The user-profile store on fuzzed bytes: any input loads or fails with an error
// status, never reading out of bounds or leaking. A failed load leaves the
// profiles and the current one as they were; a store that loads makes its last
// profile current, writes itself again, and that loads to the same profiles.
//
// The seeds are stores this target writes: run it once with Z_FUZZ_WRITE_SEEDS
// set to a folder to write them there.

#include "zFuzzSupport.h"
#include "zSerializationFuzzClasses.h"

#include "Engine/zCLocalGameInfo.h"
#include "Files/zCMemoryBinaryStream.h"
#include "Kernel/zErrorStatus.h"

#include <cstdlib>
#include <string>

namespace
{
// 0: no profile; 1: two profiles with every field set.
void _BuildSeed(zCLocalGameInfo& a_rInfo, zUInt a_uKind)
{
    if (a_uKind == 0)
        return;
    for (zUInt uIndex = 0; uIndex < 2; ++uIndex)
    {
        zCUserProfile& rProfile = a_rInfo.m_vProfiles.Add();
        rProfile.m_sUniqueId = "{0123abcd-0000-4000-8000-00000000000f}";
        rProfile.m_sUserName = "player";
        rProfile.m_sThirdString = "third";
        rProfile.m_sFourthString = "fourth";
        rProfile.m_sFifthString = "fifth";
        rProfile.m_uFirstNumber = zUInt32(7 + uIndex);
        rProfile.m_uSecondNumber = 0xFFFFFFFFu;
    }
}

void _WriteSeeds(const char* a_szFolder)
{
    for (zUInt uKind = 0; uKind < 2; ++uKind)
    {
        zCLocalGameInfo oInfo;
        _BuildSeed(oInfo, uKind);
        zFuzzWriteBinarySeed(a_szFolder, "profiles" + std::to_string(uKind) + ".ob", oInfo);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSerializationSetUp();
    if (const char* szFolder = std::getenv("Z_FUZZ_WRITE_SEEDS"))
        _WriteSeeds(szFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    zCLocalGameInfoManager* pInfo = zCLocalGameInfoManager::GetSinglePtr();
    zFUZZ_CHECK(pInfo != nullptr);
    const zUInt uCountBefore = pInfo->GetProfiles().GetLength();
    const zCUserProfile* pCurrentBefore = pInfo->GetCurrentProfile();
    zCMemoryBinaryStream oStream;
    oStream.Write(a_pData, a_stSize);
    if (pInfo->LoadFromStream(oStream).IsFailure())
    {
        _zSilentError();
        zFUZZ_CHECK(pInfo->GetProfiles().GetLength() == uCountBefore);
        zFUZZ_CHECK(pInfo->GetCurrentProfile() == pCurrentBefore);
        return 0;
    }
    const zCTVector<zCUserProfile>& rvProfiles = pInfo->GetProfiles();
    zFUZZ_CHECK(rvProfiles.IsEmpty() ? pInfo->GetCurrentProfile() == nullptr
                                     : pInfo->GetCurrentProfile() == &rvProfiles[rvProfiles.GetLength() - 1]);
    zCLocalGameInfo oCopy;
    oCopy.m_vProfiles = rvProfiles;
    zCMemoryBinaryStream oAgain;
    zFUZZ_CHECK(zISerializable::SaveContentToBinaryStream(oCopy, oAgain).IsSuccess());
    zFUZZ_CHECK(pInfo->LoadFromStream(oAgain).IsSuccess());
    zFUZZ_CHECK(pInfo->GetProfiles().GetLength() == oCopy.m_vProfiles.GetLength());
    for (zUInt uIndex = 0; uIndex < oCopy.m_vProfiles.GetLength(); ++uIndex)
    {
        const zCUserProfile& rA = oCopy.m_vProfiles[uIndex];
        const zCUserProfile& rB = pInfo->GetProfiles()[uIndex];
        zFUZZ_CHECK(rA.m_sUniqueId == rB.m_sUniqueId && rA.m_sUserName == rB.m_sUserName &&
                    rA.m_sThirdString == rB.m_sThirdString && rA.m_sFourthString == rB.m_sFourthString &&
                    rA.m_sFifthString == rB.m_sFifthString && rA.m_uFirstNumber == rB.m_uFirstNumber &&
                    rA.m_uSecondNumber == rB.m_uSecondNumber);
    }
    return 0;
}
