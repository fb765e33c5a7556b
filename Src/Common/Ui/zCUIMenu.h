#pragma once

// A menu window of the tool UI: rows with a text and the caller's user data. The
// desktop shows it; when it closes, its closed signal fires with the row chosen,
// or none, and the list the caller gave it to fill.

#include "Kernel/zCTSafeSignal1.h"
#include "Kernel/zCTString.h"
#include "Kernel/zCTVector.h"

class zCUIEvent;

// One row of a menu.
class zCUIMenuItem
{
public:
    zCTString<char> m_sText;
    const void* m_pUserData = nullptr;
};

class zCUIMenu
{
public:
    using zTClosedSignal = zCTCallSafeSignal1<zCUIEvent&, void>;
    static constexpr zUInt c_uNoItem = zCt::uMax;

    zCUIMenu() = default;
    zCUIMenu(const zCUIMenu&) = delete;
    zCUIMenu& operator=(const zCUIMenu&) = delete;
    virtual ~zCUIMenu() = default;

    zCUIMenuItem& AddItem(const zCTStr<char>& a_sText, const void* a_pUserData = nullptr);
    const zCTVector<zCUIMenuItem>& GetItems() const { return m_vItems; }
    // The row chosen when the menu closed, or null.
    const zCUIMenuItem* GetChosenItem() const;
    zUInt GetChosenIndex() const { return m_uChosenItem; }
    // What the closed handler fills; the menu does not look into it.
    void SetTargetList(void* a_pTargetList) { m_pTargetList = a_pTargetList; }
    void* GetTargetList() const { return m_pTargetList; }
    zTClosedSignal& GetClosedSignal() { return m_oClosedSignal; }

    // Ends the menu with a row chosen (c_uNoItem for none): the closed signal
    // fires once. The desktop calls it; an index beyond the rows chooses none.
    void _Close(zUInt a_uChosenItem);
    bool IsClosed() const { return m_bClosed; }

private:
    zCTVector<zCUIMenuItem> m_vItems;
    zUInt m_uChosenItem = c_uNoItem;
    void* m_pTargetList = nullptr;
    bool m_bClosed = false;
    zTClosedSignal m_oClosedSignal;
};
