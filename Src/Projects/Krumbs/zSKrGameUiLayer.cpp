#include "zSKrGameUiLayer.h"

#include "Kernel/zAssert.h"
#include "Kernel/zCTStrLiteral.h"

namespace
{
constexpr zUInt32 c_auIds[zSKrGameUiLayer::_Count] = {0x14D1AF4D, 0x137A982D, 0x137A982E,
                                                      0x137A982F, 0x137A9830, 0x137A9831};
constexpr zCTStrLiteral<char> c_asLabels[zSKrGameUiLayer::_Count] = {
    zCTStrLiteral<char>("GameUi"),     zCTStrLiteral<char>("Hud"),         zCTStrLiteral<char>("Menu"),
    zCTStrLiteral<char>("MessageBox"), zCTStrLiteral<char>("WarnMessage"), zCTStrLiteral<char>("NowSaving")};
} // namespace

zUInt32 zSKrGameUiLayer::GetId(zUInt32 a_uValue)
{
    zASSERT(a_uValue < _Count);
    return c_auIds[a_uValue < _Count ? a_uValue : 0];
}

const zCTStr<char>& zSKrGameUiLayer::GetLabel(zUInt32 a_uValue)
{
    zASSERT(a_uValue < _Count);
    return c_asLabels[a_uValue < _Count ? a_uValue : 0];
}
