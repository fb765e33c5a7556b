#include "Kernel/zDebugger.h"

#include "Kernel/zCBasicAllocator.h"
#include "Kernel/zErrno.h"
#include "Kernel/zErrorStatus.h"
#include "Kernel/zString.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <elf.h>
#include <link.h>

namespace
{
// "{0} (Windows last error: '{1}')" with the calling thread's last error text.
zCTString<char> _WithLastError(const zCTStr<char>& a_rsText)
{
    const zCTString<char> sError = zGetLastErrnoText();
    zCTString<char> sLine;
    zStringFormat(sLine, "{0} (Windows last error: '{1}')", a_rsText, sError);
    return sLine;
}

// DbgHelp-style wildcards: "*" any run, "?" any one character, case ignored.
bool _MatchesMask(const char* a_szName, const char* a_szMask)
{
    if (*a_szMask == 0)
        return *a_szName == 0;
    if (*a_szMask == '*')
        return _MatchesMask(a_szName, a_szMask + 1) || (*a_szName != 0 && _MatchesMask(a_szName + 1, a_szMask));
    if (*a_szName == 0)
        return false;
    if (*a_szMask != '?' && zChrToLower(*a_szName) != zChrToLower(*a_szMask))
        return false;
    return _MatchesMask(a_szName + 1, a_szMask + 1);
}

// The whole module file in memory, released with the reader.
struct zSElfFile
{
    ~zSElfFile() { zCBasicAllocator::Free(m_pData); }

    bool Read(const char* a_szFileName)
    {
        FILE* pFile = std::fopen(a_szFileName, "rb");
        if (pFile == nullptr)
            return false;
        bool bRead = std::fseek(pFile, 0, SEEK_END) == 0;
        const long iSize = bRead ? std::ftell(pFile) : -1;
        bRead = iSize > 0 && std::fseek(pFile, 0, SEEK_SET) == 0;
        if (bRead)
        {
            m_stSize = zSizeT(iSize);
            m_pData = static_cast<unsigned char*>(zCBasicAllocator::Allocate(m_stSize, 8));
            bRead = std::fread(m_pData, 1, m_stSize, pFile) == m_stSize;
        }
        std::fclose(pFile);
        if (!bRead)
            errno = EIO;
        else if (!_IsElf64())
            errno = ENOEXEC;
        return bRead && _IsElf64();
    }

    bool Has(zSizeT a_stOffset, zSizeT a_stSize) const
    {
        return a_stOffset <= m_stSize && a_stSize <= m_stSize - a_stOffset;
    }
    const Elf64_Ehdr& Header() const { return *reinterpret_cast<const Elf64_Ehdr*>(m_pData); }
    // The section headers, or null when they lie outside the file.
    const Elf64_Shdr* Sections() const
    {
        const Elf64_Ehdr& rHeader = Header();
        if (rHeader.e_shentsize != sizeof(Elf64_Shdr) ||
            !Has(rHeader.e_shoff, zSizeT(rHeader.e_shnum) * sizeof(Elf64_Shdr)))
            return nullptr;
        return reinterpret_cast<const Elf64_Shdr*>(m_pData + rHeader.e_shoff);
    }
    // A section's name, or "" when out of bounds.
    const char* SectionName(const Elf64_Shdr& a_rSection) const
    {
        const Elf64_Ehdr& rHeader = Header();
        const Elf64_Shdr* pSections = Sections();
        if (pSections == nullptr || rHeader.e_shstrndx >= rHeader.e_shnum)
            return "";
        return String(pSections[rHeader.e_shstrndx], a_rSection.sh_name);
    }
    // A zero-terminated string of a string table, or "" when out of bounds.
    const char* String(const Elf64_Shdr& a_rTable, zUInt64 a_u64Offset) const
    {
        if (!Has(a_rTable.sh_offset, a_rTable.sh_size) || a_u64Offset >= a_rTable.sh_size)
            return "";
        const char* szString = reinterpret_cast<const char*>(m_pData + a_rTable.sh_offset + a_u64Offset);
        const zSizeT stMax = zSizeT(a_rTable.sh_size - a_u64Offset);
        return std::memchr(szString, 0, stMax) != nullptr ? szString : "";
    }
    const Elf64_Shdr* FindSection(const char* a_szName) const
    {
        const Elf64_Shdr* pSections = Sections();
        for (zUInt uIndex = 0; pSections != nullptr && uIndex < Header().e_shnum; ++uIndex)
            if (std::strcmp(SectionName(pSections[uIndex]), a_szName) == 0)
                return &pSections[uIndex];
        return nullptr;
    }
    const Elf64_Shdr* FindSectionOfType(zUInt32 a_uType) const
    {
        const Elf64_Shdr* pSections = Sections();
        for (zUInt uIndex = 0; pSections != nullptr && uIndex < Header().e_shnum; ++uIndex)
            if (pSections[uIndex].sh_type == a_uType)
                return &pSections[uIndex];
        return nullptr;
    }

