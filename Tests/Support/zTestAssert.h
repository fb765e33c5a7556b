#pragma once

// Assertions in tests: every test binary installs a failure function that hands
// records to a recording handler, so that a broken precondition is an observable
// event and never ends the run. Outside a zCExpectAssertions scope an assertion
// fails the current test; inside one it is recorded for the test to inspect.

#include "Kernel/zAssert.h"

#include <string>
#include <utility>
#include <vector>

struct zSAssertRecord
{
    std::string m_sExpanded;
    std::string m_sWritten;
    std::string m_sFunction;
    std::string m_sFile;
    zUInt m_uLine = 0;
    zSAssertionKind::EType m_eKind = zSAssertionKind::Assertion;
    std::vector<std::pair<std::string, std::string>> m_vOperands;

    // The value text of the operand of that name, or "<missing>".
    std::string Operand(const std::string& a_sName) const;
};

class zCExpectAssertions
{
public:
    zCExpectAssertions();
    ~zCExpectAssertions();
    zCExpectAssertions(const zCExpectAssertions&) = delete;
    zCExpectAssertions& operator=(const zCExpectAssertions&) = delete;

    const std::vector<zSAssertRecord>& Records() const { return m_vRecords; }
    zUInt Count() const { return zUInt(m_vRecords.size()); }
    const zSAssertRecord& operator[](zUInt a_uIndex) const { return m_vRecords.at(a_uIndex); }
    // Whether a record carries this written (or expanded) expression.
    bool Has(const std::string& a_sExpression) const;
    void Clear() { m_vRecords.clear(); }

    // Internal: called by the recording handler.
    void _Add(zSAssertRecord a_oRecord) { m_vRecords.push_back(std::move(a_oRecord)); }

private:
    std::vector<zSAssertRecord> m_vRecords;
    zCExpectAssertions* m_pPrevious;
};

// Installs the recording failure function; done once by the test main, which
// removes it again before the program exits.
void zInstallTestAssertionHandler();
void zUninstallTestAssertionHandler();
