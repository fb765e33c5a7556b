#pragma once

// A rotating queue of tickets that grants a bounded number of them per update
// the right to do costly work, so that the work of many objects is spread over
// frames. Not a thread primitive: main thread only.

#include "Kernel/zCTNodeList.h"

class zCWaitingList;

// Embedded in the object that waits; it is the list node.
class zCWaitingTicket : public zCTNodeListNode<zCWaitingTicket, 0>
{
public:
    zCWaitingTicket() = default;
    zCWaitingTicket(const zCWaitingTicket&) = delete;
    zCWaitingTicket& operator=(const zCWaitingTicket&) = delete;

    // Consumes the grant: true when granted.
    bool TryUse();
    // Leaves its list.
    void Leave();
    // Goes to the back of its list, not granted.
    void Requeue();

    bool IsGranted() const { return m_bGranted; }
    bool IsUsed() const { return m_bUsed; }
    bool IsQueued() const { return m_bQueued; }
    zUInt GetGrantCount() const { return m_uGrantCount; }
    zCWaitingList* GetWaitingList() const { return m_pWaitingList; }

private:
    friend class zCWaitingList;

    zUInt m_uGrantCount = 0; // updates in a row in which it was granted
    zCWaitingList* m_pWaitingList = nullptr;
    bool m_bGranted = false;
    bool m_bUsed = false;
    bool m_bQueued = false;
};

class zCWaitingList
{
public:
    zCWaitingList() = default;
    // The list must be empty.
    ~zCWaitingList();
    zCWaitingList(const zCWaitingList&) = delete;
    zCWaitingList& operator=(const zCWaitingList&) = delete;

    void AddTicket(zCWaitingTicket& a_rTicket);
    void RemoveTicket(zCWaitingTicket& a_rTicket);
    // The same without the checks, for callers that know the ticket's state.
    void _AddTicket(zCWaitingTicket& a_rTicket);
    void _RemoveTicket(zCWaitingTicket& a_rTicket);
    void RemoveAllTickets();

    // Grants up to the budget's number of tickets (every ticket when it is 0).
    void Update();

    // Most tickets granted per update; 0 means every ticket in the list.
    void SetGrantBudget(zUInt a_uBudget) { m_uGrantBudget = a_uBudget; }
    zUInt GetGrantBudget() const { return m_uGrantBudget; }
    // Updates in a row a ticket may be granted (plus one) before it must go back.
    void SetConsecutiveLimit(zUInt a_uLimit) { m_uConsecutiveLimit = a_uLimit; }
    zUInt GetConsecutiveLimit() const { return m_uConsecutiveLimit; }
    // Grants consumed since the last update that walked the list.
    zUInt GetUsesCount() const { return m_uUsesCount; }
    zUInt GetLength() const { return m_aWaitingList.GetLength(); }
    zCWaitingTicket* GetFirstTicket() const { return m_aWaitingList.IsEmpty() ? nullptr : m_aWaitingList.Begin(); }
    static zCWaitingTicket* GetNextTicket(const zCWaitingTicket* a_pTicket);

private:
    friend class zCWaitingTicket;
    using zCList = zCTNodeList<zCWaitingTicket, 0>;

    static void _Grant(zCWaitingTicket& a_rTicket);

    zUInt m_uGrantBudget = 0;
    zUInt m_uConsecutiveLimit = 1000;
    zCList m_aWaitingList;
    zUInt m_uUsesCount = 0;
};