    unsigned char* m_pData = nullptr;
    zSizeT m_stSize = 0;

private:
    bool _IsElf64() const
    {
        return m_stSize >= sizeof(Elf64_Ehdr) && std::memcmp(m_pData, ELFMAG, SELFMAG) == 0 &&
               m_pData[EI_CLASS] == ELFCLASS64 && m_pData[EI_DATA] == ELFDATA2LSB;
    }
};

// Where the module is loaded in this process (0 when it is not).
zUInt64 _FindLoadAddress(const char* a_szModuleFileName)
{
    struct zSSearch
    {
        char m_acWanted[4096];
        char m_acExe[4096];
        zUInt64 m_u64Base;
        bool m_bFound;
    } oSearch{};
    if (realpath(a_szModuleFileName, oSearch.m_acWanted) == nullptr ||
        realpath("/proc/self/exe", oSearch.m_acExe) == nullptr)
        return 0;
    dl_iterate_phdr(
        [](dl_phdr_info* a_pInfo, size_t, void* a_pSearch)
        {
            zSSearch& rSearch = *static_cast<zSSearch*>(a_pSearch);
            char acPath[4096];
            const char* szName = a_pInfo->dlpi_name;
            // The program itself shows with an empty name.
            const char* szPath = (szName == nullptr || szName[0] == 0) ? rSearch.m_acExe : realpath(szName, acPath);
            if (rSearch.m_bFound || szPath == nullptr || std::strcmp(szPath, rSearch.m_acWanted) != 0)
                return 0;
            rSearch.m_u64Base = a_pInfo->dlpi_addr;
            rSearch.m_bFound = true;
            return 1;
        },
        &oSearch);
    return oSearch.m_u64Base;
}

bool _EnumerateSymbols(const zSElfFile& a_rFile, const Elf64_Shdr& a_rTable, zCDebugModule& a_rModule,
                       const char* a_szMask, bool a_bKeepDecoratedNames)
{
    const Elf64_Ehdr& rHeader = a_rFile.Header();
    const Elf64_Shdr* pSections = a_rFile.Sections();
    if (a_rTable.sh_entsize != sizeof(Elf64_Sym) || !a_rFile.Has(a_rTable.sh_offset, a_rTable.sh_size) ||
        a_rTable.sh_link >= rHeader.e_shnum)
        return false;
    const Elf64_Shdr& rNames = pSections[a_rTable.sh_link];
    const Elf64_Sym* pSymbols = reinterpret_cast<const Elf64_Sym*>(a_rFile.m_pData + a_rTable.sh_offset);
    const zSizeT stCount = zSizeT(a_rTable.sh_size / sizeof(Elf64_Sym));
    for (zSizeT stIndex = 0; stIndex < stCount; ++stIndex)
    {
        const Elf64_Sym& rSymbol = pSymbols[stIndex];
        const zUInt uType = ELF64_ST_TYPE(rSymbol.st_info);
        const char* szName = a_rFile.String(rNames, rSymbol.st_name);
        // Thread-local symbols have no address of their own.
        if (szName[0] == 0 || rSymbol.st_shndx == SHN_UNDEF || uType == STT_TLS || uType == STT_SECTION ||
            uType == STT_FILE)
            continue;
        const zUInt64 u64Address = a_rModule.m_u64BaseAddress + rSymbol.st_value;
        if (u64Address < a_rModule.m_u64BaseAddress)
            continue;
        char* szDemangled = nullptr;
        if (!a_bKeepDecoratedNames)
        {
            int iStatus = 0;
            szDemangled = abi::__cxa_demangle(szName, nullptr, nullptr, &iStatus);
        }
        const char* szShown = szDemangled != nullptr ? szDemangled : szName;
        if (_MatchesMask(szShown, a_szMask))
        {
            const zUInt uBinding = ELF64_ST_BIND(rSymbol.st_info);
            const bool bInSection = rSymbol.st_shndx < rHeader.e_shnum;
            zCDebugModule::zSSymbol& rRecord = a_rModule.m_vSymbols.Add();
            rRecord.m_sName = zCTStr<char>(szShown);
            rRecord.m_u64Address = u64Address;
            rRecord.m_uSize = zUInt32(rSymbol.st_size);
            rRecord.m_bExported = (uBinding == STB_GLOBAL || uBinding == STB_WEAK) &&
                                  ELF64_ST_VISIBILITY(rSymbol.st_other) == STV_DEFAULT;
            rRecord.m_bFunction = uType == STT_FUNC || uType == STT_GNU_IFUNC;
            rRecord.m_bConstant =
                uType == STT_OBJECT && bInSection && (pSections[rSymbol.st_shndx].sh_flags & SHF_WRITE) == 0;
            if (uBinding == STB_GLOBAL)
                a_rModule.m_bGlobalSymbols = true;
        }
        std::free(szDemangled);
    }
    return true;
}

zCStatus _NotImplemented(const zCCodeRef& a_rCodeRef)
{
    return _zStartError(a_rCodeRef, "Not implemented");
}
} // namespace

