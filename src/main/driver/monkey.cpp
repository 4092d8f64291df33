#include "main/driver/monkey.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "app/constants.h"
#include "app/main_application.h"
#include "app/records/stars.h"
#include "app/records/strivix_player.h"
#include "economy/club/cards/sell_star_popup.h"
#include "economy/club/cards/star_item.h"
#include "engine/core/log.h"
#include "engine/core/preferences.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/json/record.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspection.h"
#include "main/driver/driver.h"
#include "main/driver/screen_report.h"
#include "services/data/i_playfab_data_provider.h"

namespace strivix {

using namespace engine;

namespace {

/// How long the screen may stay the same, whatever the monkey does.
constexpr double kLongestStandstill = 60;
/// How often each control must have been tapped on a screen that stays the same before it counts as a dead end, since
/// a tap can fall in a fade, and a screen with many controls that change nothing, such as the days of a calendar, may
/// keep its one way on a long time untried.
constexpr int kTriesOfEachControl = 2;
constexpr float kLongestSkip = 30 * 3600;
/// Of leaving the game at some moment of a pause between two touches; a pause is over a second on average.
constexpr float kLeavingChance = 0.04f;
constexpr float kLongestGlance = 3;  ///< Seconds away while the game runs on.
constexpr int kFinger = 951;
constexpr int kLongestTyping = 40;  // Characters that one clearing of a text field removes.
/// How long a person looks before the next touch: a quick second tap, a glance, or a read of what came up.
constexpr std::array kThinkingSeconds{0.1, 0.5, 1.5};
/// How long a started game may take to log in and show its menu or a match.
constexpr double kLongestStart = 60;

/// What a player sees of their progress in a save.
struct Progress {
    std::string account;
    int coins = 0;
    int level = 0;
    int stars = 0;
    ENGINE_RECORD(account, coins, level, stars)

    explicit Progress(const StrivixPlayerData& save = {})
        : account(save.uniqueUserId),
          coins(save.totalCoins),
          level(save.currentLevel),
          stars(static_cast<int>(save.inventoryStars.size() + save.selectedStars.size())) {}

    /// What of this the other lacks, or nothing.
    std::string LostIn(const Progress& other) const {
        if (other.coins < coins) return fmt::format("{} coins, not {}", other.coins, coins);
        if (other.level < level) return fmt::format("level {}, not {}", other.level, level);
        if (other.stars < stars) return fmt::format("{} stars, not {}", other.stars, stars);
        return {};
    }
};

/// Counts the stars that the club holds, lined up or on the bench, after every frame: a star may leave it only when it
/// is sold, released, at the end of its contract or withdrawn from the catalogue. Another account's club, the club of a
/// new login and the club after a restart are counted afresh, since a restart's own check holds the save to what the
/// device last stored.
class StarLedger : public Tracked {
public:
    StarLedger() {
        StarItem::OnDeleteSelected.Add(this, &StarLedger::LetGo);
        SellStarPopup::OnDeleteSelected.Add(this, &StarLedger::LetGo);
    }
    ~StarLedger() override {
        StarItem::OnDeleteSelected.RemoveAll(this);
        SellStarPopup::OnDeleteSelected.RemoveAll(this);
    }
    StarLedger(const StarLedger&) = delete;
    StarLedger& operator=(const StarLedger&) = delete;

    void Look() {
        const IControllerManager* hub = MainApplication::Hub();
        const Shared<StrivixPlayer> player = hub ? hub->getCurrentPlayer() : nullptr;
        if (!player || !player->gameData) return;
        const StrivixPlayerData& save = *player->gameData;
        std::map<int, int> held;
        for (const int star : save.selectedStars) ++held[star];
        for (const int star : save.inventoryStars) ++held[star];
        // A login, after a logout that warned of what had not reached the service, brings a club of its own.
        const std::string account = player->playfabTitleId + "/" + save.uniqueUserId;
        if (account == account_ && &*player == player_) {
            const Shared<Stars> catalogue = hub->getPlayfabDataProvider()->getStarPlayersData();
            for (const auto& [star, count] : held_) {
                for (int gone = count - held[star]; gone > 0; --gone) {
                    if (!IsAccountedFor(star, catalogue)) {
                        throw CommandFailure(
                            fmt::format("star {} left the club without being sold, released or at the "
                                        "end of its contract: the team is {}, the bench {}",
                                        star, ToJsonText(save.selectedStars), ToJsonText(save.inventoryStars)));
                    }
                }
            }
        }
        account_ = account;
        player_ = &*player;
        held_ = std::move(held);
        letGo_.clear();
        counted_.clear();
        for (const Shared<StarPlayerConsumptionData>& entry : save.starConsumptionData) {
            if (entry) counted_[entry->starId] = entry->playerConsumptionCount;
        }
    }

private:
    void LetGo(int star) { letGo_.push_back(star); }

