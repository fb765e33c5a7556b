#include "zMembersTestClasses.h"

#include "Reflection/zCRecSubject.h"

void zSTestPoint::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uPointXId, m_fX);
    zMETA_ATTRIBUTE(c_uPointYId, m_fY);
}

void zCTestMover::StaticConstructor(zCMetaClass& a_rMetaClass)
{
    zMETA_ATTRIBUTE(c_uMoverSpeedId, m_fSpeed).AddConstraint(zCTMaxMetaConstraint<float>::Create(10.0f));
    zMETA_ATTRIBUTE(c_uMoverLevelId, m_uLevel).AddConstraint(zCTClampMetaConstraint<unsigned int>::Create(1, 9));
    zMETA_ATTRIBUTE(c_uMoverWeightsId, m_afWeights);
    zMETA_ATTRIBUTE(c_uMoverFollowersId, m_vpFollowers);
    zMETA_ATTRIBUTE(c_uMoverSerialId, m_iSerial)._SetFlagTrue(zIMetaItem::eFlagReadOnly);
    zMETA_PROPERTY(c_uMoverSizeId, Size);
    zMETA_PROPERTY(c_uMoverTitleId, Title);
    zMETA_PROPERTY_READ_ONLY(c_uMoverFollowerCountId, FollowerCount);
    zMETA_METHOD(c_uMoverStopId, Stop);
    zMETA_METHOD(c_uMoverGetSpeedId, GetSpeed);
    zMETA_METHOD(c_uMoverAccelerateId, Accelerate, "a_fBy");
    zMETA_METHOD(c_uMoverSumId, Sum, "a_iA", "a_iB");
    zMETA_METHOD(c_uMoverDescribeId, Describe, "a_sPrefix", "a_iCount", "a_fScale");
    zMETA_METHOD(c_uMoverLeaderId, Leader);
    zMETA_METHOD(c_uMoverToggleId, ScToggle);
    zMETA_ATTRIBUTE(c_uMoverAnchorId, m_oAnchor);
    auto* pNotification = new zCTAccessAdapter<zCFuncMemberNotificationAccess, zIMemberNotificationAccess>();
    pNotification->m_pfFunc = [](const zCRecSubject& a_rLevel, const zCRecSubject& a_rChanged, zUInt32 a_uCode)
    {
        g_vTestNotifications.push_back(std::string(a_rLevel.GetName().GetBuffer(), a_rLevel.GetName().GetLength()) +
                                       ">" +
                                       std::string(a_rChanged.GetName().GetBuffer(), a_rChanged.GetName().GetLength()) +
                                       ":" + std::to_string(a_uCode));
    };
    zMETA_PROPERTY(c_uMoverPositionId, Position).AddAdapter(*pNotification);
    zMETA_INDEXED_PROPERTY(c_uMoverFlagId, Flag, 3);
    // Twice the size, for the functions form.
    zMETA_FUNCTIONS_PROPERTY(
        c_uMoverMassId, "Mass",
        [](const zSFunctionsMetaPropertyInfo&, const zCTestMover& a_rMover) { return a_rMover.m_fSize * 2.0f; },
        [](const zSFunctionsMetaPropertyInfo& a_rInfo, zCTestMover& a_rMover, const float& a_rfMass)
        { a_rMover.m_fSize = a_rfMass / 2.0f + float(a_rInfo.m_uMemberId - c_uMoverMassId); });
    a_rMetaClass.AddAdapter(*new zCTAccessAdapter<zCTestDeleteAccess, zIDeleteAccess>(), nullptr, 0, zCTStr<char>());
}
