#include "Kernel/zIUndoAction.h"

namespace
{
constexpr zCTStrLiteral<char> c_sStopPointTypeName("zCStopPointUndoAction");
constexpr zCTStrLiteral<char> c_sStopPointIcon("Editor\\Icon\\16-square-red.png");
constexpr zCTStrLiteral<char> c_sActionIcon("Editor\\Icon\\info-16.png");
} // namespace

zCTString<char> zIUndoAction::GetName() const
{
    return zCTString<char>(GetTypeName());
}

const zCTStr<char>& zIUndoAction::GetIcon() const
{
    return IsStopPoint() ? c_sStopPointIcon : c_sActionIcon;
}

bool zIUndoAction::Integrate(zIUndoAction&)
{
    return false;
}

bool zIUndoAction::IsStopPoint() const
{
    return GetTypeName() == c_sStopPointTypeName;
}

const zCTStr<char>& zCStopPointUndoAction::GetTypeName() const
{
    return c_sStopPointTypeName;
}
