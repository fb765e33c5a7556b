#include "Engine/zGameCheckGoPtr.h"

namespace
{
zCGameReportEntry& _Add(zCGameReport& a_rReport, zSGameReportLevel::EType a_eLevel, const zCTStr<char>& a_sMessage,
                        const zCCodeRef& a_rCodeRef, const zIGameAtom* a_pAtom)
{
    zCGameReportEntry& rEntry = a_rReport.AddEntry(a_eLevel, a_sMessage, a_rCodeRef, nullptr);
    rEntry.m_pAtom = a_pAtom;
    return rEntry;
}
} // namespace

zCGameReportEntry* zGameCheckGoPtrSet(zCGameReport& a_rReport, const zIGoPtr& a_rPtr, const zCTStr<char>& a_sTitle,
                                      const zCCodeRef& a_rCodeRef, const zIGameAtom* a_pAtom)
{
    if (a_rPtr.IsNotEmpty())
        return zGameCheckGoPtrFound(a_rReport, a_rPtr, a_sTitle, a_rCodeRef, a_pAtom);
    const zCTString<char> sMessage(a_sTitle, zCTStrLiteral<char>(": Pointer ("), a_rPtr.GetTargetType().GetLabel(),
                                   zCTStrLiteral<char>("): '"), a_rPtr.GetTargetName(),
                                   zCTStrLiteral<char>("' is empty"));
    return &_Add(a_rReport, zSGameReportLevel::Warn, sMessage, a_rCodeRef, a_pAtom);
}

zCGameReportEntry* zGameCheckGoPtrFound(zCGameReport& a_rReport, const zIGoPtr& a_rPtr, const zCTStr<char>& a_sTitle,
                                        const zCCodeRef& a_rCodeRef, const zIGameAtom* a_pAtom)
{
    const zCTStr<char>& rsType = a_rPtr.GetTargetType().GetLabel();
    if (!a_rPtr.IsTargetFound())
        return &_Add(a_rReport, zSGameReportLevel::Warn,
                     zCTString<char>("{0}: Pointer ({1}): '{2}' not found", a_sTitle, rsType, a_rPtr.GetTargetName()),
                     a_rCodeRef, a_pAtom);
    if (a_rPtr.IsUsingSceneInsteadOfLevel())
        return &_Add(a_rReport, zSGameReportLevel::Info,
                     zCTString<char>("{0}: Pointer ({1}): '{2}' is using scene instead of level", a_sTitle, rsType,
                                     a_rPtr.GetTargetName()),
                     a_rCodeRef, a_pAtom);
    return nullptr;
}

zCGameReportEntry* zGameCheckGoPtrNotInScene(const zIGoPtr& a_rPtr, zSGameCheck::EType a_eCheck,
                                             zCGameReport& a_rReport, const zIGameAtom* a_pAtom,
                                             const zCCodeRef& a_rCodeRef)
{
    if (a_eCheck != zSGameCheck::PreStart || !a_rPtr.IsContextScene())
        return nullptr;
    const zCTString<char> sMessage(zCTStrLiteral<char>(": Pointer ("), a_rPtr.GetTargetType().GetLabel(),
                                   zCTStrLiteral<char>("): "), a_rPtr.GetTargetName(),
                                   zCTStrLiteral<char>(" is defined in the Scene context"));
    return &_Add(a_rReport, zSGameReportLevel::Warn, sMessage, a_rCodeRef, a_pAtom);
}
