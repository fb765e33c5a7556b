#include "Reflection/zMetaLabels.h"

#include "Reflection/zCMetaClassLister.h"
#include "Reflection/zIMetaAttribute.h"
#include "Reflection/zIMetaMethod.h"
#include "Reflection/zIMetaProperty.h"

#include <cctype>

namespace
{
bool _IsUpper(char a_cVal)
{
    return std::isupper(static_cast<unsigned char>(a_cVal)) != 0;
}

zCTStr<char> _SkipLeading(zCTStr<char> a_sText, char a_cVal)
{
    while (a_sText.GetLength() > 0 && a_sText.GetBuffer()[0] == a_cVal)
        a_sText = a_sText + 1u;
    return a_sText;
}

bool _StartsWith(const zCTStr<char>& a_sText, const zCTStr<char>& a_sPrefix)
{
    return a_sText.GetLength() >= a_sPrefix.GetLength() &&
           zStrNCmp(a_sText.GetBuffer(), a_sPrefix.GetBuffer(), a_sPrefix.GetLength()) == 0;
}

// Drops the prefix when the text starts with it and an upper-case letter follows.
zCTStr<char> _DropWordPrefix(const zCTStr<char>& a_sText, const zCTStr<char>& a_sPrefix)
{
    if (a_sText.GetLength() > a_sPrefix.GetLength() && _StartsWith(a_sText, a_sPrefix) &&
        _IsUpper(a_sText.GetBuffer()[a_sPrefix.GetLength()]))
        return a_sText + a_sPrefix.GetLength();
    return a_sText;
}

void _LabelMethod(zIMetaMethod& a_rMethod)
{
    zCTString<char> sLabel;
    zHumanize(a_rMethod.GetShortName(), sLabel);
    a_rMethod.SetLabel(sLabel);
}

void _LabelAttribute(zIMetaAttribute& a_rAttribute)
{
    const zCTStr<char>& rsName = a_rAttribute.GetName();
    for (zUInt uIndex = 0; uIndex < rsName.GetLength(); ++uIndex)
    {
        if (_IsUpper(rsName.GetBuffer()[uIndex]))
        {
            zCTString<char> sLabel;
            zHumanize(rsName + uIndex, sLabel);
            a_rAttribute.SetLabel(sLabel);
            return;
        }
    }
}

void _LabelProperty(zIMetaProperty& a_rProperty)
{
    const zCTString<char>& sPropName = a_rProperty.GetName();
    zASSERT(sPropName.IsNotEmpty());
    zCTStr<char> sText = sPropName;
    const zUInt uSlash = sText.FindFirstIndex('/');
    if (a_rProperty.HasGetter() && a_rProperty.HasSetter() && uSlash != zCt::uMax)
        sText = sText + (uSlash + 1);
    zCTString<char> sStripped;
    zStripNamePrefixes(sText, sStripped);
    zCTStr<char> sWords = sStripped;
    sWords = _DropWordPrefix(sWords, zCTStrLiteral<char>("Is"));
    sWords = _DropWordPrefix(sWords, zCTStrLiteral<char>("Get"));
    sWords = _DropWordPrefix(sWords, zCTStrLiteral<char>("Set"));
    zCTString<char> sLabel;
    zHumanize(sWords, sLabel);
    a_rProperty.SetLabel(sLabel);
}
} // namespace

void zStripNamePrefixes(const zCTStr<char>& a_sName, zCTString<char>& a_rsOut)
{
    zCTStr<char> sText = _SkipLeading(a_sName, '_');
    static const zCTStrLiteral<char> c_asPrefixes[] = {"Ui", "UI", "Sc", "SC"};
    for (const zCTStrLiteral<char>& rsPrefix : c_asPrefixes)
        if (_StartsWith(sText, rsPrefix))
            sText = sText + rsPrefix.GetLength();
    a_rsOut += _SkipLeading(sText, '_');
}

void zHumanize(const zCTStr<char>& a_sText, zCTString<char>& a_rsOut)
{
    if (a_sText.GetLength() == 0)
        return;
    a_rsOut += char(std::toupper(static_cast<unsigned char>(a_sText.GetBuffer()[0])));
    for (zUInt uIndex = 1; uIndex < a_sText.GetLength(); ++uIndex)
    {
        const char cVal = a_sText.GetBuffer()[uIndex];
        if (std::isdigit(static_cast<unsigned char>(cVal)))
        {
            a_rsOut += ' ';
            a_rsOut += cVal;
        }
        else if (_IsUpper(cVal))
        {
            a_rsOut += ' ';
            a_rsOut += char(std::tolower(static_cast<unsigned char>(cVal)));
        }
        else
        {
            a_rsOut += cVal == '_' ? ' ' : cVal;
        }
    }
}

void _zGenerateDummyLabels()
{
    const zCTBuffer<const zIMetaClass*> apMetaClasses = zCMetaClassLister::GrabInstance().GetMetaClasses();
    for (zUInt uIndex = 0; uIndex < apMetaClasses.GetLength(); ++uIndex)
    {
        const zIMetaClass& rMetaClass = *apMetaClasses[uIndex];
        const zCTVector<zIMetaMethod*>& rvpMethods = rMetaClass.GetMethods();
        for (zUInt uMember = 0; uMember < rvpMethods.GetLength(); ++uMember)
            if (!rvpMethods[uMember]->HasLabel())
                _LabelMethod(*rvpMethods[uMember]);
        const zCTVector<zIMetaAttribute*>& rvpAttributes = rMetaClass.GetAttributes();
        for (zUInt uMember = 0; uMember < rvpAttributes.GetLength(); ++uMember)
            if (!rvpAttributes[uMember]->HasLabel())
                _LabelAttribute(*rvpAttributes[uMember]);
        const zCTVector<zIMetaProperty*>& rvpProperties = rMetaClass.GetProperties();
        for (zUInt uMember = 0; uMember < rvpProperties.GetLength(); ++uMember)
            if (!rvpProperties[uMember]->HasLabel())
                _LabelProperty(*rvpProperties[uMember]);
    }
}
