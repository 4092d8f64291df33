#pragma once

#include <memory>

#include "app/i_controller_manager.h"

namespace strivix {

class ControllerManager;

/// The component that starts the game. It comes with the scene "Boot", survives every later load, and owns the hub.
/// The controllers that are components live on objects below it, so a reloaded "Boot" loses its copies with it.
class MainApplication : public Component {
public:
    static constexpr std::string_view DEEPLINK_PARAMETER_OFFER = "offer";

    MainApplication();
    ~MainApplication() override;

    static Ref<MainApplication> GetInstance() { return _instance; }
    /// The hub, for code that was not handed it. Null until the first scene has settled, and in scenes run alone.
    static IControllerManager* Hub();
    static void CleanStatics();

    /// Null until the first scene has settled.
    ControllerManager* getControllerManager() const { return controllerManager.get(); }

    /// Understands "...?offer=12", which names a promotional popup, and ignores anything else.
    void OnDeepLinkActivated(const std::string& url);
    /// Scales the resolution by `m_ResolutionPercentage`, once in a process.
    void Resize();
    /// Turns a screen that is held any other way to landscape left.
    static void CheckForOrientation();

    void Describe(Description& description) override;

private:
    void OnCreate() override { CreateInstance(); }
    void OnStart() override;

    void CreateInstance();
    Routine InitializeOnceSettled();
    void InitializeApplication();
    void InitializeDeeplinkListener();

    static inline Ref<MainApplication> _instance;
    static inline bool k_Resized = false;

    float m_ResolutionPercentage = 0.75f;
    std::unique_ptr<ControllerManager> controllerManager;
};

}  // namespace strivix
