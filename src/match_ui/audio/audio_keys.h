/*
 * Names the sounds and music tracks that game code asks the audio controller for, and the two
 * categories they can be stopped by. The names double as content ids, so an entry renamed here
 * needs its content renamed as well, and an odd spelling has to stay until both change.
 */
#pragma once

#include "engine/core/enum.h"

namespace strivix {

// Stopping one category leaves the other running: the match stops SFX before a whistle or goal
// sound, and stops Music to change the track.
ENGINE_ENUM(AudioCategory, SFX, Music)

/// Each name is the id of a track in content/audio/.
ENGINE_ENUM(AudioMusicKey, GameTheme, HeroChallenge, UltimateChallenge, ResultsScreen, Exploration, Challenge,
            ChineseTheme, PolynesiaTheme, WildWestTheme, MexicoTheme, MediterraniaTheme, Success, Failure, Perfect,
            Victory, TrophyTheme, BG_EpicTournament, BG_FarWest, Cheers, BG_Mexico, BG_China, HS_Chill, QVD_Opening,
            HS_FTUE)

/// Each name is the id of an item in content/audio/.
ENGINE_ENUM(AudioSoundKey, MenuClick, LevelUpDing, PinActivation, CoachPopup, Whoosh, Ugh, TrickSuccessful, Crowd,
            Dissapointment, Click, Dribble, Stun, SpeedUp, PowerKick, TransitionBetweenGames, Kick, Catch, Hit,
            PictureTaken, UltimateSuccess, Fail, NewItemUnlocked, ItemEquipped, PowerShot, TitanCatch, LightningDash,
            Shoot, Save, SkillCharged, GoalNet, Start, Screen_Transition, Reward_Item, Reward_Screen, IAP_Sound,
            DesertCactusHit, DesertTumbleweed, FailBeforeResults, FishBounce_BigSplash, FishBounce_NewTarget,
            GreatWall_StoneWarrior, Mayan_MouthFail, Mayan_MouthOpen, Mayan_MouthSuccess, MissedTrick, OpeningPin,
            TotemFire, TotemHitting, Normal_Shot, Power_Shot, NT_Success, NT_Fail, PT_Success, PT_Fail, SB_Use,
            SB_Empty, Sb_FullCharge, PU_Use, PU_Available, PU_Teleport, PU_Shield, PU_Goalkeeper, Dribble_Run,
            Block_Shot, Score_Goal, Stun_Status, Match_Start, Win_Match, Lose_Match, Button_Interaction, Item_Upgrade,
            Collect_Mission, NE_Opening, IG_Notification)

}  // namespace strivix