    bool IsAccountedFor(int star, const Shared<Stars>& catalogue) {
        if (const auto found = std::ranges::find(letGo_, star); found != letGo_.end()) {
            letGo_.erase(found);
            return true;
        }
        const Shared<StarPlayerData> entry = catalogue ? catalogue->Find(star) : nullptr;
        if (!entry) return true;  // Withdrawn, and paid for.
        // The contract's last match starts: its count reaches the contract's length as the star leaves.
        const auto counted = counted_.find(star);
        return counted != counted_.end() && counted->second + 1 >= entry->consumptionCount;
    }

    std::string account_;
    const StrivixPlayer* player_ = nullptr;  ///< Compared only, as the login that replaced it would have.
    std::map<int, int> held_;                ///< Each star's count, as of the last frame.
    std::map<int, int> counted_;             ///< The matches counted on each contract, as of the last frame.
    std::vector<int> letGo_;                 ///< Sold or released since the last frame.
};

/// Watches the driver's frames for as long as it lives.
class WatchedFrames {
public:
    WatchedFrames(Driver& driver, std::function<void()> watcher) : driver_(driver) {
        driver_.WatchFrames(std::move(watcher));
    }
    ~WatchedFrames() { driver_.WatchFrames({}); }
    WatchedFrames(const WatchedFrames&) = delete;
    WatchedFrames& operator=(const WatchedFrames&) = delete;

private:
    Driver& driver_;
};

/// What one run of the monkey hands to itself over a restart.
struct Carried {
    double played = 0;
    bool online = true;
    std::optional<Progress> saved;
    ENGINE_RECORD(played, online, saved)
};

class Monkey {
public:
    explicit Monkey(Driver& driver) : driver_(driver), random_(Random().Bits()) {}

    void Play(double seconds) {
        if (const std::optional<Json> carried = driver_.TakeCarried()) Resume(FromJson<Carried>(*carried).value());
        // Between two looks a save can be written and handed to the service, so the monkey looks at every frame.
        const WatchedFrames watched(driver_, [this] {
            NoteTheSave();
            stars_.Look();
        });
        while (played_ < seconds) {
            Disturb();
            Act();
            Pause(kThinkingSeconds[random_.Range(0, int(kThinkingSeconds.size()))]);
            RequireProgress();
        }
        SetOnline(true);
    }

private:
    bool Chance(float probability) { return random_.Value() < probability; }

    void Disturb() {
        if (Chance(online_ ? 0.01f : 0.15f)) SetOnline(!online_);
        if (driver_.CanRestart() && Chance(0.003f)) Restart();
        if (!Chance(0.01f)) return;
        driver_.Game().SetFocus(false);
        driver_.SkipTime(random_.Range(0.0f, kLongestSkip));
        driver_.Game().SetFocus(true);
    }

    /// A person leaves the game at any moment, for a call or a message, as a match opens or a screen fades as much as
    /// on a screen at rest, and comes back at once, after a glance during which the game runs on, or much later.
    void LeaveAndComeBack() {
        LogInfo("The monkey leaves the game");
        driver_.Game().SetFocus(false);
        if (Chance(0.3f)) {
            const double away = random_.Range(0.0f, kLongestGlance);
            driver_.RunFor(away);
            played_ += away;
        } else if (Chance(0.2f)) {
            driver_.SkipTime(random_.Range(0.0f, kLongestSkip));
        }
        driver_.Game().SetFocus(true);
    }

    /// Ends the process as a crash or the system would, and goes on in the next one.
    void Restart() {
        LogInfo("The monkey restarts the game");
        const Carried carried{.played = played_, .online = online_, .saved = saved_};
        driver_.Restart(ToJson(carried));
    }

    void Resume(const Carried& carried) {
        played_ = lastChange_ = carried.played;
        saved_ = carried.saved;
        if (!carried.online) SetOnline(false);
        const auto started = [] {
            const IControllerManager* hub = MainApplication::Hub();
            const std::string scene = Scenes::ActiveName();
            return hub != nullptr && hub->getCurrentPlayer() &&
                   (scene == Constants::SCENE_MENU || scene == Constants::SCENE_GAME);
        };
        if (!saved_ || !driver_.RunUntil(started, kLongestStart)) return;
        const Progress found(*MainApplication::Hub()->getCurrentPlayer()->gameData);
        LogInfo("The restarted game has {} coins, level {} and {} stars; the last save had {}, {} and {}", found.coins,
                found.level, found.stars, saved_->coins, saved_->level, saved_->stars);
        if (found.account != saved_->account) return;  // Another account, whose save is its own.
        if (const std::string lost = saved_->LostIn(found); !lost.empty()) {
            throw CommandFailure("the restarted game lost saved progress: " + lost);
        }
    }

    /// Keeps what the device last saved: from there on it is the player's, whenever the game ends.
    void NoteTheSave() {
        const std::string document = SecurePreferences::GetString(Constants::PLAYER_DATA_SAVE_KEY);
        if (document == lastDocument_) return;
        lastDocument_ = document;
        // Once the service has it, the device's copy is given up, and the service's is that same save.
        if (const auto player = FromJsonText<StrivixPlayer>(document); player && player->gameData) {
            saved_ = Progress(*player->gameData);
        }
    }

