#pragma once

// A named argument, or the result, of a method or function. It takes an
// automatic id when it is built; its type is set by the call that owns it.

#include "Kernel/zCUnitConvert.h"
#include "Reflection/zIMetaMember.h"

class zCMetaArgument : public zIMetaItem
{
public:
    zCMetaArgument() : zIMetaItem(true, true, _zTakeAutomaticMemberId()) {}

    zUInt GetItemType() const override { return Argument; }

    const zIMetaType* GetType() const { return m_pType; }
    void SetType(const zIMetaType* a_pType) { m_pType = a_pType; }
    // The unit the value is computed in; shown in its dimension's default unit.
    void SetUnit(const zCUnit& a_rUnit) { m_oUnitConvert.SetComputeUnit(a_rUnit); }
    const zCUnitConvert& GetUnitConvert() const { return m_oUnitConvert; }

protected:
    const zIMetaType* m_pType = nullptr;
    zCUnitConvert m_oUnitConvert;
};
