#pragma once

// A serializer without file: saving records the numbers it is given, loading
// hands out numbers from a script and fails once the script is used up. It lets
// a test look at, or choose, the exact sequence a Serialize sends or reads.
// Strings and objects are not scripted: they fail.

#include "Kernel/zErrorStatus.h"
#include "Serialization/zISerializer.h"

#include <vector>

class zCTestScriptSerializer : public zISerializer
{
public:
    explicit zCTestScriptSerializer(bool a_bSaving, std::vector<double> a_vValues = {})
        : m_vValues(std::move(a_vValues)), m_bSaving(a_bSaving)
    {
    }

    ~zCTestScriptSerializer() override
    {
        while (m_oLoadIdInfoMaps.m_uSize != 0)
            PopLoadIdInfoMap();
    }

    bool IsSaving() const override { return m_bSaving; }
    zCVersion GetFileVersion() const override { return m_oVersion; }

    zCStatus Serialize(void*, zUInt, const char*) override { return _Unscripted(); }
    zCStatus Serialize(wchar_t*, zUInt, const char*) override { return _Unscripted(); }
    zCStatus Serialize(char*, zUInt, const char*) override { return _Unscripted(); }
    zCStatus Serialize(zCTString<wchar_t>&, const char*) override { return _Unscripted(); }
    zCStatus Serialize(zCTString<char>&, const char*) override { return _Unscripted(); }
    zCStatus Serialize(zISerializable&, const char*) override { return _Unscripted(); }
    zCStatus Serialize(zUInt8& a_ruVal, const char*) override { return _Number(a_ruVal); }
    zCStatus Serialize(bool& a_rbVal, const char*) override { return _Number(a_rbVal); }
    zCStatus Serialize(float& a_rfVal, const char*) override { return _Number(a_rfVal); }
    zCStatus Serialize(zUInt64& a_ruVal, const char*) override { return _Number(a_ruVal); }
    zCStatus Serialize(zInt64& a_riVal, const char*) override { return _Number(a_riVal); }
    zCStatus Serialize(zUInt32& a_ruVal, const char*) override { return _Number(a_ruVal); }
    zCStatus Serialize(zInt32& a_riVal, const char*) override { return _Number(a_riVal); }
    using zISerializer::Serialize;

    // The saved numbers, or what is left of the script.
    std::vector<double> m_vValues;
    zCVersion m_oVersion{1, 15};

private:
    static zCStatus _Unscripted() { return _zStartError(zCODE_REF, "Not scripted"); }
    template <class T>
    zCStatus _Number(T& a_rtVal)
    {
        if (m_bSaving)
        {
            m_vValues.push_back(double(a_rtVal));
            return zSuccess;
        }
        if (m_uNext >= m_vValues.size())
            return _zStartError(zCODE_REF, "End of script");
        a_rtVal = T(m_vValues[m_uNext++]);
        return zSuccess;
    }

    bool m_bSaving;
    size_t m_uNext = 0;
};
