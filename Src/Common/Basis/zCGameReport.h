#pragma once

// The findings of a game check. When the editor or a test validates a scene,
// every atom, component, game call and setting checks itself (GameCheck) and adds
// an entry for each problem or remark: a level, a message, the code that raised
// it, the atom concerned and a category naming the department concerned. The
// report owns its entries in the order they were added, counts them per level,
// tells one listener about every change and can write itself to the log:
//
//     -> Pre-start check, 1 Info, 0 Warn, 2 Error      (at the worst level)
//         <each entry's message, Info ones first, then Warn, then Error>
//     <- ...

#include "Basis/zSGameReportLevel.h"
#include "Kernel/zCCodeRef.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

class zIGameAtom;
class zCGameReport;

// A department that report entries are filed under. The names are fixed; the
// icons are set at start-up.
struct zSGameReportCategory
{
    zUInt32 m_uId;
    zCTString<char> m_sName;
    zCTString<char> m_sIcon;

    static const zSGameReportCategory& GetOthers();
    static const zSGameReportCategory& GetLevelArt();
    static const zSGameReportCategory& GetVfx();
    static const zSGameReportCategory& GetLevelBuilding();
    static const zSGameReportCategory& GetCinematics();
    static const zSGameReportCategory& GetLocalization();
    static const zSGameReportCategory& GetSounds();
    static const zSGameReportCategory& GetObsolete();
};

class zCGameReportEntry
{
public:
    zCGameReportEntry(zSGameReportLevel::EType a_eLevel, const zCTStr<char>& a_sMessage, const zCCodeRef& a_rCodeRef)
        : m_eLevel(a_eLevel), m_sMessage(a_sMessage), m_oCodeRef(a_rCodeRef)
    {
    }
    zCGameReportEntry(const zCGameReportEntry&) = delete;
    zCGameReportEntry& operator=(const zCGameReportEntry&) = delete;

    zSGameReportLevel::EType m_eLevel;
    zCTString<char> m_sMessage;
    zCCodeRef m_oCodeRef;
    const zIGameAtom* m_pAtom = nullptr;
    // The report the entry belongs to, from its addition on.
    zCGameReport* m_pReport = nullptr;
    const zSGameReportCategory* m_pCategory = &zSGameReportCategory::GetOthers();
    bool m_bFlag = true;
};

// Follows a report; the report neither owns nor destroys it.
class zIGameReportListener
{
public:
    virtual ~zIGameReportListener() = default;
    // After the entry is counted.
    virtual void OnEntryAdded(zCGameReportEntry& a_rEntry) = 0;
    // Before the entry is uncounted and destroyed.
    virtual void OnEntryRemoving(zCGameReportEntry& a_rEntry) = 0;
    // Before every entry goes.
    virtual void OnReportClearing(zCGameReport& a_rReport) = 0;
};

class zCGameReport
{
public:
    zCGameReport() = default;
    zCGameReport(const zCGameReport&) = delete;
    zCGameReport& operator=(const zCGameReport&) = delete;
    ~zCGameReport();

    // Callers that know the atom concerned or a category set them on the entry.
    zCGameReportEntry& AddEntry(zSGameReportLevel::EType a_eLevel, const zCTStr<char>& a_sMessage,
                                const zCCodeRef& a_rCodeRef, const zIGameAtom* a_pAtom);
    zCGameReportEntry& AddInfo(const zCTStr<char>& a_sMessage, const zCCodeRef& a_rCodeRef);
    zCGameReportEntry& AddWarning(const zCTStr<char>& a_sMessage, const zCCodeRef& a_rCodeRef);
    zCGameReportEntry& AddError(const zCTStr<char>& a_sMessage, const zCCodeRef& a_rCodeRef);
    // Destroys the entry, which must be one of this report's.
    void RemoveEntry(zCGameReportEntry& a_rVal);
    void Clear();

    // Any entry of that level or worse.
    bool HasEntriesFromLevel(zSGameReportLevel::EType a_eLevel) const;
    // The lowest level that has entries, _Count when empty.
    zSGameReportLevel::EType GetLowestLevel() const;
    // Counts the entries per level into a_rauCounts and logs the report under the
    // title, in a scope at the worst level; nothing for an empty report. Returns
    // the worst level, _Count when empty.
    zSGameReportLevel::EType Log(zUInt32 (&a_rauCounts)[zSGameReportLevel::_Count], const zCTStr<char>& a_sTitle) const;

    void SetListener(zIGameReportListener* a_pListener) { m_pListener = a_pListener; }
    zIGameReportListener* GetListener() const { return m_pListener; }
    const zCTVector<zCGameReportEntry*>& GetEntries() const { return m_vpEntries; }
    const zUInt32 (&GetCounts() const)[zSGameReportLevel::_Count] { return m_auCounts; }

private:
    zCTVector<zCGameReportEntry*> m_vpEntries;
    zUInt32 m_auCounts[zSGameReportLevel::_Count] = {};
    zIGameReportListener* m_pListener = nullptr;
};
