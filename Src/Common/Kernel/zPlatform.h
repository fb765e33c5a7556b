#pragma once

// The portable face of the platform layer: run modes, the application name and
// message boxes.

#include "Kernel/zCTStr.h"

namespace zPlatform
{
constexpr zUInt c_uApplicationNameLengthMax = 64;

struct zSMessageBoxIcon
{
    enum EType : zInt32
    {
        Information = 0,
        Warning = 1,
        Error = 2,
        Question = 3
    };
};
constexpr zSMessageBoxIcon::EType eMessageBoxIcon_Information = zSMessageBoxIcon::Information;

struct zSMessageBoxSelect
{
    enum EType : zInt32
    {
        Cancel = 1,
        Yes = 2,
        No = 3
    };
};

// 1 for a demo run, 0 for a development run; 1 at start when no debugger is attached.
zUInt IsDemoMode();
void SetDemoMode(zUInt a_uDemoMode);
// No interactive dialogs: message boxes are written to the log and answered Yes.
bool IsCommandLineMode();
void SetCommandLineMode(bool a_bCommandLineMode);

// A literal name is kept by reference, any other is copied (at most 64 characters).
void SetApplicationName(const zCTStr<char>& a_rsName);
const zCTStr<char>& GetApplicationName();

// The identifier that asks a box to be shown again whatever was answered before.
constexpr const char* c_szPlatformMessageBoxAlwaysAskIdentifier = "<always ask again>";

// No user can answer a box here: each box is written to the log at level Info,
// one line each (banner, title, buttons, message), and given its default answer
// (Yes), as in command-line mode. The identifier is not used.
void MessageBoxOk(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, const char* a_szIdentifier,
                  zSMessageBoxIcon::EType a_eIcon);
bool MessageBoxYesNo(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle, const zCTStr<char>& a_rsTxtYes,
                     const zCTStr<char>& a_rsTxtNo, const char* a_szIdentifier, zSMessageBoxIcon::EType a_eIcon);
zSMessageBoxSelect::EType MessageBoxYesNoCancel(const zCTStr<char>& a_rsMessage, const zCTStr<char>& a_rsTitle,
                                                const zCTStr<char>& a_rsTxtYes, const zCTStr<char>& a_rsTxtNo,
                                                const zCTStr<char>& a_rsTxtCancel, const char* a_szIdentifier,
                                                zSMessageBoxIcon::EType a_eIcon);

// Where a user would answer: a function that gives the answer of each box after it
// was logged (tests set one; null restores the default answer).
using zTMessageBoxAnswerFunc = zSMessageBoxSelect::EType (*)(const zCTStr<char>& a_rsMessage,
                                                             const zCTStr<char>& a_rsTitle);
void SetMessageBoxAnswerFunction(zTMessageBoxAnswerFunc a_pfAnswer);

// Ends the process at once with the exit code of a failed assertion.
[[noreturn]] void AbortProcess();
} // namespace zPlatform
