#pragma once

// The links of a level to the levels loaded with it: siblings come with it,
// dependencies come with it and bring their own links. Both lists are kept in
// link order (zIsLevelLinkLess). The editor adds links from the level database
// through an add menu.

#include "Engine/zCGameLevelLink.h"
#include "Serialization/zISerializable.h"

class zCGameLevelDatabase;
class zCUIEvent;

class zCGameLevelLinks : public zISerializable
{
    zMETA_CLASS(zCGameLevelLinks, zISerializable, 105465219) public
        : static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCGameLevelLinks() = default;
    zCGameLevelLinks(const zCGameLevelLinks& a_rVal) = default;
    zCGameLevelLinks& operator=(const zCGameLevelLinks& a_rVal) = default;

    // Files of version 2 and less hold unique ids in place of links (version 1
    // a third, dropped list); both lists are sorted after saving and loading.
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    zCGameLevelLinkVector& GetSiblings() { return m_vSiblings; }
    const zCGameLevelLinkVector& GetSiblings() const { return m_vSiblings; }
    zCGameLevelLinkVector& GetDependencies() { return m_vDependencies; }
    const zCGameLevelLinkVector& GetDependencies() const { return m_vDependencies; }
    void Clear();
    static void SortLinks(zCGameLevelLinkVector& a_rvLinks);

    // The editor's add menu over one of the two lists: the database's levels that
    // the list does not hold yet; the chosen one is appended.
    void Ui_OnAddMenuOpen(zCGameLevelLinkVector& a_rvEdited);
    void Ui_OnAddMenuClosed(zCUIEvent& a_rEvent);

    zCGameLevelDatabase* m_pLevelDb = nullptr;
    zCGameLevelLinkVector m_vSiblings;
    zCGameLevelLinkVector m_vDependencies;
};