    void SetOnline(bool online) { driver_.Game().GetDesktop().SetOnline(online_ = online); }

    void Act() {
        if (Input::Get().WantsText()) {
            // A person who typed something refused clears it and tries again.
            if (Chance(0.5f)) {
                Input::Get().FeedText({TextEdit::Kind::End});
                for (int i = 0; i < kLongestTyping; ++i) Input::Get().FeedText({TextEdit::Kind::Backspace});
            }
            Input::Get().FeedText({TextEdit::Kind::Insert, Chance(0.8f) ? "Mico" : "<b>é&{0}"});
            Input::Get().FeedText({TextEdit::Kind::Submit});
        }
        const std::vector<ScreenItem> controls = ReachableControls();
        if (controls.empty() || Chance(0.1f)) return Swipe(Anywhere(), Anywhere());
        const ScreenItem& control = Choose(controls);
        ++triesSinceChange_[control.object->Path()];
        const bool twice = Chance(0.15f);
        LogInfo("The monkey {} {}", twice ? "double-taps" : "taps", control.object->Path());
        if (twice) {
            driver_.DoubleTap(control.rect.Center());
        } else {
            driver_.Tap(control.rect.Center());
        }
        played_ += (twice ? 4 : 2) * Driver::kFrameSeconds;
        Pause(3 * Driver::kFrameSeconds);
    }

    /// A person picks the kind of thing to do before which of them: a card of a row, an action of a card, the way
    /// back. Each kind alike, and each of its controls alike: a person new to a screen does not favour the controls
    /// that they have not yet tried, and one that is seldom shown is as likely as any other while it is. So a screen
    /// with a long row of cards, such as a calendar's days, leaves its few other controls, and the roads that lie
    /// beyond them, their share of the taps, and a card's own actions, such as selling or releasing a star, come as
    /// often as the card.
    const ScreenItem& Choose(const std::vector<ScreenItem>& controls) {
        std::map<std::string, std::vector<size_t>> kinds;
        for (size_t index = 0; index < controls.size(); ++index) kinds[KindOf(controls[index])].push_back(index);
        const auto& kind = std::next(kinds.begin(), random_.Range(0, int(kinds.size())))->second;
        return controls[kind[random_.Range(0, int(kind.size()))]];
    }

    /// Controls of one kind lie side by side: they share what holds them, once the numbers that tell the cards of a
    /// row apart are left out.
    static std::string KindOf(const ScreenItem& control) {
        const Ref<Object> holder = control.object->Parent();
        std::string kind = holder ? holder->Path() : std::string();
        std::erase_if(kind, [](char letter) { return letter >= '0' && letter <= '9'; });
        return kind;
    }

    Vec2 Anywhere() { return Vec2{random_.Value(), random_.Value()} * World::Current().host.screenSize; }

    void Swipe(Vec2 from, Vec2 to) {
        Input::Get().FeedTouch(kFinger, TouchPhase::Began, from);
        if (to != from) Input::Get().FeedTouch(kFinger, TouchPhase::Moved, to);
        Input::Get().FeedTouch(kFinger, TouchPhase::Ended, to);
        Pause(3 * Driver::kFrameSeconds);
    }

    void Pause(double seconds) {
        if (Chance(kLeavingChance)) {
            const double before = random_.Range(0.0f, static_cast<float>(seconds));
            driver_.RunFor(before);
            LeaveAndComeBack();
            driver_.RunFor(seconds - before);
        } else {
            driver_.RunFor(seconds);
        }
        played_ += seconds;
    }

    /// Only the controls count, since a countdown can tick on a dead screen.
    void RequireProgress() {
        const std::vector<ScreenItem> reachable = ReachableControls();
        std::string controls;
        for (const ScreenItem& control : reachable) controls += control.object->Path() + " ";
        if (std::exchange(lastControls_, controls) != controls) {
            lastChange_ = played_;
            triesSinceChange_.clear();
        }
        const bool triedEach = std::ranges::all_of(reachable, [this](const ScreenItem& control) {
            return triesSinceChange_[control.object->Path()] >= kTriesOfEachControl;
        });
        if (played_ - lastChange_ > kLongestStandstill && triedEach) {
            throw CommandFailure("no way on: " + ScreenSummary());
        }
    }

    Driver& driver_;
    RandomSource random_;
    bool online_ = true;
    double played_ = 0;
    std::string lastControls_;
    double lastChange_ = 0;
    std::map<std::string, int> triesSinceChange_;  ///< Taps on each control since the screen last changed.
    std::optional<Progress> saved_;
    std::string lastDocument_;
    StarLedger stars_;
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    Monkey(driver).Play(seconds);
}

}  // namespace strivix