void zDebugger::Print(const char* a_szVal)
{
    zASSERT_NOT_NULLPTR(a_szVal);
    if (a_szVal != nullptr)
        std::fputs(a_szVal, stderr);
}

void zDebugger::PrintCodeRef(const zCCodeRef& a_rCodeRef, bool a_bWithFunction)
{
    const char* szFile = a_rCodeRef.GetFile() ? a_rCodeRef.GetFile() : "";
    zCTString<char> sText;
    if (a_bWithFunction)
        sText.AddPrint("%s(%d):%s ", szFile, int(a_rCodeRef.GetLine()),
                       a_rCodeRef.GetFunction() ? a_rCodeRef.GetFunction() : "");
    else
        sText.AddPrint("%s(%d) ", szFile, int(a_rCodeRef.GetLine()));
    Print(sText.GetBuffer());
}

void zDebugger::PrintErrorLine(const zCErrorLine& a_rLine)
{
    PrintCodeRef(a_rLine.m_oCodeRef, true);
    zCTString<char> sText("\t\t");
    sText += a_rLine.m_sText;
    sText += "\n";
    Print(sText.GetBuffer());
}

bool zDebugger::IsAttached()
{
    // A tracer shows as a non-zero TracerPid in the process status.
    FILE* pFile = std::fopen("/proc/self/status", "r");
    if (pFile == nullptr)
        return false;
    char acLine[256];
    bool bAttached = false;
    while (std::fgets(acLine, sizeof(acLine), pFile))
    {
        if (std::strncmp(acLine, "TracerPid:", 10) == 0)
        {
            int iPid = 0;
            bAttached = std::sscanf(acLine + 10, "%d", &iPid) == 1 && iPid != 0;
            break;
        }
    }
    std::fclose(pFile);
    return bAttached;
}

void zDebugger::Break()
{
    if (IsAttached())
        std::raise(SIGTRAP);
}

