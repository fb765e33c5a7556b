#pragma once

// What the "{}" formatter needs to know of an argument type, without pulling in
// the string classes: the format function signature and the trait that picks the
// format function of a type for an output character type. Types of other modules
// add their own specialisation of zSTStringFormat next to their declaration; the
// reflection module adds the one of meta items (_zStringFormatMetaItem, reading
// the codes through the text parameter's code queries).

#include "Kernel/zTypes.h"

#include <type_traits>

template <class t_Char>
class zCTString;

// The parameter handed to each format function: the placeholder's code, read
// through the text parameter (zCTTextTypeFormatParam) of the same type tag.
class zITypeFormatParam
{
public:
    explicit constexpr zITypeFormatParam(zUInt a_uType) : m_uType(a_uType) {}

    // The parameter as the kind t_Param; a parameter of another kind fails the
    // check and gives t_Param's default (defined with the text parameter).
    template <class t_Param>
    t_Param& As();

    zUInt m_uType;
};

template <class t_Char>
using zTStringFormatFunc = void (*)(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

// Format functions of the kernel's own types.
template <class t_Integer, class t_Char>
void _zStringFormatInteger(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);
template <class t_Char>
void _zStringFormatFloat(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);
template <class t_Char>
void _zStringFormatDouble(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);
template <class t_Char>
void _zStringFormatBool(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);
template <class t_CharIn, class t_Char>
void _zStringFormatChar(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);
template <class t_Char>
void _zStringFormatPointer(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);
// C strings: the value pointer points at the pointer variable.
template <class t_CharIn, class t_Char>
void __zStringFormatSz(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);
// Character arrays and literals: the value pointer is the text itself.
template <class t_CharIn, class t_Char>
void __zStringFormatSzArray(const void* a_pValue, zCTString<t_Char>& a_rsOut, zITypeFormatParam& a_rParam);

// zSTStringFormat<T, t_Char>::c_pfFormat is the format function of T for output in t_Char.
template <class T, class t_Char, class = void>
struct zSTStringFormat;

template <class T, class t_Char>
struct zSTStringFormat<T, t_Char,
                       std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                                        !std::is_same_v<T, wchar_t>>>
{
    using zTInteger = std::conditional_t<std::is_signed_v<T>, std::make_signed_t<T>, std::make_unsigned_t<T>>;
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatInteger<zTInteger, t_Char>;
};
template <class T, class t_Char>
struct zSTStringFormat<T, t_Char, std::enable_if_t<std::is_enum_v<T>>>
{
    // Plain enumerations print as their underlying integer.
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatInteger<std::underlying_type_t<T>, t_Char>;
};
template <class t_Char>
struct zSTStringFormat<bool, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatBool<t_Char>;
};
template <class t_Char>
struct zSTStringFormat<float, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatFloat<t_Char>;
};
template <class t_Char>
struct zSTStringFormat<double, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatDouble<t_Char>;
};
template <class t_Char>
struct zSTStringFormat<char, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatChar<char, t_Char>;
};
template <class t_Char>
struct zSTStringFormat<wchar_t, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatChar<wchar_t, t_Char>;
};
template <class T, class t_Char>
struct zSTStringFormat<T*, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatPointer<t_Char>;
};
template <class t_Char>
struct zSTStringFormat<std::nullptr_t, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &_zStringFormatPointer<t_Char>;
};
template <class t_Char>
struct zSTStringFormat<const char*, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &__zStringFormatSz<char, t_Char>;
};
template <class t_Char>
struct zSTStringFormat<char*, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &__zStringFormatSz<char, t_Char>;
};
template <class t_Char>
struct zSTStringFormat<const wchar_t*, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &__zStringFormatSz<wchar_t, t_Char>;
};
template <class t_Char>
struct zSTStringFormat<wchar_t*, t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &__zStringFormatSz<wchar_t, t_Char>;
};
template <zSizeT N, class t_Char>
struct zSTStringFormat<char[N], t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &__zStringFormatSzArray<char, t_Char>;
};
template <zSizeT N, class t_Char>
struct zSTStringFormat<wchar_t[N], t_Char>
{
    static constexpr zTStringFormatFunc<t_Char> c_pfFormat = &__zStringFormatSzArray<wchar_t, t_Char>;
};

// The format function of a value's static type (cv-qualifiers dropped).
template <class t_Char, class T>
constexpr zTStringFormatFunc<t_Char> zGetStringFormatFunc()
{
    return zSTStringFormat<std::remove_cv_t<std::remove_reference_t<T>>, t_Char>::c_pfFormat;
}
