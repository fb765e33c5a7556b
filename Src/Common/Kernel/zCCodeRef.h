#pragma once

#include "Kernel/zSLogLevel.h"

template <class t_Char>
class zCTString;
template <class t_Char>
class zCTStr;

// A place in the source: the enclosing function's full signature, the source file
// and the line. The texts are static strings, never owned; a code reference is
// copied by value.
class zCCodeRef
{
public:
    constexpr zCCodeRef() = default;
    constexpr zCCodeRef(const char* a_szFunction, const char* a_szFile, zUInt a_uLine)
        : m_szFunction(a_szFunction), m_szFile(a_szFile), m_uLine(a_uLine)
    {
    }
    constexpr zCCodeRef(const char* a_szFile, zUInt a_uLine) : m_szFunction(""), m_szFile(a_szFile), m_uLine(a_uLine) {}

    constexpr const char* GetFunction() const { return m_szFunction; }
    constexpr const char* GetFile() const { return m_szFile; }
    constexpr zUInt GetLine() const { return m_uLine; }

    // The file path after its last backslash and, within that, after its last slash.
    const char* GetShortFileName() const;
    // The part of the path after the first "\Src\" (or "/Src/"), or the whole path.
    const char* GetPathAfterSrc() const;
    const char* GetPathAfter(const char* a_szText) const;
    const char* GetPathAfter(const zCTStr<char>& a_rsText) const;

    // "<short file name>(<line>)<simplified signature>".
    void AppendText(zCTString<char>& a_rsOut) const;
    void AppendText(zCTString<wchar_t>& a_rsOut) const;
    // The class part of the signature: the text between the last blank before the
    // first "::" and that "::". False, and nothing appended, when there is none.
    bool AppendClassName(zCTString<char>& a_rsOut) const;

    // Removes calling-convention and "class " keywords and writes "(void)" as "()".
    static void SimplifySignature(zCTString<char>& a_rsSignature);
    static void AppendSimplifiedSignature(zCTString<char>& a_rsOut, const char* a_szSignature);
    static void AppendSimplifiedSignature(zCTString<char>& a_rsOut, const zCTStr<char>& a_rsSignature);

    // Logs "<coderef> " and this code reference's text form on the "General" channel.
    void Log(zSLogLevel::EType a_eLevel) const;

public:
    const char* m_szFunction = nullptr;
    const char* m_szFile = nullptr;
    zUInt m_uLine = 0;
};

// The code reference of the place where the macro is written.
#define zCODE_REF (zCCodeRef(__PRETTY_FUNCTION__, __FILE__, __LINE__))