zCStatus zDebugger::LoadDebugSymbols(zCDebugModule& a_rModule, const char* a_szModuleFileName, const char* a_szMask,
                                     bool a_bKeepDecoratedNames)
{
    zASSERT_NOT_NULL(a_szModuleFileName);
    a_rModule.m_vSymbols.Clear();
    if (a_szModuleFileName == nullptr)
        return _zStartError(zCODE_REF, "Error loading debug symbols for module ''");
    const char* szMask = a_szMask != nullptr ? a_szMask : "*";

    zSElfFile oFile;
    if (!oFile.Read(a_szModuleFileName))
    {
        _zStartError(zCODE_REF, _WithLastError(zCTStrLiteral<char>("Error calling SymLoadModuleEx")));
        zCTString<char> sLine;
        zStringFormat(sLine, "Error loading debug symbols for module '{0}'", a_szModuleFileName);
        return _zAddErrorLine(zCODE_REF, sLine);
    }
    if (oFile.Sections() == nullptr)
    {
        errno = ENOEXEC;
        zCTString<char> sText;
        zStringFormat(sText, "Error getting debug info for module '{0}'", a_szModuleFileName);
        return _zStartError(zCODE_REF, _WithLastError(sText));
    }

    a_rModule.m_u64BaseAddress = _FindLoadAddress(a_szModuleFileName);
    a_rModule.m_bLineNumbers = oFile.FindSection(".debug_line") != nullptr;
    a_rModule.m_bTypeInfo = oFile.FindSection(".debug_info") != nullptr;
    a_rModule.m_bGlobalSymbols = false;
    a_rModule.m_sPdbFileName.Clear();
    if (a_rModule.m_bTypeInfo)
        a_rModule.m_sPdbFileName = zCTStr<char>(a_szModuleFileName);
    else if (const Elf64_Shdr* pLink = oFile.FindSection(".gnu_debuglink"))
        a_rModule.m_sPdbFileName = zCTStr<char>(oFile.String(*pLink, 0));

    const Elf64_Shdr* pTable = oFile.FindSectionOfType(SHT_SYMTAB);
    a_rModule.m_eSymType = zCDebugModule::eSymType_Full;
    if (pTable == nullptr)
    {
        pTable = oFile.FindSectionOfType(SHT_DYNSYM);
        a_rModule.m_eSymType = pTable != nullptr ? zCDebugModule::eSymType_Export : zCDebugModule::eSymType_None;
    }
    if (pTable != nullptr && !_EnumerateSymbols(oFile, *pTable, a_rModule, szMask, a_bKeepDecoratedNames))
    {
        errno = ENOEXEC;
        zCTString<char> sText;
        zStringFormat(sText, "Error enumerating symbol by calling SymEnumSymbols for module '{0}'", a_szModuleFileName);
        return _zStartError(zCODE_REF, _WithLastError(sText));
    }
    return zSuccess;
}

zCStatus zDebugger::AddBreakPointAtAddress(zUInt64)
{
    return _NotImplemented(zCODE_REF);
}

zCStatus zDebugger::AddBreakPointAtAddress(const void* a_pAddress)
{
    return AddBreakPointAtAddress(zUInt64(reinterpret_cast<zPtrInt>(a_pAddress)));
}

zCStatus zDebugger::AddBreakPointAtFunction(const char* a_szFunctionName)
{
    zASSERT_NOT_NULL(a_szFunctionName);
    return _NotImplemented(zCODE_REF);
}

zCStatus zDebugger::AddBreakPoint(const char* a_szFileName, zUInt a_uLine)
{
    zASSERT_NOT_NULL(a_szFileName);
    zASSERT(a_uLine > 0);
    return _NotImplemented(zCODE_REF);
}

zCStatus zDebugger::AddBreakPoint(const zCCodeRef& a_rCodeRef)
{
    return AddBreakPoint(a_rCodeRef.GetFile(), a_rCodeRef.GetLine());
}

zCStatus zDebugger::OpenSourceFile(const zCCodeRef& a_rCodeRef)
{
    if (a_rCodeRef.GetFile() == nullptr)
        return _zStartError(zCODE_REF, "Code-ref has no filename set");
    return OpenSourceFile(a_rCodeRef.GetFile(), a_rCodeRef.GetLine());
}

zCStatus zDebugger::OpenSourceFile(const char* a_szFileName, zUInt)
{
    if (a_szFileName == nullptr)
        return _zStartError(zCODE_REF, "Filename pointer is null");
    return _NotImplemented(zCODE_REF);
}
