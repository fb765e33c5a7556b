#include "Support/zTestAssert.h"

#include <gtest/gtest.h>

namespace
{
zCExpectAssertions* g_pCurrentExpectation = nullptr;

zSAssertRecord _MakeRecord(const zCAssertParam& a_rParam)
{
    zSAssertRecord oRecord;
    oRecord.m_sExpanded = a_rParam.m_szExpanded ? a_rParam.m_szExpanded : "";
    oRecord.m_sWritten = a_rParam.m_szWritten ? a_rParam.m_szWritten : "";
    oRecord.m_sFunction = a_rParam.m_oCodeRef.GetFunction() ? a_rParam.m_oCodeRef.GetFunction() : "";
    oRecord.m_sFile = a_rParam.m_oCodeRef.GetFile() ? a_rParam.m_oCodeRef.GetFile() : "";
    oRecord.m_uLine = a_rParam.m_oCodeRef.GetLine();
    oRecord.m_eKind = a_rParam.m_eKind;
    for (const zCAssertValue* pValue = a_rParam.m_pFirstValue; pValue; pValue = pValue->m_pNext)
        oRecord.m_vOperands.emplace_back(pValue->m_szName ? pValue->m_szName : "",
                                         pValue->m_szValue ? pValue->m_szValue : "");
    return oRecord;
}

class zCRecordingAssertionHandler : public zIAssertionHandler
{
public:
    zCRecordingAssertionHandler() : zIAssertionHandler(1000000) {}

    bool OnAssertionFailed(const zCAssertParam& a_rParam, const zCAssertInfo&, const zCTStr<char>&, const zCTStr<char>&,
                           const zCTStr<char>&) override
    {
        zSAssertRecord oRecord = _MakeRecord(a_rParam);
        if (g_pCurrentExpectation != nullptr)
        {
            g_pCurrentExpectation->_Add(std::move(oRecord));
        }
        else
        {
            std::string sOperands;
            for (const auto& [sName, sValue] : oRecord.m_vOperands)
                sOperands += "\n  " + sName + " = " + sValue;
            ADD_FAILURE_AT(oRecord.m_sFile.c_str(), int(oRecord.m_uLine))
                << "Unexpected assertion failure: " << oRecord.m_sWritten << " [" << oRecord.m_sExpanded << "] in "
                << oRecord.m_sFunction << sOperands;
        }
        return true;
    }
};

zCRecordingAssertionHandler g_oRecordingHandler;
} // namespace

std::string zSAssertRecord::Operand(const std::string& a_sName) const
{
    for (const auto& [sName, sValue] : m_vOperands)
        if (sName == a_sName)
            return sValue;
    return "<missing>";
}

zCExpectAssertions::zCExpectAssertions() : m_pPrevious(g_pCurrentExpectation)
{
    g_pCurrentExpectation = this;
}

zCExpectAssertions::~zCExpectAssertions()
{
    g_pCurrentExpectation = m_pPrevious;
}

bool zCExpectAssertions::Has(const std::string& a_sExpression) const
{
    for (const zSAssertRecord& rRecord : m_vRecords)
        if (rRecord.m_sWritten == a_sExpression || rRecord.m_sExpanded == a_sExpression)
            return true;
    return false;
}

void zInstallTestAssertionHandler()
{
    if (!g_oRecordingHandler.IsInList())
        zAssertion::RegisterHandler(g_oRecordingHandler);
    zAssertion::SetFailureFunction(&zAssertion::HandlersFailure);
}

void zUninstallTestAssertionHandler()
{
    if (g_oRecordingHandler.IsInList())
        zAssertion::UnregisterHandler(g_oRecordingHandler);
    zAssertion::SetFailureFunction(&zAssertion::DefaultFailure);
}
