#include "Kernel/zColorScheme.h"

#include "Kernel/zCTStrLiteral.h"

namespace
{
constexpr zCTStrLiteral<char> c_asNames[] = {
    zCTStrLiteral<char>("Background"),
    zCTStrLiteral<char>("Background Borders"),
    zCTStrLiteral<char>("Category Background"),
    zCTStrLiteral<char>("Edit Field Background"),
    zCTStrLiteral<char>("Edit Field Background Focus"),
    zCTStrLiteral<char>("Title Bg Color"),
    zCTStrLiteral<char>("Category Open Close"),
    zCTStrLiteral<char>("Meta Field Open Close"),
    zCTStrLiteral<char>("Folder Open Close"),
    zCTStrLiteral<char>("Tab Borders"),
    zCTStrLiteral<char>("Tab Background"),
    zCTStrLiteral<char>("Scroll Bar Background"),
    zCTStrLiteral<char>("Scroll Bar"),
    zCTStrLiteral<char>("Selection Background"),
    zCTStrLiteral<char>("Default Open Close - Open"),
    zCTStrLiteral<char>("Default Open Close - Closed"),
    zCTStrLiteral<char>("Default Open Close - Front"),
    zCTStrLiteral<char>("Text Important"),
    zCTStrLiteral<char>("Text Normal"),
    zCTStrLiteral<char>("Text Hidden"),
    zCTStrLiteral<char>("Text Error"),
    zCTStrLiteral<char>("Text Warning"),
    zCTStrLiteral<char>("Text Help"),
    zCTStrLiteral<char>("Text Selected"),
    zCTStrLiteral<char>("Text Enabled"),
    zCTStrLiteral<char>("Text Disabled"),
    zCTStrLiteral<char>("ToolTip Background"),
    zCTStrLiteral<char>("ToolTip Borders"),
};
static_assert(sizeof(c_asNames) / sizeof(c_asNames[0]) == c_uColorSchemeCount);

constexpr zCTStrLiteral<char> c_sNoName("");

constexpr zCColor c_aoDarkPreset[] = {
    {0.15f, 0.15f, 0.15f, 0.75f}, {0.25f, 0.25f, 0.25f, 1.0f},  {0.25f, 0.25f, 0.25f, 1.0f},
    {0.1f, 0.1f, 0.1f, 1.0f},     {0.25f, 0.25f, 0.25f, 1.0f},  {0.25f, 0.25f, 0.25f, 1.0f},
    {0.25f, 0.25f, 0.35f, 1.0f},  {0.25f, 0.25f, 0.15f, 1.0f},  {0.2f, 0.2f, 0.6f, 1.0f},
    {0.75f, 0.75f, 0.75f, 1.0f},  {0.18f, 0.18f, 0.18f, 0.75f}, {0.25f, 0.25f, 0.25f, 1.0f},
    {0.5f, 0.5f, 0.5f, 1.0f},     {0.0f, 0.45f, 0.65f, 1.0f},   {0.25f, 0.25f, 0.25f, 1.0f},
    {0.18f, 0.18f, 0.18f, 1.0f},  {0.3f, 0.3f, 0.3f, 1.0f},     {1.0f, 1.0f, 1.0f, 1.0f},
    {0.85f, 0.85f, 0.85f, 1.0f},  {0.6f, 0.6f, 0.6f, 1.0f},     {1.0f, 0.0f, 0.0f, 1.0f},
    {1.0f, 1.0f, 0.0f, 1.0f},     {0.0f, 1.0f, 1.0f, 1.0f},     {0.0f, 0.0f, 0.0f, 1.0f},
    {0.0f, 1.0f, 0.0f, 1.0f},     {1.0f, 0.0f, 0.0f, 1.0f},     {0.09f, 0.18f, 0.16f, 1.0f},
    {0.15f, 0.25f, 0.25f, 1.0f},
};
static_assert(sizeof(c_aoDarkPreset) / sizeof(c_aoDarkPreset[0]) == c_uColorSchemeCount);

constexpr zCColor c_aoLightPreset[] = {
    {0.91f, 0.92f, 0.94f, 1.0f}, {0.75f, 0.75f, 0.75f, 1.0f}, {0.7f, 0.9f, 0.9f, 1.0f},    {0.94f, 0.94f, 0.94f, 1.0f},
    {0.94f, 0.94f, 0.94f, 1.0f}, {0.75f, 0.75f, 0.75f, 1.0f}, {0.75f, 0.75f, 0.65f, 1.0f}, {0.75f, 0.75f, 0.85f, 1.0f},
    {0.7f, 0.7f, 0.3f, 1.0f},    {0.75f, 0.75f, 0.75f, 1.0f}, {0.75f, 0.75f, 0.75f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    {0.5f, 0.5f, 0.5f, 1.0f},    {0.7f, 0.7f, 1.0f, 1.0f},    {0.6f, 0.6f, 0.6f, 1.0f},    {0.7f, 0.7f, 0.7f, 1.0f},
    {0.8f, 0.8f, 0.8f, 1.0f},    {0.0f, 0.0f, 0.0f, 1.0f},    {0.15f, 0.15f, 0.15f, 1.0f}, {0.4f, 0.4f, 0.4f, 1.0f},
    {1.0f, 0.0f, 0.0f, 1.0f},    {1.0f, 1.0f, 0.0f, 1.0f},    {0.0f, 0.0f, 1.0f, 1.0f},    {0.0f, 0.0f, 0.0f, 1.0f},
    {0.0f, 0.5f, 0.0f, 1.0f},    {0.5f, 0.0f, 0.0f, 1.0f},    {0.71f, 0.85f, 0.94f, 1.0f}, {0.7f, 0.7f, 1.0f, 1.0f},
};
static_assert(sizeof(c_aoLightPreset) / sizeof(c_aoLightPreset[0]) == c_uColorSchemeCount);

// What a preset shows for a role it does not have.
constexpr zCColor c_oMagenta(1.0f, 0.0f, 1.0f, 1.0f);

bool _IsSlot(zInt32 a_iIndex)
{
    return a_iIndex >= 0 && zUInt(a_iIndex) < c_uColorSchemeCount;
}
} // namespace

const zCTStr<char>& zColorSchemeGetName(zInt32 a_iIndex)
{
    return _IsSlot(a_iIndex) ? c_asNames[a_iIndex] : c_sNoName;
}

void zColorSchemeSetColor(zInt32 a_iIndex, const zCColor& a_rColor)
{
    if (_IsSlot(a_iIndex))
        zCColor::GetIndexedColor(zUInt(a_iIndex)) = a_rColor;
}

const zCColor& zColorSchemeGetDarkPreset(zUInt32 a_uIndex)
{
    return a_uIndex < c_uColorSchemeCount ? c_aoDarkPreset[a_uIndex] : c_oMagenta;
}

const zCColor& zColorSchemeGetLightPreset(zUInt32 a_uIndex)
{
    return a_uIndex < c_uColorSchemeCount ? c_aoLightPreset[a_uIndex] : c_oMagenta;
}
