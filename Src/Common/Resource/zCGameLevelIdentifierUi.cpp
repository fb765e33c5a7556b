// Apart from the serialization sources: the platform header and the serializer's
// headers both declare a zCVersion.

#include "Kernel/zPlatform.h"
#include "Resource/zCGameLevelIdentifier.h"

namespace
{
// The words of the pointer syntax a short id must not begin with.
constexpr const char* c_aszReservedWords[] = {"level", "scene", "sibling", ":"};
} // namespace

void zCGameLevelIdentifier::UiSetShortId(zCTString<char> a_sVal)
{
    for (const char* szWord : c_aszReservedWords)
    {
        if (zStrNCmp(a_sVal.GetBuffer(), szWord, zStrLen(szWord)) == 0)
        {
            zPlatform::MessageBoxOk(zCTString<char>(zCTStrLiteral<char>("Invalid short ID, must not contain '"),
                                                    zCTStr<char>(szWord), zCTStrLiteral<char>("'")),
                                    zCTStrLiteral<char>("Message"), nullptr, zPlatform::zSMessageBoxIcon::Warning);
            return;
        }
    }
    m_sShortId = a_sVal;
}
