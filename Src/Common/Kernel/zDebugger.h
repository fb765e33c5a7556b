#pragma once

// What the system does with an attached debugger and with debug symbols: output
// for the debugger (standard error here), the presence test, a break, and the
// symbol table of a module read into a plain table. Breakpoints and opening a
// source file in an editor are not available on this platform: they report it.

#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zStatus.h"

class zCCodeRef;
class zCErrorLine;

// The symbols of one module, as zDebugger::LoadDebugSymbols found them.
class zCDebugModule
{
public:
    // Where the symbols came from.
    enum ESymType : zUInt32
    {
        eSymType_None = 0,
        eSymType_Export = 4, // the dynamic (exported) symbols only
        eSymType_Full = 7,   // the full symbol table
    };

    struct zSSymbol
    {
        zCTString<char> m_sName;
        zUInt64 m_u64Address = 0;
        zUInt32 m_uSize = 0;
        bool m_bExported = false;
        bool m_bFunction = false;
        bool m_bConstant = false;
    };

    zUInt64 m_u64BaseAddress = 0;
    // The file holding the debugging information; empty when there is none.
    zCTString<char> m_sPdbFileName;
    ESymType m_eSymType = eSymType_None;
    bool m_bLineNumbers = false;
    bool m_bGlobalSymbols = false;
    bool m_bTypeInfo = false;
    zCTVector<zSSymbol> m_vSymbols;
};

namespace zDebugger
{
void Print(const char* a_szVal);
// "<file>(<line>):<function> " or "<file>(<line>) ", which a debugger turns into a
// link to the source.
void PrintCodeRef(const zCCodeRef& a_rCodeRef, bool a_bWithFunction);
void PrintErrorLine(const zCErrorLine& a_rLine);
// From the tracer of the process.
bool IsAttached();
// Stops in the debugger when one is attached; does nothing otherwise.
void Break();

// Rebuilds the module's table from the module file's symbols whose names match
// the mask ("*" any run, "?" any character, letter case ignored). Names are
// demangled unless the decorated ones are asked for.
zCStatus LoadDebugSymbols(zCDebugModule& a_rModule, const char* a_szModuleFileName, const char* a_szMask,
                          bool a_bKeepDecoratedNames);

zCStatus AddBreakPointAtAddress(zUInt64 a_u64Address);
zCStatus AddBreakPointAtAddress(const void* a_pAddress);
zCStatus AddBreakPointAtFunction(const char* a_szFunctionName);
zCStatus AddBreakPoint(const char* a_szFileName, zUInt a_uLine);
zCStatus AddBreakPoint(const zCCodeRef& a_rCodeRef);
zCStatus OpenSourceFile(const zCCodeRef& a_rCodeRef);
zCStatus OpenSourceFile(const char* a_szFileName, zUInt a_uLine);
} // namespace zDebugger
