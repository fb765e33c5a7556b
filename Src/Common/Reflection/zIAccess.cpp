#include "Reflection/zIAccess.h"

zIValuesUiHandler& zIValuesUiAccess::GetHandler(const zCSubject&) const
{
    // The handler belongs to the UI: a block of zeroes stands for it after the report.
    return *static_cast<zIValuesUiHandler*>(_zGetNullRefStorage(64));
}
