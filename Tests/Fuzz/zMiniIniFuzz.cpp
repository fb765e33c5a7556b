// The ini reader and writer on fuzzed files: every read of a section, a key or an
// index stays within its buffer, and a value written with a plain section and key
// reads back unchanged whenever the write reports success. The reads go over the
// input in memory; only the write works on a file.

#include "zFuzzSupport.h"

#include "Files/zMiniIni.h"
#include "Kernel/zCFreeAllocator.h"
#include "Kernel/zErrorStatus.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
std::string g_sSystemFile;
std::string g_sEngineFile;

// The names the writes use: letters and digits only, 1 to 8 of them.
std::string _Name(const zUInt8*& a_rpData, const zUInt8* a_pEnd)
{
    static const char c_acChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::string sName;
    const zSizeT stLength = a_rpData < a_pEnd ? 1 + (*a_rpData++ % 8) : 1;
    for (zSizeT st = 0; st < stLength; ++st)
        sName += c_acChars[a_rpData < a_pEnd ? *a_rpData++ % (sizeof(c_acChars) - 1) : 0];
    return sName;
}

void _CheckBuffer(const char* a_acBuffer, zInt32 a_iLength, zInt32 a_iSize)
{
    zFUZZ_CHECK(a_iLength >= 0 && a_iLength < a_iSize);
    zFUZZ_CHECK(zInt32(std::strlen(a_acBuffer)) == a_iLength);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    zFuzzSetUp({});
    zCFreeAllocator::InitializeAll();
    zErrorStatus::ThreadInitialize();
    g_sSystemFile = zFuzzMakeTempFolder("zIniFuzz") + "fuzz.ini";
    g_sEngineFile = g_sSystemFile;
    for (char& rcChar : g_sEngineFile)
        rcChar = rcChar == '/' ? '\\' : rcChar;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const zUInt8* a_pData, zSizeT a_stSize)
{
    // The file is the input up to its first zero byte; the bytes after it choose
    // the names and the value of the reads and the write.
    const zSizeT stEnd = zFuzzTextEnd(a_pData, 0, a_stSize);
    const zUInt8* pRest = a_pData + (stEnd < a_stSize ? stEnd + 1 : stEnd);
    const zUInt8* pEnd = a_pData + a_stSize;
    const char* szFile = g_sEngineFile.c_str();

    char acBuffer[6000];
    if (stEnd != 0)
    {
        FILE* pText = ::fmemopen(const_cast<zUInt8*>(a_pData), stEnd, "r");
        if (pText == nullptr)
            zFuzzFail("cannot read the input from memory");
        auto Rewind = [pText] { std::rewind(pText); };
        for (zInt32 iIndex = 0; iIndex < 4; ++iIndex)
        {
            Rewind();
            const zInt32 iSection = z_ini_getsectionname_from(pText, "fuzz", iIndex, acBuffer, 64);
            _CheckBuffer(acBuffer, iSection, 64);
            const std::string sSection(acBuffer);
            for (zInt32 iKey = 0; iKey < 4; ++iKey)
            {
                Rewind();
                const zInt32 iLength = z_ini_getkeyname_from(pText, "fuzz", sSection.c_str(), iKey, acBuffer, 32);
                _CheckBuffer(acBuffer, iLength, 32);
                if (iLength == 0)
                    break;
                const std::string sKey(acBuffer);
                Rewind();
                _CheckBuffer(acBuffer,
                             z_ini_getstring_from(pText, "fuzz", sSection.c_str(), sKey.c_str(), "", acBuffer, 16), 16);
            }
        }
        Rewind();
        _CheckBuffer(acBuffer, z_ini_getkeyname_from(pText, "fuzz", nullptr, 0, acBuffer, 1), 1);
        std::fclose(pText);
    }

    // The write works on the input as a file.
    FILE* pFile = std::fopen(g_sSystemFile.c_str(), "wb");
    if (pFile == nullptr)
        zFuzzFail("cannot write the input file");
    std::fwrite(a_pData, 1, stEnd, pFile);
    std::fclose(pFile);
    z_ini_getinteger(nullptr, "k", 0, szFile);

    const std::string sSection = _Name(pRest, pEnd);
    const std::string sKey = _Name(pRest, pEnd);
    std::string sValue;
    // Long values as well: a written line of any length reads back.
    const zSizeT stValueMax = pRest < pEnd && (*pRest & 1) != 0 ? 5000 : 64;
    while (pRest < pEnd && sValue.size() < stValueMax)
    {
        const char cChar = char(*pRest++);
        // Printable text; leading blanks are not kept by the format.
        if (cChar >= 0x20 && cChar < 0x7F && (cChar != ' ' || !sValue.empty()))
            sValue += cChar;
    }
    const bool bSection = sValue.size() % 2 == 0;
    const char* szSection = bSection ? sSection.c_str() : nullptr;
    if (z_ini_setstring(szSection, sKey.c_str(), sValue.c_str(), szFile) == 1)
    {
        const zInt32 iLength = z_ini_getstring(szSection, sKey.c_str(), "<absent>", acBuffer, 6000, szFile);
        _CheckBuffer(acBuffer, iLength, 6000);
        if (sValue != acBuffer)
        {
            std::fprintf(stderr, "wrote '%s', read '%s'\n", sValue.c_str(), acBuffer);
            zFuzzFail("a written value reads back unchanged");
        }
        z_ini_setstring(szSection, sKey.c_str(), nullptr, szFile);
        z_ini_setstring(szSection, nullptr, nullptr, szFile);
    }
    if (!zErrorStatus::IsErrorStackEmpty())
        zFuzzFail("every error is reported");
    return 0;
}
