#pragma once

// Named, hierarchical profiling timers. Each keeps its last 256 measures (in
// ticks of its ticker) with their running sum, and reports the last, the mean and
// a decayed peak. A root timer tops a tree and tells its listeners when timers
// join, leave or are renamed. A tree can be reported as indented text or as CSV.
// Timers are meant for one thread at a time.

#include "Kernel/zCTArrayBase.h"
#include "Kernel/zCTCall1.h"
#include "Kernel/zCTHierarchyNode.h"
#include "Kernel/zCTicker.h"
#include "Kernel/zIteration.h"

// A timer as the recorder sees it (the render side has GPU timers too).
class zITimer
{
public:
    virtual ~zITimer() = default;
    virtual void AppendFullName(zCTString<char>& a_rsOut) const = 0;
    virtual double GetAverageMicroTime() const = 0;
};

struct zSTimerMeasureMode
{
    enum EType : zInt32
    {
        Instant, // the last measure
        Mean,
        Max, // the decayed peak
        _Count
    };
    static const char* GetName(EType a_eMode);
};

class zCTimer2ReportFormat
{
public:
    bool m_bCsv = false;
};

class zCRootTimer;

class zCTimer2 : public zITimer, public zCTHierarchyNode<zCTimer2>
{
public:
    static constexpr zUInt c_uMeasuresCount = 256;

    struct SMeasure
    {
        zUInt32 m_uNumber = 0; // the number of measures added before it
        zUInt64 m_u64Measure = 0;
    };

    // Appended as the parent's last child.
    zCTimer2(const zCTStr<char>& a_rsName, zCTimer2& a_rParent);
    explicit zCTimer2(const zCTStr<char>& a_rsName);
    zCTimer2();
    ~zCTimer2() override;

    void AppendFullName(zCTString<char>& a_rsOut) const override;
    double GetAverageMicroTime() const override;

    // The flag is not read.
    void AddChild(zCTimer2& a_rChild, bool a_bFlag = false);
    void RemoveChild(zCTimer2& a_rChild);
    void SetName(const zCTStr<char>& a_rsName);
    const zCTString<char>& GetName() const { return m_sName; }

    void Start();
    void Stop();
    void AddMeasure(zUInt64 a_u64Measure);
    zUInt64 GetMeasure(zSTimerMeasureMode::EType a_eMode) const;
    double TicksToMicroTime(zUInt64 a_u64Ticks) const;
    zUInt64 GetLastMeasure() const { return m_u64LastMeasure; }
    zUInt32 GetMeasuresCount() const { return m_uMeasuresCount; }
    zUInt32 GetValidMeasuresCount() const
    {
        return m_uMeasuresCount < c_uMeasuresCount ? m_uMeasuresCount : c_uMeasuresCount;
    }
    zUInt32 GetStartOrder() const { return m_uStartOrder; }

    // The largest of the measures kept.
    zUInt64 GetMaxDuration() const;
    // The largest measure weighted by its age: the newest weighs nearly 1, one
    // taken as many measures ago as are kept weighs 0.
    zUInt64 GetWeightedMaxDuration() const;
    // The mean of the last a_uCount measures (at most the 256 kept); 0 without any.
    zUInt64 GetAverageDuration(zUInt32 a_uCount) const;

    void Reset();
    void ResetRecursive();

    using zCVisitor = zCTCall1<zCTimer2&, zRecursiveIteration::EType>;
    // Calls the visitor on the timer, then on the children's subtrees in order
    // when it answers Continue. Stop anywhere ends the walk and is returned;
    // Continue when the walk completed.
    static zRecursiveIteration::EType Traverse(zCTimer2& a_rTimer, const zCVisitor& a_rVisitor);

    // This timer, then each child's subtree in order; null when none has the name.
    zCTimer2* FindTimer(const zCTStr<char>& a_rsName);
    // The topmost ancestor when it is a root, else null.
    zCTimer2* GetRootTimer();
    bool IsRoot() const { return m_bRoot; }
    void SetRoot(bool a_bRoot) { m_bRoot = a_bRoot; }
    void SetTicker(const zCTicker& a_rTicker) { m_pTicker = &a_rTicker; }

    void ReportString(zCTString<char>& a_rsOut, const zCTimer2ReportFormat& a_rFormat) const;
    // The report, one Warn record per line.
    void LogString(const zCTimer2ReportFormat& a_rFormat) const;

protected:
    static zRecursiveIteration::EType _Traverse(zCTimer2& a_rTimer, const zCVisitor& a_rVisitor);

    enum class ENotify
    {
        Added,
        Removed,
        NameChanged
    };
    void _Notify(ENotify a_eNotify, zCTimer2& a_rTimer, bool a_bSubtree);
    void _Report(zCTString<char>& a_rsOut, const zCTimer2ReportFormat& a_rFormat, zUInt a_uDepth,
                 double a_dReference) const;

    zCTString<char> m_sName;
    zCTString<char> m_sSecondName;
    const zCTicker* m_pTicker = &zCTicker::GetGlobal();
    zUInt32 m_uMeasuresCount = 0;
    zUInt32 m_uCurMeasuresIndex = 0;
    zCTArrayBase<SMeasure, c_uMeasuresCount> m_auMeasure;
    zUInt64 m_u64LastMeasure = 0;
    zUInt64 m_u64MeasuresSum = 0;
    zUInt64 m_u64StartTicks = 0;
    zUInt32 m_uStartOrder = 0;
    bool m_bRoot = false;
    bool m_bRegistered = false;

    friend class zCRootTimer;
};

// Told about the timers of a root timer's tree.
class zITimerListener : public zCTNodeListNode<zITimerListener>
{
public:
    virtual ~zITimerListener() = default;
    virtual void OnTimerAdded(zCTimer2& a_rTimer) = 0;
    virtual void OnTimerRemoved(zCTimer2& a_rTimer) = 0;
    virtual void OnTimerNameChanged(zCTimer2& a_rTimer) = 0;
};

class zCRootTimer : public zCTimer2
{
public:
    // Named "Root" and registered.
    zCRootTimer();
    ~zCRootTimer() override;

    // Enters the timer in the process-wide array unless it is there.
    void Register();
    void AddListener(zITimerListener& a_rListener) { m_lListeners.InsertLast(a_rListener); }
    void RemoveListener(zITimerListener& a_rListener) { m_lListeners.Remove(a_rListener); }
    const zCTNodeList<zITimerListener>& GetListeners() const { return m_lListeners; }

    static const zCTBuffer<zCTimer2* const> GetRootTimers();

private:
    zCTNodeList<zITimerListener> m_lListeners;
};
