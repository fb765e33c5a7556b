#pragma once

// Member kinds and a document writer for the reflection tests.

#include "Kernel/zIDocWriter.h"
#include "Reflection/zIMetaAdapter.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaFunction.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zIMetaProperty.h"
#include "Reflection/zIMetaType.h"

#include <string>
#include <vector>

// Counts the members that die.
inline int g_iTestMembersDestroyed = 0;

template <class t_Base>
class zCTTestMember : public t_Base
{
public:
    explicit zCTTestMember(const char* a_szName = "")
    {
        if (a_szName[0] != 0)
            this->SetName(zCTStr<char>(a_szName));
    }
    ~zCTTestMember() override { ++g_iTestMembersDestroyed; }
};

using zCTestAttribute = zCTTestMember<zIMetaAttribute>;
class zCTestMethod : public zCTTestMember<zIMetaMethod>
{
public:
    using zCTTestMember<zIMetaMethod>::zCTTestMember;
    bool IsConst() const override { return false; }
    void Invoke(void*, const zCTBuffer<zCVariant>&, zCVariant*) const override {}
};
using zCTestFunction = zCTTestMember<zIMetaFunction>;

class zCTestProperty : public zCTTestMember<zIMetaProperty>
{
public:
    zCTestProperty(const char* a_szName, bool a_bGetter, bool a_bSetter)
        : zCTTestMember<zIMetaProperty>(a_szName), m_bGetter(a_bGetter), m_bSetter(a_bSetter)
    {
    }
    bool HasGetter() const override { return m_bGetter; }
    bool HasSetter() const override { return m_bSetter; }
    void _GetValue(void*, zCVariant&, zUInt32, zUInt32) const override {}
    void _SetValue(void*, const zCVariant&, zUInt32, zUInt32) const override {}

private:
    bool m_bGetter;
    bool m_bSetter;
};

class zCTestAdapter : public zCTTestMember<zIMetaAdapter>
{
public:
    explicit zCTestAdapter(const zIMetaClass* a_pAccessClass) : m_pAccessClass(a_pAccessClass) {}
    const zIMetaClass* GetAccessClass() const override { return m_pAccessClass; }
    void* GetAccess() const override { return nullptr; }

private:
    const zIMetaClass* m_pAccessClass;
};

// Keeps the structure a class layout print writes.
class zCRecordingDocWriter : public zIDocWriter
{
public:
    zCRecordingDocWriter() : zIDocWriter(m_sOut) {}

    void BeginDocument(const zCTStr<char>&) override {}
    void Title1(const zCTStr<char>& a_sText) override { m_vTitles.emplace_back(a_sText.GetBuffer()); }
    void Title2(const zCTStr<char>& a_sText) override { m_vTitles.emplace_back(a_sText.GetBuffer()); }
    void Title3(const zCTStr<char>& a_sText) override { m_vTitles.emplace_back(a_sText.GetBuffer()); }
    void Title4(const zCTStr<char>& a_sText) override { m_vTitles.emplace_back(a_sText.GetBuffer()); }
    zCTString<char> Bold(const zCTStr<char>& a_sText) override { return zCTString<char>(a_sText); }
    zCTString<char> Italic(const zCTStr<char>& a_sText) override { return zCTString<char>(a_sText); }
    void BeginList() override {}
    void ListItem(const zCTStr<char>&) override {}
    void EndList() override {}
    void Text(const zCTStr<char>& a_sText, const zCColor*) override { m_vLines.emplace_back(a_sText.GetBuffer()); }
    void Link(const zCTStr<char>&, const zCTStr<char>&) override {}
    void BeginTable(const zCTStr<char>& a_sTitle1, const zCTStr<char>& a_sTitle2, const zCTStr<char>& a_sTitle3,
                    const zCTStr<char>& a_sTitle4, const zCTStr<char>& a_sTitle5, const zCTStr<char>&,
                    const zCTStr<char>&, const zCTStr<char>&) override
    {
        m_vHeader = {a_sTitle1.GetBuffer(), a_sTitle2.GetBuffer(), a_sTitle3.GetBuffer(), a_sTitle4.GetBuffer(),
                     a_sTitle5.GetBuffer()};
    }
    void BeginRow() override { m_vvRows.emplace_back(); }
    void Cell(const zCTStr<char>& a_sText) override { m_vvRows.back().emplace_back(a_sText.GetBuffer()); }
    void EndRow() override {}
    void EndTable() override {}
    void Image(const zCTStr<char>&, zInt32) override {}
    void EndDocument() override {}

    std::vector<std::string> m_vTitles;
    std::vector<std::string> m_vLines;
    std::vector<std::string> m_vHeader;
    std::vector<std::vector<std::string>> m_vvRows;

private:
    zCTString<char> m_sOut;
};

inline std::string zToStd(const zCTStr<char>& a_sText)
{
    return std::string(a_sText.GetBuffer(), a_sText.GetLength());
}

inline std::string zNameOf(const zIMetaType& a_rType)
{
    zCTString<char> sName;
    a_rType.AppendName(sName);
    return zToStd(sName);
}
