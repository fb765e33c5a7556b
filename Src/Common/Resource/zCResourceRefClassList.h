#pragma once

// A set of resource references, each with the resource class it is used as, that
// can be kept in a text cache file between runs: one line per non-empty reference,
// sorted, "archive|stream|class" or "archive|stream|NONE". Names are written as
// they are, so a "|" inside a name cannot be stored.

#include "Kernel/zCTVector.h"
#include "Resource/zCResourceRef.h"

struct zSResourceRefClass
{
    zCResourceRef m_oResourceRef;
    // Independent of the reference's own type; null means none.
    const zIMetaClass* m_pClass = nullptr;

    // The class takes part: one reference with two classes gives two elements.
    bool operator==(const zSResourceRefClass& a_rVal) const;
    // By archive name, stream name, then class name ("NONE" without a class), each
    // byte by byte.
    static int Compare(const zSResourceRefClass& a_rA, const zSResourceRefClass& a_rB);
};

class zCResourceRefClassList : public zCTVector<zSResourceRefClass>
{
public:
    // The line buffer of the reader: a line must be shorter than this, its end
    // not counted.
    static constexpr zUInt32 c_uLineBufferSize = 1024;

    bool Find(const zSResourceRefClass& a_rElement, zUInt* a_puIndex = nullptr) const;
    // The equal element already held, or a copy appended at the end.
    zSResourceRefClass& Add(const zSResourceRefClass& a_rElement);
    void AddAll(const zCResourceRefClassList& a_rOther);

    // Replaces the file (even a read-only one); the list is left sorted.
    zCStatus SaveToCache(const zCTStr<char>& a_sFileName);
    // Replaces the content with the file's records, untyped references, in file
    // order. A line without two "|" ends the reading; a class that no meta-class
    // bears is logged and the record kept without one.
    zCStatus ReadFromCache(const zCTStr<char>& a_sFileName);
};
