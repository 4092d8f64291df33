#pragma once

#include "pvp/season/season_screen.h"

namespace strivix {

class ImageLocalization;

/// What a season is about.
class SeasonDetailScreen final : public SeasonScreen {
public:
    static void Open(Callback<int> callback = {});

    void Describe(Description& description) override;

private:
    void Show();

    Ref<ImageLocalization> bannerImage;
};

/// A page of first-time help.
class SeasonHelpScreen final : public SeasonScreen {
public:
    /// `imageName` names both the picture and the child of `pages` that goes with it.
    static void Open(const std::string& imageName, Callback<int> callback);

    void Describe(Description& description) override;

private:
    void Show(const std::string& imageName);

    Ref<ImageLocalization> banner;
    Ref<Object> pages;
};

}  // namespace strivix
