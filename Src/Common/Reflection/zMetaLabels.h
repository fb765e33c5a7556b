#pragma once

// Readable labels made from source names, for members registered without one.
// Generated once at start-up, after every StaticConstructor has run.

#include "Kernel/zCTString.h"

// Appends the text without its leading '_', then without the prefixes "Ui", "UI",
// "Sc" and "SC" (each tested in this order, dropped when the text starts with it
// at that moment), then without leading '_' again.
void zStripNamePrefixes(const zCTStr<char>& a_sName, zCTString<char>& a_rsOut);

// Appends the text as words: the first character upper-cased, then a space before
// every digit, every upper-case letter lower-cased after a space, '_' as a space.
void zHumanize(const zCTStr<char>& a_sText, zCTString<char>& a_rsOut);

// Gives every method, attribute and property of every registered class whose
// label is empty a label made from its name.
void _zGenerateDummyLabels();
