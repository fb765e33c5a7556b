#pragma once

// One copied reflected value for the editor's copy and paste of values: where it
// came from, an owned copy of it, and the units it was expressed in, so that a
// float pasted into a field of another unit of the same dimension is converted.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCUnitConvert.h"
#include "Reflection/zCRecSubject.h"
#include "Reflection/zCVariant.h"

class zCReflectionClipboard
{
public:
    zCReflectionClipboard() = default;
    zCReflectionClipboard(const zCReflectionClipboard&) = delete;
    zCReflectionClipboard& operator=(const zCReflectionClipboard&) = delete;

    void Clear();
    // The variant must hold a value; the clipboard keeps a copy of it.
    void Set(const zCTStr<char>& a_sLabel, const zCVariant& a_rvValue, const zCUnitConvert& a_rUnitConvert);
    // The value is shown in its dimension's default unit when that is another one.
    void Set(const zCTStr<char>& a_sLabel, const zCVariant& a_rvValue, const zCUnit* a_pUnit);
    // The subject must hold a value; its label is the subject's path.
    void Copy(const zCRecSubject& a_rSubject);
    // Writes the value into every subject whose field can take it, the others
    // being passed over. A float is converted once, to the first subject's unit.
    void Paste(const zCRecSubject* a_aSubjects, zUInt a_uSubjectsCount);
    void Paste(const zCRecSubject& a_rSubject) { Paste(&a_rSubject, 1); }
    void Paste(const zCTBuffer<const zCRecSubject>& a_rvSubjects)
    {
        Paste(a_rvSubjects.GetBuffer(), a_rvSubjects.GetLength());
    }

    bool IsNotEmpty() const { return m_vValue.IsConstructed(); }
    const zCTString<char>& GetLabel() const { return m_sLabel; }
    const zCVariant& GetValue() const { return m_vValue; }
    const zCUnit* GetComputeUnit() const { return m_pComputeUnit; }
    const zCUnit* GetDisplayUnit() const { return m_pDisplayUnit; }

private:
    void _SetUnits(const zCUnitConvert& a_rUnitConvert);

    zCTString<char> m_sLabel;
    zCVariant m_vValue;
    const zCUnit* m_pComputeUnit = nullptr;
    const zCUnit* m_pDisplayUnit = nullptr;
};
