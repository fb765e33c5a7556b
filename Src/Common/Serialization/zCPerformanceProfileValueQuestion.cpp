// Apart from the serialization headers, whose format version shares its name
// with the platform's.
#include "Kernel/zPlatform.h"
#include "Serialization/zCPerformanceProfileValue.h"

bool zIPerformanceProfileValue::_AskUiModeChange(zSPerformanceProfileUiMode::EType a_eFrom,
                                                 zSPerformanceProfileUiMode::EType a_eTo)
{
    const zCTString<char> sMessage(
        "Changing performance profile mode from {0} to {1} may cause a data loss.\nDo you want to proceed ?",
        zSPerformanceProfileUiMode::GetName(a_eFrom), zSPerformanceProfileUiMode::GetName(a_eTo));
    return zPlatform::MessageBoxYesNo(sMessage, zCTStrLiteral<char>("Performance profile mode change"),
                                      zCTStrLiteral<char>("Yes"), zCTStrLiteral<char>("No"),
                                      zPlatform::c_szPlatformMessageBoxAlwaysAskIdentifier,
                                      zPlatform::zSMessageBoxIcon::Question);
}
