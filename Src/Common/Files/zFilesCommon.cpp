#include "Files/zFilesCommon.h"

#include "Kernel/zEnumStruct.h"

namespace
{
// A value out of range is reported and tested as false.
bool _IsInRange(zUInt a_uVal)
{
    zASSERT_OP_AS(a_uVal, <, zUInt(zSFileOpenRights::_Count), "a_uVal", "zUInt(_Count)");
    return a_uVal < zUInt(zSFileOpenRights::_Count);
}
} // namespace

const zCTStr<char>& zSFileOpenTarget::GetName(zUInt a_uVal)
{
    static constexpr zCTStrLiteral<char> c_asNames[] = {"New", "Existing", "Any"};
    return zEnumStructArray<zSFileOpenTarget>(a_uVal, c_asNames);
}

const zCTStr<char>& zSFileOpenRights::GetName(zUInt a_uVal)
{
    static constexpr zCTStrLiteral<char> c_asNames[] = {"Read", "Write", "Both"};
    return zEnumStructArray<zSFileOpenRights>(a_uVal, c_asNames);
}

bool zSFileOpenRights::HasRead(zUInt a_uVal)
{
    return _IsInRange(a_uVal) && (a_uVal == Read || a_uVal == Both);
}

bool zSFileOpenRights::HasWrite(zUInt a_uVal)
{
    return _IsInRange(a_uVal) && (a_uVal == Write || a_uVal == Both);
}

const zCTStr<char>& zSFileOpenPosition::GetName(zUInt a_uVal)
{
    static constexpr zCTStrLiteral<char> c_asNames[] = {"Begin", "End"};
    return zEnumStructArray<zSFileOpenPosition>(a_uVal, c_asNames);
}

const zCTStr<char>& zSFileCreateMode::GetName(zUInt a_uVal)
{
    static constexpr zCTStrLiteral<char> c_asNames[] = {"Always", "New"};
    return zEnumStructArray<zSFileCreateMode>(a_uVal, c_asNames);
}
