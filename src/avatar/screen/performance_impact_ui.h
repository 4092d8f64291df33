#pragma once

#include "app/common.h"
#include "app/records/enums.h"

namespace strivix {

class IControllerManager;

/// The bubble that explains a stat.
class PowerStatusInfo : public Component {
public:
    void Init(const Picture& sprite, const std::string& titleText, const std::string& description);

    void Describe(Description& description) override;

private:
    Ref<Image> icon;
    Ref<Label> title;
    Ref<Label> desc;
};

/// One row of the stats panel. Amounts are 0..kMaxStat.
class PerformanceUI : public Component {
public:
    /// With the change to `next`, if it differs.
    void Show(int current, int next);

    void Describe(Description& description) override;

    Ref<Object> infoParent;
    Ref<Button> button;
    Ref<Image> icon;
    TextKey explanation;

private:
    Ref<Label> currentText;
    Ref<Label> nextText;
    Ref<Image> currentSlider;
    Ref<Image> nextSlider;
};

/// The outfit's three stats, and how the selected item would change them.
class PerformanceImpactUI : public Component {
public:
    void Init(IControllerManager* controllerManager);
    /// Shows the outfit as it is, without a preview.
    void SetStatus() { SetNextStatus(kNoPreview); }
    void SetNextStatus(int itemId);

    int GetCurrentImpact(Perfromance stat) const { return GetNextImpact(stat, kNoPreview); }
    /// With the item in its slot.
    int GetNextImpact(Perfromance stat, int itemId) const;

    void Describe(Description& description) override;

private:
    static constexpr int kNoPreview = -1;

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<PerformanceUI> Row(Perfromance stat) const;
    void OnClick(Perfromance stat);
    void DestroyAll();

    Ref<PerformanceUI> run, dash, shoot;
    Template powerInfoPrefab;

    IControllerManager* controllerManager = nullptr;
    Ref<Object> powerInfoGO;
};

}  // namespace strivix
