#include "Reflection/zIMetaMember.h"

#include "Kernel/zErrorStatus.h"

namespace
{
constinit zUInt32 g_uNextAutomaticMemberId = 0xFFFFFFFFu;
} // namespace

zUInt32 _zTakeAutomaticMemberId()
{
    return g_uNextAutomaticMemberId--;
}

zIMetaMember::zIMetaMember(bool a_bConstructionFlag1, bool a_bConstructionFlag2)
    : zIMetaItem(a_bConstructionFlag1, a_bConstructionFlag2)
{
}

zIMetaMember::~zIMetaMember() = default;

void zIMetaMember::Clear()
{
    zIMetaItem::Clear();
    m_sExtraText.Clear();
    m_sContextText.Clear();
}

zCStatus zIMetaMember::AddMutationBreakPoint(void*, zUInt)
{
    return _zStartError(zCODE_REF, "Mutation breakpoint not implemented on metacalls");
}
