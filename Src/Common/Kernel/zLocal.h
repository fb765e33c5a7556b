#pragma once

// The localisation kinds: named language settings, each with its current language,
// the languages it supports and the listeners of its changes. The kind "SYS" is
// the system language, detected at start-up from "-loc=<symbol>", then an optional
// provider, then the user's interface language; the game adds its own kinds
// ("GAM" ...). Main thread only: nothing here takes a lock.
//
// The operations that take a kind symbol without checking it expect a registered
// kind; given an unknown one they do nothing and answer as for a kind without
// languages.

#include "Kernel/zCTBuffer.h"
#include "Kernel/zCTCall0.h"
#include "Kernel/zCTCall3.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"
#include "Kernel/zSLanguage.h"

namespace zLocal
{
// Called with the kind symbol, the previous language and the new one.
using zCListener = zCTCall3<const zCTStr<char>&, zSLanguage::EType, zSLanguage::EType, void>;
using zCProvider = zCTCall0<zSLanguage::EType>;

struct zSKind
{
    zCTString<char> m_sName;
    zSLanguage::EType m_eCurrentLanguage = zSLanguage::English;
    zCTVector<zSLanguage::EType> m_vLanguages;
    zCTVector<zCListener> m_vListeners;
};

// Registers a kind whose current language is the one given, or the system
// language for _Count; the language joins its supported list. Returns it.
zSLanguage::EType AddKind(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang);
// Registers a kind supporting the languages; the first one is its current language.
void AddKind(const zCTStr<char>& a_sKindSymbol, const zCTBuffer<const zSLanguage::EType>& a_aLangs);
// _Count when no kind has the symbol.
zSLanguage::EType GetKindCurrentLanguage(const zCTStr<char>& a_sKindSymbol);
// Calls the kind's listeners in order when the language changes.
void ChangeKindCurrentLanguage(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang);
bool HasKind(const zCTStr<char>& a_sKindSymbol);
bool IsKindLanguageSupported(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang);
void GetKindLanguages(const zCTStr<char>& a_sKindSymbol, zCTVector<zSLanguage::EType>& a_rvOut);
const zCTVector<zSLanguage::EType>& GetKindLanguageList(const zCTStr<char>& a_sKindSymbol);
// Appends the language unless the kind supports it already.
void AddKindLanguage(const zCTStr<char>& a_sKindSymbol, zSLanguage::EType a_eLang);
// The first the kind supports of the system language, English and French; else its
// first language; English when it has none.
zSLanguage::EType ChooseKindLanguage(const zCTStr<char>& a_sKindSymbol);
void AddKindListener(const zCTStr<char>& a_sKindSymbol, const zCListener& a_rListener);
// Removes the first listener equal to this one; nothing when none is.
void RemoveKindListener(const zCTStr<char>& a_sKindSymbol, const zCListener& a_rListener);

// The registry in registration order.
zUInt32 GetKindsCount();
zSKind& GetKind(zUInt32 a_uIndex);
// 0xFFFFFFFF when absent.
zUInt32 FindKindIndex(const zCTStr<char>& a_sKindSymbol);

// The kind "SYS".
void SetSystemLanguage(zSLanguage::EType a_eVal);
zSLanguage::EType GetSystemLanguage();
const zCTStr<char>& GetSystemLanguageSymbol();
// Asked once, by the start-up detection; install it before.
void SetSystemLanguageProvider(const zCProvider& a_rProvider);
void AddSystemLanguageListener(const zCListener& a_rListener);
// Removes the first listener equal to this one.
void RemoveSystemLanguageListener(const zCListener& a_rListener);

// The user's interface language, _Count when the engine has no such language.
zSLanguage::EType GetPlatformLanguage();
// A Windows language id split in its primary language and sub-language.
zSLanguage::EType GetLanguageFromWindowsLangId(zUInt32 a_uPrimaryLangId, zUInt32 a_uSubLangId);

// Seconds to read the text: 1 + 0.1 per character, in every language.
float GetReadingDuration(const zCTStr<char>& a_sText, zSLanguage::EType a_eVal);
// The kind symbol of a file name such as "Fonts\Main~GAM.fnt": the text between
// the first "~" of the name and the next ".". The output is emptied on false.
bool GetKindSymbolFromPath(const zCTStr<char>& a_sPath, zCTString<char>& a_rsOut);
// The registered kind named in the path, else the default name.
void GetKindNameFromPath(const zCTStr<char>& a_sPath, zCTString<char>& a_rsOut, const zCTStr<char>& a_sDefaultName);
// One of the 55 two-letter country codes of the Americas (upper case).
bool IsAmericasCountryCode(const zCTStr<char>& a_sCode);
} // namespace zLocal

zLocal::zSKind* _zLocalFindKind(const zCTStr<char>& a_sKindSymbol);
// The start-up detection of the system language, logged step by step.
zSLanguage::EType _zDetectLocalSystemLanguage();
// Start-up: the kind "SYS" with the detected language; shutdown: every kind goes.
void _zInitTermLocal(bool a_bInit);
