#pragma once

// The process's text console: standard output under one recursive lock shared by
// all threads, so that lines of different threads never mix within a line, with
// stacks of text and background colours. On a terminal the colours are sent as
// ANSI sequences; redirected output stays plain text.

#include "Kernel/zCColor.h"
#include "Kernel/zStatus.h"

template <class t_Char>
class zCTStr;

namespace zConsole
{
void Print(const char* a_szText);
// Prints in that text colour; both colour stacks are left as they were.
void Print(const zCColor& a_rTextColor, const char* a_szText);

void PushTextColor(const zCColor& a_rColor);
void PopTextColor();
void SetTextColor(const zCColor& a_rColor);
const zCColor& GetTextColor();
void PushBackColor(const zCColor& a_rColor);
void PopBackColor();
void SetBackColor(const zCColor& a_rColor);
const zCColor& GetBackColor();
void PushColors(const zCColor& a_rTextColor, const zCColor& a_rBackColor);
void PopColors();

// The foreground escape of one of the eight named colours ("\033[31m" for
// (1, 0, 0, 1)); empty for any colour that is not exactly one of them.
const char* GetAnsiColor(const zCColor& a_rColor);

zCStatus SetWindowIcon(const zCTStr<char>& a_rsPath);
void SetBufferSize(zUInt a_uWidth, zUInt a_uHeight);
void MoveCursorRight(zUInt a_uColumns);
void MoveCursorLeft(zUInt a_uColumns);
// Waits for a key.
void Pause();

// The console lock, for output that must stay in one piece across several prints.
void Lock();
void Unlock();
} // namespace zConsole
