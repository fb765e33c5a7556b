#pragma once

// The application settings section "Game": the game defaults that several game
// objects read (the cameras' default field of view, the number of spawners an
// entity sector enables per step). Start-up adds it when the settings file held
// none (priority 3200).

#include "Serialization/zIApplicationSettingsSection.h"

class zCGameApplicationSettingsSection : public zIApplicationSettingsSection
{
    zMETA_CLASS(zCGameApplicationSettingsSection, zIApplicationSettingsSection, 337526515) public
        : static constexpr float c_fDefaultCameraHeightFov = 1.2217305f; // 70 degrees
    static constexpr zUInt32 c_uDefaultSectoSpawnPerFrame = 150;

    static void StaticConstructor(zCMetaClass& a_rMetaClass);

    zCGameApplicationSettingsSection();
    zCGameApplicationSettingsSection(const zCGameApplicationSettingsSection&) = default;
    zCGameApplicationSettingsSection& operator=(const zCGameApplicationSettingsSection&) = delete;
    ~zCGameApplicationSettingsSection() override = default;

    // The section's base, the field of view (data of minor version 0 gets the
    // default instead), then the spawns per frame (read from minor version 2).
    zCStatus Serialize(zISerializer& a_rSerializer) override;

    float GetDefaultCameraHeightFov() const { return m_fDefaultCameraHeightFov; }
    void SetDefaultCameraHeightFov(float a_fVal) { m_fDefaultCameraHeightFov = a_fVal; }
    zUInt32 GetSectoSpawnPerFrame() const { return m_uSectoSpawnPerFrame; }
    void SetSectoSpawnPerFrame(zUInt32 a_uVal) { m_uSectoSpawnPerFrame = a_uVal; }

private:
    float m_fDefaultCameraHeightFov = c_fDefaultCameraHeightFov;
    zUInt32 m_uSectoSpawnPerFrame = c_uDefaultSectoSpawnPerFrame;
};

// The start-up entry of priority 3200: adds the section under "Game".
void _zInitTermGameSettingsSection(bool a_bInit);
